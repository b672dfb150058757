// The one way into an editor, for a new study, a stored study (Edit) and a
// draft (resumed at start-up): the content read, the kind's editor chosen,
// the task asked, the window built and filled.
#pragma once

#include "editor/editor_frame.h"

#include <string>

namespace editor {

// Whether a study of `kind` has an editor: a single-type editor window or a
// mixed-type editor.
bool HasEditor(quiz::QuestionKind kind);

// Asks the task where the kind asks one (the content's task as its preset)
// and opens the kind's editor, each in the main window's place in turn. False
// when the kind has no editor.
bool OpenEditorFor(EditorStart start);

// Reads the study or draft at `path` with the progress window over the main
// window, and opens the editor of its stored type filled with it in the main
// window's place; its pictures stay held until the editor closes. A file that
// does not read shows "Unable to load" over the main window; false then.
bool OpenStoredStudy(const std::string& studyName, const std::string& path, OpenedBy openedBy);

// MenuEdit: the study selected in the list, after its lock and password.
void EditSelectedStudy();

// Start-up: every draft in "Data" in name order is offered; Yes continues it
// (and ends the offer), No deletes it.
void OfferUnfinishedDrafts();

}  // namespace editor
