/*
 * Connects the measure-based text layout to the platform's numbered fonts, draws multi-line text
 * one line at a time, and measures a control's text in the control's own font.
 */
#include "text/text_drawing.h"

#include "text/lines.h"
#include "text/text_layout.h"
#include "ui/controls.h"
#include "ui/fonts.h"

std::string WrapText(std::string_view text, int maxWidth, int font)
{
    return WrapText(text, maxWidth, ui::FontMeasure(font));
}

std::string FitTextInBox(std::string_view text, int maxWidth, int maxHeight, int font)
{
    return FitTextInBox(text, maxWidth, maxHeight, ui::FontMeasure(font));
}

int MaxLineWidth(std::string_view text, int font) { return MaxLineWidth(text, ui::FontMeasure(font)); }

void DrawTextLines(ui::DrawTarget target, int x, int y, std::string_view text, int font, std::uint32_t front,
                   std::uint32_t back, int mode)
{
    // Line i is drawn at y + i × lineHeight, so with a 20-pixel font the third line starts at y +
    // 40.
    const int lineHeight = ui::LineHeight(font);
    int line = 0;
    for (const std::string_view part : SplitLines(text))
        ui::DrawText(target, x, y + line++ * lineHeight, std::string(part), font, front, back, mode);
}

// The window number is ignored; only the control number is read.
int ControlTextWidth(int /*window*/, int control)
{
    // Controls are numbered across all windows, so the control alone names it.
    return ui::TextWidth(ui::GetControlFont(control), ui::GetText(control));
}
