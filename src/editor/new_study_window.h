// The new-study dialog: the study's name and type (and, for two types, what
// the student studies), the checks of the name, and the task window asked
// before an editor opens.
#pragma once

#include "app/window_layout.h"
#include "quiz/question_kind.h"

#include <string>
#include <vector>

namespace editor {

// The entries of StudyTypeCombo, in order; the type names are the same in
// every language.
const std::vector<std::string>& NewStudyTypeEntries();

// The entries of StudyTargetCombo (language texts) for a type entry; none for
// the types without a choice of target.
std::vector<ui::TextId> NewStudyTargets(int typeEntry);

// The kind of study the dialog's choice makes.
quiz::QuestionKind NewStudyKind(int typeEntry, int targetEntry);

// Why `name` (already trimmed) cannot name a new study, in the order the
// dialog tests: taken by a study or draft of `taken` (letter case ignored),
// empty, with a character a study name cannot hold (a full stop among them),
// too long for its file. The empty text when it can.
std::string NewStudyNameProblem(const std::string& name, const std::vector<std::string>& taken);

app::WindowLayout NewStudyLayout();

// NewStudyButton, MenuNewStudy: opens the dialog over the disabled main window.
void OpenNewStudyWindow();
// Any event of StudyTypeCombo: the target row is shown for the types that have one.
void ChangeNewStudyType();
// NewStudyCancelButton, Escape.
void CancelNewStudy();
// NewStudyStartButton, Return: checks the name, asks the task and opens the editor.
void StartNewStudy();

app::WindowLayout TaskLayout(const std::string& task);

// Shows TaskWindow with `task` in the place of `leaving` and waits for
// Continue (the typed text) or Skip (the empty text); then the window `next`
// takes the task window's place (-1: none, for either).
std::string AskTaskDescription(const std::string& task, int leaving = -1, int next = -1);

}  // namespace editor
