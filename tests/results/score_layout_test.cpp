/*
 * Checks the score window's layout. ScoreLayout places each control for a given window width and
 * height, and adds the points totals only when asked to. RowsInView picks the first and last of
 * the 100-pixel rows that a scrolled area shows. Places turns the placements into a map, so each
 * case compares the whole set of controls at once.
 */
#include "results/score_layout.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using app::Rect;
using namespace results;

// Keyed by control number, so a number placed twice keeps only its last rectangle, and an extra or
// missing control makes the maps differ.
std::map<int, Rect> Places(int width, int height, bool withPoints)
{
    std::map<int, Rect> places;
    for (const app::Placement& p : ScoreLayout(width, height, withPoints))
        places[p.number] = p.rect;
    return places;
}

TEST(ScoreLayout, ControlsFollowTheSizeAndTheTestRows)
{
    struct Case {
        int width;
        int height;
        bool withPoints;
        std::map<int, Rect> expected;
    };
    // At 400 by 482 the area is 390 wide and 366 high, which is the width less 10 and the height
    // less 116. OK sits at x 345 and y 457, the width less 55 and the height less 25, and the
    // separator spans the whole width at the height less 31.
    const Case cases[] = {
            {400,
             482,
             false,
             {{AnswerDateLabel, {100, 5, 295, 15}},
              {ScoreArea, {5, 20, 390, 366}},
              {AllIgnoreCaseButton, {10, 391, 30, 20}},
              {AllInsideButton, {50, 391, 30, 20}},
              {TotalCaptionLabel, {5, 416, 80, 15}},
              {TotalScoreLabel, {85, 416, 310, 15}},
              {TotalPercentLabel, {5, 431, 390, 15}},
              {ScoreSeparatorLine, {1, 451, 400, 1}},
              {ScoreOkButton, {345, 457, 50, 20}}}},
            // A "Test": the plain totals 40 pixels higher, the points totals under them.
            {400,
             482,
             true,
             {{AnswerDateLabel, {100, 5, 295, 15}},
              {ScoreArea, {5, 20, 390, 326}},
              {AllIgnoreCaseButton, {10, 351, 30, 20}},
              {AllInsideButton, {50, 351, 30, 20}},
              {TotalCaptionLabel, {5, 376, 80, 15}},
              {TotalScoreLabel, {85, 376, 310, 15}},
              {TotalPercentLabel, {5, 391, 390, 15}},
              {PointsCaptionLabel, {5, 416, 100, 15}},
              {PointsScoreLabel, {105, 416, 290, 15}},
              {PointsPercentLabel, {5, 431, 390, 15}},
              {ScoreSeparatorLine, {1, 451, 400, 1}},
              {ScoreOkButton, {345, 457, 50, 20}}}},
            {700,
             600,
             true,
             {{AnswerDateLabel, {100, 5, 595, 15}},
              {ScoreArea, {5, 20, 690, 444}},
              {AllIgnoreCaseButton, {10, 469, 30, 20}},
              {AllInsideButton, {50, 469, 30, 20}},
              {TotalCaptionLabel, {5, 494, 80, 15}},
              {TotalScoreLabel, {85, 494, 610, 15}},
              {TotalPercentLabel, {5, 509, 690, 15}},
              {PointsCaptionLabel, {5, 534, 100, 15}},
              {PointsScoreLabel, {105, 534, 590, 15}},
              {PointsPercentLabel, {5, 549, 690, 15}},
              {ScoreSeparatorLine, {1, 569, 700, 1}},
              {ScoreOkButton, {645, 575, 50, 20}}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Places(c.width, c.height, c.withPoints), c.expected) << c.width;
    // LayoutHeight(500) gives 482, 18 less, which is the height the first two cases use.
    EXPECT_EQ(LayoutHeight(500), 482);
}

TEST(ScoreLayout, RowsInView)
{
    struct Case {
        int top;
        int height;
        int rows;
        RowSpan expected;
    };
    // With rows 100 pixels high, top 150 and height 100 span pixels 150 to 250, which is rows 2
    // and 3. Top 950 would reach row 14, so the span is cut at row 10. An empty result has its
    // last row below its first.
    const Case cases[] = {
            {0, 366, 10, {1, 4}},                              // the fourth row partly in view
            {0, 400, 10, {1, 4}},                              // ends exactly on a row's edge
            {150, 100, 10, {2, 3}}, {950, 366, 10, {10, 10}},  // past the last row
            {0, 366, 2, {1, 2}},    {0, 366, 0, {1, 0}},       // no rows
            {0, 0, 5, {1, 0}},                                 // nothing in view
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowsInView(c.top, c.height, c.rows), c.expected) << c.top;
}

}  // namespace
