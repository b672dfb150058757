// The main event loop: one thread, one loop, every handler of the windows it
// serves run from its dispatch tables (dispatch.h).
#pragma once

#include "app/dispatch.h"

namespace app {

// The code of the last event a loop took (ui::NoEvent when a wait ran out).
// Nested loops overwrite it too.
extern int gEvent;

// Milliseconds the main loop waits for an event, so that a due search is
// filtered about ten times a second without a timer.
inline constexpr int MainLoopWaitMs = 100;

// One pass of the main loop, in this order: wait for an event; the close
// handler of the event's window in MainLoopTable(); the delayed search; the layout after a resize;
// files dropped on the study list; a sort by a header of the study list; then,
// for a control or menu event, the handlers of MainLoopTable() for the
// event's window and number (the control's, then the menu entry's).
// Returns false when the event was the main window's close box.
bool RunMainLoopPass(int waitMs = MainLoopWaitMs);

}  // namespace app
