/*
 * Tests NumberingLabel, which writes a list position as a label ending in a dot, in the letter
 * style or the number style. It also tests LabelNumber, which reads the position back. Labels must
 * round-trip, letter labels up to position 2000 included.
 */
#include "text/numbering_label.h"
#include "text/printable_case.h"

#include <gtest/gtest.h>

namespace {

constexpr int Letters = 0;
constexpr int Numbers = 1;

struct LabelCase {
    int k;
    int style;
    const char* label;
};

void PrintTo(const LabelCase& c, std::ostream* os)
{
    *os << c.k << (c.style == Numbers ? " as numbers" : " as letters");
}

class NumberingLabelTable : public testing::TestWithParam<LabelCase> {};

TEST_P(NumberingLabelTable, LabelsAndReadsBack)
{
    const LabelCase& c = GetParam();
    EXPECT_EQ(NumberingLabel(c.k, c.style), c.label);
    EXPECT_EQ(LabelNumber(c.label, c.style), c.k);
}

// A letter label repeats one letter: position k uses letter (k - 1) % 26, written (k - 1) / 26 + 1
// times. So 27 is AA, 52 is ZZ and 53 is AAA.
INSTANTIATE_TEST_SUITE_P(RoundTrip, NumberingLabelTable,
                         testing::Values(LabelCase{1, Letters, "A."}, LabelCase{2, Letters, "B."},
                                         LabelCase{26, Letters, "Z."}, LabelCase{27, Letters, "AA."},
                                         LabelCase{52, Letters, "ZZ."}, LabelCase{53, Letters, "AAA."},
                                         LabelCase{1, Numbers, "1."}, LabelCase{26, Numbers, "26."},
                                         LabelCase{27, Numbers, "27."}, LabelCase{52, Numbers, "52."},
                                         LabelCase{53, Numbers, "53."}, LabelCase{65530, Numbers, "65530."}));

TEST(NumberingLabel, EveryCodeButOneMeansLetters)
{
    EXPECT_EQ(NumberingLabel(3, 2), "C.");
    EXPECT_EQ(NumberingLabel(3, -1), "C.");
    EXPECT_EQ(LabelNumber("C.", 7), 3);
}

TEST(NumberingLabel, LongLetterLabelsRoundTrip)
{
    for (int k = 1; k <= 2000; ++k)
        ASSERT_EQ(LabelNumber(NumberingLabel(k, Letters), Letters), k) << k;
}

TEST(NumberingLabel, NothingBelowOneUnderLetters)
{
    EXPECT_EQ(NumberingLabel(0, Letters), "");
    EXPECT_EQ(NumberingLabel(-3, Letters), "");
    EXPECT_EQ(NumberingLabel(0, Numbers), "0.");
}

TEST(LabelNumber, ReadsTheNumberAtTheStart)
{
    EXPECT_EQ(LabelNumber(" 12.", Numbers), 12);
    EXPECT_EQ(LabelNumber("7", Numbers), 7);
    EXPECT_EQ(LabelNumber("", Numbers), 0);
    EXPECT_EQ(LabelNumber("x1.", Numbers), 0);
    EXPECT_EQ(LabelNumber("", Letters), 0);
    // Blanks before the number are skipped, and anything but a number at the start reads as 0. A
    // number too large for an int reads as 2147483647.
    EXPECT_EQ(LabelNumber("99999999999999.", Numbers), 2147483647);
    EXPECT_EQ(LabelNumber("-3.", Numbers), -3);
    // Read like every other number of the program.
    EXPECT_EQ(LabelNumber("$1F.", Numbers), 31);
    // $ marks hexadecimal and % binary, so $1F is 31 and %101 is 5.
    EXPECT_EQ(LabelNumber("\t%101.", Numbers), 5);
}

}  // namespace
