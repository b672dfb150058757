// Text laid out and drawn in a numbered font of the platform layer: the forms
// of text/text_layout.h that the windows call, multi-line drawing, and the
// width of a control's text.
#pragma once

#include "ui/drawing.h"

#include <cstdint>
#include <string>
#include <string_view>

// WrapText, FitTextInBox and MaxLineWidth measured in font `font` (a numbered
// font, or ui::DefaultFont), the font in which the text will be shown.
std::string WrapText(std::string_view text, int maxWidth, int font);
std::string FitTextInBox(std::string_view text, int maxWidth, int maxHeight, int font);
int MaxLineWidth(std::string_view text, int font);

// Draws each "\n"-separated line of `text` as one line of text with its top
// left corner at (x, y + i x the font's line height), i counted from 0, in
// `front` on `back`. Whether the back box is painted depends on `mode`.
void DrawTextLines(ui::DrawTarget target, int x, int y, std::string_view text, int font, std::uint32_t front,
                   std::uint32_t back, int mode = ui::DrawDefault);

// The width in pixels of the control's current text, measured as one line
// (a "\n" in it is not a line break here) in the control's own font.
int ControlTextWidth(int window, int control);
