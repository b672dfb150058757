// The lines of a text laid out in one row picture of 100 pixels, as the
// score window and the answer overview draw their columns: line under line
// while a further line would still end by the row's last 95 pixels; the line
// at which that room runs out is cut to all but its last three characters
// followed by "..." (even when it is the text's last line), and no line
// follows it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct RowLine {
    std::string text;
    int y = 0;
};

inline constexpr int RowLinesBottom = 95;

// The "\n"-separated lines of `text` from y = `top`, each `lineHeight` below
// the one before.
std::vector<RowLine> LinesInRow(std::string_view text, int top, int lineHeight, int bottom = RowLinesBottom);
