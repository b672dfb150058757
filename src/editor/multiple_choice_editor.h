// The Multiple Choice editor's own part beside the item panel of its choices:
// one question shown at a time from the question model, Previous, Next,
// deleting a question, and Finish's checks of every question.
#pragma once

#include "editor/study_filling.h"

#include <string>
#include <vector>

namespace editor {

// The observation of a 33rd choice.
std::string ChoiceLimitObservation(const std::vector<std::string>& fieldTexts, const std::vector<EntryRow>& rows);

// The shown question into the model, and the model's current question into the window.
void StoreEditedQuestion();
void ShowEditedQuestion();

void PreviousQuestion();  // ChoicePreviousButton
void NextQuestion();      // ChoiceNextButton
void DeleteQuestion();    // ChoiceDeleteQuestionButton

// The hooks of the editor table.
void RegisterMultipleChoiceControls();
void FillMultipleChoice(const EditorContent& content);
void CollectMultipleChoice(EditorContent& content);
bool CheckMultipleChoice(const EditorContent& content);
// The mixed editors' pane: the section's question text beside its choices.
void CollectChoiceSection(EditorContent& content);
void FillChoiceSection(const EditorContent& content);

}  // namespace editor
