// Colours and font styles as the export window writes them into its HTML
// documents and reads them back from its font descriptions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The six upper-case hexadecimal digits of an HTML colour: red, green, blue,
// two digits each. `colour` is red + green x 256 + blue x 65536; higher bits
// (alpha) are ignored.
std::string ColorToHex(int colour);

// The style flags named by a font description such as "Arial, 12, Bold
// Italic" (name, ", ", size, ",", then each style word after one blank): the
// words after the second comma add ui::FontBold (256) for "Bold",
// ui::FontItalic (512) for "Italic", ui::FontStrikeOut (8) for "Strikeout"
// and ui::FontUnderline (4) for "Underlined"; other words ("Regular") add
// nothing, and letter case counts. A text with fewer than two commas gives 0.
int FontStyleFromText(std::string_view description);

// The style flags of the font description shown in control `control`.
int FontStyleFromText(int control);

// The font description of a chosen font: face, ", ", the size in decimal, ","
// and then, each after one blank, "Regular" when the font is neither bold nor
// italic, else "Bold" and/or "Italic", followed by "Strikeout" and
// "Underlined" where set. "Times New Roman", 26, bold gives
// "Times New Roman, 26, Bold".
std::string FontDescription(std::string_view face, int size, int style);

// A font description read back: the face before the first comma, the size as
// the integer of the second field (leading blanks skipped; 0 when there is
// none) and the style flags of FontStyleFromText.
struct FontParts {
    std::string face;
    int size = 0;
    int style = 0;
    friend bool operator==(const FontParts&, const FontParts&) = default;
};
FontParts ReadFontDescription(std::string_view description);

// The style words of a description after its second comma, in order ("Bold",
// "Italic", "Regular" ...); none when it has fewer than two commas.
std::vector<std::string_view> FontStyleWords(std::string_view description);
