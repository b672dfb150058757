// The verdict's font of the answer status window; its captions and values
// use the fonts that every window of answers shares (app/result_fonts.h).
#pragma once

#include "app/result_fonts.h"

namespace feedback {

using app::CaptionFont;
using app::ValueFont;
inline constexpr int VerdictFont = 9;  // "Comic Sans MS", 20 points: "Correct" or "Incorrect"

void LoadVerdictFont();

}  // namespace feedback
