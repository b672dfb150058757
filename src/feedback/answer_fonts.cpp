/*
 * Loads the font behind VerdictFont at 20 points.
 */
#include "feedback/answer_fonts.h"

#include "ui/fonts.h"

namespace feedback {

void LoadVerdictFont() { ui::LoadFont(VerdictFont, "Comic Sans MS", 20); }

}  // namespace feedback
