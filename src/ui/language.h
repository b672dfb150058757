// The table of every translated text of the user interface, in English (0)
// and Danish (1), addressed by a fixed index.
#pragma once

#include "ui/text_id.h"

#include <string>

namespace ui {

inline constexpr int LanguageCount = 2;

// The current language, 0 English or 1 Danish; chosen once at start-up.
extern int gLanguage;

// The one-line notice under the About picture; the same in both languages.
inline constexpr const char* AboutNotice = "Quizmora - free to use, copy and share.";

// The text in the current language.
const std::string& Text(TextId text);

// The text in a given language (used where both languages matter, e.g. a
// section named "None" in either language); the empty text for a language out
// of range.
const std::string& TextIn(int language, TextId text);

}  // namespace ui
