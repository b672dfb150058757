// The editor module's part of the program: its hooks in the shell and the
// handlers of its windows, which the main loop serves.
#pragma once

namespace editor {

// Sets the shell's hooks for a new study, and registers the new-study dialog's
// and every editor window's controls, shortcuts and close box.
void RegisterEditorHandlers();

}  // namespace editor
