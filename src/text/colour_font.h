// Colours and font styles as the export window writes them into its HTML
// documents and reads them back from its font descriptions.
#pragma once

#include <string>
#include <string_view>

// The six upper-case hexadecimal digits of an HTML colour: red, green, blue,
// two digits each. `colour` is red + green x 256 + blue x 65536; higher bits
// (alpha) are ignored.
std::string ColorToHex(int colour);

// Style flags of a font: the sum of these.
inline constexpr int FontStyleBold = 256;
inline constexpr int FontStyleItalic = 512;
inline constexpr int FontStyleStrikeout = 8;
inline constexpr int FontStyleUnderline = 4;

// The style flags named by a font description such as "Arial, 12, Bold Italic"
// (name, ", ", size, ",", then each style word after one blank). Reads the
// words after the second comma: "Bold", "Italic", "Strikeout" and "Underlined"
// add their flag, other words ("Regular") nothing; letter case counts. A text
// with fewer than two commas gives 0.
int FontStyleFromText(std::string_view description);

// The style flags of the font description shown in control `control`.
int FontStyleFromText(int control);
