// Card sizes in pixels and the fit of the card texts.
#include "export/card_layout.h"

#include <gtest/gtest.h>

namespace {

using exporting::CardPixelSize;
using exporting::CardUnit;

struct SizeCase {
    int value;
    CardUnit unit;
    int pixels;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.value << " in unit " << static_cast<int>(c.unit); }

class CardPixelSizeTable : public testing::TestWithParam<SizeCase> {};

TEST_P(CardPixelSizeTable, RoundsHalvesToTheEvenNeighbour)
{
    EXPECT_EQ(CardPixelSize(GetParam().value, GetParam().unit), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CardPixelSizeTable,
                         testing::Values(SizeCase{1, CardUnit::Pixels, 1}, SizeCase{1, CardUnit::Inches, 94},
                                         SizeCase{3, CardUnit::Inches, 284}, SizeCase{10, CardUnit::Millimetres, 38},
                                         SizeCase{75, CardUnit::Millimetres, 284},
                                         SizeCase{1, CardUnit::Centimetres, 38},
                                         SizeCase{9000, CardUnit::Inches, 32768},
                                         SizeCase{65535, CardUnit::Pixels, 65535},
                                         SizeCase{65535, CardUnit::Millimetres, 32768}));

TEST(CardSizeWritable, RefusesWhatNoPictureOrJpegCanHold)
{
    EXPECT_TRUE(exporting::CardSizeWritable(1000, 700));
    EXPECT_TRUE(exporting::CardSizeWritable(65500, 1));
    EXPECT_FALSE(exporting::CardSizeWritable(65501, 1));
    EXPECT_FALSE(exporting::CardSizeWritable(65535, 65535));
}

TEST(PreviewCardSize, IsReducedToTheScreen)
{
    using exporting::CardSize;
    EXPECT_EQ(exporting::PreviewCardSize({2000, 1000}, 800, 600), (CardSize{784, 252}));
    EXPECT_EQ(exporting::PreviewCardSize({300, 200}, 800, 600), (CardSize{300, 200}));
}

TEST(CardsFit, MeasuresTheJoinedBackThatIsDrawn)
{
    // Eight pixels a character, one line of 10 high: "x, y" is 32 wide, each choice 8.
    const ui::FixedWidthMeasure measure(8, 10);
    const std::vector<quiz::Card> cards = {{"Pick", "x, y", 0}};
    EXPECT_FALSE(exporting::CardsFit(cards, 31, 10, measure, measure));
    EXPECT_TRUE(exporting::CardsFit(cards, 32, 10, measure, measure));
    // An empty back (a matching item that names no choice) always fits.
    EXPECT_TRUE(exporting::CardsFit({{"a", "", 0}}, 8, 10, measure, measure));
}

}  // namespace
