#include "feedback/answer_fonts.h"

#include "ui/fonts.h"
#include "ui/requesters.h"

namespace feedback {

void LoadCaptionAndValueFonts()
{
    ui::LoadFont(CaptionFont, "Comic Sans MS", 11, ui::FontBold);
    ui::LoadFont(ValueFont, "Comic Sans MS", 10);
}

void LoadVerdictFont() { ui::LoadFont(VerdictFont, "Comic Sans MS", 20); }

}  // namespace feedback
