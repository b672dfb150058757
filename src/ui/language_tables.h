// The two rows of the language table as they are written into the program.
// Kept apart from language.cpp because each language is a long list of its own.
#pragma once

#include "ui/language.h"

namespace ui::detail {

extern const char* const EnglishTexts[LanguageTextCount];
extern const char* const DanishTexts[LanguageTextCount];

}  // namespace ui::detail
