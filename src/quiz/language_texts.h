// The language texts (ui/language.h) that only the engine writes into what it
// makes (test sheets, results, converted studies), by their number in the
// table; those that other modules show too are named in ui/language_texts.h.
#pragma once

namespace quiz::Txt {

inline constexpr int Name = 18;                 // "Name: "
inline constexpr int Date = 19;                 // "Date: "
inline constexpr int Number = 20;               // "No.:"
inline constexpr int Inside = 21;               // "Inside:"
inline constexpr int Word = 288;                // "Word"
inline constexpr int PreviewTitleEnd = 319;     // " - Preview</title>"
inline constexpr int PreviewTitle = 320;        // "Title"
inline constexpr int TotalQuestions = 321;      // "Total questions: "
inline constexpr int ClassName = 322;           // "Class: "
inline constexpr int PreviewDescription = 323;  // "Description:<br />This is the description!"
inline constexpr int QuestionTypeSample = 324;  // "Question type"
inline constexpr int QuestionSample = 325;      // "#. Question"
inline constexpr int AnswerSample = 326;        // "Correct answer"
inline constexpr int Description = 330;         // "Description:<br />"
inline constexpr int QuestionType = 331;        // "Question type: "
inline constexpr int Task = 332;                // "Task: "
inline constexpr int TermOf = 333;              // ". Term - "
inline constexpr int Value = 334;               // "Value"
inline constexpr int Points = 335;              // "Points: "
inline constexpr int Each = 336;                // " each"

}  // namespace quiz::Txt
