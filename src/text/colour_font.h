// Colours and font styles as the export window writes them into its HTML
// documents and reads them back from its font descriptions.
#pragma once

#include <string>
#include <string_view>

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
