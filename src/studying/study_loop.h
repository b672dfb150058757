// The study window's own loop: it serves the study window and the picture
// viewer beside it with the handlers registered for them, and knows how a
// run is cancelled or finished.
#pragma once

#include "app/dispatch.h"

namespace studying {

// The loop's handlers, registered by RegisterStudyingHandlers. A later
// registration replaces the earlier one; an empty handler removes it. A
// handler may carry state of its own (a test's lambda).
//
// The handler of an event number of the study window, and of the viewer
// beside it, which is served the same way.
void OnStudyWindowEvent(int number, app::Action handler);
// The handler of the close box of `window` (the study window or the viewer);
// a close box without one ends the loop.
void OnStudyWindowClose(int window, app::Action handler);
// The handler of a resize of either window.
void OnStudyWindowResize(app::Action handler);
// The handler that runs after every event the loop takes.
void AfterStudyWindowEvent(app::Action handler);

// Runs the loop until the run is cancelled or finished; the run's outcome is
// then in gRun.runFinished. The window is open with its first page drawn, and
// stays open on the way out: the end of the run closes it (EndRun).
void RunStudyLoop();

// Cancels the run: not finished, viewer closed, and the loop ends.
void CancelRun();

// Cancels the run where it may be left (the study window's close box).
void CancelRunIfAllowed();

// After an event that asked for finishing: the overview of answers when the
// study wants it (it may send the user back to a question), else the run
// ends as finished.
void DecideFinish();

// Ends the loop of the run (the overview decision of a finish).
void EndStudyLoop();

}  // namespace studying
