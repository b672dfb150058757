/*
 * Serves the translated texts: a list of every TextId in index order, and each text by language
 * and index from a table copied once from the two rows written into the program. Text reads the
 * language from gLanguage.
 */
#include "ui/language.h"

#include "ui/language_tables.h"

#include <array>

namespace ui {

int gLanguage = 0;

const std::vector<TextId>& AllTexts()
{
    // Built on the first call only; it holds TextId(0) through TextId(LanguageTextCount - 1).
    static const std::vector<TextId> all = [] {
        std::vector<TextId> texts;
        texts.reserve(LanguageTextCount);
        for (int i = 0; i < LanguageTextCount; ++i)
            texts.push_back(TextId(i));
        return texts;
    }();
    return all;
}

const std::string& TextIn(int language, TextId text)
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
    // A language outside 0 and 1 gets the one static empty string, so the reference returned never
    // dangles.
    if (language < 0 || language >= LanguageCount) return empty;
    return table[language][text.Index()];
}

// Any value of gLanguage other than 1 reads English, so a stray value never reaches past the
// table's two rows.
const std::string& Text(TextId text) { return TextIn(gLanguage == 1 ? 1 : 0, text); }

}  // namespace ui
