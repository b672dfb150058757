// The window that shows a study's description before it is taken, and from
// the per-study settings window: read-only text and an OK button.
#pragma once

#include "app/window_layout.h"
#include "app/window_numbers.h"

#include <string>

namespace app {

inline constexpr int DescriptionOkButton = 174;
inline constexpr int DescriptionReadEditor = 175;

// The layout of the description window of `studyName` showing `description`
// as plain text, over `owner` (-1 for none).
WindowLayout DescriptionWindowLayout(const std::string& studyName, const std::string& description, int owner);

// Shows the description over `owner`, which stays disabled until OK (or
// Escape) closes the window.
void ShowDescriptionWindow(const std::string& studyName, const std::string& description, int owner);

}  // namespace app
