// WrapText and FitTextInBox find their breaks from summed character advances
// and a few measures per line. Their results must be those of the plain way
// of wrapping, which measures every growing beginning of a line or a word one
// after the other: that way is kept here as the reference, and both are run
// on texts of many scripts in real fonts and in the one-pixel test measure.
#include "text/printable_case.h"
#include "text/text_layout.h"

#include "ui/fonts.h"
#include "ui/text_measure.h"
#include "ui/text_ops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// ---- The reference: every beginning measured in turn ----

int Width(const ui::TextMeasure& measure, std::string_view text) { return measure.width(std::string(text)); }

std::vector<std::size_t> CharOffsets(std::string_view s)
{
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < s.size(); i += ui::CharBytes(s, i))
        offsets.push_back(i);
    offsets.push_back(s.size());
    return offsets;
}

void ReferenceBreakWord(std::string_view word, int maxWidth, const ui::TextMeasure& measure, std::string& out)
{
    const std::vector<std::size_t> at = CharOffsets(word);
    const std::size_t length = at.size() - 1;
    std::size_t s = 0;
    std::size_t k = 0;
    while (k < length) {
        if (Width(measure, word.substr(at[s], at[k + 1] - at[s])) <= maxWidth) {
            ++k;
            continue;
        }
        const std::size_t keep = k >= s + 3 ? k - s - 2 : 1;
        if (s + keep >= length) break;
        out.append(word.substr(at[s], at[s + keep] - at[s]));
        out += "-\n";
        s += keep;
        k = s;
    }
    out.append(word.substr(at[s]));
    out += '\n';
}

void ReferenceWrapParagraph(std::string_view paragraph, int maxWidth, const ui::TextMeasure& measure, std::string& out)
{
    std::vector<std::size_t> begins{0};
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (paragraph[i] == ' ') {
            ends.push_back(i);
            begins.push_back(i + 1);
        }
    }
    ends.push_back(paragraph.size());
    const std::size_t count = begins.size();
    auto words = [&](std::size_t b, std::size_t j) { return paragraph.substr(begins[b], ends[j] - begins[b]); };
    std::size_t b = 0;
    std::size_t j = 0;
    while (j < count) {
        if (Width(measure, words(b, j)) <= maxWidth) {
            ++j;
        } else if (j == b) {
            ReferenceBreakWord(words(j, j), maxWidth, measure, out);
            b = ++j;
        } else {
            out.append(words(b, j - 1));
            out += '\n';
            b = j;
        }
    }
    if (b < count) out.append(words(b, count - 1));
}

std::string ReferenceWrapText(std::string_view text, int maxWidth, const ui::TextMeasure& measure)
{
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (Width(measure, line) <= maxWidth) {
            out.append(line);
            out += '\n';
        } else {
            ReferenceWrapParagraph(line, maxWidth, measure, out);
            if (out.empty() || out.back() != '\n') out += '\n';
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    out.pop_back();
    return out;
}

std::string ReferenceFitTextInBox(std::string_view text, int maxWidth, int maxHeight, const ui::TextMeasure& measure)
{
    if (Width(measure, text) <= maxWidth) {
        return measure.lineHeight() <= maxHeight ? std::string(text) : std::string();
    }
    if (Width(measure, "\u0601-") > maxWidth) return {};
    std::string out;
    ReferenceWrapParagraph(text, maxWidth, measure, out);
    if (!out.empty() && out.back() == '\n') out.pop_back();
    const auto lines = static_cast<std::int64_t>(std::count(out.begin(), out.end(), '\n')) + 1;
    if (std::int64_t{measure.lineHeight()} * lines > maxHeight) return {};
    return out;
}

// ---- The measures and texts ----

// Fonts of the program's three faces at sizes and styles the windows use.
constexpr int SansFont = 9311;
constexpr int SerifItalicFont = 9312;
constexpr int WideFont = 9313;

class WrapAgainstReference : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(ui::LoadFont(SansFont, "Arial", 12));
        ASSERT_TRUE(ui::LoadFont(SerifItalicFont, "Times New Roman", 10, 512));
        ASSERT_TRUE(ui::LoadFont(WideFont, "Comic Sans MS", 14, 256));
    }
    static void TearDownTestSuite()
    {
        ui::FreeFont(SansFont);
        ui::FreeFont(SerifItalicFont);
        ui::FreeFont(WideFont);
    }
};

// One pixel a character, and three for a byte that starts no valid
// character, as the toolkit draws a wide box for it.
class DamagedBytesWide : public ui::TextMeasure {
public:
    int width(const std::string& text) const override
    {
        int width = 0;
        for (std::size_t i = 0; i < text.size(); i += ui::CharBytes(text, i))
            width += ui::CharBytes(text, i) == 1 && static_cast<unsigned char>(text[i]) >= 0x80 ? 3 : 1;
        return width;
    }
    int lineHeight() const override { return 10; }
};

struct NamedMeasure {
    const char* name;
    const ui::TextMeasure& measure;
};

std::vector<NamedMeasure> Measures()
{
    static const ui::FixedWidthMeasure onePixel(1, 10);
    static const DamagedBytesWide damagedWide;
    static const ui::FontMeasure programFont(ui::DefaultFont);
    static const ui::FontMeasure sans(SansFont);
    static const ui::FontMeasure serifItalic(SerifItalicFont);
    static const ui::FontMeasure wide(WideFont);
    return {{"one pixel a character", onePixel}, {"three pixels a damaged byte", damagedWide},
            {"program font", programFont},       {"sans 12", sans},
            {"serif italic 10", serifItalic},    {"wide bold 14", wide}};
}

std::string Repeat(std::string_view piece, int times)
{
    std::string s;
    for (int k = 0; k < times; ++k)
        s.append(piece);
    return s;
}

const std::vector<std::string>& Texts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t = {
                "",
                "hello world",
                "The quick brown fox   jumps over\nthe lazy dog, supercalifragilistic!",
                " leading and trailing blanks  ",
                "  a  \r\n\tb tab\there",
                // Letter labels of matching choices, short and far wider than a column.
                "A. Choice 1",
                "AAAAAAA. Choice 157",
                Repeat("R", 154) + ". Choice 4000",
                Repeat("W", 300),
                Repeat("i", 300) + Repeat("m", 100),
                // Long runs of one character: labels whose end kerns with the
                // letter, runs inside words, of other scripts, of joining
                // letters, of damaged bytes that may start a character.
                Repeat("T", 300) + ". " + Repeat("V", 77) + ". Choice 2000",
                "x" + Repeat("R", 200) + "yy" + Repeat("R", 5) + "z" + Repeat("i", 90),
                Repeat("ж", 200) + ". " + Repeat("日", 120) + "。" + Repeat("😀", 60),
                Repeat("ب", 150) + " " + Repeat("e\u0301", 60) + Repeat("\u0301", 40),
                Repeat("\xc3", 7) + "\xa9 " + Repeat("\xc3", 8) + "\xa9 " + Repeat("\xc3", 60) + "\xa9" +
                        Repeat("\xc3\xa9", 40) + "\xc3",
                "Pneumonoultramicroscopicsilicovolcanoconiosis and "
                "methylenedioxymethamphetaminehydrochloride",
                "https://example.org/a/very/long/path/that/never/breaks?query=1&second=two#anchor",
                Repeat("1234567890", 20),
                // Kerning pairs.
                "AVAVAVAVAVAVAVAVAVAV To. Ty, Wa LTAVATYAWAYAVoyage " + Repeat("AV", 60),
                "fifl ffi office affluent " + Repeat("ffi", 40),
                // Danish.
                "Blåbærgrød med fløde, rødgrød, Æbleskiver og Øresund",
                "spørgeskemaundersøgelsesresultaterne" + Repeat("æøå", 30),
                // Latin with combining marks.
                "Cafe\u0301 re\u0301sume\u0301 nai\u0308ve " + Repeat("e\u0301a\u0308o\u0302", 30),
                // Greek and Cyrillic.
                "Καλημέρα κόσμε " + Repeat("αβγδεζηθ", 15) + " Съешь же ещё этих мягких французских булок",
                // Hebrew, with and without points.
                "שלום עולם " + Repeat("אבגדהוזחטי", 12) + " שָׁלוֹם " + Repeat("שָׁלוֹם", 20),
                // Arabic: joined letters, one long word, a joiner.
                "السلام عليكم ورحمة الله وبركاته " + Repeat("بسم", 40) + " " + Repeat("ب\u200D", 30),
                // CJK without blanks, and kana with sound marks.
                Repeat("日本語のテキストは空白なしで長く続きます。", 6) + " " + Repeat("か\u3099", 30),
                "한국어 문장은 띄어쓰기를 합니다 " + Repeat("가나다라마바사", 12),
                // Emoji: single, with skin tone, joined families, flags, keycaps.
                "smile 😀😀😀😀😀 👍🏽 👨\u200D👩\u200D👧 🇩🇰🇸🇪 1\uFE0F\u20E3 " +
                        Repeat("😀👍🏽👨\u200D👩\u200D👧🇩🇰", 12),
                // Mixed directions and scripts in one word.
                Repeat("abcשלוםdefسلام日本", 10),
                // Damaged UTF-8 and a soft hyphen.
                "\xff\xfe abc \xc3 def " + Repeat("x\xe2\x82", 30),
                "soft\u00ADhyphen" + Repeat("\u00ADab", 40),
        };
        // Generated texts of words drawn from all of the above's characters,
        // blanks in runs, line breaks among them.
        const std::vector<std::string> pieces = {"a",  "W", "i", ".",  "æ",  "ø",  "Å", "e\u0301",  "AV",
                                                 "fi", "ש", "ب", "日", "か", "한", "😀", "👍🏽", "\u200D",
                                                 "α",  "ж", "-", ",",  "\t", "m",  "1", "T"};
        std::mt19937 engine(58);
        std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
        std::uniform_int_distribution<int> wordLength(0, 40);
        std::uniform_int_distribution<int> separator(0, 9);
        for (int n = 0; n < 24; ++n) {
            std::string text;
            const int words = 1 + n % 12;
            for (int w = 0; w < words; ++w) {
                const int length = wordLength(engine) * (n % 5 == 0 ? 4 : 1);
                for (int c = 0; c < length; ++c)
                    text.append(pieces[piece(engine)]);
                const int sep = separator(engine);
                text.append(sep == 0 ? "\n" : sep == 1 ? "  " : " ");
            }
            t.push_back(text);
        }
        return t;
    }();
    return texts;
}

constexpr int Widths[] = {-1, 0, 1, 4, 11, 33, 90, 250};

TEST_F(WrapAgainstReference, WrapTextBreaksWhereEveryBeginningMeasuredInTurnBreaks)
{
    for (const NamedMeasure& m : Measures()) {
        for (const std::string& text : Texts()) {
            for (const int width : Widths) {
                ASSERT_EQ(WrapText(text, width, m.measure), ReferenceWrapText(text, width, m.measure))
                        << m.name << ", " << PrintableText(text) << " at " << width;
            }
        }
    }
}

TEST_F(WrapAgainstReference, FitTextInBoxFitsAsEveryBeginningMeasuredInTurnFits)
{
    for (const NamedMeasure& m : Measures()) {
        const int h = m.measure.lineHeight();
        for (const std::string& text : Texts()) {
            for (const int width : {1, 11, 90}) {
                for (const int height : {3 * h, 1000 * h}) {
                    ASSERT_EQ(FitTextInBox(text, width, height, m.measure),
                              ReferenceFitTextInBox(text, width, height, m.measure))
                            << m.name << ", " << PrintableText(text) << " at " << width << " x " << height;
                }
            }
        }
    }
}

// The reference measures a line anew for every character or word it takes,
// so its cost grows with the square of a line's length. Counted here: the
// characters of all the texts given to the measure, a few times the text's
// length for a long word, a wide paragraph or a letter label.
class CountingMeasure : public ui::TextMeasure {
public:
    explicit CountingMeasure(const ui::TextMeasure& inner) : inner_(inner) {}
    int width(const std::string& text) const override
    {
        measured += static_cast<std::int64_t>(ui::FixedWidthMeasure(1).width(text));
        return inner_.width(text);
    }
    int lineHeight() const override { return inner_.lineHeight(); }
    std::vector<double> advances(std::u32string_view characters) const override { return inner_.advances(characters); }
    mutable std::int64_t measured = 0;

private:
    const ui::TextMeasure& inner_;
};

// A long letter label is broken into pieces that are all the same text: the
// word is measured whole once, and of its pieces only the first and what is
// left at its end. Beyond the label's own characters, a label ten or a
// hundred times longer has no more characters measured than a short one.
TEST_F(WrapAgainstReference, ALetterLabelIsMeasuredForAFewPiecesHoweverLong)
{
    for (const NamedMeasure& m : Measures()) {
        const int charWidth = std::max(1, m.measure.width("R"));
        for (const int room : {3, 20, 60}) {
            std::int64_t shortest = -1;  // the characters measured beyond the shortest label's own
            for (const int letters : {154, 1540, 15400}) {
                const std::string label = Repeat("R", letters) + ". Choice 4000";
                const CountingMeasure counting(m.measure);
                const std::string wrapped = WrapText(label, room * charWidth, counting);
                if (letters == 154) {
                    EXPECT_EQ(wrapped, ReferenceWrapText(label, room * charWidth, m.measure));
                    shortest = counting.measured - letters;
                }
                // Where the last piece ends may shift by a few characters.
                EXPECT_LE(counting.measured - letters, shortest + 2 * room)
                        << m.name << ", " << letters << " letters in a room of " << room;
            }
        }
    }
}

TEST_F(WrapAgainstReference, MeasuresEachCharacterAFewTimesHoweverLongTheLine)
{
    struct Case {
        const char* name;
        std::string text;
        int charactersWide;  // the room, in characters of the text
    };
    std::string paragraph;
    for (int k = 0; k < 1000; ++k)
        paragraph += k == 0 ? "wordy" : " wordy";
    const Case cases[] = {
            {"a word of 5,000 letters", std::string(5000, 'x'), 40},
            {"a word of 5,000 letters, wide", std::string(5000, 'x'), 400},
            {"a paragraph of 1,000 words, wide", paragraph, 400},
            {"a letter label", Repeat("R", 154) + ". Choice 4000", 20},
    };
    for (const NamedMeasure& m : Measures()) {
        const int charWidth = std::max(1, m.measure.width("x"));
        for (const Case& c : cases) {
            const CountingMeasure counting(m.measure);
            const std::string wrapped = WrapText(c.text, c.charactersWide * charWidth, counting);
            EXPECT_EQ(wrapped, ReferenceWrapText(c.text, c.charactersWide * charWidth, m.measure)) << c.name;
            const auto length = static_cast<std::int64_t>(c.text.size());
            EXPECT_LE(counting.measured, 5 * length) << m.name << ", " << c.name;
        }
    }
}

}  // namespace
