#include "ui/language.h"

#include <array>

namespace ui {

int gLanguage = 0;

namespace {

using Row = std::array<const char*, LanguageTextCount>;

// Filled entry by entry in index order; entries left out hold the empty text.
const Row& EnglishTexts()
{
    static const Row row = [] {
        Row r{};
        r[0] = "None";
        return r;
    }();
    return row;
}

const Row& DanishTexts()
{
    static const Row row = [] {
        Row r{};
        r[0] = "Ingen";
        return r;
    }();
    return row;
}

}  // namespace

const std::string& TextIn(int language, int index)
{
    static const std::array<std::array<std::string, LanguageTextCount>, LanguageCount> table = [] {
        std::array<std::array<std::string, LanguageTextCount>, LanguageCount> t;
        for (int i = 0; i < LanguageTextCount; ++i) {
            t[0][i] = EnglishTexts()[i] ? EnglishTexts()[i] : "";
            t[1][i] = DanishTexts()[i] ? DanishTexts()[i] : "";
        }
        return t;
    }();
    static const std::string empty;
    if (language < 0 || language >= LanguageCount || index < 0 || index >= LanguageTextCount) return empty;
    return table[language][index];
}

const std::string& Text(int index)
{
    return TextIn(gLanguage == 1 ? 1 : 0, index);
}

}  // namespace ui
