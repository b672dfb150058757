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

// Each row of the table is one size case run through CardPixelSize.
class CardPixelSizeTable : public testing::TestWithParam<SizeCase> {};

TEST_P(CardPixelSizeTable, RoundsHalvesToTheEvenNeighbour)
{
    EXPECT_EQ(CardPixelSize(GetParam().value, GetParam().unit), GetParam().pixels);
}

// 3 inches and 75 mm both give 284, and 10 mm and 1 cm both give 38. 9000 inches and 65535 mm both
// stop at 32768, while 65535 pixels pass unchanged, so only lengths that are converted meet that
// cap.
INSTANTIATE_TEST_SUITE_P(Sizes, CardPixelSizeTable,
                         testing::Values(SizeCase{1, CardUnit::Pixels, 1}, SizeCase{1, CardUnit::Inches, 94},
                                         SizeCase{3, CardUnit::Inches, 284}, SizeCase{10, CardUnit::Millimetres, 38},
                                         SizeCase{75, CardUnit::Millimetres, 284},
                                         SizeCase{1, CardUnit::Centimetres, 38},
                                         SizeCase{9000, CardUnit::Inches, 32768},
                                         SizeCase{65535, CardUnit::Pixels, 65535},
                                         SizeCase{65535, CardUnit::Millimetres, 32768}));

// 65500 pixels wide by 1 high is accepted and one pixel wider is refused, so width alone can rule
// a size out whatever the height.
TEST(CardSizeWritable, RefusesWhatNoPictureOrJpegCanHold)
{
    EXPECT_TRUE(exporting::CardSizeWritable(1000, 700));
    EXPECT_TRUE(exporting::CardSizeWritable(65500, 1));
    EXPECT_FALSE(exporting::CardSizeWritable(65501, 1));
    // The largest value the width and height can take in both directions is refused as well.
    EXPECT_FALSE(exporting::CardSizeWritable(65535, 65535));
}

// One named preview row: the card's own size, the room the preview is given, and the size each of
// the two sides must come out at.
struct PreviewCase {
    const char* name;
    exporting::CardSize card;
    int roomWidth;
    int roomHeight;
    exporting::CardSize side;
};

// Rows print by name, the same name the suite uses for each instance, so a failure points straight
// at its row.
void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }

class PreviewSideSizeTable : public testing::TestWithParam<PreviewCase> {};

// The preview is two sides and a line between them; a card too large for the
// room is scaled down whole, its sides keeping their proportions.
TEST_P(PreviewSideSizeTable, ShowsTheWholeCardInTheRoom)
{
    // The same card proportions are checked below for every row, including NoRoom, whose expected
    // side is 1 × 1.
    const PreviewCase& c = GetParam();
    const exporting::CardSize side = exporting::PreviewSideSize(c.card, c.roomWidth, c.roomHeight);
    EXPECT_EQ(side, c.side);
    // A room under one pixel wide or three high cannot hold two sides and the line, so the bounds
    // only apply when it can; NoRoom still expects one pixel a side.
    if (c.roomWidth >= 1 && c.roomHeight >= 3) {
        EXPECT_LE(side.width, c.roomWidth);
        EXPECT_LE(2 * side.height + 1, c.roomHeight);
    }
    // The proportions within a pixel's rounding.
    const double ratio = static_cast<double>(c.card.width) / c.card.height;
    // A side width one pixel off moves width / ratio by 1 / ratio, and the height itself may round
    // by up to a pixel, which gives the tolerance.
    EXPECT_NEAR(static_cast<double>(side.width) / ratio, side.height, 1.0 + 1.0 / ratio);
}

// In OnePixelTooHigh, two 300-high sides plus the line need 601 rows of 600, so the height is
// capped at (600 − 1) / 2 = 299. In TooHigh the cap is (601 − 1) / 2 = 300 and 300 × 300 / 1000
// gives 90. In TooWide the width scales 2000 × 100 by 0.4 to 800 × 40. In TheLargestCard (950 − 1)
// / 2 = 474 is the cap.
INSTANTIATE_TEST_SUITE_P(Sizes, PreviewSideSizeTable,
                         testing::Values(PreviewCase{"FitsAsItIs", {300, 200}, 800, 600, {300, 200}},
                                         PreviewCase{"FitsExactly", {800, 299}, 800, 599, {800, 299}},
                                         PreviewCase{"OnePixelTooHigh", {800, 300}, 800, 600, {798, 299}},
                                         PreviewCase{"TooWide", {2000, 100}, 800, 600, {800, 40}},
                                         PreviewCase{"TooHigh", {300, 1000}, 800, 601, {90, 300}},
                                         PreviewCase{"TooLargeBothWays", {2000, 1000}, 800, 600, {599, 299}},
                                         PreviewCase{"TheLargestCard", {32768, 32768}, 1270, 950, {474, 474}},
                                         PreviewCase{"AThinStrip", {65500, 1}, 800, 600, {800, 1}},
                                         PreviewCase{"NoRoom", {100, 100}, 0, 0, {1, 1}}),
                         [](const testing::TestParamInfo<PreviewCase>& info) { return std::string(info.param.name); });

TEST(CardsFit, MeasuresTheJoinedBackThatIsDrawn)
{
    // Eight pixels a character, one line of 10 high: "x, y" is 32 wide, each choice 8.
    const ui::FixedWidthMeasure measure(8, 10);
    // The one card's back holds the choices "x" and "y", and both sides are measured with the same
    // fixed-width measure.
    const std::vector<quiz::Card> cards = {{"Pick", "x, y", 0}};
    // One pixel under the back's 32 fails and the exact width passes, so the comparison is
    // inclusive.
    EXPECT_FALSE(exporting::CardsFit(cards, 31, 10, measure, measure));
    EXPECT_TRUE(exporting::CardsFit(cards, 32, 10, measure, measure));
    // An empty back (a matching item that names no choice) always fits.
    EXPECT_TRUE(exporting::CardsFit({{"a", "", 0}}, 8, 10, measure, measure));
}

}  // namespace
