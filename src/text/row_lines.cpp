#include "text/row_lines.h"

#include "ui/text_ops.h"

std::vector<RowLine> LinesInRow(std::string_view text, int top, int lineHeight, int bottom)
{
    std::vector<RowLine> lines;
    int y = top;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string line{text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)};
        if (y + 2 * lineHeight <= bottom) {
            lines.push_back({std::move(line), y});
            y += lineHeight;
        } else {
            // Cut by characters, not bytes, so a letter is never split.
            const int keep = ui::Len(line) - 3;
            lines.push_back({(keep > 0 ? ui::Left(line, keep) : std::string()) + "...", y});
            break;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}
