// Files dragged onto a list, and files dragged out of one.
#pragma once

#include <string>

namespace ui {

// Lets the list (or another control) take local files dropped from other
// programs: each drop raises a ControlDropEvent with kind DropFilesKind and the
// paths joined by line feeds. Files are taken as a copy (or a link), never moved,
// so the source program never deletes its files. Drops from this program itself
// and drops on a disabled window are refused.
void SetDropTarget(int control, bool on = true);
bool IsDropTarget(int control);

// Drags the given local files out of the program, offering only a copy. Call it
// from the handler of a DragStartDetail event, while the mouse button is still
// down; it returns when the drop is over (true when something took the files).
// `paths` holds one path a line; empty lines are skipped.
bool DragFiles(const std::string& paths);

}  // namespace ui
