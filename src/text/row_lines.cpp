/*
 * Lays out a text's lines downward from `top` and cuts the last line that fits, ending it with
 * "...".
 */
#include "text/row_lines.h"

#include "text/lines.h"
#include "ui/text_ops.h"

std::vector<RowLine> LinesInRow(std::string_view text, int top, int lineHeight, int bottom)
{
    std::vector<RowLine> lines;
    int y = top;
    for (const std::string_view part : SplitLines(text)) {
        std::string line{part};
        // With top 5, height 30 and bottom 95, the lines at 5 and 35 are kept, and the line at 65
        // is cut because 65 + 60 > 95.
        if (y + 2 * lineHeight > bottom) {
            // Cut by characters, not bytes, so a letter is never split.
            const int keep = ui::Len(line) - 3;
            lines.push_back({(keep > 0 ? ui::Left(line, keep) : std::string()) + "...", y});
            break;
        }
        lines.push_back({std::move(line), y});
        y += lineHeight;
    }
    return lines;
}
