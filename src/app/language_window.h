// The language window (window 32): stores the language for the next start.
#pragma once

#include "app/window_layout.h"
#include "app/window_numbers.h"

namespace app {

inline constexpr int LanguageCombo = 365;
inline constexpr int LanguageCloseButton = 366;   // also Escape
inline constexpr int LanguageChangeButton = 367;  // also Return

// MenuChangeLanguage (396). Opens the window over the disabled main window,
// with the language stored in "Settings.dat" chosen, and runs its own loop.
// Change writes the chosen language into "Settings.dat" (creating the file
// when missing) and asks for a restart; when the file cannot be written it
// says so instead. Close writes nothing. The running program keeps its language.
void OpenLanguageWindow();

// The window as data: the label, the combo of languages, Close and Change.
WindowLayout LanguageWindowLayout();

}  // namespace app
