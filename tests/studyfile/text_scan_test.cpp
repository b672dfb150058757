// Finding a CodedText's end mark: every way of scanning this processor allows
// gives what a word-by-word reading of the same bytes gives, wherever the mark
// falls within a block, wherever a character that is not ASCII lies, at an odd
// starting address, and for a text that runs to the end of the bytes.
#include "studyfile/text_scan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "studyfile/byte_buffer.h"

namespace {

constexpr std::uint8_t kGuard = 0xA5;

struct ScanCase {
    std::string name;
    std::vector<std::uint16_t> words;  // the stored words, end mark (0) and what follows included
    bool oddStart;                     // the words begin at an odd address
};

// What reading word by word finds: the words before the first 0, and whether
// each of them with the shift added lies below 0x80.
TextScan WordByWord(const std::vector<std::uint16_t>& words)
{
    TextScan scan;
    for (std::uint16_t word : words) {
        if (word == 0) break;
        ++scan.count;
        if (static_cast<std::uint16_t>(word + CodedTextShift) >= 0x80) scan.ascii = false;
    }
    return scan;
}

std::vector<std::uint16_t> Ascii(std::size_t length, std::size_t seed)
{
    std::vector<std::uint16_t> words;
    for (std::size_t i = 0; i < length; ++i)
        words.push_back(static_cast<std::uint16_t>(' ' + (seed + 7 * i) % 95 - CodedTextShift));
    return words;
}

std::vector<ScanCase> Cases()
{
    std::vector<ScanCase> cases;
    const auto add = [&cases](std::string name, std::vector<std::uint16_t> words) {
        cases.push_back({name, words, false});
        cases.push_back({name + " at an odd address", words, true});
    };
    // The end mark at every place within and across the widest block, with
    // ASCII words and a few that are not ASCII behind it.
    for (std::size_t length = 0; length <= 70; ++length) {
        std::vector<std::uint16_t> words = Ascii(length, length);
        words.push_back(0);
        for (std::uint16_t after : {0x00E6, 0x4E00, 0x0041})
            words.push_back(static_cast<std::uint16_t>(after - CodedTextShift));
        add("ascii, mark after " + std::to_string(length), words);

        // The same text running to the end of the bytes, without a mark.
        add("ascii to the end, " + std::to_string(length), Ascii(length, length + 3));
    }
    // One word that is not ASCII, at every place of a text of 69 words.
    for (std::size_t at = 0; at < 69; ++at) {
        for (std::uint16_t unit : {0x0080, 0x00E6, 0x4E00, 0xFFFF, 0xD83D}) {
            std::vector<std::uint16_t> words = Ascii(69, at);
            words[at] = static_cast<std::uint16_t>(unit - CodedTextShift);
            words.push_back(0);
            words.push_back(0x41);
            add("unit " + std::to_string(unit) + " at " + std::to_string(at), words);
        }
    }
    // Units at the edges of the shift and of ASCII: stored 0xFFF9 is unit 0,
    // stored 0xFFFF unit 6, stored 0x78 unit 0x7F, stored 0x79 unit 0x80.
    add("edge units", {0xFFF9, 0xFFFF, 0x78, 0x01, 0});
    add("first unit past ascii", {0x78, 0x78, 0x79, 0});
    add("only a mark", {0});
    add("nothing", {});
    // A long text, ASCII up to its end mark, and one with a late foreign unit.
    std::vector<std::uint16_t> longText = Ascii(1000, 5);
    longText.push_back(0);
    add("long ascii", longText);
    longText[998] = static_cast<std::uint16_t>(0x0100 - CodedTextShift);
    add("long with a late unit", longText);
    return cases;
}

TEST(TextScan, EveryWayFindsWhatReadingWordByWordFinds)
{
    const std::vector<TextScanWay> ways = TextScanWays();
    ASSERT_FALSE(ways.empty());
    EXPECT_EQ(ways.front(), TextScanWay::Portable);
    EXPECT_EQ(ways.back(), WidestTextScan());
    for (const ScanCase& c : Cases()) {
        // Laid out exactly as long as the words (and the odd byte before
        // them), so that a scan reading past them is caught by the sanitizers.
        const std::size_t lead = c.oddStart ? 1 : 0;
        std::vector<std::uint8_t> bytes(lead + 2 * c.words.size());
        for (std::size_t i = 0; i < c.words.size(); ++i) {
            bytes[lead + 2 * i] = static_cast<std::uint8_t>(c.words[i] & 0xFF);
            bytes[lead + 2 * i + 1] = static_cast<std::uint8_t>(c.words[i] >> 8);
        }
        const std::uint8_t* words = bytes.data() + lead;
        const std::size_t available = c.words.size();
        const TextScan expected = WordByWord(c.words);
        for (TextScanWay way : ways) {
            SCOPED_TRACE(c.name + ", way " + std::to_string(static_cast<int>(way)));
            ASSERT_TRUE(CanScanTexts(way));
            EXPECT_EQ(ScanStoredText(way, words, available, nullptr), expected);

            // With room for the characters: the room and nothing past it is
            // written, and an ASCII text is there in full.
            std::vector<char> room(available + 64, static_cast<char>(kGuard));
            const TextScan scan = ScanStoredText(way, words, available, room.data());
            EXPECT_EQ(scan, expected);
            for (std::size_t i = available; i < room.size(); ++i)
                ASSERT_EQ(room[i], static_cast<char>(kGuard)) << "written past the room at " << i;
            if (expected.ascii) {
                for (std::size_t i = 0; i < expected.count; ++i)
                    ASSERT_EQ(room[i], static_cast<char>(c.words[i] + CodedTextShift)) << "character " << i;
            }
        }
    }
}

TEST(TextScan, AReaderFindsEachTextOfARunOfTexts)
{
    // Texts of many lengths one after the other, read through a reader with
    // the widest scan: each text is found whole and the reader ends at the
    // last mark.
    ByteWriter out;
    std::vector<std::string> texts;
    for (int length = 0; length < 100; ++length) {
        std::string text;
        for (int i = 0; i < length; ++i)
            text += static_cast<char>('a' + (i + length) % 26);
        if (length % 7 == 3) text += "\xC3\xA6";  // one character that is not ASCII
        texts.push_back(text);
        out.CodedText(text);
    }
    ByteReader in(out.Bytes());
    for (const std::string& text : texts)
        ASSERT_EQ(in.CodedText(), text);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_FALSE(in.PastEnd());
}

}  // namespace
