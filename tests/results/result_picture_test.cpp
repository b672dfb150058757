// The result pictures: where their texts go (measured one pixel a character)
// and what is drawn, sampled off-screen.
#include "results/result_picture.h"

#include "app/builtin_pictures.h"
#include "app/result_fonts.h"
#include "results/score_layout.h"
#include "ui/fonts.h"
#include "ui/images.h"
#include "ui/language.h"

#include <gtest/gtest.h>

namespace {

using namespace results;
using quiz::ColumnText;

TEST(ResultPictureGeometry, ColumnsFollowTheWidth)
{
    // The width grows by 2 at 404 but not at 402.
    for (const auto& [width, expected] : {std::pair{400, 68}, {402, 68}, {404, 70}, {406, 70}})
        EXPECT_EQ(ColumnWidth(width), expected) << width;
    // Centred on 108.75, 176.25 and 265 at the opening width; halves go to the even pixel.
    EXPECT_EQ(QuestionColumnX(400, 0), 109);
    EXPECT_EQ(QuestionColumnX(400, 17), 100);  // 100.25
    // At width 401 the centre is 109. Widths 1 and 3 therefore give 108.5 and 107.5, and both
    // round to the even 108.
    EXPECT_EQ(QuestionColumnX(401, 1), 108);   // 108.5
    EXPECT_EQ(QuestionColumnX(401, 3), 108);   // 107.5
    EXPECT_EQ(AnswerColumnX(400, 10), 171);    // 171.25
    EXPECT_EQ(AnswerColumnX(403, 10), 173);    // 3 * 403 div 4 = 302: 173.25
    EXPECT_EQ(ScoreColumnX(400, 13), 259);     // 13 div 2 = 6
    // Taken with the 500-wide drawing below, which yields 410, the picture is 90 pixels narrower
    // than the width given.
    EXPECT_EQ(PictureWidth(400), 310);
}

// Lays out texts with fixed-width measures at one pixel a character, so each expected x is the
// column centre minus half the character count.
class PictureTexts : public testing::Test {
protected:
    // Language 0 is the one whose captions ("Question:", "Answer:", "Score:", "Points:") these
    // tests expect.
    void SetUp() override { ui::gLanguage = 0; }
    std::vector<PlacedText> Places(const ResultPicture& picture, int width = 400) const
    {
        return PictureTextPlaces(width, picture, caption_, value_);
    }
    // Keeps only the texts placed at column x.
    static std::vector<PlacedText> At(const std::vector<PlacedText>& places, int x)
    {
        std::vector<PlacedText> out;
        for (const PlacedText& p : places)
            if (p.x == x) out.push_back(p);
        return out;
    }
    ui::FixedWidthMeasure caption_{1, 12};  // h7 = 12
    ui::FixedWidthMeasure value_{1, 10};    // h8 = 10
};

TEST_F(PictureTexts, FrameCaptionsAndScore)
{
    // Position 3 with a score of 0 of 1 and no points. The captions sit at y 5, and the values at
    // y 17, which is 5 plus the caption height of 12.
    const ResultPicture picture{3, {{"Capital?", true}, {"-", false}}, {0, 1}, std::nullopt};
    const std::vector<PlacedText> expected = {
            {"3.", 5, 0, true},
            {"Question:", QuestionColumnX(400, 9), 5, true},
            {"Capital?", QuestionColumnX(400, 8), 17, false},
            {"Answer:", AnswerColumnX(400, 7), 5, true},
            {"-", AnswerColumnX(400, 1), 17, false},
            {"Score:", ScoreColumnX(400, 6), 5, true},
            {"0/1", ScoreColumnX(400, 3), 17, false},
    };
    EXPECT_EQ(Places(picture), expected);
}

// Captions wider than the spacing of their columns are pushed apart evenly
// until 6 pixels lie between them; the texts under them stay on their columns.
TEST_F(PictureTexts, CaptionsThatWouldTouchArePushedApart)
{
    const ResultPicture picture{1, {{"q", false}, {"a", false}}, {0, 1}, std::nullopt};
    struct Case {
        int captionCharWidth;
        int questionShift;  // left
        int answerShift;    // right
    };
    // At width 400 "Question:" starts at QuestionColumnX and "Answer:" at AnswerColumnX.
    for (const Case c : {Case{1, 0, 0}, Case{7, 0, 0}, Case{8, 1, 2}, Case{9, 5, 5}}) {
        SCOPED_TRACE(c.captionCharWidth);
        const ui::FixedWidthMeasure wide(c.captionCharWidth, 12);
        const std::vector<PlacedText> places = PictureTextPlaces(400, picture, wide, value_);
        ASSERT_GE(places.size(), 5u);
        const PlacedText& question = places[1];
        const PlacedText& answer = places[3];
        ASSERT_EQ(question.text, "Question:");
        ASSERT_EQ(answer.text, "Answer:");
        EXPECT_EQ(question.x, QuestionColumnX(400, 9 * c.captionCharWidth) - c.questionShift);
        EXPECT_EQ(answer.x, AnswerColumnX(400, 7 * c.captionCharWidth) + c.answerShift);
        EXPECT_GE(answer.x - (question.x + 9 * c.captionCharWidth), 6);
        EXPECT_EQ(places[2].x, QuestionColumnX(400, 1));  // the texts keep their places
        EXPECT_EQ(places[4].x, AnswerColumnX(400, 1));
    }
}

TEST_F(PictureTexts, ALongQuestionIsWrappedAndCut)
{
    // Column width 68: each word is a line of its own; from y 17 in lines of
    // 10 the line at 67 still has room below it, the one at 77 does not and is cut.
    std::string question;
    // Each word is 65 or 66 characters, just under the column width of 68, so no two words share a
    // line.
    for (int i = 1; i <= 12; ++i)
        question += "word" + std::to_string(i) + std::string(60, 'x') + " ";
    const ResultPicture picture{2, {{question, true}, {"ok", true}}, {1, 1}, std::nullopt};
    std::vector<PlacedText> lines;
    for (const PlacedText& p : Places(picture))
        if (!p.caption && p.x < AnswerColumnX(400, 20) - 40) lines.push_back(p);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines.front().text, "word1" + std::string(60, 'x'));
    EXPECT_EQ(lines.front().y, 17);
    EXPECT_EQ(lines[5].y, 67);
    EXPECT_EQ(lines.back().y, 77);
    // The seventh line is the last that fits. It is shortened and ends in "..." because more words
    // follow.
    EXPECT_EQ(lines.back().text, "word7" + std::string(57, 'x') + "...");
}

TEST_F(PictureTexts, ATestRowHasItsPointsUnderTheScore)
{
    // Points of 3 of 3 add a "Points:" caption at y 55 and its value at y 67 under the score. The
    // filter picks captions and any text containing '/'.
    const ResultPicture test{1, {{"q", true}, {"a", true}}, {1, 1}, quiz::Score{3, 3}};
    const auto scoreColumn = [](const std::vector<PlacedText>& places) {
        std::vector<PlacedText> out;
        for (const PlacedText& p : places)
            if (p.text == "Score:" || p.text == "Points:" || p.text.find('/') != std::string::npos) out.push_back(p);
        return out;
    };
    EXPECT_EQ(scoreColumn(Places(test)), (std::vector<PlacedText>{{"Score:", ScoreColumnX(400, 6), 5, true},
                                                                  {"1/1", ScoreColumnX(400, 3), 17, false},
                                                                  {"Points:", ScoreColumnX(400, 7), 55, true},
                                                                  {"3/3", ScoreColumnX(400, 3), 67, false}}));
    const ResultPicture allTypes{1, {{"q", true}, {"a", true}}, {1, 1}, std::nullopt};
    // Without points, only the score caption and its value remain.
    EXPECT_EQ(scoreColumn(Places(allTypes)).size(), 2u);
}

// Drawn pictures, sampled.
class DrawnPicture : public testing::Test {
protected:
    void SetUp() override
    {
        ui::gLanguage = 0;
        // The marks and the fonts must be ready before any drawing. `TearDown` frees the images
        // again after each test.
        ASSERT_TRUE(app::DecodeBuiltInPictures());
        app::LoadResultFonts();
    }
    void TearDown() override { ui::FreeAllImages(); }

    // Reads a pixel of the last drawn picture, blended for alpha.
    static uint32_t Pixel(int x, int y) { return ui::ImagePixel(ScoreCanvasImage, x, y, ui::DrawAlphaBlend); }

    // The number of the mark's opaque pixels that the picture shows at the mark's place.
    static int MarkPixelsShown(int mark)
    {
        int shown = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const uint32_t m = ui::ImagePixel(mark, x, y, ui::DrawAlphaBlend);
                if (ui::Alpha(m) == 255 && Pixel(MarkX + x, MarkY + y) == m) ++shown;
            }
        return shown;
    }
    static int OpaquePixels(int mark)
    {
        int n = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                n += ui::Alpha(ui::ImagePixel(mark, x, y, ui::DrawAlphaBlend)) == 255;
        return n;
    }
};

TEST_F(DrawnPicture, OddRowsAreBandedAndEvenRowsTransparent)
{
    const ResultPicture odd{1, {{"q", true}, {"a", true}}, {1, 1}, std::nullopt};
    ASSERT_TRUE(DrawResultPicture(400, odd));
    EXPECT_EQ(ui::ImageWidth(ScoreCanvasImage), 310);
    EXPECT_EQ(ui::ImageHeight(ScoreCanvasImage), 100);
    EXPECT_EQ(ui::ImageDepth(ScoreCanvasImage), 32);
    // An odd position fills its band up to the far corner with translucent grey.
    EXPECT_EQ(Pixel(309, 99), ui::Rgba(175, 175, 175, 75));
    ResultPicture even = odd;
    even.position = 2;
    ASSERT_TRUE(DrawResultPicture(500, even));
    EXPECT_EQ(ui::ImageWidth(ScoreCanvasImage), 410);
    // An even position leaves the same corner fully transparent.
    EXPECT_EQ(ui::Alpha(Pixel(409, 99)), 0);
    // Text is drawn: the position number in black at the top left.
    bool ink = false;
    // Searches the top-left area, x 5 to 19 and y 0 to 14, for any pure black pixel of the
    // position number.
    for (int y = 0; y < 15; ++y)
        for (int x = 5; x < 20; ++x)
            ink = ink || Pixel(x, y) == ui::Rgba(0, 0, 0, 255);
    EXPECT_TRUE(ink);
}

TEST_F(DrawnPicture, TheMarkFollowsTheResult)
{
    struct Case {
        quiz::Score score;
        int mark;
    };
    // Full marks and a score of 0 of 0 both expect the check. Nothing earned out of 4 expects the
    // cross, and 3 of 4 expects the partly mark.
    const Case cases[] = {{{1, 1}, app::CheckImage},
                          {{0, 0}, app::CheckImage},
                          {{0, 4}, app::CrossImage},
                          {{3, 4}, app::PartlyImage}};
    for (const Case& c : cases) {
        ASSERT_TRUE(DrawResultPicture(400, {2, {{"q", true}, {"a", true}}, c.score, std::nullopt}));
        // The expected mark must be shown whole. Every other mark may overlap it in places but
        // must not appear complete.
        for (int mark : {app::CheckImage, app::CrossImage, app::PartlyImage}) {
            if (mark == c.mark) {
                EXPECT_EQ(MarkPixelsShown(mark), OpaquePixels(mark)) << c.score.earned;
            } else {
                EXPECT_LT(MarkPixelsShown(mark), OpaquePixels(mark)) << c.score.earned;
            }
        }
    }
}

}  // namespace
