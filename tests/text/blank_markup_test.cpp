#include "text/blank_markup.h"
#include "text/printable_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <string>

namespace {

// Writes a sentence with [ and ] standing for the two blank marks.
std::string Marked(const std::string& shorthand)
{
    std::string out;
    for (char c : shorthand) {
        if (c == '[')
            out += BlankOpenMark;
        else if (c == ']')
            out += BlankCloseMark;
        else
            out += c;
    }
    return out;
}

struct MarkupCase {
    const char* sentence;  // [ and ] are the marks
    const char* expected;  // [ and ] are the marks
};

void PrintTo(const MarkupCase& c, std::ostream* os) { *os << PrintableText(c.sentence); }

class ExtractMarkedPartsTable : public testing::TestWithParam<MarkupCase> {};

TEST_P(ExtractMarkedPartsTable, GivesTheAnswersOnePerLine)
{
    const MarkupCase& c = GetParam();
    EXPECT_EQ(ExtractMarkedParts(Marked(c.sentence)), Marked(c.expected)) << c.sentence;
}

INSTANTIATE_TEST_SUITE_P(Sentences, ExtractMarkedPartsTable,
                         testing::Values(MarkupCase{"", ""}, MarkupCase{"no marks at all", ""},
                                         MarkupCase{"Sentence [Paris] and [Rome].", "Paris\nRome"},
                                         MarkupCase{"one [] blank", ""}, MarkupCase{"[] and []", "\n"},
                                         MarkupCase{"[] then [x]", "\nx"}, MarkupCase{"] a [b]", "b"},
                                         MarkupCase{"[a [b] c]", "a [b] c"}, MarkupCase{"[a [b] c", "a [b"},
                                         MarkupCase{"[a [b] c] d] e", "a [b] c"}, MarkupCase{"[x] [y", "x"},
                                         MarkupCase{"[x] [a [b] c", "x\na [b"},
                                         MarkupCase{"[a [b [c] d] e", "a [b [c] d"},
                                         MarkupCase{"[æble] og [øl]", "æble\nøl"}));

TEST(ExtractMarkedParts, MarksThatOverlapGiveAnEmptyPart)
{
    // The closing mark begins on the last character of the opening mark.
    const std::string overlap = "/[\\\"/]\\";
    EXPECT_EQ(ExtractMarkedParts(overlap), "");
    EXPECT_EQ(ExtractMarkedParts(overlap + " " + Marked("[z]")), "\nz");
}

TEST(ExtractMarkedParts, AnUnclosedPartEndsAtAClosingMarkThatOverlapsAnOpeningOne)
{
    // x, then an opening mark whose last character begins the closing mark:
    // the part stays open, and the second scan ends it at that closing mark.
    const std::string text = std::string(BlankOpenMark) + "x" + "/[\\\"/]\\";
    EXPECT_EQ(ExtractMarkedParts(text), "x/[\\");
    EXPECT_EQ(ExtractMarkedParts(Marked("[y] ") + text), "y\nx/[\\");
}

TEST(ExtractMarkedParts, WorksWithAnyNonEmptyMarks)
{
    EXPECT_EQ(ExtractMarkedParts("a <b> c <<d> e> f", "<", ">"), "b\n<d> e");
    EXPECT_EQ(ExtractMarkedParts("x {{1}} y {{2", "{{", "}}"), "1");
    EXPECT_EQ(ExtractMarkedParts("a <b> c", "", ">"), "");
    EXPECT_EQ(ExtractMarkedParts("a <b> c", "<", ""), "");
}

std::string Blank(const std::string& answer)
{
    return std::string(BlankOpenMark) + answer + std::string(BlankCloseMark);
}

struct BlankCase {
    std::string sentence;
    std::string expected;
};

TEST(SentenceWithBlanks, EachMarkedBlankBecomesALine)
{
    const std::vector<BlankCase> cases = {
            {"no blanks", "no blanks"},
            {"", ""},
            {"x " + Blank("a") + Blank("b") + " y", "x __________ y"},
            // A blank holding marks is one blank, as its answer is one part.
            {"in " + Blank("p" + Blank("q") + "r") + " out", "in _____ out"},
            // An opening mark never closed stays as written.
            {"open /[\\\"only", "open /[\\\"only"},
            // A part left open runs to the last closing mark that followed it.
            {"a /[\\\"b /[\\\"c\"/]\\ d", "a _____ d"},
            {Blank(""), "_____"},
    };
    for (const BlankCase& c : cases)
        EXPECT_EQ(SentenceWithBlanks(c.sentence), c.expected) << c.sentence;
}

TEST(SentenceWithBlanks, TheBlankTextIsTheCallers)
{
    EXPECT_EQ(SentenceWithBlanks("a " + Blank("b") + " c", "____________________"), "a ____________________ c");
}

TEST(BlankAnswers, AnswersAreJoinedByCommas)
{
    EXPECT_EQ(BlankAnswers("x " + Blank("one") + " y " + Blank("two")), "one, two");
    EXPECT_EQ(BlankAnswers("nothing marked"), "");
}

}  // namespace
