// The language texts (ui/language.h) that only the engine writes into what it
// makes (test sheets, results, converted studies), by their number in the
// table; those that other modules show too are named in ui/language_texts.h.
#pragma once

#include "ui/text_id.h"

namespace quiz::Txt {

inline constexpr auto Name = ui::TextNumber(18);                 // "Name: "
inline constexpr auto Date = ui::TextNumber(19);                 // "Date: "
inline constexpr auto Number = ui::TextNumber(20);               // "No.:"
inline constexpr auto Inside = ui::TextNumber(21);               // "Inside:"
inline constexpr auto Word = ui::TextNumber(288);                // "Word"
inline constexpr auto PreviewTitleEnd = ui::TextNumber(319);     // " - Preview</title>"
inline constexpr auto PreviewTitle = ui::TextNumber(320);        // "Title"
inline constexpr auto TotalQuestions = ui::TextNumber(321);      // "Total questions: "
inline constexpr auto ClassName = ui::TextNumber(322);           // "Class: "
inline constexpr auto PreviewDescription = ui::TextNumber(323);  // "Description:<br />This is the description!"
inline constexpr auto QuestionTypeSample = ui::TextNumber(324);  // "Question type"
inline constexpr auto QuestionSample = ui::TextNumber(325);      // "#. Question"
inline constexpr auto AnswerSample = ui::TextNumber(326);        // "Correct answer"
inline constexpr auto Description = ui::TextNumber(330);         // "Description:<br />"
inline constexpr auto QuestionType = ui::TextNumber(331);        // "Question type: "
inline constexpr auto Task = ui::TextNumber(332);                // "Task: "
inline constexpr auto TermOf = ui::TextNumber(333);              // ". Term - "
inline constexpr auto Value = ui::TextNumber(334);               // "Value"
inline constexpr auto Points = ui::TextNumber(335);              // "Points: "
inline constexpr auto Each = ui::TextNumber(336);                // " each"

}  // namespace quiz::Txt
