#include "feedback/overview_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/text_measure.h"

namespace {

using feedback::PlacedLine;

std::string NumberedLines(int n)
{
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += (i == 1 ? "line" : "\nline") + std::to_string(i);
    return text;
}

TEST(OverviewColumnLines, CutWhereNoFurtherLineFitsTheLastLineIncluded)
{
    const ui::FixedWidthMeasure onePixel(1, 1);
    const feedback::RowColumn column{200, 1000};
    // The first line starts at caption height + 5 = 6; a line is drawn whole
    // while y + 2 <= 95, so lines at 6 .. 93 (88 lines) fit.
    const std::vector<PlacedLine> fits = feedback::ColumnLines(NumberedLines(88), column, 1, onePixel);
    ASSERT_EQ(fits.size(), 88u);
    EXPECT_EQ(fits.front(), (PlacedLine{"line1", 200 - 2, 6}));
    EXPECT_EQ(fits.back(), (PlacedLine{"line88", 200 - 3, 93}));

    // One more: the 89th, the text's last line, is cut.
    const std::vector<PlacedLine> cut = feedback::ColumnLines(NumberedLines(89), column, 1, onePixel);
    ASSERT_EQ(cut.size(), 89u);
    EXPECT_EQ(cut.back(), (PlacedLine{"lin...", 200 - 3, 94}));
    // A longer text stops there too.
    EXPECT_EQ(feedback::ColumnLines(NumberedLines(200), column, 1, onePixel).size(), 89u);
}

TEST(OverviewColumnLines, WrappedToTheColumnCentredOnIt)
{
    const ui::FixedWidthMeasure measure(2, 16);
    const std::vector<PlacedLine> lines =
            feedback::ColumnLines("What is the capital", feedback::QuestionColumn(400), 19, measure);
    // W 400: the question column is centred on 150 and 150 wide (75 characters here).
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (PlacedLine{"What is the capital", 150 - 19, 24}));

    const std::vector<PlacedLine> cut = feedback::ColumnLines("ab\ncd\nef\ngh", {100, 100}, 19, measure);
    // Lines at 24, 40, 56; 72 + 32 > 95, so the fourth is cut; "gh" keeps nothing of its own.
    ASSERT_EQ(cut.size(), 4u);
    EXPECT_EQ(cut[2], (PlacedLine{"ef", 98, 56}));
    EXPECT_EQ(cut[3], (PlacedLine{"...", 97, 72}));
}

TEST(OverviewRowAt, RowsUnderTheMouseInsideTheList)
{
    struct Case {
        int x;
        int y;
        int scroll;
        int row;
    };
    // W 400, H 550: the list is 5 <= x <= 395 and 25 <= y <= 514.
    for (const Case c :
         {Case{5, 25, 0, 1}, Case{395, 124, 0, 1}, Case{200, 125, 0, 2}, Case{200, 514, 0, 5}, Case{200, 30, 250, 3},
          Case{4, 100, 0, 0}, Case{396, 100, 0, 0}, Case{200, 24, 0, 0}, Case{200, 515, 0, 0}, Case{-20, -20, 0, 0}})
        EXPECT_EQ(feedback::RowAt(c.x, c.y, 400, 550, c.scroll), c.row) << c.x << "," << c.y << "+" << c.scroll;
}

TEST(OverviewRowsInView, OnlyTheRowsThePartInViewTouches)
{
    struct Case {
        int top;
        int height;
        int n;
        int first;
        int last;
    };
    for (const Case c : {Case{0, 489, 6, 1, 5}, Case{0, 489, 3, 1, 3}, Case{250, 100, 5000, 3, 4},
                         Case{200, 100, 5000, 3, 3}, Case{499900, 489, 5000, 5000, 5000}}) {
        const feedback::RowSpan span = feedback::RowsInView(c.top, c.height, c.n);
        EXPECT_EQ(span.first, c.first) << c.top;
        EXPECT_EQ(span.last, c.last) << c.top;
    }
    const feedback::RowSpan none = feedback::RowsInView(0, 0, 5);
    EXPECT_GT(none.first, none.last);
}

}  // namespace
