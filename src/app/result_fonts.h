// The two fonts of the windows that draw answers and results in rows of
// pictures (the score window, the answer overview, the answer status):
// captions in bold and the values under them. Each window loads them again
// when it opens (a font loaded under a number in use replaces the old one).
#pragma once

namespace app {

inline constexpr int CaptionFont = 7;  // "Comic Sans MS", 11 points, bold
inline constexpr int ValueFont = 8;    // "Comic Sans MS", 10 points

void LoadResultFonts();

}  // namespace app
