// The About window (window 33): the program's picture and its notice.
#pragma once

namespace app {

inline constexpr int AboutWindow = 33;
inline constexpr int AboutCloseButton = 368;  // also Escape

// MenuAbout (397) and F1. Opens the window over the disabled main window and
// runs its own loop until Close or Escape.
void OpenAboutWindow();

}  // namespace app
