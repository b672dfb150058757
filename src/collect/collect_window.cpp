/*
 * Runs the collect window: opening it reads the library into gModel, and the source list then
 * shows the questions of the chosen source study that fit the chosen target type. The user gathers
 * questions into the collected list, reorders them and removes them, and Collect saves them as a
 * new study. Each row of both lists carries an index into gSourceRecords or gCollectedRecords, and
 * RecordOfRow maps a row back to its record. The two combos act only when their state differs from
 * gTargetShown or gSourceShown. Typing in the search field only stamps a time; SearchCollectWindow
 * later refills and narrows the source list.
 */
#include "collect/collect_window.h"

#include "app/builtin_pictures.h"
#include "app/dispatch.h"
#include "app/hooks.h"
#include "app/list_rows.h"
#include "app/main_window.h"
#include "app/observations.h"
#include "app/progress_window.h"
#include "app/study_access_window.h"
#include "app/study_io.h"
#include "app/study_list.h"
#include "app/study_messages.h"
#include "app/study_name_check.h"
#include "app/study_search.h"
#include "app/window_layout.h"
#include "collect/collected_study.h"
#include "collect/language_texts.h"
#include "quiz/conversion.h"
#include "quiz/listed_types.h"
#include "studyfile/study_file.h"
#include "text/random_order.h"
#include "ui/controls.h"
#include "ui/dates.h"
#include "ui/events.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/library_texts.h"
#include "ui/menus.h"
#include "ui/random.h"
#include "ui/requesters.h"
#include "ui/windows.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace collect {

namespace {

// The target types in the order of CollectTypeCombo: every study type.
constexpr const auto& Targets = quiz::ListedStudyTypes;

// The studies read at the opening, and what the two lists' rows stand for:
// each row keeps the index of its record as its attached integer.
CollectModel gModel;
// Rebuilt on every fill and every search. The source list's row data are indexes into this vector,
// so it must never change without the list being refilled.
std::vector<CollectRecord> gSourceRecords;
// Rows removed from the collected list leave their records here, so the indexes held by the
// remaining rows stay valid.
std::vector<CollectRecord> gCollectedRecords;  // every record ever added while the window is open
// The selections in effect, acted on only when the user picks another.
int gTargetShown = 0;
// The index in SourceStudyCombo that was last acted on; it is reset to 0 whenever the combo is
// refilled.
int gSourceShown = 0;

StudyType Target()
{
    // A combo state outside Targets, such as -1, falls back to the first listed type.
    const int index = ui::GetState(CollectTypeCombo);
    return index >= 0 && index < static_cast<int>(Targets.size()) ? Targets[static_cast<std::size_t>(index)]
                                                                  : Targets.front();
}

// Both lists share these columns and differ only in the width of the last one: 141 for the source
// list and 106 for the collected list.
std::vector<app::ColumnLayout> Columns(int lastWidth)
{
    return {{app::LangText(Txt::QuestionFrom), 80},
            {app::Lit("Type"), 70},
            {app::LangText(Txt::Number), 35},
            {app::LangText(Txt::First), 110},
            {app::LangText(Txt::Second), lastWidth}};
}

app::WindowLayout CollectWindowLayout()
{
    using app::LangText;
    using app::Lit;
    using K = app::ControlKind;
    app::WindowLayout layout =
            app::CentredDialog(app::CollectWindow, 445, 551, LangText(Txt::Caption), app::MainWindow);
    std::vector<app::LayoutText> targets;
    targets.reserve(std::size(Targets));
    // The combo's items follow the order of Targets, so a combo index is a Targets index, which
    // Target() relies on.
    for (StudyType t : Targets)
        targets.push_back(Lit(StudyTypeName(t)));
    layout.controls = {
            {.kind = K::Label, .rect = {5, 5, 100, 15}, .text = LangText(ui::TextNewName)},
            {.kind = K::TextField, .number = CollectNameField, .rect = {5, 20, 250, 20}},
            {.kind = K::Label, .rect = {260, 5, 100, 15}, .text = LangText(Txt::CollectInto)},
            {.kind = K::Combo, .number = CollectTypeCombo, .rect = {260, 20, 180, 20}, .items = targets, .state = 0},
            {.kind = K::Separator, .rect = {1, 45, 445, 1}},
            {.kind = K::Combo, .number = SourceStudyCombo, .rect = {5, 51, 218, 20}},
            {.kind = K::TextField,
             .number = CollectSearchField,
             .rect = {315, 51, 100, 20},
             .text = LangText(ui::TextSearchHint),
             .colour = app::SearchHintColor},
            {.kind = K::PictureButton,
             .number = CollectClearSearchButton,
             .rect = {420, 51, 20, 20},
             .image = app::CrossImage},
            {.kind = K::List,
             .number = SourceQuestionList,
             .rect = {5, 76, 435, 200},
             .flags = ui::ListMultiSelect,
             .columns = Columns(141)},
            {.kind = K::Label, .number = CollectAddLabel, .rect = {5, 278, 430, 15}, .text = LangText(Txt::AddHelp)},
            {.kind = K::Separator, .rect = {1, 295, 445, 1}},
            {.kind = K::List,
             .number = CollectedList,
             .rect = {5, 301, 405, 200},
             .flags = ui::ListMultiSelect,
             .columns = Columns(106)},
            {.kind = K::PictureButton,
             .number = CollectUpButton,
             .rect = {415, 339, 25, 25},
             .image = app::UpArrowImage},
            {.kind = K::PictureButton,
             .number = CollectDownButton,
             .rect = {415, 439, 25, 25},
             .image = app::DownArrowImage},
            // As wide as the list above it: the text does not fit in fewer pixels in every language.
            {.kind = K::Label,
             .number = CollectRemoveLabel,
             .rect = {5, 503, 405, 15},
             .text = LangText(Txt::RemoveHelp)},
            {.kind = K::Separator, .rect = {1, 520, 445, 1}},
            {.kind = K::Button,
             .number = CollectCancelButton,
             .rect = {5, 526, 50, 20},
             .text = LangText(ui::TextCancel)},
            {.kind = K::Button,
             .number = CollectButton,
             .rect = {390, 526, 50, 20},
             .text = LangText(ui::TextCollect),
             .flags = ui::ButtonDefault},
    };
    // Return and Ctrl+Delete arrive as menu events under the two label numbers;
    // RegisterCollectHandlers routes them to UseAddKey and UseRemoveKey.
    layout.shortcuts = {{ui::KeyReturn, CollectAddLabel}, {ui::KeyCtrlDelete, CollectRemoveLabel}};
    layout.focus = CollectNameField;
    return layout;
}

// The field's colour, not its text, tells the hint from typed text, so a search for the hint's own
// words still runs.
bool SearchHintShows() { return ui::GetFrontColor(CollectSearchField) == app::SearchHintColor; }

void ResetCollectSearch()
{
    ui::SetFrontColor(CollectSearchField, app::SearchHintColor);
    ui::SetText(CollectSearchField, ui::Text(ui::TextSearchHint));
    ui::DisableControl(CollectClearSearchButton);
    // -1 marks that no delayed search is pending, so one stamped earlier will not run.
    app::gSearchTick = -1;
}

// Shows `records` in `list`, one row each, every cell whole: name, label,
// number, 1st and 2nd. Each row keeps the index of its record (from
// `firstIndex`). The rows join the list together, so that a hundred thousand
// questions are listed at once.
void ShowRecords(int list, const std::vector<CollectRecord>& records, std::size_t firstIndex)
{
    // The batch adds its rows together. Each row's data is its index in records, counted from
    // firstIndex, so rows added later still point at their own records.
    ui::ListRowBatch rows(list);
    for (std::size_t i = firstIndex; i < records.size(); ++i) {
        const CollectRecord& record = records[i];
        rows.Add({record.name, record.label, std::to_string(record.question), record.first, record.second},
                 static_cast<int>(i));
    }
}

std::vector<std::string> ComboEntries(int combo)
{
    const int count = ui::CountItems(combo);
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(std::max(0, count)));
    for (int i = 0; i < count; ++i)
        entries.push_back(ui::GetItemText(combo, i));
    return entries;
}

void ShowSourceRecords()
{
    ui::ClearItems(SourceQuestionList);
    ShowRecords(SourceQuestionList, gSourceRecords, 0);
}

void RebuildSourceRecords()
{
    // Built from the model, the combo's entries, its current index and text, and the target type.
    // Only SearchCollectWindow narrows the result by the search text.
    gSourceRecords = BuildSourceRows(gModel, ComboEntries(SourceStudyCombo), ui::GetState(SourceStudyCombo),
                                     ui::GetText(SourceStudyCombo), Target());
}

void FillSourceStudyCombo()
{
    ui::ClearItems(SourceStudyCombo);
    for (const std::string& name : SourceStudyEntries(gModel, Target(), ui::Text(Txt::All)))
        ui::AddItem(SourceStudyCombo, -1, name);
    // Selecting the first entry and recording it as shown stops UseSourceStudyCombo from filling
    // the list a second time.
    ui::SetState(SourceStudyCombo, 0);
    gSourceShown = 0;
}

const CollectRecord* RecordOfRow(int list, int row)
{
    const std::vector<CollectRecord>& records = list == CollectedList ? gCollectedRecords : gSourceRecords;
    // A row without a valid index gives nullptr, and every caller skips that row.
    const int index = ui::GetItemData(list, row);
    if (index < 0 || index >= static_cast<int>(records.size())) return nullptr;
    return &records[static_cast<std::size_t>(index)];
}

// --- Handlers.

void UseCollectTypeCombo()
{
    const int index = ui::GetState(CollectTypeCombo);
    // Only a real change of type acts; choosing the same index again leaves both lists untouched.
    if (index == gTargetShown) return;
    gTargetShown = index;
    ResetCollectSearch();
    ui::ClearItems(SourceQuestionList);
    FillSourceStudyCombo();
    const StudyType target = Target();
    // Walks backwards so that removing a row does not shift the rows still to be checked. A
    // dropped row's record stays in gCollectedRecords.
    for (int row = ui::CountItems(CollectedList) - 1; row >= 0; --row) {
        const CollectRecord* record = RecordOfRow(CollectedList, row);
        if (record == nullptr || !KeepsCollectedRow(target, *record)) ui::RemoveItem(CollectedList, row);
    }
    FillSourceQuestionList();
}

void UseSourceStudyCombo()
{
    const int index = ui::GetState(SourceStudyCombo);
    if (index == gSourceShown) return;
    gSourceShown = index;
    ResetCollectSearch();
    FillSourceQuestionList();
}

void UseCollectSearchField()
{
    const std::string text = ui::GetText(CollectSearchField);
    // On focus the hint gives way to an empty field in text colour. On losing focus an empty field
    // gets its hint back and the full list. A change only restarts the delay.
    switch (ui::EventDetail()) {
    case ui::FocusDetail:
        if (SearchHintShows()) {
            ui::SetFrontColor(CollectSearchField, app::SearchTextColor);
            ui::SetText(CollectSearchField, "");
            app::gSearchTick = -1;
        }
        break;
    case ui::FocusLostDetail:
        if (text.empty()) {
            ResetCollectSearch();
            FillSourceQuestionList();
        }
        break;
    case ui::ChangeDetail:
        // The time of the change; the delayed search counts its delay from this stamp.
        app::gSearchTick = ui::ElapsedMilliseconds();
        ui::EnableControl(CollectClearSearchButton, !text.empty());
        break;
    default: break;
    }
}

// The delayed search while the window is in front: the list refilled, then
// narrowed to the rows holding a word of the search.
void SearchCollectWindow()
{
    const std::string text = ui::GetText(CollectSearchField);
    RebuildSourceRecords();
    // With the hint shown or an empty text the list is not narrowed, and the clear button is
    // disabled.
    if (!text.empty() && !SearchHintShows()) {
        gSourceRecords = FilterRows(std::move(gSourceRecords), text);
    } else {
        ui::DisableControl(CollectClearSearchButton);
    }
    ShowSourceRecords();
}

void UseClearSearchButton()
{
    ResetCollectSearch();
    FillSourceQuestionList();
}

void AddSelectedQuestions()
{
    // Records are appended after the old end, so only rows from `first` on are added to the list.
    // For example, with 5 records and 2 selected rows, records 5 and 6 are added and shown.
    const std::size_t first = gCollectedRecords.size();
    // Nothing checks for duplicates, so the same question can be added more than once.
    for (int row : app::SelectedRows(SourceQuestionList)) {
        const CollectRecord* record = RecordOfRow(SourceQuestionList, row);
        if (record != nullptr) gCollectedRecords.push_back(*record);
    }
    ShowRecords(CollectedList, gCollectedRecords, first);
}

void UseSourceQuestionList()
{
    if (ui::EventDetail() == ui::DoubleClickDetail) AddSelectedQuestions();
}

void UseAddKey()
{
    if (ui::FocusedControlIn(app::CollectWindow) == SourceQuestionList) AddSelectedQuestions();
}

// Moves the first selected collected row one place; at either end, or with
// nothing selected, the list only gets the focus.
void MoveCollectedRow(int step)
{
    // GetState gives the first selected row, or -1 when none is selected.
    const int row = ui::GetState(CollectedList);
    const int target = row + step;
    // For example, with 4 rows, moving row 3 down targets row 4, which is past the end, so nothing
    // moves.
    if (row >= 0 && target >= 0 && target < ui::CountItems(CollectedList)) app::MoveListRow(CollectedList, row, step);
    ui::SetFocus(CollectedList);
}

void UseRemoveKey()
{
    if (ui::FocusedControlIn(app::CollectWindow) != CollectedList) return;
    const std::vector<int> rows = app::SelectedRows(CollectedList);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        ui::RemoveItem(CollectedList, *it);
}

// What stops a collect, one observation a line, the name first; empty when
// nothing does.
std::string CollectObservations(const std::string& name, const std::vector<CollectRecord>& records)
{
    std::string observations;
    // Only the first problem with the name is reported; the checks on the collected list run
    // whatever the name is.
    if (name.empty()) {
        observations += "\n" + ui::Text(Txt::NameEmpty);
    } else if (app::StudyNameTooLong(name)) {
        observations += "\n  - " + ui::LibraryTextOf(ui::LibraryText::StudyNameTooLong);
    } else if (!app::IsValidStudyName(name)) {
        observations += "\n" + ui::Text(Txt::NameInvalid) + "\"";
    } else if (app::StudyNameTaken(name)) {
        // Any study file of the name counts, also one the list does not show.
        observations += "\n" + ui::Text(Txt::NameTaken) + name + "'";
    }
    if (records.empty()) {
        observations += "\n" + ui::Text(Txt::NothingCollected);
    } else if (CollectedSectionCount(Target(), records) > quiz::MaxCollectedSections) {
        observations += "\n" + ui::Text(Txt::TooManyGroups);
    }
    return observations;
}

std::optional<Study> ReadSource(const std::string& name)
{
    // Read with default options, whereas ReadStudyForCollect turns picture decoding off; the
    // assembled study takes its questions from this read.
    StudyReadResult read = ReadStudy(StudySavePath(name, SaveAs::Study));
    return std::move(read.study);
}

// CollectButton: the collected questions become a new study of the target
// type, saved under the new name; the window stays open with its lists.
void CollectStudy()
{
    const std::string name = app::TrimBlanks(ui::GetText(CollectNameField));
    // The records are taken in the list's current row order, so moves and removals count; a record
    // whose row was removed is not included.
    const std::vector<CollectRecord> records = ListRecords(CollectedList);
    const std::string observations = CollectObservations(name, records);
    if (!observations.empty()) {
        app::ShowObservations(observations);
        return;
    }
    quiz::CollectedHead head;
    head.fileMarker = 210 + static_cast<int>(ui::Random(20));
    // Dividing by 86400, the seconds in a day, gives a day number.
    head.editedDay = ui::Now() / 86400;
    CollectedStudy collected;
    {
        // The progress window exists only inside this block, so it is closed before any message or
        // save below.
        app::ProgressWindow progress;
        progress.Open(ui::Text(Txt::Collecting) + name, app::CollectWindow);
        collected = AssembleCollectedStudy(records, Target(), ReadSource, ProgramRandom, quiz::CurrentConversionTexts(),
                                           head, [&progress](int done, int total) { progress.Step(done, total); });
    }
    // A source study that no longer reads stops the whole collect, and the message names that
    // study.
    if (!collected.study) {
        ui::AskMessage(ui::ObsTitle, ui::LibraryTextWith(ui::LibraryText::CollectSourceLost, collected.failedSource),
                       ui::MessageButtons::Ok);
        return;
    }
    if (!app::SaveStudy(*collected.study, name, SaveAs::Study, app::Progress::Shown, app::CollectWindow)) {
        app::ShowStudyNotSaved(name);
        return;
    }
    // On success the window stays open with both lists; only the main study list is refreshed.
    app::RefreshStudyList();
}

void CancelCollectWindow()
{
    // The main window is enabled again because OpenCollectWindow disabled it.
    ui::EnableWindow(app::MainWindow);
    ui::CloseWindow(app::CollectWindow);
    // A search typed just before must not run once the window is gone.
    app::gSearchTick = -1;
    // Frees the model and the records; the next opening reads the library again.
    EmptyCollectModel(gModel);
    gSourceRecords.clear();
    gCollectedRecords.clear();
}

}  // namespace

void FillSourceQuestionList()
{
    RebuildSourceRecords();
    ShowSourceRecords();
}

const CollectModel& OpenedCollectModel() { return gModel; }

// The result follows the list's row order, not the order of the records; rows without a record are
// skipped.
std::vector<CollectRecord> ListRecords(int list)
{
    std::vector<CollectRecord> records;
    for (int row = 0; row < ui::CountItems(list); ++row) {
        const CollectRecord* record = RecordOfRow(list, row);
        if (record != nullptr) records.push_back(*record);
    }
    return records;
}

void OpenCollectWindow()
{
    app::ResetSearch();
    const std::vector<app::StudyRow> rows = app::StudyListRows(app::StudyList);
    // With an empty study list, a message is shown and no window opens.
    if (rows.empty()) {
        ui::AskMessage(ui::ObsTitle, ui::Text(Txt::NoStudy), ui::MessageButtons::Ok);
        return;
    }
    // Every opening starts afresh.
    EmptyCollectModel(gModel);
    gSourceRecords.clear();
    gCollectedRecords.clear();
    app::BuildWindow(CollectWindowLayout());
    ui::DisableWindow(app::MainWindow);
    // Matches the type combo's layout state of 0, so the first real choice of another type is
    // acted on.
    gTargetShown = 0;

    {
        app::ProgressWindow progress;
        progress.Open(ui::Text(Txt::Opening), app::CollectWindow);
        // Only studies whose access check returns 1 are read. Progress runs over two passes, so
        // its maximum is twice the number of rows.
        gModel = BuildCollectModel(
                rows, [](const std::string& name) { return app::CheckStudyAccess(name, app::LockTest::Made) == 1; },
                [](const std::string& name) { return ReadStudyForCollect(name); },
                [&progress](int value, int maximum) { progress.Step(value, maximum); });

        // These fills come after the model is built, because the combo entries and the source rows
        // are taken from it.
        FillSourceStudyCombo();
        ResetCollectSearch();
        FillSourceQuestionList();
        // Closing the progress window enables the collect window again.
    }
}

// Sets the hook that opens the window and routes each control, key and close event of the collect
// window to its handler.
void RegisterCollectHandlers()
{
    app::gOpenCollectWindow = OpenCollectWindow;
    app::DispatchTable& table = app::MainLoopTable();
    const int w = app::CollectWindow;
    table.OnControl(w, CollectTypeCombo, UseCollectTypeCombo);
    table.OnControl(w, SourceStudyCombo, UseSourceStudyCombo);
    table.OnControl(w, CollectSearchField, UseCollectSearchField);
    table.OnControl(w, CollectClearSearchButton, UseClearSearchButton);
    table.OnControl(w, SourceQuestionList, UseSourceQuestionList);
    table.OnMenu(w, CollectAddLabel, UseAddKey);
    table.OnControl(w, CollectUpButton, [] { MoveCollectedRow(-1); });
    table.OnControl(w, CollectDownButton, [] { MoveCollectedRow(+1); });
    table.OnMenu(w, CollectRemoveLabel, UseRemoveKey);
    table.OnControl(w, CollectCancelButton, CancelCollectWindow);
    table.OnControl(w, CollectButton, CollectStudy);
    // The window has no close box; a close request changes nothing.
    table.OnClose(w, [] {});
    // SearchCollectWindow runs when this window's delayed search fires.
    app::RegisterDelayedSearch(w, SearchCollectWindow);
}

}  // namespace collect
