/*
 * Tests the text helpers that measure with real toolkit fonts: drawing several lines onto an
 * image, wrapping and fitting measured in a loaded font, measuring a control's text in that
 * control's font, and reading a font style from a control's text. The fixture loads a 12-point
 * Arial and a 200 by 120 white 24-bit image before each test and frees both after it. The later
 * tests call ui::ResetForTest and open their own window and labels, then close them.
 */
#include "text/text_drawing.h"
#include "text/colour_font.h"

#include "ui/colour.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/images.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <gtest/gtest.h>

namespace {

// Ids under which the toolkit image and font are created; TearDown frees both so that the next
// SetUp can create them again.
constexpr int Canvas = 9201;
constexpr int TestFont = 9202;

class TextDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ui::LoadFont(TestFont, "Arial", 12));
        // The white background makes any pixel the drawing left untouched read as 0xFFFFFF.
        ASSERT_TRUE(ui::CreateImage(Canvas, 200, 120, 24, ui::Rgb(255, 255, 255)));
    }
    void TearDown() override
    {
        ui::FreeImage(Canvas);
        ui::FreeFont(TestFont);
    }
};

TEST_F(TextDrawing, DrawsEachLineOneLineHeightBelowTheLast)
{
    const uint32_t back = ui::Rgb(0, 0, 255);
    const int h = ui::LineHeight(TestFont);
    ASSERT_GT(h, 0);
    // The checks reach y = 5 + 3h, one pixel below the third line's box, so four line heights must
    // fit in the 120-pixel canvas.
    ASSERT_LT(4 * h, 120);
    // Black text at x = 10, y = 5 over a blue back colour; the middle line of the three is empty.
    DrawTextLines(ui::ImageTarget(Canvas), 10, 5, "II\n\nII", TestFont, ui::Rgb(0, 0, 0), back);

    // Masks off the top byte so that only the colour channels are compared, whatever the image
    // stores there.
    auto rgb = [](int x, int y) { return ui::ImagePixel(Canvas, x, y) & 0xFFFFFFu; };
    // The back box of a line spans exactly one line height from its top.
    EXPECT_EQ(rgb(10, 5), back);
    EXPECT_EQ(rgb(10, 5 + h - 1), back);
    // The pixel just above the origin stays white, so the box starts exactly at the given y.
    EXPECT_EQ(rgb(10, 4), 0xFFFFFFu);
    // The empty second line draws nothing; the third starts two line heights down.
    EXPECT_EQ(rgb(10, 5 + h), 0xFFFFFFu);
    EXPECT_EQ(rgb(10, 5 + 2 * h - 1), 0xFFFFFFu);
    EXPECT_EQ(rgb(10, 5 + 2 * h), back);
    EXPECT_EQ(rgb(10, 5 + 3 * h - 1), back);
    EXPECT_EQ(rgb(10, 5 + 3 * h), 0xFFFFFFu);
    // Column 9, left of the origin, stays white on the third line, so the box starts at the given
    // x.
    EXPECT_EQ(rgb(9, 5 + 2 * h), 0xFFFFFFu);
}

TEST_F(TextDrawing, LaysOutInTheGivenFont)
{
    // The exact width of "aaa bbb" serves as the room: at that width the text fits on one line,
    // and one pixel less forces a break at the blank.
    const int width = ui::TextWidth(TestFont, "aaa bbb");
    ASSERT_GT(width, 0);
    EXPECT_EQ(WrapText("aaa bbb", width, TestFont), "aaa bbb");
    EXPECT_EQ(WrapText("aaa bbb", width - 1, TestFont), "aaa\nbbb");
    // The first line is the widest, so MaxLineWidth returns its width and the narrower "x" does
    // not count.
    EXPECT_EQ(MaxLineWidth("aaa bbb\nx", TestFont), width);

    const int h = ui::LineHeight(TestFont);
    // Two wrapped lines need exactly 2h of height; one pixel less gives an empty result rather
    // than clipped text.
    EXPECT_EQ(FitTextInBox("aaa bbb", width - 1, 2 * h, TestFont), "aaa\nbbb");
    EXPECT_EQ(FitTextInBox("aaa bbb", width - 1, 2 * h - 1, TestFont), "");
}

}  // namespace

namespace {

constexpr int LabelWindow = 9203;
constexpr int WideLabel = 9204;
constexpr int PlainLabel = 9205;
constexpr int BigFont = 9206;

TEST(ControlTextWidth, MeasuresTheTextAsOneLineInTheControlsOwnFont)
{
    ui::ResetForTest();
    // BigFont is 20 points, larger than the default font, so the two labels measure differently.
    ASSERT_TRUE(ui::LoadFont(BigFont, "Arial", 20, 256));
    ASSERT_TRUE(ui::OpenWindow(LabelWindow, 0, 0, 300, 100, "Labels", 0));
    ASSERT_EQ(ui::MakeLabel(LabelWindow, WideLabel, 0, 0, 200, 40, "Wide\nlabel"), WideLabel);
    ASSERT_EQ(ui::MakeLabel(LabelWindow, PlainLabel, 0, 50, 200, 40, "Wide\nlabel"), PlainLabel);
    // Only WideLabel gets BigFont; PlainLabel keeps ui::DefaultFont although both labels hold the
    // same text.
    ui::SetControlFont(WideLabel, BigFont);

    // The text, newline included, is measured as a single line, so the result equals the width of
    // the whole string and exceeds that of "label" alone.
    EXPECT_EQ(ControlTextWidth(LabelWindow, WideLabel), ui::TextWidth(BigFont, "Wide\nlabel"));
    EXPECT_GT(ControlTextWidth(LabelWindow, WideLabel), ui::TextWidth(BigFont, "label"));
    EXPECT_EQ(ControlTextWidth(LabelWindow, PlainLabel), ui::TextWidth(ui::DefaultFont, "Wide\nlabel"));
    EXPECT_LT(ControlTextWidth(LabelWindow, PlainLabel), ControlTextWidth(LabelWindow, WideLabel));

    ui::CloseWindow(LabelWindow);
    ui::FreeFont(BigFont);
}

TEST(FontStyleFromControl, ReadsTheDescriptionShownInTheControl)
{
    ui::ResetForTest();
    ASSERT_TRUE(ui::OpenWindow(LabelWindow, 0, 0, 300, 100, "Fonts", 0));
    ASSERT_EQ(ui::MakeLabel(LabelWindow, PlainLabel, 0, 0, 200, 20, "Arial, 12, Bold Underlined"), PlainLabel);
    // The label's current text is read on each call, so after SetText the same control gives 0 for
    // "Regular" instead of 260.
    EXPECT_EQ(FontStyleFromText(PlainLabel), 260);
    ui::SetText(PlainLabel, "Arial, 12, Regular");
    EXPECT_EQ(FontStyleFromText(PlainLabel), 0);
    ui::CloseWindow(LabelWindow);
}

}  // namespace
