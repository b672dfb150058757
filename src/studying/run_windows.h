// The windows of the modules below studying that a run opens: the answer
// status window, the overview of answers and the score window. Registering
// them sets the run's hooks (run_hooks.h); tests of the study window leave
// the hooks unset, or set their own, to run without those windows.
#pragma once

namespace studying {

// Points the run's hooks at the answer status window, the overview of answers
// and the score window.
void RegisterRunWindows();

}  // namespace studying
