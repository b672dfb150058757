#include "text/text_layout.h"
#include "text/printable_case.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Counts UTF-8 characters by skipping continuation bytes of the form 10xxxxxx; "blå" is four bytes
// and three characters.
int CharCount(std::string_view s)
{
    int n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Characters (not bytes) counted as one pixel each, lines 10 pixels high.
const ui::TextMeasure& OnePixelPerChar()
{
    // Static, so the returned reference stays valid for every test that uses it.
    static const ui::FixedWidthMeasure measure(1, 10);
    return measure;
}

struct WrapCase {
    const char* text;
    int maxWidth;
    const char* expected;
};

// gtest calls this overload to print a failing parameter: the text through PrintableText, then the
// width.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << PrintableText(c.text) << " at " << c.maxWidth; }

class WrapTextTable : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextTable, WrapsAsTheReaderExpects)
{
    const WrapCase& c = GetParam();
    EXPECT_EQ(WrapText(c.text, c.maxWidth, OnePixelPerChar()), c.expected) << '"' << c.text << "\" at " << c.maxWidth;
}

// A word too wide for the room is cut into pieces that each keep two characters fewer than fit,
// followed by a hyphen, and a rest that fits is left whole. At room 4, "abcdefghij" gives ab-, cd-
// and ef-, then ghij. Only the blank a break falls on is consumed, so "aaa  bbb" at 5 keeps one
// blank at the end of "aaa ", and the trailing blank of "aaa bbb " goes at the break.
INSTANTIATE_TEST_SUITE_P(Examples, WrapTextTable,
                         testing::Values(WrapCase{"", 5, ""}, WrapCase{"hello world", 5, "hello\nworld"},
                                         WrapCase{"ab cd", 5, "ab cd"},  // a width equal to the room fits
                                         WrapCase{"abc\n", 10, "abc\n"},
                                         WrapCase{"short\n\nline", 3, "s-\nh-\nort\n\nl-\nine"},
                                         WrapCase{"xx verylongword yy", 6, "xx\nvery-\nlong-\nword\nyy"},
                                         WrapCase{"aaa  bbb", 5, "aaa \nbbb"}, WrapCase{" aaa bbb", 4, " aaa\nbbb"},
                                         WrapCase{"aaa bbb ", 7, "aaa bbb"}, WrapCase{"abcdef", 3, "a-\nb-\nc-\ndef"},
                                         WrapCase{"abcdefghij", 4, "ab-\ncd-\nef-\nghij"},
                                         // Lines that fit keep their blanks; CR and tabs are ordinary characters.
                                         WrapCase{"  a  \r\n\tb", 10, "  a  \r\n\tb"},
                                         WrapCase{"one two three four", 9, "one two\nthree\nfour"},
                                         // Characters, not bytes, are measured and broken.
                                         WrapCase{"blåbærgrød", 5, "blå-\nbær-\ngrød"},
                                         // Below three characters of room a piece still keeps one character.
                                         WrapCase{"abcde", 2, "a-\nb-\nc-\nde"}, WrapCase{"abc", 1, "a-\nb-\nc"},
                                         WrapCase{"ab cd", 0, "a-\nb\nc-\nd"}, WrapCase{"ab", -5, "a-\nb"}));

TEST(FitTextInBox, WrapsWhenTheLinesFitTheHeight)
{
    // Two lines of 10 pixels need a height of 20; at 19 the result is empty rather than partly
    // filled.
    EXPECT_EQ(FitTextInBox("hello world", 5, 20, OnePixelPerChar()), "hello\nworld");
    EXPECT_EQ(FitTextInBox("hello world", 5, 19, OnePixelPerChar()), "");
}

TEST(FitTextInBox, ReturnsATextThatFitsUnchangedWhenOneLineFits)
{
    // "a\nb" is measured as three characters, which fit the width of 5, so it is returned
    // unchanged and needs only one line height of 10.
    EXPECT_EQ(FitTextInBox("a\nb", 5, 10, OnePixelPerChar()), "a\nb");
    EXPECT_EQ(FitTextInBox("a\nb", 5, 9, OnePixelPerChar()), "");
}

TEST(FitTextInBox, TakesALineBreakAsPartOfAWord)
{
    // "ab\ncd" is one word of five characters here.
    EXPECT_EQ(FitTextInBox("ab\ncd xy", 5, 100, OnePixelPerChar()), "ab\ncd\nxy");
    // Worked through at room 4: four of the seven characters fit, so "ab-" is kept; then "\ncde"
    // fits, so "\nc-" is kept, and "def" is left whole.
    EXPECT_EQ(FitTextInBox("ab\ncdef", 4, 100, OnePixelPerChar()), "ab-\n\nc-\ndef");
}

TEST(FitTextInBox, GivesUpWhenNotEvenOneCharacterAndAHyphenFit)
{
    // At room 1, not even one character and a hyphen fit, so the result is empty; WrapText at the
    // same room still breaks "abc" into a-, b- and c.
    EXPECT_EQ(FitTextInBox("abc", 1, 1000, OnePixelPerChar()), "");
    EXPECT_EQ(FitTextInBox("abc", 2, 1000, OnePixelPerChar()), "a-\nbc");
}

TEST(FitTextInBox, BreaksLongWordsAndDropsTheLastLineBreak)
{
    // Four lines of 10 pixels need exactly 40.
    EXPECT_EQ(FitTextInBox("xx verylongword", 6, 40, OnePixelPerChar()), "xx\nvery-\nlong-\nword");
    EXPECT_EQ(FitTextInBox("xx verylongword", 6, 39, OnePixelPerChar()), "");
}

struct JoinCase {
    const char* text;
    const char* separator;
    // Field numbers count from 1; field 0 and fields past the end join as empty texts, and a last
    // below first yields only the first field.
    int first;
    int last;
    const char* expected;
};

void PrintTo(const JoinCase& c, std::ostream* os)
{
    *os << "fields " << c.first << " to " << c.last << " of " << PrintableText(c.text) << " by "
        << PrintableText(c.separator);
}

class JoinFieldsTable : public testing::TestWithParam<JoinCase> {};

TEST_P(JoinFieldsTable, JoinsTheChosenFields)
{
    const JoinCase& c = GetParam();
    EXPECT_EQ(JoinFields(c.text, c.separator, c.first, c.last), c.expected);
}

// The double blank in "a  b" makes field 2 empty, so fields 1 to 3 join back to the original text.
INSTANTIATE_TEST_SUITE_P(Examples, JoinFieldsTable,
                         testing::Values(JoinCase{"a b c", " ", 2, 3, "b c"}, JoinCase{"a b c", " ", 3, 2, "c"},
                                         JoinCase{"a b c", " ", 4, 3, ""}, JoinCase{"a b c", " ", 1, 3, "a b c"},
                                         JoinCase{"a  b", " ", 1, 3, "a  b"},
                                         // Only the separator's first character splits; the whole separator joins.
                                         JoinCase{"a,b;c", ",;", 1, 2, "a,;b;c"}, JoinCase{"a b", " ", 0, 2, " a b"},
                                         JoinCase{"a b", " ", 2, 4, "b  "}, JoinCase{"æ·ø·å", "·", 2, 3, "ø·å"}));

TEST(MaxLineWidth, TakesTheWidestLine)
{
    // Empty text measures 0, and the empty line after a trailing newline adds nothing.
    EXPECT_EQ(MaxLineWidth("", OnePixelPerChar()), 0);
    EXPECT_EQ(MaxLineWidth("ab\nabcd\n\nabc", OnePixelPerChar()), 4);
    EXPECT_EQ(MaxLineWidth("wide line\n", OnePixelPerChar()), 9);
}

TEST(WrapText, EndsForEveryWidthAndKeepsEveryCharacter)
{
    // Whatever the width, wrapping only adds line breaks and hyphens: taking
    // them out of a text without those gives the text back with the blanks
    // that the breaks consumed.
    const std::string text = "The quick brown fox   jumps over\nthe lazy dog, supercalifragilistic!";
    // Widths from -2 cover zero and negative room, where every piece still keeps one character.
    for (int width = -2; width <= 40; ++width) {
        const std::string wrapped = WrapText(text, width, OnePixelPerChar());
        std::string letters;
        for (char c : wrapped) {
            // Blanks are dropped on both sides because breaks consume some of them, and hyphens
            // because wrapping adds them.
            if (c != '\n' && c != '-' && c != ' ') letters += c;
        }
        std::string expected;
        for (char c : text) {
            if (c != '\n' && c != '-' && c != ' ') expected += c;
        }
        EXPECT_EQ(letters, expected) << "width " << width;
        // Below a width of 3 a piece of one character plus its hyphen can exceed the room, as "a-"
        // does at width 1, so the line widths are checked only from 3.
        if (width >= 3) {
            std::string_view rest = wrapped;
            // Checks each line that ends in a newline; the last line is checked after the loop.
            for (std::size_t at; (at = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(at + 1)) {
                EXPECT_LE(CharCount(rest.substr(0, at)), width) << wrapped;
            }
            EXPECT_LE(CharCount(rest), width) << wrapped;
        }
    }
}

}  // namespace
