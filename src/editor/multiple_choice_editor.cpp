#include "editor/multiple_choice_editor.h"

#include "app/builtin_pictures.h"
#include "app/dispatch.h"
#include "app/observations.h"
#include "editor/choice_questions.h"
#include "editor/editor_frame.h"
#include "editor/editor_numbers.h"
#include "editor/language_texts.h"
#include "ui/control_text.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/requesters.h"

namespace editor {

namespace {

ChoiceQuestions& Questions() { return OpenEditor().questions; }
ItemPanel& Panel() { return OpenEditor().panel; }

// Empties the question's field, the choice field and the list for the next question.
void ClearShownQuestion()
{
    ui::SetText(ChoiceQuestionField, "");
    ui::SetText(ChoiceField, "");
    Panel().Fill({});
}

}  // namespace

std::string ChoiceLimitObservation(const std::vector<std::string>&, const std::vector<EntryRow>& rows)
{
    if (static_cast<int>(rows.size()) >= MaxChoices) return "\n" + ui::Text(Txt::TooManyChoices);
    return {};
}

void StoreEditedQuestion() { Questions().Store({ui::GetText(ChoiceQuestionField), Panel().Rows(), Panel().Picture()}); }

void ShowEditedQuestion()
{
    const ShownQuestion shown = Questions().Shown();
    ui::SetText(ChoiceQuestionField, shown.text);
    Panel().Fill(shown.choices);
    Panel().SetPicture(shown.picture);
    ui::SetText(ChoicePositionLabel, Questions().Position());
    ui::EnableControl(ChoicePreviousButton, Questions().Current() > 1);
    ui::SetControlImage(ChoiceNextButton, Questions().OnLast() ? app::AddImage : app::NextArrowImage);
    // Whatever moved to this question (Next, Previous, Delete, a click on a
    // button that then turned disabled), typing goes on in its text.
    ui::FocusAtTextEnd(ChoiceQuestionField);
}

void PreviousQuestion()
{
    if (Questions().Current() <= 1) return;
    StoreEditedQuestion();
    ClearShownQuestion();
    Questions().Previous();
    ShowEditedQuestion();
}

void NextQuestion()
{
    // Next never checks the question it leaves; Finish checks them all.
    StoreEditedQuestion();
    ClearShownQuestion();
    Questions().Next();
    ShowEditedQuestion();
}

void DeleteQuestion()
{
    const bool hasContent = !ui::GetText(ChoiceQuestionField).empty() || ui::CountItems(ChoiceList) > 0;
    if (hasContent && ui::AskMessage(ui::Text(Txt::DeleteTitle), ui::Text(Txt::SureToDeleteQuestion),
                                     ui::MessageButtons::YesNoCancel) != ui::MessageYes) {
        // Kept: the user goes on with it, not with the Delete button.
        ui::FocusAtTextEnd(ChoiceQuestionField);
        return;
    }
    ClearShownQuestion();
    Questions().DeleteShown();
    ShowEditedQuestion();
}

void RegisterMultipleChoiceControls()
{
    app::DispatchTable& table = app::MainLoopTable();
    table.OnControl(MultipleChoiceEditorWindow, ChoicePreviousButton, PreviousQuestion);
    table.OnControl(MultipleChoiceEditorWindow, ChoiceNextButton, NextQuestion);
    table.OnControl(MultipleChoiceEditorWindow, ChoiceDeleteQuestionButton, DeleteQuestion);
}

void FillMultipleChoice(const EditorContent& content)
{
    Questions() =
            content.questions.RowCount() > 0 ? ChoiceQuestions::FromStudyTable(content.questions) : ChoiceQuestions();
    ShowEditedQuestion();
}

void CollectMultipleChoice(EditorContent& content)
{
    StoreEditedQuestion();
    content.questions = Questions().Table();
}

bool CheckMultipleChoice(const EditorContent&)
{
    // The content was collected from the model, which the check reads.
    const std::string observations = Questions().FinishObservations();
    if (observations.empty()) return true;
    app::ShowObservations(observations);
    return false;
}

void CollectChoiceSection(EditorContent& content) { content.questionText = ui::GetText(ChoiceQuestionField); }

void FillChoiceSection(const EditorContent& content)
{
    ui::SetText(ChoiceQuestionField, content.questionText);
    Panel().Fill(content.entries);
}

}  // namespace editor
