// What the window system's close requests do on the program's windows.
//
// Window managers draw a close box on every titled window and offer Alt+F4,
// also on a window that asks for neither. On a window without a close box of
// its own such a request does what the window's own way out does: its Escape
// key where the window binds one, else a click on its Cancel or Close button.
// Where the only way out is the window's answer (the student's name, the
// answer overview, the progress window) it does nothing, as on every window
// the table does not name. Windows with a close box of their own (the main
// window, the editors, the study and score windows) get a WindowCloseEvent.
#pragma once

#include "ui/windows.h"

#include <span>

namespace app {

struct CloseRequestRule {
    int window;
    ui::CloseRequest how;
    int what;  // the key (ui::CloseRequest::Key) or the button (Click)
};

// The rule of every window the program opens through BuildWindow, once each.
std::span<const CloseRequestRule> CloseRequestRules();

// Gives the open window `window` its rule; BuildWindow does so for every
// window it opens.
void ApplyCloseRequest(int window);

}  // namespace app
