#include "text/row_lines.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Texts(const std::vector<RowLine>& lines)
{
    std::vector<std::string> out;
    for (const RowLine& line : lines)
        out.push_back(line.text);
    return out;
}

TEST(RowLines, LinesUntilTheRoomForOneMoreRunsOut)
{
    // From y 25 in lines of 20: 25 and 45 fit (45 + 40 <= 95), at 65 the line is cut.
    const auto lines = LinesInRow("one\ntwo\nthree four\nfive", 25, 20);
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"one", "two", "three f..."}));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].y, 25);
    EXPECT_EQ(lines[1].y, 45);
    EXPECT_EQ(lines[2].y, 65);
}

TEST(RowLines, TheLineWhereRoomRunsOutIsCutEvenWhenLast)
{
    struct Case {
        const char* text;
        int top;
        int height;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
            {"a\nb\nlast", 25, 20, {"a", "b", "l..."}},  // the last line, still cut
            {"a\nb", 25, 20, {"a", "b"}},                // room left: nothing cut
            {"ab", 80, 20, {"..."}},                     // fewer than three characters: only "..."
            {"", 25, 20, {""}},                          // the empty text is one empty line
            {"æøåæøå", 80, 20, {"æøå..."}},              // characters, not bytes, are cut
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texts(LinesInRow(c.text, c.top, c.height)), c.expected) << c.text;
}

}  // namespace
