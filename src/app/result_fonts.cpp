/*
 * Loads the bold caption font and the plain value font under their fixed numbers.
 */
#include "app/result_fonts.h"

#include "ui/fonts.h"
#include "ui/requesters.h"

namespace app {

void LoadResultFonts()
{
    ui::LoadFont(CaptionFont, "Comic Sans MS", 11, ui::FontBold);
    ui::LoadFont(ValueFont, "Comic Sans MS", 10);
}

}  // namespace app
