/*
 * Lays out the overview of answers: where its list area, separator line and Continue button sit as
 * the window resizes, how a row's text wraps and is centred in a column, and which row a point or
 * a scrolled view covers. Rows are numbered from 1 and are each OverviewRowHeight tall, starting
 * at OverviewListTop.
 */
#include "feedback/overview_layout.h"

#include <algorithm>

#include "text/row_lines.h"
#include "text/text_layout.h"

namespace feedback {

app::ResizeRule OverviewResizeRule()
{
    using app::Fixed;
    using app::FromEnd;
    return {.places =
                    {
                            {OverviewArea, Fixed(5), Fixed(OverviewListTop), FromEnd(-10), FromEnd(-61)},
                            {OverviewSeparatorLine, Fixed(1), FromEnd(-31), FromEnd(0), Fixed(1)},
                            {OverviewContinueButton, FromEnd(-75), FromEnd(-25), Fixed(70), Fixed(20)},
                    },
            .compute = {}};
}

std::vector<PlacedLine> ColumnLines(const std::string& text, RowColumn column, int captionHeight,
                                    const ui::TextMeasure& value)
{
    std::vector<PlacedLine> lines;
    // A column's lines start 5 pixels below the row's caption.
    for (RowLine& line : LinesInRow(WrapText(text, column.wrapWidth, value), captionHeight + 5, value.lineHeight())) {
        const int x = CentredX(column.centre, value.width(line.text));
        lines.push_back({std::move(line.text), x, line.y});
    }
    return lines;
}

int RowAt(int x, int y, int w, int h, int scrollY)
{
    // Outside the list's margins, 0 means no row.
    const bool inside = x >= 5 && x <= w - 5 && y >= OverviewListTop && y <= h - 36;
    return inside ? (y + scrollY - OverviewListTop) / OverviewRowHeight + 1 : 0;
}

RowSpan RowsInView(int top, int height, int n)
{
    if (height <= 0 || n <= 0) return {};
    const int first = std::max(0, top) / OverviewRowHeight + 1;
    // The -1 keeps a view ending exactly on a row's bottom edge from counting the next row: top 0
    // and height OverviewRowHeight give rows 1 to 1.
    const int last = std::min(n, (std::max(0, top + height - 1)) / OverviewRowHeight + 1);
    return {first, last};
}

}  // namespace feedback
