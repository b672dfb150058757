// The study window's own loop: it serves the study window and the picture
// viewer beside it by event number, lays the window out again on every
// resize, and after every event sees whether finishing was asked for.
#pragma once

#include "app/dispatch.h"

namespace studying {

// Registers the handler of an event number of the study window (and of the
// viewer beside it, which is served the same way); RegisterStudyingHandlers
// registers them all. A later registration of a number replaces the earlier
// one. A handler may carry state of its own (a test's lambda).
void OnStudyWindowEvent(int number, app::Action handler);

// Runs the loop until the run is cancelled or finished; the run's outcome is
// then in gRun.runFinished. The window is open with its first page drawn, and
// stays open on the way out: the end of the run closes it (EndRun).
void RunStudyLoop();

// Cancels the run: not finished, viewer closed, and the loop ends.
void CancelRun();

// Ends the loop of the run (the overview decision of a finish).
void EndStudyLoop();

}  // namespace studying
