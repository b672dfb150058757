/*
 * Tests the program's text functions on UTF-8 strings: Val parsing with sign, leading blanks and $
 * hexadecimal or % binary prefixes, and Str inverting it. Len, Left, Right, Mid and Asc work on
 * characters with 1-based positions. Also covered are padding, splitting into fields singly or all
 * at once, counting, finding and replacing substrings, and case conversion. Most tests run a table
 * of cases through one loop, naming the input in each failure message.
 */
#include "ui/text_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ValCase {
    const char* text;
    int64_t value;
};

TEST(ServicesTextOps, ValParsesLikeTheProgramExpects)
{
    // Spaces and tabs before the number are skipped but a newline is not, and the sign must touch
    // the digits. Parsing stops at the first character that cannot continue the number, so "%102"
    // reads binary 10, giving 2. Sixteen hex F's wrap to -1 as a 64-bit two's-complement value.
    const ValCase cases[] = {
            {"", 0},
            {"abc", 0},
            {"42", 42},
            {"  \t 42", 42},
            {"\t-17", -17},
            {"+8", 8},
            {"12abc", 12},
            {"3.", 3},
            {"1 2", 1},
            {"$ff", 255},
            {"$FF", 255},
            {"-$10", -16},
            {"$", 0},
            {"$g1", 0},
            {"%101", 5},
            {"%102", 2},
            {"%", 0},
            {"-", 0},
            {" - 5", 0},
            {"\n5", 0},
            {"4294967296", 4294967296LL},
            {"9223372036854775807", INT64_MAX},
            {"-9223372036854775808", INT64_MIN},
            {"$FFFFFFFFFFFFFFFF", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(ServicesTextOps, StrAndValRoundTrip)
{
    // Str's output parsed by Val gives back the same value, including both 64-bit extremes.
    for (int64_t v : {int64_t{0}, int64_t{-1}, int64_t{123456789012}, INT64_MIN, INT64_MAX}) {
        EXPECT_EQ(ui::Val(ui::Str(v)), v);
    }
    EXPECT_EQ(ui::Str(-12), "-12");
}

TEST(ServicesTextOps, LengthsAndPartsCountCharactersNotBytes)
{
    const std::string s = "æøå-ÆØÅ";  // 7 characters, 13 bytes
    EXPECT_EQ(ui::Len(s), 7);
    EXPECT_EQ(ui::Left(s, 2), "æø");
    EXPECT_EQ(ui::Left(s, 0), "");
    EXPECT_EQ(ui::Left(s, 99), s);
    EXPECT_EQ(ui::Right(s, 3), "ÆØÅ");
    // Positions count from 1: the third character is å, and the three characters from it are å, -
    // and Æ.
    EXPECT_EQ(ui::Mid(s, 3, 3), "å-Æ");
    EXPECT_EQ(ui::Mid(s, 6), "ØÅ");
    // Position 0 behaves like position 1; a start past the end (9 of 7, next) gives the empty
    // string.
    EXPECT_EQ(ui::Mid(s, 0, 1), "æ");
    EXPECT_EQ(ui::Mid(s, 9, 2), "");
    // Asc gives the character's code point, U+00D8 for Ø, and Chr encodes a code point as UTF-8,
    // even one above U+FFFF.
    EXPECT_EQ(ui::Asc("Ø"), 0xD8u);
    EXPECT_EQ(ui::Chr(0x20AC), "€");
    EXPECT_EQ(ui::Asc(ui::Chr(0x1F600)), 0x1F600u);
}

TEST(ServicesTextOps, MalformedUtf8IsKeptByteForByte)
{
    // The literal is split so that the b is not read as part of the \xc3 escape. 0xFF is never
    // valid, and 0xC3 is a lead byte not followed by a continuation byte. Each invalid byte counts
    // as one character, giving four, and slicing around them rebuilds the bytes.
    const std::string s =
            "a\xff\xc3"
            "b";
    EXPECT_EQ(ui::Len(s), 4);
    EXPECT_EQ(ui::Left(s, 3) + ui::Mid(s, 4), s);
}

TEST(ServicesTextOps, PadLeftPadsOrKeepsTheFirstCharacters)
{
    // The text is padded on the left with the pad string's first character, a space by default.
    // Text longer than the width keeps its first characters, so "12345" becomes "123", and "æx"
    // pads with æ.
    EXPECT_EQ(ui::PadLeft("7", 3, "0"), "007");
    EXPECT_EQ(ui::PadLeft("7", 3), "  7");
    EXPECT_EQ(ui::PadLeft("12345", 3, "0"), "123");
    EXPECT_EQ(ui::PadLeft("ø", 2, "æx"), "æø");
}

struct FieldCase {
    const char* text;
    int index;
    const char* separator;
    const char* field;
};

TEST(ServicesTextOps, StringFieldSplitsAtTheFirstSeparatorCharacterOnly)
{
    // Fields count from 1, and index 0, a negative index or one past the last field gives "". Only
    // the separator's first character splits, so ";," splits "a;b,c;d" into a, "b,c" and d.
    // Leading and trailing separators make empty fields, a multi-byte ø splits as one character,
    // and an empty separator leaves the whole text as field 1.
    const FieldCase cases[] = {
            {"a,b,c", 1, ",", "a"},   {"a,b,c", 3, ",", "c"},   {"a,b,c", 4, ",", ""},   {"a,b,c", 0, ",", ""},
            {"a,b,c", -1, ",", ""},   {"a,,c", 2, ",", ""},     {"a,,c", 3, ",", "c"},   {" 3 1 2 ", 1, " ", ""},
            {" 3 1 2 ", 2, " ", "3"}, {" 3 1 2 ", 4, " ", "2"}, {" 3 1 2 ", 5, " ", ""}, {"a;b,c;d", 2, ";,", "b,c"},
            {"xøyøz", 3, "ø", "z"},   {"abc", 1, "", "abc"},    {"", 1, ",", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::StringField(c.text, c.index, c.separator), c.field)
                << '"' << c.text << "\" field " << c.index << " at \"" << c.separator << '"';
    }
    EXPECT_EQ(ui::CountFields(" 3 1 2 ", " "), 5);
    EXPECT_EQ(ui::CountFields("", ","), 1);
    EXPECT_EQ(ui::CountFields("a;b,c;d", ";,"), 3);
}

// The one-pass split agrees with field-by-field access, separators of one
// and of several bytes, empty fields and the empty text included.
TEST(ServicesTextOps, StringFieldsGivesEveryFieldInOnePass)
{
    const struct {
        const char* text;
        const char* separator;
    } cases[] = {{"a,b,c", ","},  {"a,,c,", ","}, {" 3 1 2 ", " "}, {"a;b,c;d", ";,"},
                 {"xøyøzø", "ø"}, {"abc", ""},    {"", ","},        {"abc", "-"}};
    for (const auto& c : cases) {
        // StringFields must return exactly CountFields entries, where entry i equals field i + 1
        // from StringField.
        const std::vector<std::string> fields = ui::StringFields(c.text, c.separator);
        ASSERT_EQ(static_cast<int>(fields.size()), ui::CountFields(c.text, c.separator)) << c.text;
        for (size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(fields[i], ui::StringField(c.text, static_cast<int>(i) + 1, c.separator)) << c.text << " " << i;
    }
}

// A question order of 65,500 questions: split once, its first, middle and last
// fields are those that field-by-field access finds.
TEST(ServicesTextOps, StringFieldsSplitsALongQuestionOrder)
{
    constexpr int count = 65500;
    // The text is " 65500 65499 … 1 ". The leading and trailing spaces add an empty first and last
    // field, giving count + 2 fields in all.
    std::string order = " ";
    for (int i = count; i >= 1; --i)
        order += std::to_string(i) + " ";
    const std::vector<std::string> fields = ui::StringFields(order, " ");
    ASSERT_EQ(fields.size(), static_cast<size_t>(count) + 2);
    for (int field : {1, 2, count / 2, count + 1, count + 2})
        EXPECT_EQ(fields[static_cast<size_t>(field) - 1], ui::StringField(order, field, " ")) << field;
    EXPECT_EQ(fields[1], "65500");
    EXPECT_EQ(fields[static_cast<size_t>(count)], "1");
}

struct CountCase {
    const char* text;
    const char* what;
    int count;
};

TEST(ServicesTextOps, CountStringCountsWholeNonOverlappingOccurrences)
{
    // Matching is case-sensitive and left to right, resuming after each match, so "aaa" holds "aa"
    // once. An empty search string counts 0.
    const CountCase cases[] = {
            {"aaaa", "aa", 2}, {"aaa", "aa", 1},      {"abcabc", "abc", 2},      {"abc", "", 0},
            {"", "a", 0},      {"Abc abc", "abc", 1}, {"line\nline\n", "\n", 2}, {"øøø", "ø", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::CountString(c.text, c.what), c.count) << c.text << " / " << c.what;
}

TEST(ServicesTextOps, FindAndReplaceAreExactAndLeftToRight)
{
    // FindString returns a 1-based character position, or 0 when absent. æ counts as one
    // character, so the first abc is at 4. A start of 2 skips the match at 1, and an empty search
    // string finds nothing.
    EXPECT_EQ(ui::FindString("æbcabc", "abc"), 4);
    EXPECT_EQ(ui::FindString("abcabc", "abc", 2), 4);
    EXPECT_EQ(ui::FindString("abc", "ABC"), 0);
    EXPECT_EQ(ui::FindString("abc", ""), 0);
    // Replacement scans left to right, skipping past each match without rescanning, so "aaaa"
    // gives "aa". Brackets, quotes and backslashes match literally, an empty search string changes
    // nothing, and an empty replacement deletes.
    EXPECT_EQ(ui::ReplaceString("aaaa", "aa", "a"), "aa");
    EXPECT_EQ(ui::ReplaceString("x/[\"y\"/]\\z", "/[\"y\"/]\\", "_____"), "x_____z");
    EXPECT_EQ(ui::ReplaceString("abc", "", "x"), "abc");
    EXPECT_EQ(ui::ReplaceString("aXa", "X", ""), "aa");
}

TEST(ServicesTextOps, UpperCaseKnowsLettersBeyondAscii)
{
    // æ, ø and å change case along with the ASCII letters, and spaces pass through unchanged.
    EXPECT_EQ(ui::UpperCase("blåbærgrød ø"), "BLÅBÆRGRØD Ø");
    EXPECT_EQ(ui::LowerCase("ÆØÅ"), "æøå");
}

}  // namespace
