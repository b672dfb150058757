#include "ui/fonts.h"

#include "ui/internal/qt_bridge.h"
#include "ui/text_ops.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace ui {

namespace {

constexpr int StyleBold = 256;
constexpr int StyleItalic = 512;
constexpr int StyleUnderline = 4;
constexpr int StyleStrikeOut = 8;

// The UTF-8 character at the start of `text`: its code point and length in
// bytes, or nothing when the text is empty or does not start with a valid,
// shortest-form sequence.
std::optional<std::pair<char32_t, std::size_t>> FirstCharacter(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return std::pair{char32_t{lead}, std::size_t{1}};
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || text.size() < length) return std::nullopt;
    char32_t c = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3Fu);
    }
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return std::pair{c, length};
}

// The width that the toolkit gives a text whose glyph advances add up to
// `exact` pixels: it adds them in 64ths of a pixel, which a double holds
// exactly, and rounds half up.
int Rounded(double exact) { return static_cast<int>(std::floor(exact + 0.5)); }

// A loaded font and what has been measured in it.
//
// Runs of one character repeated (the letters of a long letter label, a
// line of dashes) are not shaped copy by copy. The toolkit's width of a text
// is the sum of its glyphs' advances. Where the font sets a character's
// copies one glyph each, every copy followed by another at the same step
// (its advance with the kerning of the pair, if any) and the last at its own
// advance, a run of n copies is (n - 1) steps and one advance wide: found out
// once per character by measuring runs of several lengths. A text that is
// all one run is measured by that sum alone, and so is a run ended by one
// other character (a letter label: "AAA."), from the width of one copy and
// that end, found out once per pair the same way; in a text with other
// characters a long run is measured with a few of its copies and the rest
// added as steps, once one copy more is seen to add exactly one step there;
// the shortened text is measured once and kept for the texts that shorten
// to it. The toolkit shapes a long text in pieces of 4096 UTF-16 units and loses
// the kerning between pieces, so longer texts are always measured whole.
class FontEntry {
public:
    explicit FontEntry(const QFont& f) : font(f), metrics_(f), exactMetrics_(f) {}
    QFont font;

    // The width of a character measured alone, in pixels and 64ths.
    double Advance(char32_t c) { return Known(c).advance; }

    int Width(const std::string& text)
    {
        if (text.size() <= OnePiece) {
            if (const std::optional<int> run = RunWidth(text)) return *run;
            if (const std::optional<int> shortened = WidthWithLongRunsShortened(text)) return *shortened;
        }
        return metrics_.horizontalAdvance(QString::fromStdString(text));
    }

private:
    // From this many copies a run inside a text is measured shortened to
    // `KeptCopies` copies: more than any kerning or contextual form around
    // the run reaches into it.
    static constexpr std::size_t KeptCopies = 8;
    static constexpr std::size_t LongRun = KeptCopies + 1;
    // How many shortened texts are kept measured before they are forgotten.
    static constexpr std::size_t KeptShortened = 4096;
    // The longest text in bytes shaped in one piece: it has no more UTF-16 units than bytes.
    static constexpr std::size_t OnePiece = 4096;

    struct Character {
        double advance = -1;  // below 0: not yet measured
        double step = 0;      // the advance of a copy followed by another
        int regular = -1;     // its runs set at steps: 1 yes, 0 no, -1 not yet found out
    };

    QFontMetrics metrics_;
    QFontMetricsF exactMetrics_;
    std::array<Character, 128> ascii_{};
    std::unordered_map<char32_t, Character> others_;
    // Runs of a character ended by another, by the two: the advance of one
    // copy and the end, or nothing when such runs are not (n - 1) steps and
    // that advance wide.
    std::map<std::pair<char32_t, char32_t>, std::optional<double>> ended_;
    // Shortened texts measured, by the text and the text with one copy more
    // in each run: the advance, or nothing when the copy added more than its step.
    std::unordered_map<std::string, std::optional<double>> shortened_;

    Character& Known(char32_t c)
    {
        Character& known = c < ascii_.size() ? ascii_[c] : others_[c];
        if (known.advance < 0) known.advance = exactMetrics_.horizontalAdvance(Run(c, 1));
        return known;
    }

    // The character, when its runs are set at steps.
    const Character* Regular(char32_t c)
    {
        Character& known = Known(c);
        if (known.regular < 0) {
            known.step = exactMetrics_.horizontalAdvance(Run(c, 2)) - known.advance;
            known.regular = 1;
            for (const int count : {3, 7, 64}) {
                if (exactMetrics_.horizontalAdvance(Run(c, count)) != RunAdvance(known, count)) known.regular = 0;
            }
            if (metrics_.horizontalAdvance(Run(c, 64)) != Rounded(RunAdvance(known, 64))) known.regular = 0;
        }
        return known.regular == 1 ? &known : nullptr;
    }

    static double RunAdvance(const Character& c, std::size_t count)
    {
        return static_cast<double>(count - 1) * c.step + c.advance;
    }

    static QString Run(char32_t c, int count)
    {
        const char32_t valid = c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? char32_t{0xFFFD} : c;
        return QString::fromUcs4(&valid, 1).repeated(count);
    }

    // The exact advance of a copy of `c` followed by `end`, when every run of
    // `c` so ended is (n - 1) steps and that advance wide; nothing otherwise.
    std::optional<double> EndedAdvance(const Character& c, char32_t run, char32_t end)
    {
        const auto [at, added] = ended_.try_emplace({run, end});
        if (!added) return at->second;
        const QString tail = Run(end, 1);
        const double advance = exactMetrics_.horizontalAdvance(Run(run, 1) + tail);
        for (const int count : {2, 3, 7, 64}) {
            if (exactMetrics_.horizontalAdvance(Run(run, count) + tail) != (count - 1) * c.step + advance) return {};
        }
        if (metrics_.horizontalAdvance(Run(run, 64) + tail) != Rounded(63 * c.step + advance)) return {};
        at->second = advance;
        return advance;
    }

    // The width of a text that is one character written over and over, or
    // such a run of two copies or more ended by one other character (two
    // characters alone are measured as they stand).
    std::optional<int> RunWidth(const std::string& text)
    {
        const auto first = FirstCharacter(text);
        if (!first) return std::nullopt;
        const std::size_t end = CopiesEnd(text, 0, first->second);
        const std::size_t copies = end / first->second;
        const auto last = FirstCharacter(std::string_view(text).substr(end));
        if (end < text.size() && (copies < 2 || !last || end + last->second != text.size())) return std::nullopt;
        const Character* c = Regular(first->first);
        if (c == nullptr) return std::nullopt;
        if (end == text.size()) return Rounded(RunAdvance(*c, copies));
        const std::optional<double> ended = EndedAdvance(*c, first->first, last->first);
        if (!ended) return std::nullopt;
        return Rounded(static_cast<double>(copies - 1) * c->step + *ended);
    }

    // The width of a text that holds long runs of characters set at steps:
    // the text measured with each such run cut to `KeptCopies` copies, plus
    // the steps of the copies cut out. Checked by measuring the shortened
    // text with one copy more in each run, which must add exactly a step a
    // run; nothing when that check fails or there is no long run.
    std::optional<int> WidthWithLongRunsShortened(const std::string& text)
    {
        std::string shortened;
        std::string longer;  // one copy more in each run
        double cut = 0;      // steps of the copies cut out
        double added = 0;    // steps of the copies `longer` adds
        std::size_t copied = 0;
        for (std::size_t i = 0; i < text.size();) {
            const auto first = FirstCharacter(std::string_view(text).substr(i));
            if (!first) {
                ++i;
                continue;
            }
            const std::size_t length = first->second;
            const std::size_t end = CopiesEnd(text, i, length);
            const std::size_t copies = (end - i) / length;
            const Character* c = copies >= LongRun ? Regular(first->first) : nullptr;
            if (c != nullptr) {
                const std::size_t kept = i + KeptCopies * length;
                shortened.append(text, copied, kept - copied);
                longer.append(text, copied, kept + length - copied);
                copied = end;
                cut += static_cast<double>(copies - KeptCopies) * c->step;
                added += c->step;
            }
            i = end;
        }
        if (copied == 0) return std::nullopt;
        shortened.append(text, copied);
        longer.append(text, copied);
        const std::optional<double> measured = ShortenedAdvance(shortened, longer, added);
        if (!measured) return std::nullopt;
        return Rounded(*measured + cut);
    }

    // The exact advance of a shortened text, when `longer` (one copy more in
    // each of its runs) is exactly `added` wider; nothing otherwise. Both are
    // measured once and kept: the labels of a long lettered list share a few
    // shortened forms ("AAAAAAAA.", "BBBBBBBB.", ...) among thousands of texts.
    // `added` follows from the two texts (the steps of the copies that
    // `longer` has over `shortened`), so they alone name the result.
    std::optional<double> ShortenedAdvance(const std::string& shortened, const std::string& longer, double added)
    {
        std::string key = std::to_string(shortened.size());
        key += ':';
        key += shortened;
        key += longer;
        if (const auto known = shortened_.find(key); known != shortened_.end()) return known->second;
        if (shortened_.size() >= KeptShortened) shortened_.clear();
        std::optional<double> measured = exactMetrics_.horizontalAdvance(QString::fromStdString(shortened));
        if (exactMetrics_.horizontalAdvance(QString::fromStdString(longer)) != *measured + added)
            measured = std::nullopt;
        shortened_.emplace(std::move(key), measured);
        return measured;
    }
};

std::map<int, std::unique_ptr<FontEntry>>& Fonts()
{
    static std::map<int, std::unique_ptr<FontEntry>> fonts;
    return fonts;
}

// Faces the program asks for by name, drawn with installed faces of the same metrics.
void InstallSubstitutes()
{
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("DejaVu Sans"));
        return true;
    }();
    (void)installed;
}

// The application's default font, refreshed when the application changes it.
FontEntry* DefaultEntry()
{
    static std::unique_ptr<FontEntry> entry;
    QFont current = QGuiApplication::font();
    current.setHintingPreference(QFont::PreferNoHinting);
    if (!entry || entry->font != current) entry = std::make_unique<FontEntry>(current);
    return entry.get();
}

FontEntry* Entry(int number)
{
    if (QGuiApplication::instance() == nullptr) return nullptr;
    if (number == DefaultFont) return DefaultEntry();
    auto it = Fonts().find(number);
    return it == Fonts().end() ? nullptr : it->second.get();
}

}  // namespace

void UseProgramDefaultFont()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
    QFont font(QStringLiteral("Liberation Sans"), 8);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}

void PreparePlatformEnvironment()
{
    setenv("QT_FONT_DPI", "96", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    setenv("QT_SCALE_FACTOR", "1", 1);
}

bool LoadFont(int number, const std::string& face, int size, int style)
{
    if (face.empty() || size < 1 || number == DefaultFont || QGuiApplication::instance() == nullptr) return false;
    InstallSubstitutes();
    QFont font(QString::fromStdString(face));
    font.setPointSize(size);
    font.setBold((style & StyleBold) != 0);
    font.setItalic((style & StyleItalic) != 0);
    font.setUnderline((style & StyleUnderline) != 0);
    font.setStrikeOut((style & StyleStrikeOut) != 0);
    font.setHintingPreference(QFont::PreferNoHinting);
    Fonts()[number] = std::make_unique<FontEntry>(font);
    return true;
}

void FreeFont(int number) { Fonts().erase(number); }

void FreeAllFonts() { Fonts().clear(); }

bool IsFont(int number) { return Fonts().count(number) != 0; }

int TextWidth(int font, const std::string& text)
{
    FontEntry* entry = Entry(font);
    return entry == nullptr ? 0 : entry->Width(text);
}

std::vector<double> CharacterAdvances(int font, std::u32string_view characters)
{
    std::vector<double> out(characters.size(), 0.0);
    FontEntry* entry = Entry(font);
    if (entry == nullptr) return out;
    for (std::size_t k = 0; k < characters.size(); ++k)
        out[k] = entry->Advance(characters[k]);
    return out;
}

int LineHeight(int font)
{
    const FontEntry* entry = Entry(font);
    // The toolkit stacks the lines of a label (and of any text it lays out)
    // at the font's exact height rounded up to a whole pixel, so a label of L
    // line heights shows all its L lines; the rounded height would be a pixel
    // short per line for fonts whose exact height lies just above a whole number.
    return entry == nullptr ? 0 : qCeil(QFontMetricsF(entry->font).height());
}

QFont* FontObject(int number)
{
    FontEntry* entry = Entry(number);
    return entry == nullptr ? nullptr : &entry->font;
}

}  // namespace ui
