/*
 * Tests the layout arithmetic of the answer status window: the answer panes, the verdict, the item
 * list and the footer of counts, position and close picture. Every measure has a fixed width and
 * height per character, so each expected rectangle can be worked out by hand. FitAnswerPane
 * advances the caller's y past each pane, and both LayOutSingleAnswer and LayOutItemList chain
 * panes with a 5-pixel gap. A pane whose content passes 150 pixels is capped at 150, scrolls, and
 * is wrapped narrower by the scroll bar's width.
 */
#include "feedback/status_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ui/text_measure.h"

namespace {

using feedback::Rect;

// Captions 7 high, answers 1 pixel a character and 1 high, the verdict 30 high.
struct Fonts {
    ui::FixedWidthMeasure caption{8, 7};
    ui::FixedWidthMeasure value{1, 1};
    ui::FixedWidthMeasure verdict{1, 30};
    // Leaves the scroll-bar width at its default; tests that check wrapping beside a bar pass a
    // width of their own.
    feedback::StatusFonts Get() const { return {caption, value, verdict}; }
};

// Counts the newlines plus one, so an empty text still counts as one line.
int LineCountOf(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1; }

// With the 1-pixel-high value font, Lines(n) is exactly n pixels tall; Lines(0) is empty.
std::string Lines(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += i == 0 ? "x" : "\nx";
    return text;
}

// Text 1 high gives 7 + 5 + 1 = 13 and y = 40 + 13 + 5 = 58; text 150 high shows whole at 162;
// text 151 high is capped at 150, so y = 40 + 150 + 5 = 195.
TEST(FitAnswerPane, ShowsAWholeTextOf150PixelsAndScrollsOneOf151)
{
    const Fonts fonts;
    struct Case {
        int textHeight;
        int areaHeight;
        int yAfter;
    };
    // c = 7: the pane is caption, 5 pixels, text; the next pane starts 5 lower.
    for (const Case c : {Case{1, 13, 40 + 18}, Case{150, 162, 40 + 167}, Case{151, 150, 40 + 155}}) {
        int y = 40;
        const feedback::PaneLayout pane = feedback::FitAnswerPane(y, Lines(c.textHeight), fonts.Get());
        EXPECT_EQ(pane.area, (Rect{6, 40, 388, c.areaHeight})) << c.textHeight;
        EXPECT_EQ(pane.innerHeight, 7 + 5 + c.textHeight) << c.textHeight;
        EXPECT_EQ(pane.caption, (Rect{0, 0, 388, 7})) << c.textHeight;
        EXPECT_EQ(pane.text, (Rect{0, 12, 388, c.textHeight})) << c.textHeight;
        // y comes back advanced by the pane's shown height plus the 5-pixel gap.
        EXPECT_EQ(y, c.yAfter) << c.textHeight;
    }
}

// A pane that scrolls is wrapped to the width beside its scroll bar; one that
// shows whole keeps the pane's width.
TEST(FitAnswerPane, AScrollingPaneIsWrappedBesideItsScrollBar)
{
    const Fonts measures;
    const feedback::StatusFonts fonts{measures.caption, measures.value, measures.verdict, 20};
    const std::string word = std::string(380, 'w');
    for (const int lines : {1, 151}) {
        int y = 0;
        // For 1 the text is an empty line and the word; for 151 it is 150 lines of "x" and the
        // word, more than 150 pixels, so the pane scrolls.
        const feedback::PaneLayout pane = feedback::FitAnswerPane(y, Lines(lines - 1) + "\n" + word, fonts);
        const int width = lines == 1 ? 388 : 368;
        EXPECT_EQ(pane.innerWidth, width) << lines;
        EXPECT_EQ(pane.text.width, width) << lines;
        EXPECT_EQ(pane.caption.width, width) << lines;
        EXPECT_EQ(pane.area.width, 388) << lines;
        // 380 characters fit 388 pixels, not 368: the last line breaks beside the bar.
        EXPECT_EQ(LineCountOf(pane.wrapped), lines == 1 ? 2 : lines + 1) << lines;
    }
}

// 401 characters pass the 388-pixel width, so the text breaks at the space into two 1-pixel lines.
TEST(FitAnswerPane, WrapsToThePaneWidth)
{
    const Fonts fonts;
    int y = 0;
    const std::string words = std::string(200, 'a') + " " + std::string(200, 'b');
    const feedback::PaneLayout pane = feedback::FitAnswerPane(y, words, fonts.Get());
    EXPECT_EQ(pane.wrapped, std::string(200, 'a') + "\n" + std::string(200, 'b'));
    EXPECT_EQ(pane.text.height, 2);
}

// The verdict is 30 high at y 6, so the given pane starts at 6 + 30 + 5 = 41 and is 7 + 5 + 1 = 13
// high.
TEST(LayOutSingleAnswer, OnePaneWhenRightTwoPanesFiveApartWhenWrong)
{
    const Fonts fonts;
    const feedback::SingleAnswerLayout right = feedback::LayOutSingleAnswer(true, "Paris", "Paris", fonts.Get());
    EXPECT_EQ(right.verdict, (Rect{17, 6, 366, 30}));
    EXPECT_EQ(right.given.area, (Rect{6, 41, 388, 13}));
    EXPECT_EQ(right.given.wrapped, "Paris");
    EXPECT_FALSE(right.correct);
    EXPECT_EQ(right.y, 41 + 13 + 5);

    const feedback::SingleAnswerLayout wrong =
            feedback::LayOutSingleAnswer(false, "paris", "Paris\nFrance", fonts.Get());
    ASSERT_TRUE(wrong.correct);
    EXPECT_EQ(wrong.correct->area.y, wrong.given.area.y + wrong.given.area.height + 5);
    EXPECT_EQ(wrong.correct->area.height, 7 + 5 + 2);
    EXPECT_EQ(wrong.y, wrong.correct->area.y + 14 + 5);
}

// Values are 16 high: a one-line row takes 16 + 5 = 21, while the three-line row is 48 high and
// the next row starts 48 + 5 lower. The text sits 21 right of its 16-pixel mark, leaving 388 - 21
// = 367.
TEST(LayOutItemList, OneLineItemsStep21AndWrappedItemsTheirLinesAndFive)
{
    Fonts fonts;
    fonts.value = ui::FixedWidthMeasure(1, 16);
    const std::string threeLines = std::string(300, 'a') + " " + std::string(300, 'b') + " " + std::string(300, 'c');
    const feedback::ItemListLayout layout = feedback::LayOutItemList(
            {{"1. - Paris", "1. Paris"}, {threeLines, "2. Rome"}, {"3. - Oslo", "3. Oslo"}}, fonts.Get());

    ASSERT_EQ(layout.items.size(), 3u);
    const int g1 = 7 + 5;
    EXPECT_EQ(layout.items[0].mark, (Rect{0, g1, 16, 16}));
    EXPECT_EQ(layout.items[0].line, (Rect{21, g1, 367, 16}));
    EXPECT_EQ(layout.items[1].line, (Rect{21, g1 + 21, 367, 48}));
    EXPECT_EQ(layout.items[1].wrapped,
              std::string(300, 'a') + "\n" + std::string(300, 'b') + "\n" + std::string(300, 'c'));
    EXPECT_EQ(layout.items[2].mark.y, g1 + 21 + 48 + 5);
    // 12 for caption and gap, then rows of 21, 53 and 21: g = 107.
    const int g = g1 + 21 + 53 + 21;
    EXPECT_EQ(layout.given.area, (Rect{6, 17, 388, g}));
    EXPECT_EQ(layout.given.innerHeight, g);

    // The correct pane: caption, 5 pixels, one line per item.
    EXPECT_EQ(layout.correct.wrapped, "1. Paris\n2. Rome\n3. Oslo");
    EXPECT_EQ(layout.correct.area, (Rect{6, 17 + g + 5, 388, 12 + 48}));
    EXPECT_EQ(layout.correct.text, (Rect{0, 12, 388, 48}));
    EXPECT_EQ(layout.y, 17 + g + 5 + 60 + 5);
}

// Eight rows give the given pane 12 + 8 * 21 = 180 > 150, so it scrolls; the correct pane's 12 + 8
// * 16 = 140 still shows whole.
TEST(LayOutItemList, PanesTallerThan150Scroll)
{
    Fonts fonts;
    fonts.value = ui::FixedWidthMeasure(1, 16);
    std::vector<feedback::ItemLines> items(8, {"1. - x", "1. x"});
    feedback::StatusFonts measures = fonts.Get();
    measures.scrollBar = 20;
    const feedback::ItemListLayout layout = feedback::LayOutItemList(items, measures);
    // The given answers scroll, beside their scroll bar; the correct ones show whole.
    EXPECT_EQ(layout.given.innerWidth, 388 - 20);
    EXPECT_EQ(layout.items.front().line.width, 367 - 20);
    EXPECT_EQ(layout.correct.innerWidth, 388);
    EXPECT_EQ(layout.correct.text.width, 388);
    items.resize(10, items.front());  // 12 + 10 * 16 > 150: the correct ones scroll too
    EXPECT_EQ(feedback::LayOutItemList(items, measures).correct.text.width, 388 - 20);
    EXPECT_EQ(layout.given.innerHeight, 12 + 8 * 21);
    EXPECT_EQ(layout.given.area.height, 150);
    EXPECT_EQ(layout.correct.area.y, 17 + 155);
    EXPECT_EQ(layout.correct.innerHeight, 12 + 8 * 16);
    EXPECT_EQ(layout.correct.area.height, 140);
    EXPECT_EQ(layout.y, 17 + 155 + 145);
}

// The right count ends at 174, 5 before its mark at 179: one digit of 8 pixels starts at 166,
// three digits of 24 at 150. The wrong count starts at 205, and its mark follows 5 after it: 205 +
// 8 + 5 = 218, 205 + 24 + 5 = 234. Counts sit at 80 - 3 + 8 = 85.
TEST(LayOutStatusFooter, CountsOfOneAndThreeDigitsBesideTheirMarks)
{
    const Fonts fonts;  // counts 8 pixels a digit, 7 high
    struct Case {
        int right;
        int wrong;
        int rightX;
        int rightWidth;
        int wrongWidth;
        int wrongMarkX;
    };
    for (const Case c : {Case{1, 0, 166, 8, 8, 218}, Case{100, 250, 150, 24, 24, 234}}) {
        const feedback::FooterLayout f = feedback::LayOutStatusFooter(80, c.right, c.wrong, 3, 12, fonts.Get());
        EXPECT_EQ(f.rightMark, (Rect{179, 80, 16, 16}));
        EXPECT_EQ(f.rightCount, (Rect{c.rightX, 80 - 3 + 8, c.rightWidth, 7})) << c.right;
        EXPECT_EQ(f.rightCount.x + f.rightCount.width, 174);
        EXPECT_EQ(f.wrongCount, (Rect{205, 85, c.wrongWidth, 7})) << c.wrong;
        EXPECT_EQ(f.wrongMark, (Rect{c.wrongMarkX, 80, 16, 16})) << c.wrong;
        EXPECT_EQ(f.rightText, std::to_string(c.right));
        EXPECT_EQ(f.wrongText, std::to_string(c.wrong));
        EXPECT_EQ(f.close, (Rect{359, 92, 35, 35}));
        EXPECT_EQ(f.height, 92 + 41);
        EXPECT_EQ(f.positionText, "3/12");
        EXPECT_EQ(f.position.width, 4);
    }
}

// For y 88 and H 16: 100 + 17.5 - 8 = 109.5, which goes to 110; for y 87: 108.5 goes to 108.
TEST(LayOutStatusFooter, PositionCentredOnTheClosePictureRoundedHalfToEven)
{
    Fonts fonts;
    struct Case {
        int y;
        int lineHeight;
        int positionY;
    };
    // After the counts y grows by 7 + 5; the label's top is y + 17.5 - H / 2.
    for (const Case c :
         {Case{88, 16, 110}, Case{87, 16, 108}, Case{88, 15, 110}, Case{89, 16, 110}, Case{88, 1, 117}}) {
        fonts.value = ui::FixedWidthMeasure(1, c.lineHeight);
        const feedback::FooterLayout f = feedback::LayOutStatusFooter(c.y, 0, 0, 1, 1, fonts.Get());
        EXPECT_EQ(f.position.y, c.positionY) << c.y << " " << c.lineHeight;
        EXPECT_EQ(f.position.height, c.lineHeight);
    }
}

// Halving with .5 going to the even neighbour: 3 gives 1.5 and so 2, 5 gives 2.5 and so 2, and -3
// gives -1.5 and so -2.
TEST(HalfRoundedToEven, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        int a;
        int half;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{3, 2}, Case{5, 2}, Case{7, 4}, Case{8, 4}, Case{-1, 0},
                         Case{-3, -2}, Case{-4, -2}})
        EXPECT_EQ(feedback::HalfRoundedToEven(c.a), c.half) << c.a;
}

}  // namespace
