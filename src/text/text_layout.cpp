#include "text/text_layout.h"

#include "text/lines.h"
#include "ui/text_ops.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

int Width(const ui::TextMeasure& measure, std::string_view text) { return measure.width(std::string(text)); }

// The code point of the character of `length` bytes at `i`; U+FFFD for a
// byte that starts no valid sequence, as the toolkit reads it.
char32_t CodePoint(std::string_view s, std::size_t i, std::size_t length)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    if (length == 1) return lead < 0x80 ? char32_t{lead} : char32_t{0xFFFD};
    char32_t c = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
    return c;
}

// The length in bytes of the character at `i`: an ASCII character, as
// nearly every one is, is one byte.
std::size_t CharLength(std::string_view s, std::size_t i)
{
    return static_cast<unsigned char>(s[i]) < 0x80 ? 1 : ui::CharBytes(s, i);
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

// Characters drawn the same whatever stands beside them, kerning apart: a
// text of them never gets narrower when one more is added at its end. Not
// among them: controls, the soft hyphen, combining marks, joiners, variation
// selectors, the scripts whose letters join or reorder (Arabic, the Indic
// scripts, Thai, conjoining Hangul, ...) and emoji, which join into sequences.
bool StandsAlone(char32_t c)
{
    struct Range {
        char32_t first;
        char32_t last;
    };
    static constexpr Range ranges[] = {
            {0x0020, 0x007E},    // ASCII
            {0x00A0, 0x00AC},    // Latin-1 up to the soft hyphen
            {0x00AE, 0x02FF},    // the rest of Latin-1, Latin, IPA, modifier letters
            {0x0370, 0x03FF},    // Greek
            {0x0400, 0x0482},    // Cyrillic up to its combining marks
            {0x048A, 0x052F},    // the rest of Cyrillic
            {0x05D0, 0x05F4},    // Hebrew letters
            {0x1E00, 0x1FFF},    // Latin and Greek extended
            {0x2010, 0x2027},    // punctuation up to the line separators
            {0x2030, 0x205E},    // punctuation after them
            {0x2070, 0x20CF},    // super- and subscripts, currency
            {0x2100, 0x25FF},    // letterlike, numbers, arrows, mathematics, shapes
            {0x3000, 0x3029},    // CJK punctuation up to its tone marks
            {0x3030, 0x303F},    // CJK punctuation after them
            {0x3041, 0x3096},    // hiragana
            {0x309B, 0x30FF},    // katakana and the spacing sound marks
            {0x3400, 0x4DBF},    // ideographs
            {0x4E00, 0x9FFF},    // ideographs
            {0xAC00, 0xD7A3},    // Hangul syllables
            {0xF900, 0xFAFF},    // compatibility ideographs
            {0xFF01, 0xFFEF},    // half- and full-width forms
            {0x20000, 0x3134F},  // more ideographs
    };
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// How far from a character on the advances of a text's characters, each as
// measured alone, add up to a given room: the estimate from which a line's
// end is searched for. The measure is asked for the advances a chunk of
// characters at a time, only as far as the sum goes. The last answer is
// kept: a word too wide for a line is then broken from the sum that found it.
class AdvanceSums {
public:
    AdvanceSums(std::string_view text, const ui::TextMeasure& measure) : text_(text), measure_(measure) {}

    // The end of the character from byte `from` on (a character's start) at
    // which the sum first reaches `room`; `from` for a room of 0 or less, and
    // npos when the rest of the text stays below it.
    std::size_t Reach(std::size_t from, double room) const
    {
        if (room <= 0) return from;
        if (from == lastFrom_ && room == lastRoom_) return lastReach_;
        lastFrom_ = from;
        lastRoom_ = room;
        lastReach_ = Sum(from, room);
        return lastReach_;
    }

    // The same within the `length` bytes from `first` on: npos when the sum
    // reaches the room only after them.
    std::size_t ReachWithin(std::size_t first, std::size_t length, std::size_t from, double room) const
    {
        const std::size_t reach = Reach(from, room);
        return reach == std::string_view::npos || reach > first + length ? std::string_view::npos : reach;
    }

private:
    std::size_t Sum(std::size_t from, double room) const
    {
        double sum = 0;
        std::u32string& characters = characters_;
        std::vector<std::size_t>& ends = ends_;
        for (std::size_t i = from, chunk = 16; i < text_.size(); chunk = std::min<std::size_t>(2 * chunk, 256)) {
            characters.clear();
            ends.clear();
            while (i < text_.size() && characters.size() < chunk) {
                const std::size_t length = CharLength(text_, i);
                characters.push_back(CodePoint(text_, i, length));
                i += length;
                ends.push_back(i);
            }
            const std::vector<double> advances = measure_.advances(characters);
            for (std::size_t k = 0; k < ends.size(); ++k) {
                sum += k < advances.size() ? std::max(0.0, advances[k]) : 0.0;
                if (sum >= room) return ends[k];
            }
        }
        return std::string_view::npos;
    }

    std::string_view text_;
    const ui::TextMeasure& measure_;
    // A chunk of characters and where each ends, kept for the next chunk.
    mutable std::u32string characters_;
    mutable std::vector<std::size_t> ends_;
    mutable std::size_t lastFrom_ = std::string_view::npos;
    mutable double lastRoom_ = 0;
    mutable std::size_t lastReach_ = std::string_view::npos;
};

// The room up to which estimated widths fit `maxWidth`: a measured width is
// a sum of advances (kerning apart) rounded to whole pixels, so a sum from
// half a pixel over the limit on stands for "too wide".
double EstimatedRoom(int maxWidth) { return maxWidth + 0.5; }

// The first index of [first, last) at which `holds` is true, or `last`, for a
// `holds` that stays true from the first index where it is.
template <class Holds>
std::size_t FirstWhere(std::size_t first, std::size_t last, const Holds& holds)
{
    while (first < last) {
        const std::size_t middle = first + (last - first) / 2;
        if (holds(middle))
            last = middle;
        else
            first = middle + 1;
    }
    return first;
}

// The first index of [first, last) at which `tooWide` (a measure) is true,
// or `last`; `tooWide` stays true from the first index where it is, as a
// line only grows wider as it takes more. The search measures at `guess`
// (the estimate) and beside it, then outwards in doubling steps and halves
// the stretch that is left: two measures when the guess is right, and a
// couple more for each doubling of its error.
template <class TooWide>
std::size_t FirstTooWide(std::size_t first, std::size_t last, std::size_t guess, const TooWide& tooWide)
{
    if (first >= last) return last;
    guess = std::clamp(guess, first, last - 1);
    std::size_t fits = first;  // every index below it fits
    std::size_t wide = last;   // too wide, or `last`
    if (tooWide(guess)) {
        wide = guess;
        for (std::size_t step = 1; fits < wide; step *= 2) {
            const std::size_t probe = wide - std::min(step, wide - fits);
            if (!tooWide(probe)) {
                fits = probe + 1;
                break;
            }
            wide = probe;
        }
    } else {
        fits = guess + 1;
        for (std::size_t step = 1; fits < wide; step *= 2) {
            const std::size_t probe = std::min(fits + step - 1, wide - 1);
            if (tooWide(probe)) {
                wide = probe;
                break;
            }
            fits = probe + 1;
        }
    }
    return FirstWhere(fits, wide, tooWide);
}

// Breaks a word that is too wide on its own. Each piece but the last is the
// longest run that fits less its last two characters, then "-" (the hyphen is
// not measured), so the pieces read well; below three characters of room a
// piece keeps one character, so the word always comes to an end. The last
// piece ends the line, and the next word starts a new one.
//
// Where every character stands alone, the end of a piece is searched for
// from the estimate of its advances, a few measures a piece; otherwise (a
// piece of joined letters may get narrower as it grows) every beginning of
// the piece is measured in turn until one is too wide.
//
// A piece that lies inside a run of one character repeated (a long letter
// label) is the same text as the piece before it in that run, so it ends as
// that one did without being measured: a run is measured for its first piece
// and for what is left at its end, however long it is.
//
// `estimate` sums the advances of the text that holds the word from byte
// `offset` on.
void BreakWord(std::string_view word, std::size_t offset, int maxWidth, const ui::TextMeasure& measure,
               const AdvanceSums& estimate, std::string& out)
{
    const std::vector<std::size_t> at = CharOffsets(word);
    const std::size_t length = at.size() - 1;
    if (length == 0) {
        out += '\n';
        return;
    }
    // The end of the run of copies of character s (the first character after them).
    auto runEnd = [&](std::size_t s) {
        const std::size_t bytes = at[s + 1] - at[s];
        // A byte that starts no valid sequence may start one in its next copy.
        if (bytes == 1 && static_cast<unsigned char>(word[at[s]]) >= 0x80) return s + 1;
        return s + (ui::CopiesEnd(word, at[s], bytes) - at[s]) / bytes;
    };
    // A copy of a character stands as the character does.
    bool searchable = true;
    for (std::size_t k = 0; k < length && searchable; k = runEnd(k))
        searchable = StandsAlone(CodePoint(word, at[k], at[k + 1] - at[k]));

    // Characters s to k too wide together.
    auto tooWide = [&](std::size_t s, std::size_t k) {
        return Width(measure, word.substr(at[s], at[k + 1] - at[s])) > maxWidth;
    };
    // The first k of [s, last) at which characters s to k are too wide, or `last`.
    auto firstTooWide = [&](std::size_t s, std::size_t last) {
        if (!searchable) {
            std::size_t k = s;
            while (k < last && !tooWide(s, k))
                ++k;
            return k;
        }
        // Characters s to k are estimated too wide from the k whose end the sum reaches.
        std::size_t reach = estimate.ReachWithin(offset, word.size(), offset + at[s], EstimatedRoom(maxWidth));
        if (reach != std::string_view::npos) reach -= offset;
        const auto end = static_cast<std::size_t>(std::lower_bound(at.begin(), at.end(), reach) - at.begin());
        const std::size_t guess = reach == std::string_view::npos ? last : std::max(end, s + 1) - 1;
        return FirstTooWide(s, last, guess, [&](std::size_t k) { return tooWide(s, k); });
    };

    std::size_t s = 0;  // first character of the current piece
    // The last piece measured inside a run: the run's end, and how many
    // characters after its first the piece's first too wide one lay (0 for none).
    std::size_t run = 0;
    std::size_t span = 0;
    // The whole word is known to be too wide: the first piece ends before its last character.
    for (std::size_t last = length - 1;; last = length) {
        std::size_t k = s + span;
        if (span == 0 || k >= run || k >= last) {
            k = firstTooWide(s, last);
            run = runEnd(s);
            span = k < last && k < run ? k - s : 0;
        }
        if (k == length) break;  // the rest fits
        const std::size_t keep = k >= s + 3 ? k - s - 2 : 1;
        if (s + keep >= length) break;  // the last character alone: no hyphen after it
        out.append(word.substr(at[s], at[s + keep] - at[s]));
        out += "-\n";
        s += keep;
    }
    out.append(word.substr(at[s]));
    out += '\n';
}

// Wraps one paragraph of words; `tooWide` when it is known to be too wide as
// a whole (a paragraph that fits is written out as it stands). A break
// between two words takes the one blank between them; every other blank stays
// where it was. Each line's end is guessed from the estimated widths and
// checked by measuring the line, and the line with the next word, rather
// than by measuring the line again for every word it takes.
void WrapParagraph(std::string_view paragraph, int maxWidth, const ui::TextMeasure& measure, std::string& out,
                   bool tooWide = true)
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
    const AdvanceSums estimate(paragraph, measure);

    // Words b to j joined by single blanks are exactly that stretch of the paragraph.
    auto words = [&](std::size_t b, std::size_t j) { return paragraph.substr(begins[b], ends[j] - begins[b]); };

    std::size_t b = 0;  // first word of the line being built
    // At the start all the words together may be known to be too wide.
    for (std::size_t last = tooWide ? count - 1 : count; b < count; last = count) {
        // Words b to j are estimated too wide from the j whose end the sum reaches.
        const std::size_t reach = estimate.Reach(begins[b], EstimatedRoom(maxWidth));
        const auto ending = std::lower_bound(ends.begin() + static_cast<std::ptrdiff_t>(b), ends.end(), reach);
        const std::size_t guess =
                reach == std::string_view::npos ? last : static_cast<std::size_t>(ending - ends.begin());
        const std::size_t j =
                FirstTooWide(b, last, guess, [&](std::size_t j) { return Width(measure, words(b, j)) > maxWidth; });
        if (j == count) {
            out.append(words(b, count - 1));
            break;
        }
        if (j == b) {
            BreakWord(words(j, j), begins[j], maxWidth, measure, estimate, out);
            b = j + 1;
        } else {
            out.append(words(b, j - 1));
            out += '\n';
            b = j;  // word j is tried again as the first word of the new line
        }
    }
}

}  // namespace

std::string WrapText(std::string_view text, int maxWidth, const ui::TextMeasure& measure)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    // A line is not measured whole before it is wrapped: the wrapping finds
    // a line that fits by the same measure, and a line whose first word is
    // already too wide (a long letter label) is never measured whole.
    for (std::string_view line : SplitLines(text)) {
        const std::size_t before = out.size();
        WrapParagraph(line, maxWidth, measure, out, false);
        if (out.size() == before || out.back() != '\n') out += '\n';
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
            separator.empty() ? std::string_view{} : separator.substr(0, ui::CharBytes(separator, 0));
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
