// Numbered fonts and text measuring.
//
// A font is loaded by face, size in points and style bits: bold 256, italic
// 512, underline 4, strikeout 8 (the FontBold, FontItalic, FontUnderline and
// FontStrikeOut of requesters.h). The faces "Arial", "Times New Roman" and
// "Comic Sans MS" are drawn with installed look-alikes of the same widths
// (Liberation Sans, Liberation Serif, DejaVu Sans).
#pragma once

#include "ui/text_measure.h"

#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Stands for the application's default font wherever a font number is taken.
inline constexpr int DefaultFont = -1;

// Sets the environment that makes text metrics the same on every machine
// (96 dpi, no high-dpi scaling). main() calls it before creating the application.
void PreparePlatformEnvironment();

// Makes the program's windows use a narrow 8 point sans face (Liberation Sans,
// of the widths of the common dialog face), for which their control sizes were
// laid out. Called once the application exists, by the program and the tests.
void UseProgramDefaultFont();

// Loads a font under a number, freeing a font already there. False for an
// empty face or a size below 1 (the number is then left as it was).
bool LoadFont(int number, const std::string& face, int size, int style = 0);

void FreeFont(int number);
void FreeAllFonts();
bool IsFont(int number);

// Width in pixels of the text on one line, and the height of a line (the
// height of "I" with the font's ascent and descent). 0 for a missing font.
int TextWidth(int font, const std::string& text);
int LineHeight(int font);

// The width of each character (code point) measured alone, in pixels with
// their fractions: measured once per font and kept while the font is
// loaded. Zeros for a missing font.
std::vector<double> CharacterAdvances(int font, std::u32string_view characters);

// The measure of a numbered font, for layout code (wrapping, fitting).
class FontMeasure : public TextMeasure {
public:
    explicit FontMeasure(int font) : font_(font) {}
    int width(const std::string& text) const override { return TextWidth(font_, text); }
    int lineHeight() const override { return LineHeight(font_); }
    std::vector<double> advances(std::u32string_view characters) const override
    {
        return CharacterAdvances(font_, characters);
    }

private:
    int font_;
};

}  // namespace ui
