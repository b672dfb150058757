// The studying module's part of the program: it makes the study button and
// the study list's popup entry "Study" start a run.
#pragma once

namespace studying {

// Sets the shell's hook that starts a run, and registers every handler of the
// study window and of the picture viewer beside it: each control and key of
// theirs that does something, their close boxes, the resize, and what runs
// after every event. Called by the program before start-up, and by the
// module's tests.
void RegisterStudyingHandlers();

}  // namespace studying
