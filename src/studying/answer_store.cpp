/*
 * Reads the answer controls of the page on display into a quiz::AnswerSnapshot, and fills them
 * from one, choosing the controls with quiz::ControlsOf for the page's kind. StoreCurrentAnswer
 * turns the page's snapshot into stored cells through quiz::StoredAnswers and records them in
 * gRun.runAnswers. It also writes them into StudyTable when KeepsLatestAnswers(gRun) holds, the
 * same condition under which KeepRunAnswersInStudy copies the run's answers into the table.
 */
#include "studying/answer_store.h"

#include "quiz/answer_storing.h"
#include "quiz/saved_answers.h"
#include "studying/page_rows.h"
#include "studying/question_display.h"
#include "studying/run_state.h"
#include "studying/study_numbers.h"
#include "ui/controls.h"

namespace studying {

namespace {

// A checked read that gives T{} (an empty text, 0, an unchecked choice) for a negative index or
// one past the end. A snapshot shorter than the controls, or an entry index beyond the page's
// entries, therefore reads as empty instead of going out of range.
template <typename T>
T At(const std::vector<T>& values, int i)
{
    return i >= 0 && static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : T{};
}

}  // namespace

quiz::AnswerSnapshot SnapshotOfPage()
{
    const PageContent& page = PageOnDisplay();
    const quiz::AnswerControls controls = quiz::ControlsOf(page.place.kind);
    quiz::AnswerSnapshot s;
    switch (controls) {
    case quiz::AnswerControls::ChoiceList:
        // Each list row becomes one choice: checked when its item state has the ItemChecked bit,
        // together with the row's text.
        for (int row = 0; row < ui::CountItems(AnswerChoiceList); ++row)
            s.choices.push_back({(ui::GetItemState(AnswerChoiceList, row) & ui::ItemChecked) != 0,
                                 ui::GetItemText(AnswerChoiceList, row)});
        break;
    case quiz::AnswerControls::AnswerField: s.answerField = ui::GetText(AnswerField); break;
    case quiz::AnswerControls::Options:
        s.trueChosen = ui::GetState(TrueOption) == 1;
        s.falseChosen = ui::GetState(FalseOption) == 1;
        break;
    // A negative entry means no entry is chosen and gives an empty text, as an index past
    // page.entries does; the index itself is kept in the item for ShowSnapshot.
    case quiz::AnswerControls::ItemCombos:
        // The page keeps every row's choice; a row shows the text of its entry.
        for (const int entry : ChosenEntries())
            s.items.push_back({entry >= 0 ? At(page.entries, entry) : std::string{}, entry});
        break;
    case quiz::AnswerControls::BlankFields:
        // Blank fields are numbered from 1 to page.blanks, so field i lands in item i-1; -1 marks
        // an item that has no entry.
        for (int i = 1; i <= page.blanks; ++i)
            s.items.push_back({ui::GetText(ItemAnswerField(i)), -1});
        break;
    case quiz::AnswerControls::ItemFields:
        // The page keeps every row's text, as it keeps every choice.
        for (const std::string& text : TypedTexts())
            s.items.push_back({text, -1});
        break;
    case quiz::AnswerControls::EssayEditor: s.essay = ui::GetText(EssayEditor); break;
    case quiz::AnswerControls::Nothing: break;
    }
    return s;
}

void ShowSnapshot(const quiz::AnswerSnapshot& s)
{
    const PageContent& page = PageOnDisplay();
    const quiz::AnswerControls controls = quiz::ControlsOf(page.place.kind);
    switch (controls) {
    case quiz::AnswerControls::ChoiceList:
        for (int row = 0; row < ui::CountItems(AnswerChoiceList); ++row) {
            // Only the ItemChecked bit is cleared, and the row's other state bits are kept; rows
            // beyond s.choices end up unchecked.
            const int state = ui::GetItemState(AnswerChoiceList, row) & ~ui::ItemChecked;
            ui::SetItemState(AnswerChoiceList, row, state | (At(s.choices, row).checked ? ui::ItemChecked : 0));
        }
        break;
    case quiz::AnswerControls::AnswerField: ui::SetText(AnswerField, s.answerField); break;
    case quiz::AnswerControls::Options:
        ui::SetState(TrueOption, s.trueChosen ? 1 : 0);
        ui::SetState(FalseOption, s.falseChosen ? 1 : 0);
        break;
    case quiz::AnswerControls::ItemCombos: {
        // Only the entry indices go back to ChooseEntries; the item texts are not used here.
        std::vector<int> chosen;
        chosen.reserve(s.items.size());
        for (const quiz::ItemControlState& item : s.items)
            chosen.push_back(item.index);
        ChooseEntries(chosen);
        break;
    }
    case quiz::AnswerControls::BlankFields:
        // Fields beyond the snapshot's items are set to the empty text.
        for (int i = 1; i <= page.blanks; ++i)
            ui::SetText(ItemAnswerField(i), At(s.items, i - 1).text);
        break;
    case quiz::AnswerControls::ItemFields: {
        std::vector<std::string> typed;
        typed.reserve(s.items.size());
        for (const quiz::ItemControlState& item : s.items)
            typed.push_back(item.text);
        TypeTexts(typed);
        break;
    }
    case quiz::AnswerControls::EssayEditor: ui::SetText(EssayEditor, s.essay); break;
    case quiz::AnswerControls::Nothing: break;
    }
}

void StoreCurrentAnswer()
{
    // The cells hold one text for each question of the page, placed by the run positions of this
    // run and the page shown.
    const std::vector<quiz::StoredCell> cells =
            quiz::StoredAnswers(RunPositionsOfRun(), PageOnDisplay().page, SnapshotOfPage());
    // The run's record takes the cells first, even when the study does not keep its latest
    // answers.
    gRun.runAnswers.Record(cells);
    if (!KeepsLatestAnswers(gRun)) return;
    for (const quiz::StoredCell& cell : cells)
        StudyTable.SetText(cell.row, cell.column, cell.text);
}

void KeepRunAnswersInStudy()
{
    if (KeepsLatestAnswers(gRun)) quiz::PutRunAnswers(StudyTable, gRun.runAnswers);
}

}  // namespace studying
