// The language texts (ui/language.h) that only the answer status and the
// overview of answers show, by their number in the table; those that other
// modules show too are named in ui/language_texts.h.
#pragma once

#include "ui/text_id.h"

namespace feedback::Txt {

inline constexpr auto OverviewCaption = ui::TextNumber(30);  // "Overview of answers"
inline constexpr auto OverviewHeading = ui::TextNumber(31);  // "Here is an overview of the questions:"
inline constexpr auto StatusCaption = ui::TextNumber(33);    // "Answer status"
inline constexpr auto Incorrect = ui::TextNumber(34);        // "Incorrect"
inline constexpr auto YourAnswer = ui::TextNumber(35);       // "Your answer:"
inline constexpr auto CorrectAnswer = ui::TextNumber(36);    // "Correct answer:"
inline constexpr auto YourAnswers = ui::TextNumber(38);      // "Your answers:"
inline constexpr auto CorrectAnswers = ui::TextNumber(39);   // "Correct answers:"

}  // namespace feedback::Txt
