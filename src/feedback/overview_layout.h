// Where the overview of answers puts its controls and, inside a row picture,
// its texts: pure functions of the window's inner width W and height H and of
// the line heights, so every rule is tested without a window.
#pragma once

#include <string>
#include <vector>

#include "app/window_layout.h"
#include "ui/scrolling.h"
#include "ui/text_measure.h"

namespace feedback {

// Controls of the overview window (window 29).
inline constexpr int OverviewArea = 331;
inline constexpr int OverviewSeparatorLine = 332;
inline constexpr int OverviewContinueButton = 333;  // also Escape

inline constexpr int OverviewWidth = 400;
inline constexpr int OverviewHeight = 550;
inline constexpr int OverviewMinimumSize = 300;
inline constexpr int OverviewRowHeight = 100;
inline constexpr int OverviewListTop = 25;  // the area's top in the window

// The area, the separator and Continue for the inner size W x H.
app::ResizeRule OverviewResizeRule();

// The width of a row picture.
constexpr int OverviewRowWidth(int w) { return w - 10; }

// A column of texts in a row: lines centred on `centre`, wrapped to `wrapWidth`.
struct RowColumn {
    int centre = 0;
    int wrapWidth = 0;
};
// Single-column mode: the question of an unanswered row.
constexpr RowColumn SingleColumn(int w) { return {w / 2 + 30, w - 90}; }
// Two-column mode: the question on the left half, the answer on the right.
constexpr RowColumn QuestionColumn(int w) { return {w / 4 + 50, w / 2 - 50}; }
constexpr RowColumn AnswerColumn(int w) { return {3 * w / 4 + 10, w / 2 - 50}; }

// The left edge of a text `width` pixels wide centred on `centre`.
constexpr int CentredX(int centre, int width) { return centre - width / 2; }

struct PlacedLine {
    std::string text;
    int x = 0;
    int y = 0;
    friend bool operator==(const PlacedLine&, const PlacedLine&) = default;
};

// A column's text under its caption: wrapped to the column, laid out in the
// row as text/row_lines.h lays a row's lines out (the line where the room runs
// out cut to end in "..."), and each line centred on the column.
// `captionHeight` is the caption font's line height; the first line starts 5
// pixels below it.
std::vector<PlacedLine> ColumnLines(const std::string& text, RowColumn column, int captionHeight,
                                    const ui::TextMeasure& value);

// The row (from 1) under the mouse at (x, y) in a window of inner size W x H
// whose list is scrolled down by `scrollY` pixels; 0 outside the list. The
// row may lie past the last one.
int RowAt(int x, int y, int w, int h, int scrollY);

// The rows (from 1) of a list of n rows that lie at least partly in the part
// of the canvas from `top`, `height` pixels high; first > last when none.
using RowSpan = ui::RowSpan;
RowSpan RowsInView(int top, int height, int n);

}  // namespace feedback
