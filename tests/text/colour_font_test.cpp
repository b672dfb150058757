#include "text/colour_font.h"
#include "text/printable_case.h"

#include <gtest/gtest.h>

namespace {

int Colour(int red, int green, int blue) { return red + green * 256 + blue * 65536; }

struct HexCase {
    int colour;
    const char* hex;
};

void PrintTo(const HexCase& c, std::ostream* os)
{
    const auto colour = static_cast<unsigned>(c.colour);
    *os << "red " << (colour & 0xFF) << " green " << ((colour >> 8) & 0xFF) << " blue " << ((colour >> 16) & 0xFF)
        << " alpha " << (colour >> 24);
}

class ColorToHexTable : public testing::TestWithParam<HexCase> {};

TEST_P(ColorToHexTable, WritesRedGreenBlue)
{
    EXPECT_EQ(ColorToHex(GetParam().colour), GetParam().hex);
}

INSTANTIATE_TEST_SUITE_P(Colours, ColorToHexTable,
                         testing::Values(HexCase{Colour(255, 128, 0), "FF8000"}, HexCase{0, "000000"},
                                         HexCase{Colour(1, 2, 3), "010203"}, HexCase{Colour(255, 255, 255), "FFFFFF"},
                                         HexCase{Colour(0, 0, 171), "0000AB"},
                                         // the alpha byte of a colour is not part of it
                                         HexCase{static_cast<int>(0xFF000000u) | Colour(16, 32, 48), "102030"}));

struct StyleCase {
    const char* description;
    int flags;
};

void PrintTo(const StyleCase& c, std::ostream* os) { *os << PrintableText(c.description); }

class FontStyleFromTextTable : public testing::TestWithParam<StyleCase> {};

TEST_P(FontStyleFromTextTable, AddsTheFlagsOfTheStyleWords)
{
    EXPECT_EQ(FontStyleFromText(GetParam().description), GetParam().flags) << GetParam().description;
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, FontStyleFromTextTable,
    testing::Values(StyleCase{"Arial, 12, Regular", 0}, StyleCase{"Arial, 12, Bold Underlined", 260},
                    StyleCase{"Arial, 12, Bold Italic Strikeout", 776}, StyleCase{"Arial, 12, Bold Italic", 768},
                    StyleCase{"Times New Roman, 9, Italic Strikeout Underlined", 524},
                    StyleCase{"Arial, 12, bold", 0},              // letter case counts
                    StyleCase{"Arial, 12,Bold Italic", 512},      // the word before the first blank is skipped
                    StyleCase{"Arial, 12, Bold, Italic", 256},    // only the third field is read
                    StyleCase{"Arial 12 Bold", 0}, StyleCase{"Arial, 12 Bold", 0}, StyleCase{"", 0}));

}  // namespace
