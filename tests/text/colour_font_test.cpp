/*
 * Tests the colour and font-description helpers against tables of known answers. ColorToHex is
 * checked on colours built by Colour. FontStyleFromText is checked on descriptions of the form
 * face, size, style words, where each style word adds one flag. FontDescription and
 * ReadFontDescription are checked on round trips: writing a face, size and flags, then reading
 * them back, must give the same parts and the same flags.
 */
#include "text/colour_font.h"
#include "text/printable_case.h"

#include <gtest/gtest.h>

namespace {

// Packs red in the low byte, then green, then blue. Colour(1, 2, 3) is 1 + 512 + 196608 = 197121,
// which ColorToHex must write red first as 010203.
int Colour(int red, int green, int blue) { return red + green * 256 + blue * 65536; }

struct HexCase {
    int colour;
    const char* hex;
};

void PrintTo(const HexCase& c, std::ostream* os)
{
    // The cast to unsigned matters when the top bit is set, as in the alpha case: shifting the
    // unsigned value gives 255 for alpha instead of a negative number.
    const auto colour = static_cast<unsigned>(c.colour);
    *os << "red " << (colour & 0xFF) << " green " << ((colour >> 8) & 0xFF) << " blue " << ((colour >> 16) & 0xFF)
        << " alpha " << (colour >> 24);
}

class ColorToHexTable : public testing::TestWithParam<HexCase> {};

TEST_P(ColorToHexTable, WritesRedGreenBlue) { EXPECT_EQ(ColorToHex(GetParam().colour), GetParam().hex); }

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

// The flags add up: Bold 256, Italic 512, Strikeout 8 and Underlined 4, so Bold Underlined gives
// 260 and Italic Strikeout Underlined gives 524. Only exactly spelled words in the third
// comma-separated field count.
INSTANTIATE_TEST_SUITE_P(
        Descriptions, FontStyleFromTextTable,
        testing::Values(StyleCase{"Arial, 12, Regular", 0}, StyleCase{"Arial, 12, Bold Underlined", 260},
                        StyleCase{"Arial, 12, Bold Italic Strikeout", 776}, StyleCase{"Arial, 12, Bold Italic", 768},
                        StyleCase{"Times New Roman, 9, Italic Strikeout Underlined", 524},
                        StyleCase{"Arial, 12, bold", 0},            // letter case counts
                        StyleCase{"Arial, 12,Bold Italic", 512},    // the word before the first blank is skipped
                        StyleCase{"Arial, 12, Bold, Italic", 256},  // only the third field is read
                        StyleCase{"Arial 12 Bold", 0}, StyleCase{"Arial, 12 Bold", 0}, StyleCase{"", 0}));

struct DescriptionCase {
    const char* face;
    int size;
    int style;
    const char* description;
};

void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << c.description; }

class FontDescriptionTable : public testing::TestWithParam<DescriptionCase> {};

TEST_P(FontDescriptionTable, WritesTheStyleWordsInOrderAndReadsThemBack)
{
    const DescriptionCase& c = GetParam();
    const std::string description = FontDescription(c.face, c.size, c.style);
    EXPECT_EQ(description, c.description);
    EXPECT_EQ(ReadFontDescription(description), (FontParts{c.face, c.size, c.style}));
    EXPECT_EQ(FontStyleFromText(description), c.style);
}

// Style words are written in the order Bold, Italic, Strikeout, Underlined. Regular stands in when
// neither Bold nor Italic is set, as in Regular Strikeout for 8.
INSTANTIATE_TEST_SUITE_P(Fonts, FontDescriptionTable,
                         testing::Values(DescriptionCase{"Times New Roman", 26, 256, "Times New Roman, 26, Bold"},
                                         DescriptionCase{"Arial", 12, 0, "Arial, 12, Regular"},
                                         DescriptionCase{"Arial", 9, 256 + 512 + 4, "Arial, 9, Bold Italic Underlined"},
                                         DescriptionCase{"Arial", 11, 8, "Arial, 11, Regular Strikeout"},
                                         DescriptionCase{"Comic Sans MS", 72, 512 + 8 + 4,
                                                         "Comic Sans MS, 72, Italic Strikeout Underlined"}));

TEST(ReadFontDescription, ReadsTheSizeAfterBlanksAndStopsAtItsDigits)
{
    // The size is read after the blanks that follow the comma and stops at its first non-digit, so
    // 14pt gives 14. Missing fields read as an empty face and zeros.
    EXPECT_EQ(ReadFontDescription("Arial,   14pt, Bold"), (FontParts{"Arial", 14, 256}));
    EXPECT_EQ(ReadFontDescription("Arial"), (FontParts{"Arial", 0, 0}));
    EXPECT_EQ(ReadFontDescription(""), (FontParts{"", 0, 0}));
}

}  // namespace
