#include "studying/settings_window.h"

#include "app/dispatch.h"
#include "app/hooks.h"
#include "app/list_rows.h"
#include "app/modal_window.h"
#include "app/study_access_window.h"
#include "app/study_io.h"
#include "app/study_messages.h"
#include "app/study_search.h"
#include "quiz/positions.h"
#include "quiz/saved_answers.h"
#include "results/score_window.h"
#include "studyfile/open_study.h"
#include "studyfile/study_lock.h"
#include "studying/language_texts.h"
#include "studying/settings_layout.h"
#include "studying/settings_numbers.h"
#include "studying/settings_values.h"
#include "text/random_order.h"
#include "ui/controls.h"
#include "ui/dates.h"
#include "ui/events.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/requesters.h"
#include "ui/windows.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace studying {

namespace {

using app::StudySettingsWindow;

// The calendar opens beside the date field, from the settings window's corner.
constexpr int CalendarOffsetX = 80;
constexpr int CalendarOffsetY = 134;

// The study whose settings the window shows, and what the window has changed
// so far. The window's own copy: nothing else writes it (the score window that
// Show opens least of all).
struct OpenSettings {
    std::string studyName;
    StudyType type = StudyType::MultipleChoice;
    StudySettings values;
    PasswordForm passwordForm = PasswordForm::Create;
};
std::optional<OpenSettings> gOpen;

// --- What the window shows.

void ShowPasswordState(bool hasPassword)
{
    ui::HideControl(PasswordChangeButton, !hasPassword);
    ui::HideControl(PasswordRemoveButton, !hasPassword);
    ui::HideControl(PasswordCreateButton, hasPassword);
    ui::SetText(PasswordStateLabel, ui::Text(hasPassword ? ui::TextYes : ui::TextNone));
}

void ShowDescriptionState(bool hasDescription)
{
    ui::HideControl(DescriptionReadButton, !hasDescription);
    ui::HideControl(DescriptionEditButton, !hasDescription);
    ui::HideControl(DescriptionClearButton, !hasDescription);
    ui::HideControl(DescriptionCreateButton, hasDescription);
    ui::SetText(DescriptionStateLabel, ui::Text(hasDescription ? ui::TextYes : ui::TextNone));
}

void ShowLockState(bool locked)
{
    for (const int control : {LockDateField, LockDashLabel, LockHourSpin, LockMinuteSpin})
        ui::HideControl(control, !locked);
    ui::HideControl(LockStateLabel, locked);
    ui::SetText(LockSetButton, ui::Text(locked ? Txt::Clear : Txt::Set));
}

void ShowLockFields(const LockFields& fields)
{
    ui::SetText(LockDateField, fields.date);
    ui::SetState(LockHourSpin, fields.hour);
    ui::SetState(LockMinuteSpin, fields.minute);
}

LockFields LockFieldsShown()
{
    return {ui::GetText(LockDateField), ui::GetState(LockHourSpin), ui::GetState(LockMinuteSpin)};
}

// Whether the settings of a study of `type` offer the option box `control`.
bool Offers(StudyType type, int control)
{
    const std::vector<OptionBox> offered = OfferedOptionBoxes(quiz::KindOf(type));
    return std::any_of(offered.begin(), offered.end(),
                       [control](const OptionBox& box) { return box.control == control; });
}

// The boxes that count only while the latest answers are saved: usable when
// that box is ticked, else unusable and unticked.
void FollowSaveAnswersBox(StudyType type)
{
    if (!Offers(type, SaveAnswersCheckBox)) return;
    const bool saving = ui::GetState(SaveAnswersCheckBox) == 1;
    for (const int box : AnswerDependentBoxes) {
        if (!Offers(type, box)) continue;
        ui::EnableControl(box, saving);
        if (!saving) ui::SetState(box, 0);
    }
}

void FillSettingsWindow(const OpenSettings& open)
{
    const StudySettings& values = open.values;
    ShowPasswordState(values.hasPassword);
    ShowDescriptionState(values.hasDescription);
    // A window without a lock still has its fields ready with the present
    // moment, for when the user sets one.
    ShowLockFields(LockFieldsOf(values.locked ? values.lockedUntil * 60 : ui::Now()));
    ShowLockState(values.locked);
    for (const OptionBox& box : OfferedOptionBoxes(quiz::KindOf(open.type)))
        ui::SetState(box.control, StudyTable.Number(StudyOptions::row, box.field) != 0 ? 1 : 0);
    FollowSaveAnswersBox(open.type);
}

// Frees the open study and closes the window (and any window it owns) over
// the main window, which is usable again.
void EndSettings()
{
    gOpen.reset();
    FreeStudy();
    ui::EnableWindow(app::MainWindow);
    ui::CloseWindow(StudySettingsWindow);
}

// A window opened over the settings window, which stays disabled until it closes.
void OpenOverSettings(const app::WindowLayout& layout)
{
    ui::DisableWindow(StudySettingsWindow);
    app::BuildWindow(layout);
}

void CloseOverSettings(int window)
{
    if (!ui::WindowExists(window)) return;
    ui::EnableWindow(StudySettingsWindow);
    ui::CloseWindow(window);
}

// --- Password.

void OpenPasswordWindow()
{
    if (!gOpen) return;
    gOpen->passwordForm = gOpen->values.hasPassword ? PasswordForm::Edit : PasswordForm::Create;
    OpenOverSettings(PasswordWindowLayout(gOpen->passwordForm));
}

void AcceptPassword()
{
    if (!gOpen || !ui::WindowExists(app::PasswordEditWindow)) return;
    const PasswordEntry entry{ui::GetText(CurrentPasswordField), ui::GetText(NewPasswordField),
                              ui::GetText(ConfirmPasswordField)};
    if (const std::optional<PasswordRefusal> refusal =
                RefusePassword(gOpen->passwordForm, gOpen->values.password, entry)) {
        ui::AskMessage(ui::ObsTitle, ui::Text(refusal->text), ui::MessageButtons::Ok);
        ui::SetFocus(refusal->field);
        return;
    }
    gOpen->values.hasPassword = true;
    gOpen->values.password = entry.fresh;
    CloseOverSettings(app::PasswordEditWindow);
    ShowPasswordState(true);
}

void CancelPasswordWindow() { CloseOverSettings(app::PasswordEditWindow); }

void RemovePassword()
{
    if (!gOpen) return;
    gOpen->values.hasPassword = false;
    gOpen->values.password.clear();
    ShowPasswordState(false);
}

// --- Description.

void ReadDescription()
{
    if (gOpen) OpenOverSettings(DescriptionReadLayout(gOpen->studyName, gOpen->values.description));
}

void EditDescription()
{
    if (gOpen) OpenOverSettings(DescriptionEditLayout(gOpen->values.description));
}

void CreateDescription()
{
    if (gOpen) OpenOverSettings(DescriptionEditLayout({}));
}

void AcceptDescription()
{
    if (!gOpen || !ui::WindowExists(app::DescriptionEditWindow)) return;
    // An empty text is a description too.
    gOpen->values.hasDescription = true;
    gOpen->values.description = ui::GetText(DescriptionEditor);
    CloseOverSettings(app::DescriptionEditWindow);
    ShowDescriptionState(true);
}

void DenyDescription() { CloseOverSettings(app::DescriptionEditWindow); }

void CloseDescription() { CloseOverSettings(app::DescriptionWindow); }

void ClearDescription()
{
    if (!gOpen) return;
    gOpen->values.hasDescription = false;
    gOpen->values.description.clear();
    ShowDescriptionState(false);
}

// --- Lock.

void ToggleLock()
{
    if (!gOpen) return;
    gOpen->values.locked = !gOpen->values.locked;
    ShowLockState(gOpen->values.locked);
}

// An action of the user's on another window than the calendar (a click, a
// key), as opposed to the focus moving in the window behind it.
bool UserActedElsewhere(const ui::Event& event)
{
    if (event.window == app::CalendarWindow) return false;
    if (event.code == ui::MenuEvent) return true;
    return event.code == ui::ControlEvent && event.detail != ui::FocusDetail && event.detail != ui::FocusLostDetail;
}

// The calendar beside the date field, in a short loop of its own; the settings
// window stays usable. Return chooses the day shown; so does putting another
// window in front, once the calendar has been in front (a window manager
// brings it there a moment after it opens). The day goes into the date field.
void PickLockDate()
{
    std::int64_t date = ui::ParseDate(LockDateMask, ui::GetText(LockDateField));
    if (date < 0) date = ui::Now();
    app::ModalLoop loop(app::CalendarWindow, StudySettingsWindow, app::OwnerMode::KeepEnabled);
    // Beside the date field, however wide the field has grown.
    const int fieldGrowth = ui::ControlWidth(LockDateField) - 65;
    app::BuildWindow(CalendarLayout(ui::WindowX(StudySettingsWindow) + CalendarOffsetX + fieldGrowth,
                                    ui::WindowY(StudySettingsWindow) + CalendarOffsetY, date));
    ui::ActivateWindow(app::CalendarWindow);
    loop.Table().OnMenu(app::CalendarWindow, KeyChooseDate, [&loop] { loop.End(); });
    bool wasInFront = false;
    loop.AfterEvent([&loop, &wasInFront] {
        if (loop.Ended()) return;
        if (ui::ActiveWindow() == app::CalendarWindow) {
            wasInFront = true;
        } else if (wasInFront || UserActedElsewhere(ui::CurrentEvent())) {
            loop.End();
        }
    });
    loop.Run();
    ui::SetText(LockDateField, ui::FormatDate(LockDateMask, ui::GetCalendarDate(LockCalendar)));
}

void UseLockDateField()
{
    if (!gOpen || ui::EventDetail() != ui::FocusDetail) return;
    // The focus leaves the field, so that coming back to it opens the calendar again.
    ui::SetFocus(LockHourSpin);
    PickLockDate();
}

// --- Saved answers.

void ShowSavedAnswers()
{
    if (!gOpen) return;
    results::ShowScoreWindow({StudyTable, gOpen->studyName, gOpen->type, SavedAnswersOrder(StudyTable, ProgramRandom),
                              StudyTable.Number(StudyOptions::row, StudyOptions::answersSavedAt), StudySettingsWindow});
}

void ClearAnswers()
{
    if (!gOpen) return;
    if (ui::AskMessage(ui::Text(Txt::ClearAnswersTitle), ui::Text(Txt::ClearAnswers),
                       ui::MessageButtons::YesNoCancel) != ui::MessageYes)
        return;
    quiz::ClearSavedAnswers(StudyTable);
    ui::AskMessage(ui::Text(Txt::ClearedTitle), ui::Text(Txt::Cleared), ui::MessageButtons::Ok);
}

// --- Save and Cancel.

void SaveSettings()
{
    if (!gOpen || !ui::WindowExists(StudySettingsWindow)) return;
    StudySettings values = gOpen->values;
    if (values.locked) {
        const std::optional<std::int64_t> until = LockMinutes(LockFieldsShown());
        values.locked = until.has_value();
        values.lockedUntil = until.value_or(0);
    }
    std::vector<OptionState> options;
    for (const OptionBox& box : OfferedOptionBoxes(quiz::KindOf(gOpen->type)))
        options.push_back({box.field, ui::GetState(box.control) == 1 ? 1 : 0});
    WriteStudySettings(StudyTable, values, options);
    if (!app::SaveStudy(gOpen->studyName, SaveAs::Study, app::Progress::Shown, StudySettingsWindow)) {
        // The file is as it was; the window stays for another try or Cancel.
        app::ShowStudyNotSaved(gOpen->studyName);
        return;
    }
    EndSettings();
    app::ResetSearch();
}

void CancelSettings()
{
    if (gOpen) EndSettings();
}

}  // namespace

void OpenStudySettings()
{
    if (ui::WindowExists(StudySettingsWindow)) return;
    const std::vector<std::string> selected = app::SelectedStudyNames();
    if (selected.size() != 1) return;
    const std::string& name = selected.front();
    if (app::CheckStudyAccess(name, app::LockTest::Skipped) == 0) return;
    // A study that does not load opens nothing, so nothing can be saved over it.
    if (!app::LoadStudy(StudyFilePath(name), app::Progress::Shown, app::MainWindow)) {
        app::ShowUnableToLoad(name);
        return;
    }
    const std::optional<quiz::QuestionKind> kind = quiz::StudyKind(StudyTable);
    const std::optional<StudyType> type = kind ? quiz::StudyTypeOf(*kind) : std::nullopt;
    if (!type) {
        FreeStudy();
        app::ShowUnableToLoad(name);
        return;
    }
    gOpen = OpenSettings{name, *type, ReadStudySettings(StudyTable)};
    app::BuildWindow(SettingsWindowLayout(name, *type, ui::FontMeasure(ui::DefaultFont)));
    ui::DisableWindow(app::MainWindow);
    FillSettingsWindow(*gOpen);
}

void RegisterSettingsHandlers()
{
    app::gOpenStudySettings = OpenStudySettings;
    app::DispatchTable& table = app::MainLoopTable();
    const auto onSettings = [&table](int number, app::Handler handler) {
        table.OnControl(StudySettingsWindow, number, handler);
    };
    onSettings(PasswordChangeButton, OpenPasswordWindow);
    onSettings(PasswordCreateButton, OpenPasswordWindow);
    onSettings(PasswordRemoveButton, RemovePassword);
    onSettings(DescriptionReadButton, ReadDescription);
    onSettings(DescriptionEditButton, EditDescription);
    onSettings(DescriptionCreateButton, CreateDescription);
    onSettings(DescriptionClearButton, ClearDescription);
    onSettings(LockSetButton, ToggleLock);
    onSettings(LockDateField, UseLockDateField);
    onSettings(ShowAnswersButton, ShowSavedAnswers);
    onSettings(ClearAnswersButton, ClearAnswers);
    onSettings(SaveAnswersCheckBox, [] {
        if (gOpen) FollowSaveAnswersBox(gOpen->type);
    });
    onSettings(SettingsSaveButton, SaveSettings);
    onSettings(SettingsCancelButton, CancelSettings);

    table.OnControl(app::PasswordEditWindow, PasswordAcceptButton, AcceptPassword);
    table.OnControl(app::PasswordEditWindow, PasswordEditCancelButton, CancelPasswordWindow);
    table.OnControl(app::DescriptionEditWindow, DescriptionAcceptButton, AcceptDescription);
    table.OnControl(app::DescriptionEditWindow, DescriptionDenyButton, DenyDescription);
    table.OnControl(app::DescriptionWindow, DescriptionOkButton, CloseDescription);
}

}  // namespace studying
