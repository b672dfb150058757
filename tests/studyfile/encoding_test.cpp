// The primitive encodings: what is stored for each kind of value, and that it
// reads back; reads past the end of the bytes.
#include "studyfile/byte_buffer.h"
#include "text/printable_case.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> Words(std::initializer_list<std::uint16_t> words)
{
    std::vector<std::uint8_t> bytes;
    for (std::uint16_t w : words) {
        bytes.push_back(static_cast<std::uint8_t>(w & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(w >> 8));
    }
    return bytes;
}

struct TextCase {
    const char* name;
    std::string text;
    std::vector<std::uint16_t> stored;  // the words written, ending with 0
    std::string readBack;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << PrintableText(c.text); }

class CodedTextCases : public testing::TestWithParam<TextCase> {};

TEST_P(CodedTextCases, WritesTheShiftedWordsAndReadsThemBack)
{
    const TextCase& c = GetParam();
    ByteWriter out;
    out.CodedText(c.text);
    std::vector<std::uint8_t> expected;
    for (std::uint16_t w : c.stored) {
        const auto part = Words({w});
        expected.insert(expected.end(), part.begin(), part.end());
    }
    EXPECT_EQ(out.Bytes(), expected);

    ByteReader in(out.Bytes());
    EXPECT_EQ(in.CodedText(), c.readBack);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_FALSE(in.PastEnd());
}

INSTANTIATE_TEST_SUITE_P(
        Encoding, CodedTextCases,
        testing::Values(TextCase{"Empty", "", {0}, ""}, TextCase{"Ascii", "Ab", {0x41 - 7, 0x62 - 7, 0}, "Ab"},
                        TextCase{"Latin1",
                                 "\xC3\xA6\xC3\xB8\xC3\xA5",
                                 {0xE6 - 7, 0xF8 - 7, 0xE5 - 7, 0},
                                 "\xC3\xA6\xC3\xB8\xC3\xA5"},
                        // U+1F600 is the surrogate pair D83D DE00, each unit shifted on its own.
                        TextCase{"OutsideBmp", "\xF0\x9F\x98\x80", {0xD83D - 7, 0xDE00 - 7, 0}, "\xF0\x9F\x98\x80"},
                        // A character below the shift wraps around 2^16 and comes back.
                        TextCase{"BelowShift", std::string("\x01x", 2), {0xFFFA, 0x78 - 7, 0}, std::string("\x01x", 2)},
                        // The character equal to the shift would end the text early; it is left out.
                        TextCase{"EqualToShift",
                                 "a\x07"
                                 "b",
                                 {0x61 - 7, 0x62 - 7, 0},
                                 "ab"},
                        // Malformed UTF-8 in a cell is stored as U+FFFD.
                        TextCase{"MalformedUtf8", "a\xFF", {0x61 - 7, 0xFFFD - 7, 0}, "a\xEF\xBF\xBD"},
                        // The last ASCII character and the first beyond it, stored below 0x80 both.
                        TextCase{"AsciiEdge", "\x7F\xC2\x80", {0x7F - 7, 0x80 - 7, 0}, "\x7F\xC2\x80"}),
        [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// Longer texts, where ASCII runs are copied several characters at a time: a
// character that needs decoding anywhere in a run, at or across the edges of
// each group of eight bytes, must come out the same as on its own.
struct LongTextCase {
    const char* name;
    std::string text;
    std::u16string units;  // the UTF-16 units stored, each shifted; the shift character is left out
    std::string readBack;
};

void PrintTo(const LongTextCase& c, std::ostream* os) { *os << PrintableText(c.text); }

class LongCodedTextCases : public testing::TestWithParam<LongTextCase> {};

TEST_P(LongCodedTextCases, WritesEveryUnitShiftedAndReadsThemBack)
{
    const LongTextCase& c = GetParam();
    ByteWriter out;
    out.Byte(0x5A);  // texts rarely start on an even position in a file
    out.CodedText(c.text);
    std::vector<std::uint8_t> expected = {0x5A};
    for (char16_t unit : c.units) {
        const auto part = Words({static_cast<std::uint16_t>(unit - CodedTextShift)});
        expected.insert(expected.end(), part.begin(), part.end());
    }
    expected.push_back(0);
    expected.push_back(0);
    EXPECT_EQ(out.Bytes(), expected);

    ByteReader in(out.Bytes());
    in.Skip(1);
    EXPECT_EQ(in.CodedText(), c.readBack);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_FALSE(in.PastEnd());
}

INSTANTIATE_TEST_SUITE_P(
        Encoding, LongCodedTextCases,
        testing::Values(LongTextCase{"AsciiOfManyGroups", "The quick brown fox jumps over the lazy dog",
                                     u"The quick brown fox jumps over the lazy dog",
                                     "The quick brown fox jumps over the lazy dog"},
                        // Stored below 0x80 though beyond ASCII, in the first and second group of four.
                        LongTextCase{"JustBeyondAsciiInsideGroups",
                                     "\xC2\x80"
                                     "bcdefg\xC2\x86"
                                     "ij",
                                     u"\u0080bcdefg\u0086ij",
                                     "\xC2\x80"
                                     "bcdefg\xC2\x86"
                                     "ij"},
                        LongTextCase{"Latin1AfterEightAscii", "abcdefgh\xC3\xA6ij", u"abcdefgh\u00E6ij",
                                     "abcdefgh\xC3\xA6ij"},
                        LongTextCase{"Latin1LastOfFirstGroup", "abc\xC3\xA6xyz", u"abc\u00E6xyz", "abc\xC3\xA6xyz"},
                        LongTextCase{"Latin1FirstThenAscii",
                                     "\xC3\xA6"
                                     "abcdefghijkl",
                                     u"\u00E6abcdefghijkl",
                                     "\xC3\xA6"
                                     "abcdefghijkl"},
                        LongTextCase{"OutsideBmpInsideARun", "abcdefg\xF0\x9F\x98\x80hijklmn",
                                     u"abcdefg\U0001F600hijklmn", "abcdefg\xF0\x9F\x98\x80hijklmn"},
                        LongTextCase{"ShiftCharacterInsideARun", "abcdefghij\x07klmnopqrs", u"abcdefghijklmnopqrs",
                                     "abcdefghijklmnopqrs"},
                        LongTextCase{"BelowShiftInsideARun", std::string("abcdefghij\x01\x06klmnop", 18),
                                     std::u16string(u"abcdefghij\x01\x06klmnop", 18),
                                     std::string("abcdefghij\x01\x06klmnop", 18)},
                        LongTextCase{"MalformedAfterARun", "abcdefghijkl\xE2\x82zz", u"abcdefghijkl\uFFFDzz",
                                     "abcdefghijkl\xEF\xBF\xBDzz"}),
        [](const testing::TestParamInfo<LongTextCase>& info) { return std::string(info.param.name); });

TEST(CodedText, LoneSurrogatesAfterAnAsciiRunBecomeReplacementCharacters)
{
    const auto bytes = Words({0x61 - 7, 0x62 - 7, 0x63 - 7, 0x64 - 7, 0x65 - 7, 0xDC00 - 7, 0x66 - 7, 0x67 - 7,
                              0x68 - 7, 0xD800 - 7, 0});
    ByteReader in(bytes);
    EXPECT_EQ(in.CodedText(),
              "abcde\xEF\xBF\xBD"
              "fgh\xEF\xBF\xBD");
    EXPECT_TRUE(in.AtEnd());
    EXPECT_FALSE(in.PastEnd());
}

TEST(CodedText, ALongTextWithoutAZeroWordEndsAtTheEndOfTheBytes)
{
    const auto bytes = Words({0x61 - 7, 0x62 - 7, 0x63 - 7, 0x64 - 7, 0x65 - 7, 0x66 - 7, 0x67 - 7, 0x68 - 7});
    ByteReader in(bytes);
    EXPECT_EQ(in.CodedText(), "abcdefgh");
    EXPECT_TRUE(in.AtEnd());
    EXPECT_TRUE(in.PastEnd());
}

TEST(CodedText, LoneSurrogatesFromAFileBecomeReplacementCharacters)
{
    const auto bytes = Words({0xD800 - 7, 0x41 - 7, 0xDC00 - 7, 0xD83D - 7, 0});
    ByteReader in(bytes);
    EXPECT_EQ(in.CodedText(),
              "\xEF\xBF\xBD"
              "A"
              "\xEF\xBF\xBD"
              "\xEF\xBF\xBD");
}

TEST(CodedText, EndsAtTheEndOfTheBytesWithoutAZeroWord)
{
    auto bytes = Words({0x41 - 7, 0x42 - 7});
    bytes.push_back(0x99);  // half a word
    ByteReader in(bytes);
    EXPECT_EQ(in.CodedText(), "AB");
    EXPECT_TRUE(in.PastEnd());
}

TEST(CodedText, SkipMovesPastTheZeroWord)
{
    auto bytes = Words({0x41 - 7, 0, 0x42 - 7, 0});
    ByteReader in(bytes);
    in.SkipCodedText();
    EXPECT_EQ(in.Position(), 4u);
    EXPECT_EQ(in.CodedText(), "B");
}

struct NumberCase {
    const char* name;
    std::int64_t value;
    std::uint32_t stored;
    std::int64_t tableValue;  // 64-bit reading
    std::int32_t count;       // 32-bit wrapping reading
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.value; }

class CodedNumberCases : public testing::TestWithParam<NumberCase> {};

TEST_P(CodedNumberCases, StoresValueMinusAddendAndDecodesBothWays)
{
    const NumberCase& c = GetParam();
    ByteWriter out;
    out.CodedNumber(c.value);
    const std::vector<std::uint8_t> expected = {
            static_cast<std::uint8_t>(c.stored), static_cast<std::uint8_t>(c.stored >> 8),
            static_cast<std::uint8_t>(c.stored >> 16), static_cast<std::uint8_t>(c.stored >> 24)};
    EXPECT_EQ(out.Bytes(), expected);

    ByteReader in(out.Bytes());
    EXPECT_EQ(in.CodedNumber(), c.tableValue);
    in.Seek(0);
    EXPECT_EQ(in.CodedCount(), c.count);
}

INSTANTIATE_TEST_SUITE_P(Encoding, CodedNumberCases,
                         testing::Values(NumberCase{"Zero", 0, 0x80000001u, 0, 0},
                                         NumberCase{"MinusOne", -1, 0x80000000u, -1, -1},
                                         NumberCase{"Addend", 2147483647, 0u, 2147483647, 2147483647},
                                         NumberCase{"AboveInt32", 3000000000LL, 0x32D05E01u, 3000000000LL, -1294967296},
                                         // The largest value the table reading gives back exactly.
                                         NumberCase{"Largest", 4294967294LL, 0x7FFFFFFFu, 4294967294LL, -2},
                                         // One more reads back lowered by 2^32, its low 32 bits kept.
                                         NumberCase{"BeyondLargest", 4294967295LL, 0x80000000u, -1, -1}),
                         [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST(CodedNumber, CutShortByTheEndReadsAsTheAddendAndFlagsIt)
{
    const std::vector<std::uint8_t> bytes = {0x12, 0x34, 0x56};
    ByteReader in(bytes);
    EXPECT_EQ(in.CodedNumber(), 2147483647);
    EXPECT_TRUE(in.PastEnd());
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(in.Byte(), 0);  // nothing past the end is ever read

    ByteReader count(bytes);
    EXPECT_EQ(count.CodedCount(), 2147483647);
    // Such a count cannot be true of the bytes that are left.
    EXPECT_FALSE(count.CanHold(count.CodedCount(), 1));
}

TEST(CodedPixel, EveryColourReadsBackExactly)
{
    ByteWriter out;
    for (std::uint32_t colour : {0x00000000u, 0xFFFFFFFFu, 0x80327AC8u, 0x7FFFFFFFu})
        out.CodedPixel(colour);
    ByteReader in(out.Bytes());
    EXPECT_EQ(in.CodedPixel(), 0x00000000u);
    EXPECT_EQ(in.CodedPixel(), 0xFFFFFFFFu);
    EXPECT_EQ(in.CodedPixel(), 0x80327AC8u);
    EXPECT_EQ(in.CodedPixel(), 0x7FFFFFFFu);
}

TEST(ByteAndWord, KeepTheLowBitsAndAreLittleEndian)
{
    ByteWriter out;
    out.Byte(255);
    out.Byte(256 + 7);
    out.Byte(-1);
    out.Word(0x1234);
    out.Word(65536 + 5);
    out.Long(0x01020304);
    const std::vector<std::uint8_t> expected = {255, 7, 255, 0x34, 0x12, 5, 0, 4, 3, 2, 1};
    EXPECT_EQ(out.Bytes(), expected);

    ByteReader in(out.Bytes());
    EXPECT_EQ(in.Byte(), 255);
    EXPECT_EQ(in.Byte(), 7);
    EXPECT_EQ(in.Byte(), 255);
    EXPECT_EQ(in.Word(), 0x1234);
    EXPECT_EQ(in.Word(), 5);
    EXPECT_EQ(in.Long(), 0x01020304u);
    EXPECT_FALSE(in.PastEnd());
    EXPECT_EQ(in.Word(), 0);
    EXPECT_TRUE(in.PastEnd());
}

TEST(OptionalText, OnlyTheFlagOneCarriesAText)
{
    ByteWriter out;
    out.OptionalText(true, "");
    out.OptionalText(false, "ignored");
    out.OptionalText(true, "pw");
    const std::vector<std::uint8_t> expected = {1, 0, 0, 0, 1, 0x70 - 7, 0, 0x77 - 7, 0, 0, 0};
    EXPECT_EQ(out.Bytes(), expected);

    ByteReader in(out.Bytes());
    EXPECT_EQ(in.OptionalText(), std::optional<std::string>(""));
    EXPECT_EQ(in.OptionalText(), std::nullopt);
    EXPECT_EQ(in.OptionalText(), std::optional<std::string>("pw"));

    // A flag of 7 means nothing follows: the next byte belongs to the next field.
    const std::vector<std::uint8_t> seven = {7, 1, 0, 0};
    ByteReader other(seven);
    EXPECT_EQ(other.OptionalText(), std::nullopt);
    EXPECT_EQ(other.OptionalText(), std::optional<std::string>(""));
}

TEST(ByteReader, CanHoldRefusesNegativeAndOversizedCounts)
{
    const std::vector<std::uint8_t> bytes(100, 0);
    ByteReader in(bytes);
    in.Skip(20);
    EXPECT_TRUE(in.CanHold(0, 9));
    EXPECT_TRUE(in.CanHold(20, 4));
    EXPECT_FALSE(in.CanHold(21, 4));
    EXPECT_FALSE(in.CanHold(-1, 1));
    EXPECT_FALSE(in.CanHold(INT64_MAX, 2));
}

// --- Over a feed -----------------------------------------------------------

// The reads a body makes, each noted with the cursor after it: texts short,
// long and not ASCII, a look ahead of a copy (as a count is checked against
// what follows it), a move, and a text without its end mark.
std::string ReadTrace(ByteReader in)
{
    std::ostringstream trace;
    const auto note = [&](const auto& value) {
        trace << value << " @" << in.Position() << (in.PastEnd() ? " past" : "") << " left " << in.Remaining() << "\n";
    };
    note(in.Word());
    note(in.CodedText());
    note(int{in.PeekByte()});
    note(in.OptionalText().value_or("(none)"));
    ByteReader ahead = in;
    ahead.SkipCodedText();
    trace << "ahead " << int{ahead.Byte()} << " @" << ahead.Position() << "\n";
    note(in.CodedText());
    note(int{in.Byte()});
    in.Seek(in.Position() + 2);
    note("seek");
    in.Skip(3);
    note(in.CodedNumber());
    note(in.CodedText());
    note(in.Long());
    return trace.str();
}

std::vector<std::uint8_t> TracedBytes()
{
    ByteWriter out;
    out.Word(513);
    out.CodedText(std::string(300, 'a'));
    out.OptionalText(true, "\xC3\x86r\xC3\xB8 \xE2\x80\x94 ok");
    out.CodedText("counted");
    out.Byte(7);
    out.Append(std::vector<std::uint8_t>{1, 2, 3, 4, 5});
    out.CodedNumber(123456);
    std::vector<std::uint8_t> bytes = out.Take();
    // A last text without its end mark, and half a word.
    const auto last = Words({0x78 - 7, 0x79 - 7, 0x7A - 7});
    bytes.insert(bytes.end(), last.begin(), last.end());
    bytes.push_back(0x42);
    return bytes;
}

// A feed gives its bytes in parts, and pieces that move what it holds as it
// grows; over it every read gives what it gives over the bytes given whole,
// with the cursor and the end where they are there, wherever the bytes end.
TEST(ByteReader, OverAFeedReadsAsOverTheBytesGivenWhole)
{
    const std::vector<std::uint8_t> bytes = TracedBytes();
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        const std::span<const std::uint8_t> file(bytes.data(), cut);
        const std::string whole = ReadTrace(ByteReader(file));
        for (const std::size_t part : {1, 2, 3, 7, 64, 4096}) {
            MemoryFeed feed(file, part);
            ASSERT_EQ(ReadTrace(ByteReader(feed)), whole) << "cut at " << cut << ", parts of " << part;
        }
    }
}

// Over a feed, what lies after the last byte a read wanted is read no
// further than the rest of one part; a read stopped at the end reads nothing.
TEST(ByteReader, OverAFeedReadsNoFurtherThanItsReadsNeed)
{
    ByteWriter out;
    out.CodedText(std::string(100, 'q'));
    out.Byte(1);
    std::vector<std::uint8_t> bytes = out.Take();
    const std::size_t used = bytes.size();
    bytes.resize(1 << 20);
    constexpr std::size_t kPart = 16;
    MemoryFeed feed(bytes, kPart);
    ByteReader in(feed);
    EXPECT_EQ(in.CodedText(), std::string(100, 'q'));
    EXPECT_EQ(in.PeekByte(), 1);
    EXPECT_LE(feed.Held().size(), used + kPart);
    EXPECT_EQ(in.Remaining(), bytes.size() - used + 1);

    const std::size_t held = feed.Held().size();
    in.StopAtEnd();
    EXPECT_EQ(in.Byte(), 0);
    EXPECT_EQ(in.CodedText(), "");
    EXPECT_TRUE(in.PastEnd());
    EXPECT_EQ(feed.Held().size(), held);
}

}  // namespace
