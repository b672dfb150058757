// The language texts (ui/language.h) that only the answer status and the
// overview of answers show, by their number in the table; those that other
// modules show too are named in ui/language_texts.h.
#pragma once

namespace feedback::Txt {

inline constexpr int OverviewCaption = 30;  // "Overview of answers"
inline constexpr int OverviewHeading = 31;  // "Here is an overview of the questions:"
inline constexpr int StatusCaption = 33;    // "Answer status"
inline constexpr int Incorrect = 34;        // "Incorrect"
inline constexpr int YourAnswer = 35;       // "Your answer:"
inline constexpr int CorrectAnswer = 36;    // "Correct answer:"
inline constexpr int YourAnswers = 38;      // "Your answers:"
inline constexpr int CorrectAnswers = 39;   // "Correct answers:"

}  // namespace feedback::Txt
