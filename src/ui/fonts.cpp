#include "ui/fonts.h"

#include "ui/internal/qt_bridge.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QtMath>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <unordered_map>

namespace ui {

namespace {

constexpr int StyleBold = 256;
constexpr int StyleItalic = 512;
constexpr int StyleUnderline = 4;
constexpr int StyleStrikeOut = 8;

struct FontEntry {
    explicit FontEntry(const QFont& f) : font(f), metrics(f), exactMetrics(f) { asciiAdvances.fill(-1.0); }
    QFont font;
    QFontMetrics metrics;
    QFontMetricsF exactMetrics;
    // Widths of single characters, each measured the first time it is asked for.
    std::array<double, 128> asciiAdvances{};
    std::unordered_map<char32_t, double> advances;

    double Advance(char32_t c)
    {
        if (c < asciiAdvances.size()) {
            double& known = asciiAdvances[c];
            if (known < 0) known = Measure(c);
            return known;
        }
        auto [it, added] = advances.try_emplace(c, 0.0);
        if (added) it->second = Measure(c);
        return it->second;
    }

private:
    double Measure(char32_t c) const
    {
        const char32_t valid = c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? char32_t{0xFFFD} : c;
        return exactMetrics.horizontalAdvance(QString::fromUcs4(&valid, 1));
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
    const FontEntry* entry = Entry(font);
    if (entry == nullptr) return 0;
    return entry->metrics.horizontalAdvance(QString::fromStdString(text));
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
