/*
 * Builds and runs the new-study dialog and the task-description dialog. The study types are
 * grouped once into combo entries: adjacent listed types that share an entry name merge, and their
 * targets fill a second combo that ChangeNewStudyType shows, growing the dialog. NewStudyKind
 * turns the two combo states into a question kind. StartNewStudy trims the name, checks it against
 * taken study and draft names, and opens the editor for that kind. AskTaskDescription runs its own
 * modal loop and returns the typed text, or an empty string on Skip.
 */
#include "editor/new_study_window.h"

#include "app/dispatch.h"
#include "app/main_window.h"
#include "app/modal_window.h"
#include "app/study_name_check.h"
#include "editor/editor_frame.h"
#include "editor/editor_kinds.h"
#include "editor/editor_numbers.h"
#include "editor/editor_opening.h"
#include "editor/language_texts.h"
#include "quiz/listed_types.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/library_texts.h"
#include "ui/menus.h"
#include "ui/requesters.h"
#include "ui/windows.h"

namespace editor {

namespace {

using quiz::QuestionKind;

// One item of the type combo; kind is the first listed type under that name.
struct TypeEntry {
    const char* name;
    QuestionKind kind;                                         // without a target
    std::vector<std::pair<ui::TextId, QuestionKind>> targets;  // target text and its kind, in combo order
};

// In the order the study types are listed, each type under its entry; the
// two types of one entry (the lists, the terms) follow each other there.
const std::vector<TypeEntry>& TypeEntries()
{
    // Only adjacent types with the same entry name merge, e.g. two consecutive types under one
    // name with targets A and B become one entry with two targets; the same name seen again later
    // would start another entry.
    static const std::vector<TypeEntry> entries = [] {
        std::vector<TypeEntry> list;
        for (const StudyType type : quiz::ListedStudyTypes) {
            const QuestionKind kind = quiz::KindOf(type);
            const NewStudyEntry entry = NewStudyEntryOf(kind);
            if (list.empty() || std::string_view{list.back().name} != entry.name)
                list.push_back({entry.name, kind, {}});
            if (entry.target) list.back().targets.emplace_back(*entry.target, kind);
        }
        return list;
    }();
    return entries;
}

// The height of the dialog and the row of its buttons, without and with the target row.
constexpr int ShortHeight = 110;
constexpr int TallHeight = 150;
constexpr int ShortButtonsY = 85;
constexpr int TallButtonsY = 125;
constexpr int DialogWidth = 173;

bool HasBadCharacter(const std::string& name)
{
    // A full stop anywhere would be taken for the start of the file's extension.
    if (name.find('.') != std::string::npos) return true;
    return !app::StudyNameCharactersValid(name);
}

void Refuse(const std::string& text)
{
    // The focus goes back to the name field so the user can correct the name at once.
    ui::AskMessage(ui::ObsTitle, text, ui::MessageButtons::Ok);
    ui::SetFocus(NewStudyNameField);
}

}  // namespace

const std::vector<std::string>& NewStudyTypeEntries()
{
    // The names in TypeEntries' order; they are the combo's items, and NewStudyTargets and
    // NewStudyKind take indices into this order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const TypeEntry& e : TypeEntries())
            n.emplace_back(e.name);
        return n;
    }();
    return names;
}

std::vector<ui::TextId> NewStudyTargets(int typeEntry)
{
    std::vector<ui::TextId> texts;
    // Out of range gives no targets, which hides the target row.
    if (typeEntry < 0 || typeEntry >= static_cast<int>(TypeEntries().size())) return texts;
    for (const auto& target : TypeEntries()[static_cast<std::size_t>(typeEntry)].targets)
        texts.push_back(target.first);
    return texts;
}

QuestionKind NewStudyKind(int typeEntry, int targetEntry)
{
    if (typeEntry < 0 || typeEntry >= static_cast<int>(TypeEntries().size())) return QuestionKind::None;
    const TypeEntry& entry = TypeEntries()[static_cast<std::size_t>(typeEntry)];
    // A target index that the entry does not have, including any index when the entry has no
    // targets, falls back to the entry's own kind.
    if (targetEntry >= 0 && targetEntry < static_cast<int>(entry.targets.size()))
        return entry.targets[static_cast<std::size_t>(targetEntry)].second;
    return entry.kind;
}

std::string NewStudyNameProblem(const std::string& name, const std::vector<std::string>& taken)
{
    // Checked in this order and only the first problem reported: taken, then empty, then forbidden
    // characters, then too long.
    if (app::NameAmong(name, taken)) return ui::Text(ui::TextNameTaken) + name + "'!";
    if (name.empty()) return ui::Text(ui::TextNameMissing);
    if (HasBadCharacter(name)) return ui::Text(ui::TextNameCannotContain) + "\n" + app::ForbiddenNameCharacters(true);
    if (app::StudyNameTooLong(name)) return ui::LibraryTextOf(ui::LibraryText::StudyNameTooLong);
    return {};
}

app::WindowLayout NewStudyLayout()
{
    using app::ControlKind;
    using app::LangText;
    app::WindowLayout layout =
            app::CentredDialog(NewStudyWindow, DialogWidth, ShortHeight, LangText(ui::TextNewStudy), app::MainWindow);
    std::vector<app::LayoutText> types;
    for (const std::string& name : NewStudyTypeEntries())
        types.push_back(app::Lit(name));
    // The target label and combo start hidden at the y of the short form's buttons;
    // ChangeNewStudyType shows them and moves the buttons below.
    layout.controls = {
            {.kind = ControlKind::Label, .rect = {5, 5, 100, 15}, .text = LangText(ui::TextName)},
            {.kind = ControlKind::TextField, .number = NewStudyNameField, .rect = {5, 20, 163, 20}},
            {.kind = ControlKind::Label, .rect = {5, 45, 100, 15}, .text = LangText(Txt::TypeOfStudy)},
            {.kind = ControlKind::Combo,
             .number = StudyTypeCombo,
             .rect = {5, 60, 163, 20},
             .items = types,
             .state = 0},
            {.kind = ControlKind::Label,
             .number = StudyTargetLabel,
             .rect = {5, 85, 163, 15},
             .text = LangText(Txt::StudentShouldStudy),
             .hidden = true},
            {.kind = ControlKind::Combo, .number = StudyTargetCombo, .rect = {5, 100, 163, 20}, .hidden = true},
            {.kind = ControlKind::Button,
             .number = NewStudyStartButton,
             .rect = {68, ShortButtonsY, 45, 20},
             .text = app::Lit("Start"),
             .flags = ui::ButtonDefault},
            {.kind = ControlKind::Button,
             .number = NewStudyCancelButton,
             .rect = {114, ShortButtonsY, 54, 20},
             .text = LangText(ui::TextCancel)},
    };
    layout.shortcuts = {{ui::KeyReturn, NewStudyStartButton}, {ui::KeyEscape, NewStudyCancelButton}};
    layout.focus = NewStudyNameField;
    return layout;
}

void OpenNewStudyWindow()
{
    // A second call while the dialog is open does nothing; otherwise the main window stays
    // disabled until Cancel or Start enables it.
    if (ui::WindowExists(NewStudyWindow)) return;
    app::BuildWindow(NewStudyLayout());
    ui::DisableWindow(app::MainWindow);
}

void ChangeNewStudyType()
{
    // The target combo is rebuilt on every type change, and emptied and hidden for a type without
    // targets.
    const std::vector<ui::TextId> targets = NewStudyTargets(ui::GetState(StudyTypeCombo));
    const bool shown = !targets.empty();
    ui::ClearItems(StudyTargetCombo);
    for (ui::TextId text : targets)
        ui::AddItem(StudyTargetCombo, -1, ui::Text(text));
    // The first target is selected, so NewStudyKind gets an index the entry has.
    if (shown) ui::SetState(StudyTargetCombo, 0);
    ui::HideControl(StudyTargetLabel, !shown);
    ui::HideControl(StudyTargetCombo, !shown);
    const int buttonsY = shown ? TallButtonsY : ShortButtonsY;
    ui::ResizeControl(NewStudyStartButton, ui::Keep, buttonsY, ui::Keep, ui::Keep);
    ui::ResizeControl(NewStudyCancelButton, ui::Keep, buttonsY, ui::Keep, ui::Keep);
    ui::ResizeWindow(NewStudyWindow, DialogWidth, shown ? TallHeight : ShortHeight);
}

void CancelNewStudy()
{
    if (!ui::WindowExists(NewStudyWindow)) return;
    ui::EnableWindow(app::MainWindow);
    ui::CloseWindow(NewStudyWindow);
}

void StartNewStudy()
{
    if (!ui::WindowExists(NewStudyWindow)) return;
    // Blanks are trimmed before the check, so a name of blanks only is reported as missing.
    const std::string name = app::TrimBlanks(ui::GetText(NewStudyNameField));
    const std::string problem = NewStudyNameProblem(name, app::TakenStudyAndDraftNames());
    if (!problem.empty()) return Refuse(problem);

    const QuestionKind kind = NewStudyKind(ui::GetState(StudyTypeCombo), ui::GetState(StudyTargetCombo));
    // For a kind with no editor, the dialog stays open with the main window still disabled.
    if (!HasEditor(kind)) return;

    // The dialog stays behind the editor, hidden with the main window that
    // owns it, until the editor closes.
    ui::EnableWindow(app::MainWindow);

    // No question rows are given, so the editor opens on a new study.
    EditorStart start;
    start.kind = kind;
    start.studyName = name;
    OpenEditorFor(std::move(start));
}

app::WindowLayout TaskLayout(const std::string& task)
{
    using app::ControlKind;
    using app::LangText;
    app::WindowLayout layout = app::CentredDialog(TaskWindow, 160, 70, LangText(ui::TextTaskWord), -1);
    layout.controls = {
            {.kind = ControlKind::Label, .rect = {5, 5, 150, 15}, .text = LangText(Txt::TaskDescription)},
            {.kind = ControlKind::TextField,
             .number = TaskDescriptionField,
             .rect = {5, 20, 150, 20},
             .text = app::Lit(task)},
            {.kind = ControlKind::Button, .number = TaskSkipButton, .rect = {5, 45, 50, 20}, .text = app::Lit("Skip")},
            {.kind = ControlKind::Button,
             .number = TaskContinueButton,
             .rect = {95, 45, 60, 20},
             .text = LangText(ui::TextContinue),
             .flags = ui::ButtonDefault},
    };
    layout.shortcuts = {{ui::KeyReturn, TaskContinueButton}, {ui::KeyEscape, TaskSkipButton}};
    layout.focus = TaskDescriptionField;
    return layout;
}

std::string AskTaskDescription(const std::string& task, int leaving, int next)
{
    // The given task is the starting value of the result; Continue replaces it with the field's
    // text and Skip empties it.
    std::string answer = task;
    app::ModalLoop loop(TaskWindow);
    app::BuildWindow(TaskLayout(task));
    // With a window number, TaskWindow takes that window's place; with -1 it only opens. After the
    // loop it gives its place to `next` in the same way.
    if (leaving >= 0) ui::ReplaceWindow(leaving, TaskWindow);
    // The handlers capture answer and loop by reference; this holds because they only run inside
    // loop.Run, before this function returns.
    loop.Table().OnControl(TaskWindow, TaskContinueButton, [&] {
        answer = ui::GetText(TaskDescriptionField);
        loop.End();
    });
    loop.Table().OnControl(TaskWindow, TaskSkipButton, [&] {
        answer.clear();
        loop.End();
    });
    loop.Run();
    if (next >= 0) ui::ReplaceWindow(TaskWindow, next);
    return answer;
}

}  // namespace editor
