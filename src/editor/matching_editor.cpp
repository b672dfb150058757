/*
 * Drives the Matching controls from the MatchingModel in the open editor session. Each handler
 * changes the model and then rebuilds the affected list from it with ShowChoices or ShowMatchings.
 * Choices appear with their position label in MatchChoiceList and as bare labels in
 * MatchChoiceCombo, and a new matching takes its label from the combo. FillMatching and
 * CollectMatching copy between the model and an EditorContent. CheckMatchingFinish and the
 * dangling helpers hold a section back until every matching names an existing choice.
 * RegisterMatchingControls binds the handlers to one window's control numbers.
 */
#include "editor/matching_editor.h"

#include "app/dispatch.h"
#include "app/observations.h"
#include "editor/editor_frame.h"
#include "editor/editor_numbers.h"
#include "editor/item_panel.h"
#include "editor/language_texts.h"
#include "editor/matching_model.h"
#include "quiz/section_kinds.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/requesters.h"

namespace editor {

namespace {

// Returns a reference into the open editor session, so each call sees the same model.
MatchingModel& Model() { return OpenEditor().matching; }

// The rows of a list whose selection bit is set, first to last.
std::vector<int> SelectedRows(int list)
{
    // Indices come out in ascending order. Callers delete from the back so that the indices still
    // to be deleted stay valid.
    std::vector<int> rows;
    for (int i = 0; i < ui::CountItems(list); ++i) {
        if ((ui::GetItemState(list, i) & ui::ItemSelected) != 0) rows.push_back(i);
    }
    return rows;
}

void ShowChoices()
{
    const MatchingModel& m = Model();
    std::vector<std::string> rows;
    ui::ClearItems(MatchChoiceList);
    ui::ClearItems(MatchChoiceCombo);
    // The combo gets only the labels, and AddMatching later reads one of them back as the new
    // matching's label.
    for (std::size_t i = 0; i < m.choices.size(); ++i) {
        const std::string label = m.ChoiceLabel(static_cast<int>(i));
        rows.push_back(label + "\n" + m.choices[i]);
        ui::AddItem(MatchChoiceCombo, -1, label);
    }
    ui::AddListRows(MatchChoiceList, rows);
    // A matching needs a choice to name. With no choices, the matching field, its Add button and
    // the combo are disabled; otherwise the combo starts at the first label.
    const bool any = !m.choices.empty();
    for (int control : {MatchField, MatchAddButton, MatchChoiceCombo})
        ui::EnableControl(control, any);
    if (any) ui::SetState(MatchChoiceCombo, 0);
}

void ShowMatchings()
{
    std::vector<std::string> rows;
    for (const Matching& m : Model().matchings)
        rows.push_back(m.label + "\n" + m.text);
    ui::ClearItems(MatchList);
    ui::AddListRows(MatchList, rows);
}

bool InMixedStudy() { return quiz::HoldsSections(OpenEditor().kind); }

// Moves the selected row of a list by the model's rule and selects it again.
void MoveIn(int list, int (MatchingModel::*move)(int, int), void (*show)(), int step)
{
    // A negative state means no row is selected, so nothing moves.
    const int from = ui::GetState(list);
    if (from < 0) return;
    const int to = (Model().*move)(from, step);
    // show clears and refills the list, so the row returned by the model is selected again
    // afterwards.
    show();
    ui::SetFocus(list);
    ui::SetState(list, to);
}

void LoadBackChoice()
{
    // Single clicks only select; the row is loaded only on a double click.
    if (ui::EventDetail() != ui::DoubleClickDetail) return;
    const int row = ui::GetState(MatchChoiceList);
    if (row >= 0 && row < static_cast<int>(Model().choices.size()))
        ui::SetText(MatchChoiceField, Model().choices[static_cast<std::size_t>(row)]);
}

void LoadBackMatching()
{
    if (ui::EventDetail() != ui::DoubleClickDetail) return;
    const int row = ui::GetState(MatchList);
    if (row < 0 || row >= static_cast<int>(Model().matchings.size())) return;
    const Matching& m = Model().matchings[static_cast<std::size_t>(row)];
    // The combo is set by comparing texts. A dangling label that matches no combo entry leaves the
    // combo where it was, while the text still loads.
    for (int i = 0; i < ui::CountItems(MatchChoiceCombo); ++i) {
        if (ui::GetItemText(MatchChoiceCombo, i) == m.label) ui::SetState(MatchChoiceCombo, i);
    }
    ui::SetText(MatchField, m.text);
}

}  // namespace

void AddMatchChoice()
{
    std::string observations;
    if (ui::GetText(MatchChoiceField).empty()) observations += "\n" + ui::Text(Txt::MatchChoiceEmpty);
    // Inside a mixed study the cap is MaxSectionItems with the section observation; otherwise it
    // is 65500 with the study observation. Because the test uses >=, a list already at the cap
    // refuses one more.
    const ChoiceLimit limit = MatchChoiceLimit(InMixedStudy());
    if (static_cast<int>(Model().choices.size()) >= limit.most) observations += "\n" + ui::Text(limit.observation);
    if (!observations.empty()) return app::ShowObservations(observations);

    Model().choices.push_back(ui::GetText(MatchChoiceField));
    // The combo position is read before ShowChoices, because the rebuild resets the combo to its
    // first entry.
    const int chosen = ui::GetState(MatchChoiceCombo);
    ShowChoices();
    // The combo stays at its entry; the first choice selects the first.
    if (chosen > 0) ui::SetState(MatchChoiceCombo, chosen);
    ui::SetText(MatchChoiceField, "");
    ui::SetFocus(MatchChoiceField);
}

void AddMatching()
{
    std::string observations;
    if (ui::GetText(MatchField).empty()) observations += "\n" + ui::Text(Txt::MatchingEmpty);
    // A section of a mixed study holds as many matchings as it has room for.
    if (InMixedStudy() && static_cast<int>(Model().matchings.size()) >= MaxSectionItems)
        observations += "\n" + ui::Text(Txt::QuestionLimit);
    if (!observations.empty()) return app::ShowObservations(observations);
    // When no choice exists, the add stops silently after the observations pass; ShowChoices has
    // already disabled these controls in that case.
    if (Model().choices.empty()) return;
    // The label is the combo's text, that is, the chosen choice's label in the current style.
    Model().matchings.push_back({ui::GetText(MatchChoiceCombo), ui::GetText(MatchField)});
    ShowMatchings();
    ui::SetState(MatchChoiceCombo, 0);
    ui::SetText(MatchField, "");
    ui::SetFocus(MatchField);
}

void AddMatchItem()
{
    // Return adds a choice from the choice field, or a matching from the matching field or the
    // combo. With the focus anywhere else it does nothing.
    const int focus = ui::FocusedControl();
    if (focus == MatchChoiceField) return AddMatchChoice();
    if (focus == MatchField || focus == MatchChoiceCombo) AddMatching();
}

void DeleteMatchItem()
{
    const int focus = ui::FocusedControl();
    if (focus == MatchList) {
        const std::vector<int> rows = SelectedRows(MatchList);
        // Deleting from the last selected row to the first keeps the indices still to be deleted
        // valid.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            Model().DeleteMatching(*it);
        ShowMatchings();
        return;
    }
    if (focus != MatchChoiceList) return;
    const std::vector<int> rows = SelectedRows(MatchChoiceList);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const int i = *it;
        if (Model().ChoiceInUse(i)) {
            const std::string text = ui::Text(Txt::ChoiceInUse) + Model().choices[static_cast<std::size_t>(i)] +
                                     ui::Text(Txt::ChoiceInUseRest);
            // Only Yes deletes a choice that is in use. No and Cancel both skip that choice and go
            // on with the rest of the selection.
            if (ui::AskMessage(ui::Text(Txt::InUseTitle), text, ui::MessageButtons::YesNoCancel) != ui::MessageYes)
                continue;
        }
        // DeleteChoice also removes the matchings naming the choice and renumbers the later ones,
        // so both lists are redrawn.
        Model().DeleteChoice(i);
    }
    ShowChoices();
    ShowMatchings();
}

void ChooseMatchStyle(int style)
{
    // SetStyle may rewrite the matchings' labels as well, so both lists are redrawn.
    Model().SetStyle(style);
    ShowChoices();
    ShowMatchings();
}

void RegisterMatchingControls(int w)
{
    app::DispatchTable& table = app::MainLoopTable();
    table.OnControl(w, MatchChoiceAddButton, AddMatchChoice);
    table.OnControl(w, MatchAddButton, AddMatching);
    table.OnControl(w, KeyAddMatchItem, AddMatchItem);
    table.OnControl(w, KeyDeleteMatchItem, DeleteMatchItem);
    table.OnControl(w, MatchNumbersOption, [] { ChooseMatchStyle(static_cast<int>(NumberingStyle::Numbers)); });
    table.OnControl(w, MatchLettersOption, [] { ChooseMatchStyle(static_cast<int>(NumberingStyle::Letters)); });
    table.OnControl(w, MatchChoiceList, LoadBackChoice);
    table.OnControl(w, MatchList, LoadBackMatching);
    // Up buttons pass step -1 and down buttons pass step 1.
    table.OnControl(w, MatchChoiceUpButton,
                    [] { MoveIn(MatchChoiceList, &MatchingModel::MoveChoice, ShowChoices, -1); });
    table.OnControl(w, MatchChoiceDownButton,
                    [] { MoveIn(MatchChoiceList, &MatchingModel::MoveChoice, ShowChoices, 1); });
    table.OnControl(w, MatchUpButton, [] { MoveIn(MatchList, &MatchingModel::MoveMatching, ShowMatchings, -1); });
    table.OnControl(w, MatchDownButton, [] { MoveIn(MatchList, &MatchingModel::MoveMatching, ShowMatchings, 1); });
}

void FillMatching(const EditorContent& content)
{
    MatchingModel& m = Model();
    // The model is reset so that nothing from a previous study or pane remains.
    m = MatchingModel{};
    // A negative numberingStyle leaves the model's default of Numbers.
    if (content.numberingStyle >= 0) m.style = content.numberingStyle;
    m.choices = content.choices;
    m.SetMatchingRows(content.entries);
    // Any style other than Numbers shows the Letters option as set.
    const bool numbers = m.style == static_cast<int>(NumberingStyle::Numbers);
    ui::SetState(MatchNumbersOption, numbers ? 1 : 0);
    ui::SetState(MatchLettersOption, numbers ? 0 : 1);
    ShowChoices();
    ShowMatchings();
}

void CollectMatching(EditorContent& content)
{
    content.choices = Model().choices;
    content.entries = Model().MatchingRows();
    content.numberingStyle = Model().style;
}

bool CheckMatchingFinish(const EditorContent&)
{
    // An empty model shows a message and focuses the choice field. Dangling matchings lead to the
    // delete question. Both results return false, so Finish has to be pressed again.
    switch (CheckMatchings(Model())) {
    case MatchingsCheck::Ok: return true;
    case MatchingsCheck::Empty:
        ui::AskMessage(ui::ObsTitle, ui::Text(Txt::NoMatchings), ui::MessageButtons::Ok);
        ui::SetFocus(MatchChoiceField);
        return false;
    case MatchingsCheck::Dangling: WarnOfDanglingMatchings(); return false;
    }
    return false;
}

bool NoDanglingMatchings() { return Model().DanglingMatchings().empty(); }

void WarnOfDanglingMatchings()
{
    MatchingsWarning(Model());
    // Redrawn because a Yes answer may have removed matchings.
    ShowMatchings();
}

}  // namespace editor
