// The windows a study's options open before it is taken: the student's name
// and the tips. (The description window is the shell's, app/description_window.h.)
#pragma once

#include "app/window_layout.h"

#include <string>
#include <vector>

namespace studying {

// The layout of the window asking for the student's name before `studyName` is taken.
app::WindowLayout StudentNameWindowLayout(const std::string& studyName);

// Asks for the student's name over the main window until a name that is not
// empty is given (blanks count as a name) and returns it as typed.
std::string AskStudentName(const std::string& studyName);

// The seven pages of the tips window in the current language, each page's
// texts joined by "\n".
std::vector<std::string> TipsPages();

app::WindowLayout TipsWindowLayout();

// Shows the tips window until Close; the main window stays usable meanwhile,
// but the tips window's loop serves no other window.
void ShowTips();

}  // namespace studying
