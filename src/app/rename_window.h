// The rename window: gives the study selected in the study list a new name by
// renaming its study file in "Data".
#pragma once

#include "app/window_layout.h"
#include "app/window_numbers.h"

namespace app {

inline constexpr int RenameField = 183;
inline constexpr int RenameButton = 184;        // also Return on the window
inline constexpr int RenameCancelButton = 185;  // also Escape on the window

// Registers the rename window's handlers and its menu entry in the dispatch tables.
void RegisterRenameWindowHandlers();

// MenuRename (380): opens the window for the one selected study; nothing
// unless exactly one row of the study list is selected.
void OpenRenameWindow();

// The window as data: the caption label, the name field, Rename and Cancel.
WindowLayout RenameWindowLayout();

// RenameButton (184): tests the typed name and renames the study file. A name
// that is taken (by any study in "Data", letter case ignored), invalid or
// empty, or a rename that the file system refuses, is told in a message and
// the window stays open with the name as typed.
void RenameSelectedStudy();

// RenameCancelButton (185): the window closes and nothing changes.
void CancelRename();

}  // namespace app
