// The "All types" and "Test" editors: one section shown at a time from the
// section table, its type chosen in the type list and its entries in the
// pane of that type (the single-type editors' entry controls and handlers);
// moving between sections, adding and deleting them, numbering, points, the
// draft and Finish. The handlers run in the main loop's dispatch.
#pragma once

#include "editor/editor_frame.h"

namespace editor {

// Opens the editor of a new mixed study (no study rows in `start`) or of a
// stored study or draft (its rows in `start.questions`), on its first
// section, shown in front of the main window, which the caller hides. False
// for a kind that is not mixed.
bool OpenMixedEditor(EditorStart start);

// The type list: the shown section gets the chosen type and an empty pane;
// "None" empties the section.
void ChangeSectionType();
// Previous, Next (appending a section after the last), Delete; each stores
// the shown section first, but Delete.
void PreviousSection();
void NextSection();
void DeleteSection();
// The numbering button: the shown section restarts the numbering, or continues it.
void ToggleNumbering();
// The points field losing the focus: kept between 0 and 65500.
void ClampPoints();
// "Save study": the sections as a draft; the editor stays open.
void SaveMixedDraft();
// Finish: stores, checks every section and writes the study.
void FinishMixedStudy();

// The shown section's controls and pane into its row; false (nothing of the
// pane stored) when the pane may not be stored as it is.
bool StoreSection();
// Builds the pane of the type the type list shows and fills it from the
// shown section's row, then the position label.
void ShowSection();
// The numbering button's caption and the position label of the shown section.
void UpdatePositionLabel();

// The handlers of both windows: their section controls, their panes' entry
// controls and keys, the close box and the editor menu.
void RegisterMixedEditorHandlers();

}  // namespace editor
