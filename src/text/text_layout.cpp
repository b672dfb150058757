#include "text/text_layout.h"

#include "text/lines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

int Width(const ui::TextMeasure& measure, std::string_view text) { return measure.width(std::string(text)); }

// Byte length of the UTF-8 character at `i`. A byte that does not start a
// valid sequence counts as a character of its own, so a damaged text is
// still broken somewhere and never lost.
std::size_t CharLength(std::string_view s, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (i + length > s.size()) return 1;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

// Byte offsets of the characters of `s`, followed by s.size().
std::vector<std::size_t> CharOffsets(std::string_view s)
{
    std::vector<std::size_t> offsets;
    offsets.reserve(s.size() + 1);
    for (std::size_t i = 0; i < s.size(); i += CharLength(s, i))
        offsets.push_back(i);
    offsets.push_back(s.size());
    return offsets;
}

// Breaks a word that is too wide on its own. Each piece but the last is the
// longest run that fits less its last two characters, then "-" (the hyphen is
// not measured), so the pieces read well; below three characters of room a
// piece keeps one character, so the word always comes to an end. The last
// piece ends the line, and the next word starts a new one.
void BreakWord(std::string_view word, int maxWidth, const ui::TextMeasure& measure, std::string& out)
{
    const std::vector<std::size_t> at = CharOffsets(word);
    const std::size_t length = at.size() - 1;
    std::size_t s = 0;  // first character of the current piece
    std::size_t k = 0;  // last character measured with it
    while (k < length) {
        if (Width(measure, word.substr(at[s], at[k + 1] - at[s])) <= maxWidth) {
            ++k;
            continue;
        }
        const std::size_t keep = k >= s + 3 ? k - s - 2 : 1;
        if (s + keep >= length) break;  // the last character alone: no hyphen after it
        out.append(word.substr(at[s], at[s + keep] - at[s]));
        out += "-\n";
        s += keep;
        k = s;
    }
    out.append(word.substr(at[s]));
    out += '\n';
}

// Wraps one paragraph of words. A break between two words takes the one blank
// between them; every other blank stays where it was.
void WrapParagraph(std::string_view paragraph, int maxWidth, const ui::TextMeasure& measure, std::string& out)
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

    // Words b to j joined by single blanks are exactly that stretch of the paragraph.
    auto words = [&](std::size_t b, std::size_t j) { return paragraph.substr(begins[b], ends[j] - begins[b]); };

    std::size_t b = 0;  // first word of the line being built
    std::size_t j = 0;
    while (j < count) {
        if (Width(measure, words(b, j)) <= maxWidth) {
            ++j;
        } else if (j == b) {
            BreakWord(words(j, j), maxWidth, measure, out);
            b = ++j;
        } else {
            out.append(words(b, j - 1));
            out += '\n';
            b = j;  // word j is tried again as the first word of the new line
        }
    }
    if (b < count) out.append(words(b, count - 1));
}

}  // namespace

std::string WrapText(std::string_view text, int maxWidth, const ui::TextMeasure& measure)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::string_view line : SplitLines(text)) {
        if (Width(measure, line) <= maxWidth) {
            out.append(line);
            out += '\n';
        } else {
            WrapParagraph(line, maxWidth, measure, out);
            if (out.empty() || out.back() != '\n') out += '\n';
        }
    }
    out.pop_back();  // the line break added after the last line
    return out;
}

std::string FitTextInBox(std::string_view text, int maxWidth, int maxHeight, const ui::TextMeasure& measure)
{
    if (Width(measure, text) <= maxWidth) {
        return measure.lineHeight() <= maxHeight ? std::string(text) : std::string();
    }
    // U+0601 and a hyphen: the room that a broken word needs at the least.
    if (Width(measure, "\u0601-") > maxWidth) return {};

    std::string out;
    WrapParagraph(text, maxWidth, measure, out);
    if (!out.empty() && out.back() == '\n') out.pop_back();

    const auto lines = static_cast<std::int64_t>(std::count(out.begin(), out.end(), '\n')) + 1;
    if (std::int64_t{measure.lineHeight()} * lines > maxHeight) return {};
    return out;
}

std::string JoinFields(std::string_view text, std::string_view separator, int first, int last)
{
    const std::string_view splitter =
            separator.empty() ? std::string_view{} : separator.substr(0, CharLength(separator, 0));
    const std::vector<std::string_view> fields = SplitAt(text, splitter);
    auto field = [&](int number) {
        return number >= 1 && static_cast<std::size_t>(number) <= fields.size() ? fields[number - 1]
                                                                                : std::string_view{};
    };

    std::string out;
    for (int k = first; k < last; ++k) {
        out.append(field(k));
        out.append(separator);
    }
    out.append(field(first > last ? first : last));
    return out;
}

int LineCount(std::string_view text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1; }

int MaxLineWidth(std::string_view text, const ui::TextMeasure& measure)
{
    int widest = 0;
    for (std::string_view line : SplitLines(text))
        widest = std::max(widest, Width(measure, line));
    return widest;
}
