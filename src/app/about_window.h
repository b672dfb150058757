// The About window (window 33): the program's picture and its notice.
#pragma once

#include "app/window_layout.h"
#include "app/window_numbers.h"

namespace app {

inline constexpr int AboutCloseButton = 368;  // also Escape

// MenuAbout (397) and F1. Opens the window over the disabled main window and
// runs its own loop until Close or Escape.
void OpenAboutWindow();

// The window as data: picture, web address, notice, a line and Close.
WindowLayout AboutWindowLayout();

}  // namespace app
