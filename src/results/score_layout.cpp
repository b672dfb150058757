/*
 * Turns the score window's layout size into rectangles for the controls that move with it, and
 * turns a visible band of the scroll area's canvas into the span of 100-pixel rows that band
 * touches.
 */
#include "results/score_layout.h"

#include <algorithm>

namespace results {

int LayoutHeight(int innerHeightWithMenuBar) { return innerHeightWithMenuBar - 18; }

std::vector<app::Placement> ScoreLayout(int width, int height, bool withPoints)
{
    const int W = width;
    const int H = height;
    // The points totals take the 40 pixels under the plain totals.
    const int lift = withPoints ? 40 : 0;
    std::vector<app::Placement> places = {
            {AnswerDateLabel, {100, 5, W - 105, 15}},
            {ScoreArea, {5, 20, W - 10, H - 116 - lift}},
            {AllIgnoreCaseButton, {10, H - 91 - lift, 30, 20}},
            {AllInsideButton, {50, H - 91 - lift, 30, 20}},
            {TotalCaptionLabel, {5, H - 66 - lift, 80, 15}},
            {TotalScoreLabel, {85, H - 66 - lift, W - 90, 15}},
            {TotalPercentLabel, {5, H - 51 - lift, W - 10, 15}},
    };
    if (withPoints) {
        places.push_back({PointsCaptionLabel, {5, H - 66, 100, 15}});
        places.push_back({PointsScoreLabel, {105, H - 66, W - 110, 15}});
        places.push_back({PointsPercentLabel, {5, H - 51, W - 10, 15}});
    }
    // The separator and OK keep the same distance from the bottom edge whether or not the points
    // totals are shown.
    places.push_back({ScoreSeparatorLine, {1, H - 31, W, 1}});
    places.push_back({ScoreOkButton, {W - 55, H - 25, 50, 20}});
    return places;
}

RowSpan RowsInView(int top, int height, int rowCount)
{
    // An empty band or an empty run gives the default span, so no rows get controls.
    if (height <= 0 || rowCount <= 0) return {};
    // For example, top 150, height 250 and 10 rows give first = 150/100 + 1 = 2 and last = min(10,
    // 399/100 + 1) = 4, so rows 2 to 4, which is canvas 100 .. 399.
    const int first = std::max(1, top / RowHeight + 1);
    const int last = std::min(rowCount, (top + height - 1) / RowHeight + 1);
    return {first, last};
}

}  // namespace results
