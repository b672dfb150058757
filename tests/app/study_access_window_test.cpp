// The window halves of the lock and access checks: the messages of a refused
// study and the password window, driven through scripted events and
// requesters against files in a temporary program folder.
#include "app/study_access_window.h"

#include "common/temp_folder.h"
#include "studyfile/hand_laid_head.h"
#include "ui/control_text.h"
#include "ui/controls.h"
#include "ui/dates.h"
#include "ui/events.h"
#include "ui/filesystem.h"
#include "ui/language.h"
#include "ui/menus.h"
#include "ui/requesters.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

#include <deque>
#include <string>
#include <vector>

namespace {

using app::CheckStudyAccess;
using app::CheckStudyLock;
using app::LockTest;
using app::PasswordCancelButton;
using app::PasswordEnterButton;
using app::PasswordField;
using app::PasswordPromptWindowNumber;

// --- The check against files, with the password window.

// What the window looked like while the user typed.
struct PromptSnapshot {
    // Set only when the timer in TypeFirst has fired. Until then the other fields keep these
    // defaults, where -1 means no shortcut or focus was read, so a test must assert taken before
    // it trusts the rest.
    bool taken = false;
    std::string caption;
    bool masked = false;
    bool ownerEnabled = true;
    int returnKey = -1;
    int escapeKey = -1;
    int focused = -1;
};

// Requesters that type the next attempt into the password field after the
// "Invalid!" box has been answered, as a user trying again would.
class TypingRequesters : public ui::ScriptedRequesters {
public:
    // Texts typed into the field, one for each answered box, front first. When it is empty the
    // field keeps what it had, so the first text plus these retries decides how many wrong
    // attempts come before a right one.
    std::deque<std::string> retries;
    // Runs after the scripted answer is taken and before any retry is typed, so a hook sees the
    // field as the check left it.
    std::function<void()> afterAnswer;
    int Message(const std::string& title, const std::string& text, ui::MessageButtons buttons) override
    {
        // The base class supplies the scripted answer and records the request, which Messages()
        // and Requests() read back later.
        const int answer = ui::ScriptedRequesters::Message(title, text, buttons);
        if (afterAnswer) afterAnswer();
        // The typing happens while the password window is still open behind the box, so the next
        // Enter press checks the new text.
        if (!retries.empty()) {
            ui::SetText(PasswordField, retries.front());
            retries.pop_front();
        }
        return answer;
    }
};

class CheckStudyAccessFiles : public testing::Test {
protected:
    // Each test starts from a reset toolkit with the program folder pointed at a temporary folder
    // that holds an empty Data folder.
    void SetUp() override
    {
        ui::ResetForTest();
        // Language 0 gives the texts the tests compare against, such as "Invalid!".
        ui::gLanguage = 0;
        // Restored in TearDown so that later tests see the folder unchanged.
        oldFolder_ = ui::ProgramFolder();
        ui::SetProgramFolder(dir_.path());
        ui::CreateDirectory(dir_ / "Data");
        ui::SetRequesters(&requesters_);
        // Window 0 is made the active one, and so becomes the owner that the prompt disables while
        // it is open.
        ui::OpenWindow(0, 0, 0, 400, 300, "Main", ui::WindowTitleBar | ui::WindowCloseBox);
        ui::SetActiveWindowForTest(0);
    }
    void TearDown() override
    {
        // Detached first, so the global no longer points at requesters_ once the fixture is gone.
        ui::SetRequesters(nullptr);
        ui::SetProgramFolder(oldFolder_);
        ui::ResetForTest();
    }

    // Types `text` into the password field as soon as the window's loop lets
    // the toolkit run, and records how the window looks at that moment.
    void TypeFirst(const std::string& text)
    {
        // A zero-delay timer fires only when an event loop runs, which here means inside the
        // check's own loop with the password window open. The lambda captures text by value
        // because TypeFirst returns long before the timer fires.
        QTimer::singleShot(0, [this, text] {
            snapshot_.taken = true;
            snapshot_.caption = ui::GetWindowTitle(PasswordPromptWindowNumber);
            auto* edit = static_cast<QLineEdit*>(ui::ControlWidgetForTest(PasswordField));
            // A null widget counts as not masked, so a missing field fails the check instead of
            // crashing.
            snapshot_.masked = edit != nullptr && edit->echoMode() == QLineEdit::Password;
            snapshot_.ownerEnabled = ui::WindowEnabled(0);
            snapshot_.returnKey = ui::ShortcutNumber(PasswordPromptWindowNumber, ui::KeyReturn);
            snapshot_.escapeKey = ui::ShortcutNumber(PasswordPromptWindowNumber, ui::KeyEscape);
            snapshot_.focused = ui::FocusedControlIn(PasswordPromptWindowNumber);
            // The text is set last, so the snapshot shows the window as it was before any typing.
            ui::SetText(PasswordField, text);
        });
    }

    // A button click: a control event of the password window for control number, with detail 0.
    static ui::Event Press(int number) { return {ui::ControlEvent, PasswordPromptWindowNumber, number, 0}; }
    // A keyboard shortcut arrives as a menu event that carries the control number it maps to; this
    // is how Return and Escape reach the Enter and Cancel handling.
    static ui::Event Key(int number) { return {ui::MenuEvent, PasswordPromptWindowNumber, number, ui::NoDetail}; }

    // Fails if any recorded title or text contains the password, so no box echoes what was typed.
    void ExpectNoMessageHolds(const std::string& password) const
    {
        for (const ui::Request& r : requesters_.Requests()) {
            EXPECT_EQ(r.title.find(password), std::string::npos) << r.title;
            EXPECT_EQ(r.text.find(password), std::string::npos) << r.text;
        }
    }

    TempFolder dir_{"app"};
    TypingRequesters requesters_;
    PromptSnapshot snapshot_;
    std::string oldFolder_;
};

TEST_F(CheckStudyAccessFiles, StudyWithoutPasswordOrLockOpensAtOnce)
{
    // AccessHeadBytes arguments, as used across these tests: password on or off, the password
    // itself, a lock flag and a lock time.
    dir_.Write("Data/Plain.qzm", AccessHeadBytes(false, "", 0, 0));
    // 1 means the study may be opened and 0 means it is refused.
    EXPECT_EQ(CheckStudyAccess("Plain", LockTest::Made), 1);
    EXPECT_TRUE(requesters_.Requests().empty());
    EXPECT_FALSE(ui::WindowExists(PasswordPromptWindowNumber));
}

TEST_F(CheckStudyAccessFiles, ExactPasswordOnlyLetterCaseCounts)
{
    dir_.Write("Data/Geo.qzm", AccessHeadBytes(true, "Tulip7", 0, 0));
    // Trace: "tulip7" is refused on letter case, and a box is answered. Then "Tulip7 " is typed
    // and entered with the Return shortcut, and it is refused for its trailing space. Finally
    // "Tulip7" is typed and the third press opens the study, which makes exactly two boxes.
    TypeFirst("tulip7");
    requesters_.retries = {"Tulip7 ", "Tulip7"};
    requesters_.AnswerMessage(ui::MessageOk).AnswerMessage(ui::MessageOk);
    ui::ScriptEvents({Press(PasswordEnterButton), Key(PasswordEnterButton), Press(PasswordEnterButton)});

    EXPECT_EQ(CheckStudyAccess("Geo", LockTest::Made), 1);
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);

    ASSERT_TRUE(snapshot_.taken);
    EXPECT_EQ(snapshot_.caption, "Enter password - Geo");
    EXPECT_TRUE(snapshot_.masked);
    EXPECT_FALSE(snapshot_.ownerEnabled);
    EXPECT_EQ(snapshot_.returnKey, PasswordEnterButton);
    EXPECT_EQ(snapshot_.escapeKey, PasswordCancelButton);
    EXPECT_EQ(snapshot_.focused, PasswordField);

    const auto shown = requesters_.Messages();
    ASSERT_EQ(shown.size(), 2u);
    for (const ui::Request& box : shown) {
        EXPECT_EQ(box.title, "Invalid!");
        EXPECT_EQ(box.text, "The password was incorrect. Try again!");
        EXPECT_EQ(box.buttons, ui::MessageButtons::Ok);
    }
    ExpectNoMessageHolds("Tulip7");
    EXPECT_FALSE(ui::WindowExists(PasswordPromptWindowNumber));
    // Closing the prompt gives the owner back its enabled state.
    EXPECT_TRUE(ui::WindowEnabled(0));
}

// After "Invalid!" the wrong text stays in the field, all of it selected, so
// what the user types next replaces it.
TEST_F(CheckStudyAccessFiles, WrongTextIsSelectedAfterInvalidSoTypingReplacesIt)
{
    dir_.Write("Data/Geo.qzm", AccessHeadBytes(true, "Tulip7", 0, 0));
    TypeFirst("tulip");
    // -1 marks a selection that was never read.
    ui::TextSelection selected{-1, -1};
    int focused = -1;
    requesters_.AnswerMessage(ui::MessageOk);
    // Looked at once the handler has answered the box and the loop waits again.
    requesters_.afterAnswer = [&] {
        QTimer::singleShot(0, [&] {
            selected = ui::GetSelection(PasswordField);
            focused = ui::FocusedControlIn(PasswordPromptWindowNumber);
            // Real key clicks replace the selected five letters of "tulip", so the field reads
            // "Tulip7" and the second press opens the study. Without the selection it would read
            // "tulipTulip7", and Messages() would count two boxes.
            QTest::keyClicks(static_cast<QWidget*>(ui::ControlWidgetForTest(PasswordField)), "Tulip7");
        });
    };
    ui::ScriptEvents({Press(PasswordEnterButton), Press(PasswordEnterButton)});
    EXPECT_EQ(CheckStudyAccess("Geo", LockTest::Made), 1);
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_EQ(selected.start, 0);
    EXPECT_EQ(selected.length, 5);
    EXPECT_EQ(focused, PasswordField);
    EXPECT_EQ(requesters_.Messages().size(), 1u);
}

TEST_F(CheckStudyAccessFiles, CancelAndEscapeRefuseAndEnableTheOwner)
{
    dir_.Write("Data/Geo.qzm", AccessHeadBytes(true, "Tulip7", 0, 0));
    // Each round opens a fresh prompt and leaves it once by the Cancel click and once by the
    // Escape shortcut.
    for (const ui::Event& leave : {Press(PasswordCancelButton), Key(PasswordCancelButton)}) {
        TypeFirst("Tulip7");  // typed but never entered
        // Events of other windows and other numbers are dropped meanwhile.
        ui::ScriptEvents({{ui::ControlEvent, 0, PasswordEnterButton, 0},
                          {ui::ControlEvent, PasswordPromptWindowNumber, PasswordField, ui::ChangeDetail},
                          {ui::WindowCloseEvent, PasswordPromptWindowNumber, -1, ui::NoDetail},
                          leave});
        // Skipped means the lock is not consulted, so only the password decides the result.
        EXPECT_EQ(CheckStudyAccess("Geo", LockTest::Skipped), 0);
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
        EXPECT_FALSE(ui::WindowExists(PasswordPromptWindowNumber));
        EXPECT_TRUE(ui::WindowEnabled(0));
    }
    // Leaving the prompt never shows a box.
    EXPECT_TRUE(requesters_.Requests().empty());
}

// A window in front that was disabled already (a dialog under its progress
// window) is not enabled by the prompt it owned.
TEST_F(CheckStudyAccessFiles, AnOwnerDisabledBeforeStaysDisabled)
{
    dir_.Write("Data/Geo.qzm", AccessHeadBytes(true, "Tulip7", 0, 0));
    ui::DisableWindow(0);
    for (const ui::Event& leave : {Press(PasswordCancelButton), Press(PasswordEnterButton)}) {
        TypeFirst("Tulip7");
        ui::ScriptEvents({leave});
        // The result is not checked; only the owner's state after the prompt matters here, whether
        // it was left by Cancel or by a correct Enter.
        CheckStudyAccess("Geo", LockTest::Made);
        EXPECT_FALSE(ui::WindowEnabled(0));
        EXPECT_FALSE(ui::WindowExists(PasswordPromptWindowNumber));
    }
}

TEST_F(CheckStudyAccessFiles, EmptyPasswordOpensWithAnEmptyField)
{
    // An empty stored password is matched by the empty field, with nothing typed.
    dir_.Write("Data/Blank.qzm", AccessHeadBytes(true, "", 0, 0));
    ui::ScriptEvents({Press(PasswordEnterButton)});
    EXPECT_EQ(CheckStudyAccess("Blank", LockTest::Made), 1);
    EXPECT_TRUE(requesters_.Requests().empty());
}

TEST_F(CheckStudyAccessFiles, LockRefusesUnlessIgnored)
{
    // MakeDate's value is divided by 60 to give the unit the head stores. The year 2100 keeps the
    // lock in force.
    const std::int64_t future = ui::MakeDate(2100, 1, 2, 3, 4) / 60;
    dir_.Write("Data/Shut.qzm", AccessHeadBytes(true, "Tulip7", 1, future));

    requesters_.AnswerMessage(ui::MessageOk);
    EXPECT_EQ(CheckStudyAccess("Shut", LockTest::Made), 0);
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "Study locked - Shut");
    // The date is shown day/month/year - hour:minute, so 2 January 2100 at 03:04 reads 02/01/2100
    // - 03:04.
    EXPECT_EQ(requesters_.Messages()[0].text, "The study is locked until 02/01/2100 - 03:04");
    EXPECT_FALSE(ui::WindowExists(PasswordPromptWindowNumber));

    // Ignoring the lock, the password is still asked.
    TypeFirst("Tulip7");
    ui::ScriptEvents({Press(PasswordEnterButton)});
    EXPECT_EQ(CheckStudyAccess("Shut", LockTest::Skipped), 1);
    EXPECT_TRUE(snapshot_.taken);
    ExpectNoMessageHolds("Tulip7");
}

TEST_F(CheckStudyAccessFiles, MissingStudyIsUnableToLoad)
{
    requesters_.AnswerMessage(ui::MessageOk);
    // No Data/Gone.qzm exists, so the check fails with the load box before any lock or password is
    // looked at.
    EXPECT_EQ(CheckStudyAccess("Gone", LockTest::Skipped), 0);
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "Unable to load");
    EXPECT_EQ(requesters_.Messages()[0].text, "Unable to load - Gone");
}

TEST_F(CheckStudyAccessFiles, OwnerIsTheWindowInFront)
{
    dir_.Write("Data/Geo.qzm", AccessHeadBytes(true, "Tulip7", 0, 0));
    ui::OpenWindow(21, 0, 0, 200, 100, "Settings", ui::WindowCentered, 0);
    // With window 21 active, the prompt should disable it and leave window 0 as it was.
    ui::SetActiveWindowForTest(21);
    bool ownerDisabled = false;
    bool mainEnabled = false;
    // This runs inside the check's loop while the prompt is open, and captures the windows' states
    // at that moment.
    QTimer::singleShot(0, [&] {
        ownerDisabled = !ui::WindowEnabled(21);
        mainEnabled = ui::WindowEnabled(0);
    });
    ui::ScriptEvents({Press(PasswordCancelButton)});
    EXPECT_EQ(CheckStudyAccess("Geo", LockTest::Skipped), 0);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(mainEnabled);
    EXPECT_TRUE(ui::WindowEnabled(21));
}

// CheckStudyLock against files in a temporary program folder.
class CheckStudyLockFiles : public testing::Test {
protected:
    // Same folder and requester set-up as the access fixture, but with no window or reset; the
    // lock check is driven only through files and requesters_.
    void SetUp() override
    {
        oldFolder_ = ui::ProgramFolder();
        ui::SetProgramFolder(dir_.path());
        ui::CreateDirectory(dir_ / "Data");
        ui::SetRequesters(&requesters_);
    }
    void TearDown() override
    {
        ui::SetRequesters(nullptr);
        ui::SetProgramFolder(oldFolder_);
    }

    TempFolder dir_{"app"};
    ui::ScriptedRequesters requesters_;
    std::string oldFolder_;
};

TEST_F(CheckStudyLockFiles, ALockStillInForceIsRefusedWithItsDate)
{
    // LockHeadBytes takes a lock flag and a lock time, and 31 December 2100 at 23:59 is shown as
    // 31/12/2100 - 23:59.
    dir_.Write("Data/Botany.qzm", LockHeadBytes(1, ui::MakeDate(2100, 12, 31, 23, 59) / 60));
    requesters_.AnswerMessage(ui::MessageOk);
    EXPECT_EQ(CheckStudyLock("Botany"), 0);
    const auto shown = requesters_.Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Study locked - Botany");
    EXPECT_EQ(shown[0].text, "The study is locked until 31/12/2100 - 23:59");
    EXPECT_EQ(shown[0].buttons, ui::MessageButtons::Ok);
}

TEST_F(CheckStudyLockFiles, ALockThatIsOverOrAbsentLetsTheStudyBeTaken)
{
    // A lock time of 1 lies long past, so the flag alone does not refuse; a flag of 0 means no
    // lock at all.
    dir_.Write("Data/Old.qzm", LockHeadBytes(1, 1));
    dir_.Write("Data/Open.qzm", LockHeadBytes(0, 0));
    EXPECT_EQ(CheckStudyLock("Old"), 1);
    EXPECT_EQ(CheckStudyLock("Open"), 1);
    EXPECT_TRUE(requesters_.Requests().empty());
}

TEST_F(CheckStudyLockFiles, OnlyTheFinishedStudyIsConsulted)
{
    // A draft of the same name does not stand in for the study file.
    dir_.Write("Data/Draft.mzq", LockHeadBytes(0, 0));
    // Only Data/Draft.qzm would be consulted, and it is missing, so the answer is the load
    // failure.
    requesters_.AnswerMessage(ui::MessageOk);
    EXPECT_EQ(CheckStudyLock("Draft"), 0);
    const auto shown = requesters_.Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Unable to load");
    EXPECT_EQ(shown[0].text, "Unable to load - Draft");
}

}  // namespace
