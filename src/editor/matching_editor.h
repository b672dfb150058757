// The Matching editor's window part: the two lists and the combo of labels
// shown from the matching model, and the handlers of its controls and keys.
// The mixed editors' Matching pane has the same controls and handlers.
#pragma once

#include "editor/study_filling.h"

namespace editor {

void AddMatchChoice();             // MatchChoiceAddButton
void AddMatching();                // MatchAddButton
void AddMatchItem();               // Return: by the focus
void DeleteMatchItem();            // Ctrl+Del: by the focus
void ChooseMatchStyle(int style);  // the two options

// The hooks of the editor table.
void RegisterMatchingControls(int window);
void FillMatching(const EditorContent& content);
void CollectMatching(EditorContent& content);
bool CheckMatchingFinish(const EditorContent& content);
// The mixed editors' pane: a section is stored only while every matching
// names a choice; otherwise the user is asked whether to delete those that do not.
bool NoDanglingMatchings();
void WarnOfDanglingMatchings();

}  // namespace editor
