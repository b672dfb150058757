// The editor module's part of the program: its hooks in the shell and the
// handlers of its windows, which the main loop serves.
#pragma once

#include "editor/editor_kinds.h"

namespace editor {

// The handlers of a kind's entry controls (add, delete, move, load back,
// numbering options, its own entry controls) on `window`: the kind's editor
// window, or a mixed editor showing the kind's pane.
void RegisterEntryControls(const EditorKind& kind, int window);

// Sets the shell's hooks for a new study, and registers the new-study dialog's
// and every editor window's controls, shortcuts and close box.
void RegisterEditorHandlers();

}  // namespace editor
