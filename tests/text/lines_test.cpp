#include "text/lines.h"
#include "text/printable_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LinesCase {
    const char* text;
    LineBreaks breaks;
    std::vector<std::string> lines;
};

const char* BreaksName(LineBreaks breaks)
{
    switch (breaks) {
    case LineBreaks::LineFeed: return "LF";
    case LineBreaks::CrLf: return "CRLF";
    case LineBreaks::Any: return "any";
    }
    return "";
}

void PrintTo(const LinesCase& c, std::ostream* os) { *os << PrintableText(c.text) << " at " << BreaksName(c.breaks); }

class SplitLinesTable : public testing::TestWithParam<LinesCase> {};

TEST_P(SplitLinesTable, GivesEveryLineWithoutItsBreak)
{
    const LinesCase& c = GetParam();
    const std::string text = c.text;
    const std::vector<std::string_view> lines = SplitLines(text, c.breaks);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), c.lines);
}

using L = LineBreaks;
INSTANTIATE_TEST_SUITE_P(
        Lines, SplitLinesTable,
        testing::Values(
                // A text is one line more than its breaks: the empty text one
                // empty line, a final break an empty last line.
                LinesCase{"", L::LineFeed, {""}}, LinesCase{"one", L::LineFeed, {"one"}},
                LinesCase{"one\ntwo", L::LineFeed, {"one", "two"}}, LinesCase{"one\n", L::LineFeed, {"one", ""}},
                LinesCase{"\n\n", L::LineFeed, {"", "", ""}}, LinesCase{"\ncat\n\n", L::LineFeed, {"", "cat", "", ""}},
                // A CR is an ordinary character unless the breaks say otherwise.
                LinesCase{"a\r\nb\r", L::LineFeed, {"a\r", "b\r"}}, LinesCase{"a\rb", L::LineFeed, {"a\rb"}},
                // CRLF: a CR ending a line goes with its break, the last line's too;
                // one inside a line stays.
                LinesCase{"a\r\nb\r", L::CrLf, {"a", "b"}}, LinesCase{"a\r\n\r\n", L::CrLf, {"a", "", ""}},
                LinesCase{"a\rb\n", L::CrLf, {"a\rb", ""}}, LinesCase{"a\r\r\nb", L::CrLf, {"a\r", "b"}},
                // Any: "\r\n", "\n" and a lone "\r" each end one line.
                LinesCase{"a\r\nb\rc\nd", L::Any, {"a", "b", "c", "d"}}, LinesCase{"a\n\rb", L::Any, {"a", "", "b"}},
                LinesCase{"a\r\r\n", L::Any, {"a", "", ""}}, LinesCase{"\r", L::Any, {"", ""}},
                LinesCase{"", L::Any, {""}}));

TEST(SplitAt, PartsBetweenEverySeparatorEmptyPartsKept)
{
    struct Case {
        const char* text;
        const char* separator;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
            {"a;b;;c", ";", {"a", "b", "", "c"}},
            {";", ";", {"", ""}},
            {"a<>b<", "<>", {"a", "b<"}},
            {"a;b", "", {"a;b"}},  // no separator: the text whole
            {"", ";", {""}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string_view> parts = SplitAt(c.text, c.separator);
        EXPECT_EQ(std::vector<std::string>(parts.begin(), parts.end()), c.parts) << PrintableText(c.text);
    }
}

}  // namespace
