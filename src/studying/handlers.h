// The studying module's part of the program: it makes the study button and
// the study list's popup entry "Study" start a run.
#pragma once

namespace studying {

// Sets the shell's hook that starts a run, and registers the study window's
// commands. Called by the program before start-up, and by the module's tests.
void RegisterStudyingHandlers();

}  // namespace studying
