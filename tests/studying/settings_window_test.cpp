// The per-study settings window, driven through the main loop as a user would:
// opening it, the password and description windows, the lock with its
// calendar, the dependent boxes, the saved answers, Save and Cancel.
#include "studying_fixture.h"

#include "common/whole_texts.h"

#include "app/study_access_window.h"
#include "app/study_io.h"
#include "quiz/positions.h"
#include "results/score_layout.h"
#include "studyfile/byte_buffer.h"
#include "studyfile/file_header.h"
#include "studyfile/study_lock.h"
#include "studying/language_texts.h"
#include "studying/settings_numbers.h"
#include "studying/settings_window.h"
#include "ui/dates.h"
#include "ui/menus.h"

#include <QTimer>

#include <filesystem>
#include <map>

namespace {

using namespace studying;
namespace O = StudyOptions;

// The settings window's number, used as the window of every click and key below.
constexpr int Settings = app::StudySettingsWindow;

// Drives the settings window through the main loop, on top of the studying fixture's data folder,
// requesters and event scripting.
class SettingsTest : public StudyingTest {
protected:
    void SetUp() override
    {
        StudyingTest::SetUp();
        // Registers the settings handlers after the base setup, so the menu events below reach
        // them.
        RegisterSettingsHandlers();
    }

    void TearDown() override
    {
        // Resets the global hook before the base teardown, so it does not carry into the next
        // test.
        app::gOpenStudySettings = nullptr;
        StudyingTest::TearDown();
    }

    // Writes the fixture as `name` with `options` set, selects it and chooses
    // "Settings..." in the popup menu.
    void Open(const std::string& fixture, const std::string& name, std::initializer_list<int> options = {},
              const std::function<void(TextTable&)>& change = {})
    {
        // Writes and selects the study first; the menu choice then opens the window for that
        // selection.
        Prepare(fixture, name, options, change);
        Send(Menu(app::MenuStudySettings));
    }

    static void Press(int window, int control) { Send(Click(window, control)); }
    // Sends the window's menu event for the control number, which is how the Return and Escape
    // shortcuts are delivered.
    static void Key(int window, int number) { Send(Menu(window, number)); }
    // Ticks or unticks a check box as the user's click does.
    static void Tick(int box, int state)
    {
        // Sets the state before the click, because the window's handler reads the box's current
        // state when it sees the click.
        ui::SetState(box, state);
        Press(Settings, box);
    }

    // The raw bytes of the study in "Data"; comparing two reads proves whether anything was
    // written.
    std::vector<std::uint8_t> Bytes(const std::string& name) const { return ReadAllBytes(DataFile(name + ".qzm")); }

    // Reports a study that cannot be read back as a failure and returns an empty table, so the
    // checks that follow fail rather than touch a missing study.
    TextTable Saved(const std::string& name) const
    {
        StudyReadResult read = ReadBack(name);
        EXPECT_TRUE(read.study.has_value()) << name;
        return read.study ? std::move(read.study->table) : TextTable{};
    }

    static std::string Cell(const TextTable& table, int field) { return std::string{table.Text(O::row, field)}; }

    // Checks everything that closing must restore: the window gone, the main window usable again,
    // the loaded study freed, and every scripted requester answer used.
    void ExpectClosedOverUsableMainWindow() const
    {
        EXPECT_FALSE(ui::WindowExists(Settings));
        EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));
        EXPECT_EQ(StudyTable.RowCount(), 0);  // the open study was freed
        EXPECT_EQ(requesters_.AnswersLeft(), 0u);
    }
};

TEST_F(SettingsTest, OpensFilledFromTheStudyOverTheDisabledMainWindow)
{
    // Opens with a lock, a description and two boxes ticked, but no password, so no prompt comes
    // before the window.
    Open("sample_question_answer.qzm", "Geo", {O::isLocked, O::hasDescription, O::showTips, O::ableToQuit},
         [](TextTable& t) {
             // 22182630 minutes from 1970 is 15404 days plus 870 minutes, which is the date and
             // time expected in the lock fields below.
             t.SetNumber(O::row, O::lockedUntil, 22182630);  // 05/03/2012 14:30, long over
             t.SetText(O::row, O::description, "About rivers");
         });
    ASSERT_TRUE(ui::WindowExists(Settings));
    EXPECT_EQ(ui::GetWindowTitle(Settings), "Settings - Geo");
    EXPECT_FALSE(ui::WindowEnabled(app::MainWindow));
    EXPECT_TRUE(MessageTitles().empty());  // no password, and the lock is not tested here

    // With no password only Create shows; with a description only Create is hidden, and Read, Edit
    // and Clear show.
    EXPECT_EQ(ui::GetText(PasswordStateLabel), "None");
    EXPECT_TRUE(ui::ControlVisible(PasswordCreateButton));
    EXPECT_FALSE(ui::ControlVisible(PasswordChangeButton) || ui::ControlVisible(PasswordRemoveButton));
    EXPECT_EQ(ui::GetText(DescriptionStateLabel), "Yes");
    EXPECT_FALSE(ui::ControlVisible(DescriptionCreateButton));
    EXPECT_TRUE(ui::ControlVisible(DescriptionReadButton) && ui::ControlVisible(DescriptionEditButton) &&
                ui::ControlVisible(DescriptionClearButton));

    EXPECT_EQ(ui::GetText(LockDateField), "05/03/2012");
    EXPECT_EQ(ui::GetState(LockHourSpin), 14);
    EXPECT_EQ(ui::GetState(LockMinuteSpin), 30);
    // A set lock turns the button into "Clear", and its state label stays hidden.
    EXPECT_EQ(ui::GetText(LockSetButton), "Clear");
    EXPECT_FALSE(ui::ControlVisible(LockStateLabel));

    EXPECT_EQ(ui::GetState(ShowTipsCheckBox), 1);
    EXPECT_EQ(ui::GetState(AbleToQuitCheckBox), 1);
    EXPECT_EQ(ui::GetState(OnlyOnceCheckBox), 0);
    // Return is bound to Save and Escape to Cancel.
    EXPECT_EQ(ui::ShortcutNumber(Settings, ui::KeyReturn), SettingsSaveButton);
    EXPECT_EQ(ui::ShortcutNumber(Settings, ui::KeyEscape), SettingsCancelButton);

    // Escape is Cancel: nothing is written, the list is not refreshed.
    const std::vector<std::uint8_t> before = Bytes("Geo");
    // Sends Escape through the shortcut path rather than clicking Cancel.
    Key(Settings, SettingsCancelButton);
    EXPECT_EQ(Bytes("Geo"), before);
    ExpectClosedOverUsableMainWindow();
}

// CutTexts lists every text of the window that does not fit its control; it must be empty for four
// kinds of study in both languages. Each window is cancelled so the next Open starts from a closed
// window.
TEST_F(SettingsTest, EveryTextShowsWholeForEachKindOfStudyInBothLanguages)
{
    for (const char* fixture :
         {"sample_multiple_choice.qzm", "sample_cards.qzm", "sample_test.qzm", "sample_matching.qzm"}) {
        for (int language : {0, 1}) {
            ui::gLanguage = language;
            // A description and a lock make their extra controls show, so their texts are measured
            // too.
            Open(fixture, "Look", {O::hasDescription, O::isLocked});
            ASSERT_TRUE(ui::WindowExists(Settings)) << fixture;
            EXPECT_EQ(CutTexts(Settings), std::vector<std::string>{}) << fixture << " language " << language;
            Press(Settings, SettingsCancelButton);
        }
    }
}

TEST_F(SettingsTest, ALockedStudyWithAPasswordOpensOnceThePasswordIsGiven)
{
    // This key is queued for the password prompt; it answers as Cancel once the prompt appears.
    ui::ScriptEvents({KeyIn(app::PasswordPromptWindowNumber, app::PasswordCancelButton)});
    Open("sample_question_answer.qzm", "Locked", {O::isLocked, O::hasPassword}, [](TextTable& t) {
        // The lock ends 100000 minutes from now, so it is still in force when the window is
        // opened.
        t.SetNumber(O::row, O::lockedUntil, CurrentMinutes() + 100000);
        t.SetText(O::row, O::password, "secret");
    });
    // The password was asked, and the prompt cancelled: nothing opens.
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_FALSE(ui::WindowExists(Settings));

    // The second try answers the prompt with Enter. The timer fires once the prompt's own loop
    // runs and fills in the correct password before the scripted click arrives.
    ui::ScriptEvents({ClickIn(app::PasswordPromptWindowNumber, app::PasswordEnterButton)});
    QTimer::singleShot(0, [] { ui::SetText(app::PasswordField, "secret"); });
    // Calls the opener directly; the study is still selected from Open.
    OpenStudySettings();
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    ASSERT_TRUE(ui::WindowExists(Settings));
    EXPECT_EQ(ui::GetText(PasswordStateLabel), "Yes");
    // Even with the lock still in force, giving the right password opens the window without the
    // lock message.
    EXPECT_TRUE(MessageTitles().empty());  // no "Study locked - "
    Press(Settings, SettingsCancelButton);
}

// The header claims 5000 questions but only eight bytes follow the options block. Loading must
// fail, no window may open, and the file must stay byte for byte as written.
TEST_F(SettingsTest, ADamagedStudyOpensNoWindowAndItsFileStaysAsItWas)
{
    FileHeader h;
    h.fileMarker = 215;
    h.studyType = static_cast<std::uint8_t>(StudyType::Equals);
    h.questionCount = 5000;  // far more than the file holds
    ByteWriter out;
    WriteFileHeader(out, h);
    WriteOptionsBlock(out, OptionsVariantOf(StudyType::Equals), OptionsBlock{});
    for (int i = 0; i < 8; ++i)
        out.Byte(1);
    WriteFile("Data/Broken.qzm", out.Take());
    const std::vector<std::uint8_t> before = Bytes("Broken");
    BuildWindow();
    Select({"Broken"});
    // The Ok answer is queued before the menu, because the error message waits for an answer.
    requesters_.AnswerMessage(ui::MessageOk);
    Send(Menu(app::MenuStudySettings));

    EXPECT_EQ(MessageTitles(), (std::vector<std::string>{"Unable to load"}));
    EXPECT_EQ(requesters_.Messages()[0].text, "Unable to load - Broken");
    EXPECT_FALSE(ui::WindowExists(Settings));
    EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));
    EXPECT_EQ(Bytes("Broken"), before);
}

// A study file of "Data" whose name holds a "\" is saved under that very
// name: on this system the character is part of the name like any other.
TEST_F(SettingsTest, AStudyNamedWithABackslashIsSavedUnderItsOwnName)
{
    // The backslash stays inside one file name; the rename puts it into the name on disk.
    const std::string name = "Unit 1\\2";
    Write(PlainStudy("sample_cards.qzm"), "Plain");
    std::filesystem::rename(DataFile("Plain.qzm"), DataFile(name + ".qzm"));
    BuildWindow();
    Select({name});
    Send(Menu(app::MenuStudySettings));
    ASSERT_TRUE(ui::WindowExists(Settings));
    Tick(ShuffleCheckBox, 1);
    Press(Settings, SettingsSaveButton);

    EXPECT_TRUE(requesters_.Messages().empty());
    ExpectClosedOverUsableMainWindow();
    EXPECT_EQ(Cell(Saved(name), O::shuffleQuestions), "1");
    // Listing "Data" after saving shows the single renamed file, so Save wrote neither a second
    // file nor a folder.
    std::vector<std::string> files;
    ui::ListDirectory(root_ + "Data/", "*", files);
    EXPECT_EQ(files, std::vector<std::string>{name + ".qzm"});
}

// Unticking "Save answers" unticks and disables the three dependent boxes. Ticking it again
// enables them but leaves them unticked. A study saved without answers opens with them off even
// when its file had them set, and Save writes them as "0".
TEST_F(SettingsTest, SavingAnswersGovernsItsThreeBoxes)
{
    const std::initializer_list<int> dependent = {ShowScoreCheckBox, CantGoBackCheckBox, ShowUnansweredCheckBox};
    // Opened with everything ticked: the program's own settings change nothing.
    Open("sample_equals.qzm", "On", {O::saveLatestAnswers, O::showScore, O::cantGoBack, O::showUnanswered});
    for (const int box : dependent) {
        EXPECT_EQ(ui::GetState(box), 1) << box;
        EXPECT_TRUE(ui::ControlEnabled(box)) << box;
    }
    // Untick, then tick again: this checks that the earlier ticks are not brought back.
    Tick(SaveAnswersCheckBox, 0);
    for (const int box : dependent) {
        EXPECT_EQ(ui::GetState(box), 0) << box;
        EXPECT_FALSE(ui::ControlEnabled(box)) << box;
    }
    Tick(SaveAnswersCheckBox, 1);
    for (const int box : dependent) {
        EXPECT_EQ(ui::GetState(box), 0) << box;
        EXPECT_TRUE(ui::ControlEnabled(box)) << box;
    }
    Press(Settings, SettingsCancelButton);

    // Opened without saving answers: the three are unusable and unticked, and
    // Save writes them so.
    Open("sample_equals.qzm", "Off", {O::showScore, O::showUnanswered});
    for (const int box : dependent) {
        EXPECT_EQ(ui::GetState(box), 0) << box;
        EXPECT_FALSE(ui::ControlEnabled(box)) << box;
    }
    Press(Settings, SettingsSaveButton);
    const TextTable saved = Saved("Off");
    EXPECT_EQ(Cell(saved, O::showScore), "0");
    EXPECT_EQ(Cell(saved, O::showUnanswered), "0");
}

TEST_F(SettingsTest, CardsSaveOnlyTheirThreeOptionsBesidesPasswordDescriptionAndLock)
{
    Open("sample_cards.qzm", "Deck", {O::showTips});
    // Cards have no ask-name, answers, or quit controls at all: the controls do not exist, not
    // merely hidden.
    for (const int absent : {AskNameCheckBox, SaveAnswersCheckBox, ShowAnswersButton, AbleToQuitCheckBox})
        EXPECT_FALSE(ui::ControlExists(absent)) << absent;
    Tick(ShuffleCheckBox, 1);
    Tick(ShowTipsCheckBox, 0);
    Press(Settings, SettingsSaveButton);
    ExpectClosedOverUsableMainWindow();
    const TextTable saved = Saved("Deck");
    EXPECT_EQ(Cell(saved, O::shuffleQuestions), "1");
    EXPECT_EQ(Cell(saved, O::showTips), "0");
}

// The password forms are modal over the settings window. Each failed check shows an "OBS!" message
// and moves the focus to the field to fix. A new password becomes the study's only when Save is
// pressed, and Cancel keeps the old one even after Remove.
TEST_F(SettingsTest, PasswordFormsReportTheFirstFailureAndFocusTheFieldToFix)
{
    Open("sample_true_false.qzm", "TF");
    Press(Settings, PasswordCreateButton);
    ASSERT_TRUE(ui::WindowExists(app::PasswordEditWindow));
    EXPECT_EQ(ui::GetWindowTitle(app::PasswordEditWindow), "Create password");
    EXPECT_FALSE(ui::ControlExists(CurrentPasswordField));
    EXPECT_FALSE(ui::WindowEnabled(Settings));

    struct Attempt {
        std::string fresh, confirmation;
        ui::TextId text;
        int field;
    };
    const Attempt failing[] = {{"", "x", studying::Txt::NoNewPassword, NewPasswordField},
                               {"Pa ss", "pa ss", studying::Txt::PasswordsDiffer, ConfirmPasswordField}};
    // One Ok is queued for each of the two failing attempts.
    requesters_.AnswerMessage(ui::MessageOk).AnswerMessage(ui::MessageOk);
    for (const Attempt& a : failing) {
        ui::SetText(NewPasswordField, a.fresh);
        ui::SetText(ConfirmPasswordField, a.confirmation);
        // Return accepts the form through its shortcut.
        Key(app::PasswordEditWindow, PasswordAcceptButton);  // Return
        EXPECT_EQ(requesters_.Messages().back().title, "OBS!");
        EXPECT_EQ(requesters_.Messages().back().text, ui::Text(a.text));
        EXPECT_EQ(ui::FocusedControlIn(app::PasswordEditWindow), a.field);
        EXPECT_TRUE(ui::WindowExists(app::PasswordEditWindow));
    }
    ui::SetText(NewPasswordField, "Pa ss");
    ui::SetText(ConfirmPasswordField, "Pa ss");
    Press(app::PasswordEditWindow, PasswordAcceptButton);
    EXPECT_FALSE(ui::WindowExists(app::PasswordEditWindow));
    EXPECT_TRUE(ui::WindowEnabled(Settings));
    EXPECT_EQ(ui::GetText(PasswordStateLabel), "Yes");
    // Save writes the password exactly as typed, inner space included.
    Press(Settings, SettingsSaveButton);
    EXPECT_EQ(Cell(Saved("TF"), O::password), "Pa ss");

    // Opened again, the password is asked first; the Edit form checks the current one.
    Select({"TF"});
    ui::ScriptEvents({ClickIn(app::PasswordPromptWindowNumber, app::PasswordEnterButton)});
    QTimer::singleShot(0, [] { ui::SetText(app::PasswordField, "Pa ss"); });
    OpenStudySettings();
    Press(Settings, PasswordChangeButton);
    EXPECT_EQ(ui::GetWindowTitle(app::PasswordEditWindow), "Edit password");
    EXPECT_EQ(ui::FocusedControlIn(app::PasswordEditWindow), CurrentPasswordField);
    // Letter case counts, so "pa ss" is refused as the wrong current password.
    ui::SetText(CurrentPasswordField, "pa ss");
    requesters_.AnswerMessage(ui::MessageOk);
    Press(app::PasswordEditWindow, PasswordAcceptButton);
    EXPECT_EQ(requesters_.Messages().back().text, ui::Text(studying::Txt::WrongCurrentPassword));
    EXPECT_EQ(ui::FocusedControlIn(app::PasswordEditWindow), CurrentPasswordField);
    Key(app::PasswordEditWindow, PasswordEditCancelButton);  // Escape
    EXPECT_FALSE(ui::WindowExists(app::PasswordEditWindow));
    EXPECT_EQ(ui::GetText(PasswordStateLabel), "Yes");

    // Remove acts at once, but only Save would make it the study's.
    Press(Settings, PasswordRemoveButton);
    EXPECT_EQ(ui::GetText(PasswordStateLabel), "None");
    EXPECT_TRUE(ui::ControlVisible(PasswordCreateButton));
    Press(Settings, SettingsCancelButton);
    EXPECT_EQ(Cell(Saved("TF"), O::password), "Pa ss");
    // No requester's title or text may contain the password.
    for (const ui::Request& r : requesters_.Requests()) {
        EXPECT_EQ(r.title.find("Pa ss"), std::string::npos);
        EXPECT_EQ(r.text.find("Pa ss"), std::string::npos);
    }
    ExpectClosedOverUsableMainWindow();
}

// The description window shows the text raw, newline and markup included, and disables the
// settings window while open. The edit form's Deny discards changes, Clear empties it, and an
// empty text accepted from Create still counts as a description and is saved with its flag set.
TEST_F(SettingsTest, DescriptionsAreReadEditedAcceptedEvenEmptyAndCleared)
{
    Open("sample_know_term.qzm", "Terms", {O::hasDescription},
         [](TextTable& t) { t.SetText(O::row, O::description, "Line one\n<b>two</b>"); });
    Press(Settings, DescriptionReadButton);
    ASSERT_TRUE(ui::WindowExists(app::DescriptionWindow));
    EXPECT_EQ(ui::GetWindowTitle(app::DescriptionWindow), "Description");
    EXPECT_EQ(ui::GetText(DescriptionReadEditor), "Line one\n<b>two</b>");
    EXPECT_FALSE(ui::WindowEnabled(Settings));
    Key(app::DescriptionWindow, DescriptionOkButton);  // Escape
    EXPECT_FALSE(ui::WindowExists(app::DescriptionWindow));
    EXPECT_TRUE(ui::WindowEnabled(Settings));

    Press(Settings, DescriptionEditButton);
    EXPECT_EQ(ui::GetWindowTitle(app::DescriptionEditWindow), "Create/Edit the description");
    EXPECT_EQ(ui::GetText(DescriptionEditor), "Line one\n<b>two</b>");
    // Return has no shortcut in the edit window (the lookup gives -1), so Return does not accept
    // the form.
    EXPECT_EQ(ui::ShortcutNumber(app::DescriptionEditWindow, ui::KeyReturn), -1);
    ui::SetText(DescriptionEditor, "changed");
    // Deny closes the form and drops the "changed" text.
    Press(app::DescriptionEditWindow, DescriptionDenyButton);
    EXPECT_FALSE(ui::WindowExists(app::DescriptionEditWindow));

    Press(Settings, DescriptionClearButton);
    EXPECT_EQ(ui::GetText(DescriptionStateLabel), "None");
    EXPECT_TRUE(ui::ControlVisible(DescriptionCreateButton));
    EXPECT_FALSE(ui::ControlVisible(DescriptionReadButton));

    Press(Settings, DescriptionCreateButton);
    EXPECT_EQ(ui::GetText(DescriptionEditor), "");
    // An empty text is accepted, and the state label reads "Yes".
    Press(app::DescriptionEditWindow, DescriptionAcceptButton);  // empty, taken all the same
    EXPECT_EQ(ui::GetText(DescriptionStateLabel), "Yes");
    Press(Settings, SettingsSaveButton);
    const TextTable saved = Saved("Terms");
    EXPECT_EQ(Cell(saved, O::hasDescription), "1");
    EXPECT_EQ(Cell(saved, O::description), "");
}

// Closing through the window manager must act as each window's cancel. The new password and edited
// description are dropped, the read window closes and the settings window is enabled again, and
// closing the settings window writes nothing.
TEST_F(SettingsTest, TheWindowManagersCloseBoxLeavesEachWindowAsItsCancel)
{
    Open("sample_know_term.qzm", "Terms", {O::hasDescription},
         [](TextTable& t) { t.SetText(O::row, O::description, "Rivers"); });
    const std::vector<std::uint8_t> before = Bytes("Terms");
    // What the window manager does when its close box is clicked.
    const auto closeBox = [](int window) { static_cast<QWidget*>(ui::WindowWidgetForTest(window))->close(); };

    Press(Settings, PasswordCreateButton);
    ui::SetText(NewPasswordField, "abc");
    closeBox(app::PasswordEditWindow);
    // Lets the main loop handle the close before the checks.
    RunPendingPasses();
    EXPECT_FALSE(ui::WindowExists(app::PasswordEditWindow));
    EXPECT_EQ(ui::GetText(PasswordStateLabel), "None");

    Press(Settings, DescriptionEditButton);
    ui::SetText(DescriptionEditor, "changed");
    closeBox(app::DescriptionEditWindow);
    RunPendingPasses();
    EXPECT_FALSE(ui::WindowExists(app::DescriptionEditWindow));

    // The description shown runs a loop of its own: the box is clicked while it waits.
    QTimer::singleShot(0, [&closeBox] { closeBox(app::DescriptionWindow); });
    Press(Settings, DescriptionReadButton);
    EXPECT_FALSE(ui::WindowExists(app::DescriptionWindow));
    EXPECT_TRUE(ui::WindowEnabled(Settings));

    closeBox(Settings);
    RunPendingPasses();
    EXPECT_EQ(Bytes("Terms"), before);
    ExpectClosedOverUsableMainWindow();
}

// Every case starts with lockedUntil at 1000. Pressing the lock button once turns the lock on when
// it was off and off when it was on. Turning it off saves "0" and empties the minutes, even though
// the date and time fields still get values.
TEST_F(SettingsTest, TheLockIsSavedAsMinutesOrTurnedOff)
{
    struct Case {
        std::string name;
        bool lockedBefore;
        bool turnOn;  // the button pressed once
        std::string date;
        int hour, minute;
        std::string isLocked, lockedUntil;
    };
    // As worked out earlier, 05/03/2012 14:30 gives 22182630 and 01/01/2040 23:59 gives 36817919.
    const Case cases[] = {
            {"Set", false, true, "05/03/2012", 14, 30, "1", "22182630"},
            {"Late", false, true, "01/01/2040", 23, 59, "1", "36817919"},
            {"Off", true, false, "05/03/2012", 14, 30, "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open("sample_list_words.qzm", c.name,
             c.lockedBefore ? std::initializer_list<int>{O::isLocked} : std::initializer_list<int>{},
             [](TextTable& t) { t.SetNumber(O::row, O::lockedUntil, 1000); });
        // The date field shows only while the lock is on, before and after the press.
        EXPECT_EQ(ui::ControlVisible(LockDateField), c.lockedBefore);
        Press(Settings, LockSetButton);
        EXPECT_EQ(ui::ControlVisible(LockDateField), c.turnOn);
        EXPECT_EQ(ui::GetText(LockSetButton), c.turnOn ? "Clear" : "Set");
        // The fields are filled even when hidden; with the lock off, their values are not saved.
        ui::SetText(LockDateField, c.date);
        ui::SetState(LockHourSpin, c.hour);
        ui::SetState(LockMinuteSpin, c.minute);
        // Return saves through its shortcut.
        Key(Settings, SettingsSaveButton);  // Return
        ExpectClosedOverUsableMainWindow();
        const TextTable saved = Saved(c.name);
        EXPECT_EQ(Cell(saved, O::isLocked), c.isLocked);
        EXPECT_EQ(Cell(saved, O::lockedUntil), c.lockedUntil);
    }
}

// A focus event on the date field opens the calendar on the field's date while the settings window
// stays enabled. Return, or another window coming in front, closes the calendar and writes its
// date into the field, and the focus then moves to the hour spin. Losing focus opens nothing.
TEST_F(SettingsTest, TheCalendarSetsTheDateOnReturnOrWhenAnotherWindowComesInFront)
{
    Open("sample_matching.qzm", "M");
    Press(Settings, LockSetButton);
    ui::SetText(LockDateField, "05/03/2012");
    const ui::Event focus{ui::ControlEvent, Settings, LockDateField, ui::FocusDetail};
    // Makes the calendar the active window as soon as it opens.
    ui::SetActiveWindowForTest(app::CalendarWindow);  // in front as soon as it opens

    // Return.
    bool opened = false;
    // Runs inside the calendar's loop. It records whether the calendar opened on 05/03/2012 with
    // the settings window still enabled, then picks a new date for the scripted click and Return
    // to take.
    QTimer::singleShot(0, [&opened] {
        opened = ui::WindowExists(app::CalendarWindow) && ui::WindowEnabled(Settings) &&
                 ui::GetCalendarDate(LockCalendar) == ui::MakeDate(2012, 3, 5);
        ui::SetCalendarDate(LockCalendar, ui::MakeDate(2031, 12, 24));
    });
    ui::ScriptEvents({ClickIn(app::CalendarWindow, LockCalendar), KeyIn(app::CalendarWindow, KeyChooseDate)});
    Send(focus);
    EXPECT_TRUE(opened);
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_FALSE(ui::WindowExists(app::CalendarWindow));
    EXPECT_EQ(ui::GetText(LockDateField), "24/12/2031");
    EXPECT_EQ(ui::FocusedControlIn(Settings), LockHourSpin);

    // Another window in front, once the calendar has been there.
    QTimer::singleShot(0, [] {
        ui::SetCalendarDate(LockCalendar, ui::MakeDate(2012, 2, 29));
        ui::PostEvent({ui::OtherEvent, app::CalendarWindow, 0});
        QTimer::singleShot(0, [] {
            ui::SetActiveWindowForTest(Settings);
            ui::PostEvent({ui::OtherEvent, Settings, 0});
        });
    });
    Send(focus);
    EXPECT_FALSE(ui::WindowExists(app::CalendarWindow));
    EXPECT_EQ(ui::GetText(LockDateField), "29/02/2012");

    // The focus leaving the field opens nothing.
    Send({ui::ControlEvent, Settings, LockDateField, ui::FocusLostDetail});
    EXPECT_FALSE(ui::WindowExists(app::CalendarWindow));
    ui::SetState(LockHourSpin, 6);
    ui::SetState(LockMinuteSpin, 5);
    Press(Settings, SettingsSaveButton);
    // MakeDate gives seconds, so dividing by 60 yields the stored lock minutes.
    EXPECT_EQ(Cell(Saved("M"), O::lockedUntil), std::to_string(ui::MakeDate(2012, 2, 29, 6, 5) / 60));
}

// The answer that means "nothing given", by the kind of the question.
const std::map<quiz::QuestionKind, std::string> NothingGivenByKind = {
        {quiz::QuestionKind::MultipleChoice, "0"},
        {quiz::QuestionKind::TrueFalse, "2"},
        {quiz::QuestionKind::Matching, "-1"},
        {quiz::QuestionKind::ListOrder, "-1"},
};

// Every question of every fixture is first answered with "1". Clearing and then cancelling leaves
// the file unchanged. No and Cancel clear nothing, while Yes followed by Save writes each
// question's "nothing given" answer: the map's value for its kind, or an empty text for kinds the
// map does not list.
TEST_F(SettingsTest, ClearedAnswersAreSavedAsNothingGivenForEveryTypeAndCancelKeepsThem)
{
    const char* fixtures[] = {"sample_multiple_choice.qzm", "sample_equals.qzm",     "sample_true_false.qzm",
                              "sample_question_answer.qzm", "sample_matching.qzm",   "sample_fill_in_the_blank.qzm",
                              "sample_list_order.qzm",      "sample_list_words.qzm", "sample_know_definition.qzm",
                              "sample_know_term.qzm",       "sample_all_types.qzm",  "sample_test.qzm"};
    // Every question answered with "1" before.
    const auto answerAll = [](TextTable& t) {
        // The study type comes from the table's first cell, and questions are numbered from 1.
        const quiz::QuestionLocator locator(t, *StudyTypeFromName(std::string{t.Text(0, 0)}));
        for (std::int64_t q = 1; q <= locator.Count(); ++q) {
            const std::optional<quiz::QuestionPlace> place = locator.Locate(q);
            if (place && place->kind != quiz::QuestionKind::None)
                t.SetText(place->row, quiz::GivenAnswerColumn(*place), "1");
        }
    };
    for (const char* fixture : fixtures) {
        SCOPED_TRACE(fixture);
        Open(fixture, "A", {O::saveLatestAnswers}, answerAll);
        const std::vector<std::uint8_t> before = Bytes("A");
        // Clear, then Cancel: the file stays byte for byte.
        requesters_.AnswerMessage(ui::MessageYes).AnswerMessage(ui::MessageOk);
        Press(Settings, ClearAnswersButton);
        Press(Settings, SettingsCancelButton);
        EXPECT_EQ(Bytes("A"), before);

        // No and Cancel clear nothing; Yes and Save clear every answer.
        Send(Menu(app::MenuStudySettings));
        // The first press is answered No and the second Cancel; neither shows the cleared message.
        requesters_.AnswerMessage(ui::MessageNo).AnswerMessage(ui::MessageCancel);
        Press(Settings, ClearAnswersButton);
        Press(Settings, ClearAnswersButton);
        requesters_.AnswerMessage(ui::MessageYes).AnswerMessage(ui::MessageOk);
        Press(Settings, ClearAnswersButton);
        Press(Settings, SettingsSaveButton);
        ExpectClosedOverUsableMainWindow();

        const std::vector<ui::Request>& m = requesters_.Messages();
        ASSERT_GE(m.size(), 2u);
        EXPECT_EQ(m[m.size() - 2].title, "Clear all answers?");
        EXPECT_EQ(m[m.size() - 2].buttons, ui::MessageButtons::YesNoCancel);
        EXPECT_EQ(m.back().title, "Answers cleared");
        EXPECT_EQ(m.back().text, "All saved answers have been cleared!");

        // Loads the saved file fresh into the study table, so the check reads what was written.
        ASSERT_TRUE(app::LoadStudy(DataFile("A.qzm"), app::Progress::Hidden, -1));
        const quiz::QuestionLocator locator(StudyTable, *StudyTypeFromName(std::string{StudyTable.Text(0, 0)}));
        ASSERT_GT(locator.Count(), 0);
        for (std::int64_t q = 1; q <= locator.Count(); ++q) {
            const std::optional<quiz::QuestionPlace> place = locator.Locate(q);
            ASSERT_TRUE(place);
            // A place whose kind is None has no given answer to check.
            if (place->kind == quiz::QuestionKind::None) continue;
            const auto expected = NothingGivenByKind.find(place->kind);
            EXPECT_EQ(quiz::GivenAnswer(StudyTable, *place),
                      expected == NothingGivenByKind.end() ? std::string{} : expected->second)
                    << "question " << q;
        }
        // Frees the study so the next fixture's closing check finds the table empty.
        FreeStudy();
    }
}

// The score window is modal over the settings window. Its area must hold one row per question of
// the mixed study, which is 21, counting the inner height in row heights.
TEST_F(SettingsTest, ShowScoresEveryQuestionOfAMixedStudyOverTheDisabledWindow)
{
    // A section without a type in front; the essay last.
    Open("sample_all_types.qzm", "Mixed", {O::saveLatestAnswers});
    int rows = 0;
    bool settingsEnabled = true;
    // Runs inside the score window's loop and records the settings window's state and the number
    // of rows.
    QTimer::singleShot(0, [&] {
        settingsEnabled = ui::WindowEnabled(Settings);
        rows = ui::GetAttribute(results::ScoreArea, ui::Attribute::InnerHeight) / results::RowHeight;
    });
    // A click on Ok is queued for the score window and ends its loop.
    ui::ScriptEvents({ClickIn(app::ScoreWindow, results::ScoreOkButton)});
    Press(Settings, ShowAnswersButton);
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_FALSE(settingsEnabled);
    EXPECT_EQ(rows, quiz::RunQuestionCount(StudyTable));
    EXPECT_EQ(rows, 21);
    EXPECT_FALSE(ui::WindowExists(app::ScoreWindow));
    EXPECT_TRUE(ui::WindowEnabled(Settings));
    Press(Settings, SettingsCancelButton);
}

// A failed save shows one "OBS!" message naming the study and keeps the settings window open over
// the disabled main window. The file stays as it was, and pressing Save again after the folder is
// back succeeds.
TEST_F(SettingsTest, AFailedSaveKeepsTheWindowAndTheFile)
{
    Open("sample_know_definition.qzm", "Kept", {O::showTips});
    const std::vector<std::uint8_t> before = Bytes("Kept");
    Tick(ShowTipsCheckBox, 0);
    // "Data" cannot take a new file: a plain file stands in its place.
    std::filesystem::rename(root_ + "Data", root_ + "Data.away");
    WriteFile("Data", {1});
    requesters_.AnswerMessage(ui::MessageOk);
    Press(Settings, SettingsSaveButton);
    EXPECT_EQ(MessageTitles(), (std::vector<std::string>{"OBS!"}));
    EXPECT_EQ(requesters_.Messages()[0].text, "The study \"Kept\" could not be saved.");
    EXPECT_TRUE(ui::WindowExists(Settings));
    EXPECT_FALSE(ui::WindowEnabled(app::MainWindow));

    // Puts the folder back before the file is checked and Save is tried again.
    std::filesystem::remove(root_ + "Data");
    std::filesystem::rename(root_ + "Data.away", root_ + "Data");
    EXPECT_EQ(Bytes("Kept"), before);
    // Tried again, it is saved.
    Press(Settings, SettingsSaveButton);
    ExpectClosedOverUsableMainWindow();
    EXPECT_EQ(Cell(Saved("Kept"), O::showTips), "0");
}

}  // namespace
