// The language texts (ui/language.h) that only the score window and the files
// it saves show, by their number in the table; those that other modules show
// too are named in ui/language_texts.h.
#pragma once

namespace results::Txt {

inline constexpr int SaveAsDocument = 9;  // "Save as document"
inline constexpr int Inside = 12;         // "Inside"
inline constexpr int AnswerDate = 13;     // "Answer date: "
inline constexpr int All = 14;            // "All"
inline constexpr int TotalPoints = 16;    // "Total points:"
inline constexpr int WithAnswers = 23;    // " - with answers.qzm"

}  // namespace results::Txt
