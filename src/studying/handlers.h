// The studying module's part of the program: it makes the study button and
// the study list's popup entry "Study" start a run.
#pragma once

namespace studying {

// Sets the shell's hook that starts a run, and registers the commands of the
// study window and of the picture viewer beside it: every control and key of
// theirs that does something is listed here. Called by the program before
// start-up, and by the module's tests.
void RegisterStudyingHandlers();

}  // namespace studying
