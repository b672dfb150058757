#include "ui/language.h"

#include "ui/language_tables.h"

#include <array>

namespace ui {

int gLanguage = 0;

const std::string& TextIn(int language, int index)
{
    // Built once, English first and then Danish, entry by entry in index order.
    static const std::array<std::array<std::string, LanguageTextCount>, LanguageCount> table = [] {
        std::array<std::array<std::string, LanguageTextCount>, LanguageCount> t;
        for (int i = 0; i < LanguageTextCount; ++i)
            t[0][i] = detail::EnglishTexts[i];
        for (int i = 0; i < LanguageTextCount; ++i)
            t[1][i] = detail::DanishTexts[i];
        return t;
    }();
    static const std::string empty;
    if (language < 0 || language >= LanguageCount || index < 0 || index >= LanguageTextCount) return empty;
    return table[language][index];
}

const std::string& Text(int index) { return TextIn(gLanguage == 1 ? 1 : 0, index); }

}  // namespace ui
