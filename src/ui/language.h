// The table of every translated text of the user interface, in English (0)
// and Danish (1), addressed by a fixed index.
#pragma once

#include <string>

namespace ui {

inline constexpr int LanguageCount = 2;
inline constexpr int LanguageTextCount = 402;

// The current language, 0 English or 1 Danish; chosen once at start-up.
extern int gLanguage;

// The one-line notice under the About picture; the same in both languages.
inline constexpr const char* AboutNotice = "Quizmora - free to use, copy and share.";

// Entry `index` of the current language; the empty text for an index out of range.
const std::string& Text(int index);

// Entry `index` of a given language (used where both languages matter, e.g. a
// section named "None" in either language).
const std::string& TextIn(int language, int index);

}  // namespace ui
