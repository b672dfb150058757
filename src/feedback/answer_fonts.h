// The fonts of the answer status window and the overview of answers.
#pragma once

namespace feedback {

inline constexpr int CaptionFont = 7;  // "Comic Sans MS", 11 points, bold: captions, counts, row numbers
inline constexpr int ValueFont = 8;    // "Comic Sans MS", 10 points: answers and questions
inline constexpr int VerdictFont = 9;  // "Comic Sans MS", 20 points: "Correct" or "Incorrect"

// Loads the caption and value fonts anew (replacing what their numbers held).
void LoadCaptionAndValueFonts();
void LoadVerdictFont();

}  // namespace feedback
