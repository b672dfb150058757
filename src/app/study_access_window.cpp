/*
 * Turns the decisions of the study access and lock checks into what the user sees. Each check
 * reads only the head of the study file, lets DecideStudyAccess or DecideStudyLock judge it, and
 * shows any refusal message it returns. When access needs a password, a modal prompt runs in its
 * own ModalLoop, and its result, 1 or 0, becomes the check's result. Nothing is kept between
 * calls.
 */
#include "app/study_access_window.h"

#include "app/language_texts.h"
#include "app/modal_window.h"
#include "app/window_layout.h"
#include "studyfile/study_access.h"
#include "studyfile/study_lock.h"
#include "ui/control_text.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/requesters.h"
#include "ui/windows.h"

namespace app {

namespace {

// The caption is the translated password caption followed by the study name; the prompt belongs to
// `owner`.
WindowLayout PromptWindowLayout(const std::string& studyName, int owner)
{
    WindowLayout layout =
            CentredDialog(PasswordPromptWindowNumber, 160, 70, Lit(ui::Text(Txt::PasswordCaption) + studyName), owner);
    layout.controls = {
            {.kind = ControlKind::Label, .rect = {5, 5, 70, 15}, .text = LangText(Txt::PasswordLabel)},
            {.kind = ControlKind::TextField,
             .number = PasswordField,
             .rect = {5, 20, 150, 20},
             .flags = ui::FieldPassword},
            {.kind = ControlKind::Button,
             .number = PasswordEnterButton,
             .rect = {54, 45, 50, 20},
             .text = LangText(Txt::Enter),
             .flags = ui::ButtonDefault},
            {.kind = ControlKind::Button,
             .number = PasswordCancelButton,
             .rect = {105, 45, 50, 20},
             .text = LangText(ui::TextCancel)},
    };
    layout.shortcuts = {{ui::KeyReturn, PasswordEnterButton}, {ui::KeyEscape, PasswordCancelButton}};
    layout.focus = PasswordField;
    return layout;
}

void ShowRefusal(const LockMessage& message) { ui::AskMessage(message.title, message.text, ui::MessageButtons::Ok); }

}  // namespace

int PasswordPromptWindow(const std::string& studyName, const std::string& password)
{
    // Over the window in front, the progress window of a task that asks included.
    const WindowLayout layout = PromptWindowLayout(studyName, ui::FrontWindow());
    // Every other window's events are taken and dropped while the prompt is open.
    ModalLoop loop(PasswordPromptWindowNumber, layout.owner, OwnerMode::Disable);
    BuildWindow(layout);
    // Cancel ends the loop with 0, which the function returns as a refusal.
    loop.Table().OnControl(PasswordPromptWindowNumber, PasswordCancelButton, [&loop] { loop.End(0); });
    // The prompt has no close box: only Enter and Cancel leave it.
    loop.Table().OnClose(PasswordPromptWindowNumber, [] {});
    // The handler holds references to `loop` and `password`; both outlive it because Run() returns
    // before this function does.
    loop.Table().OnControl(PasswordPromptWindowNumber, PasswordEnterButton, [&loop, &password] {
        if (PasswordMatches(ui::GetText(PasswordField), password)) {
            loop.End(1);
            return;
        }
        // A wrong password does not end the loop: the message shows and the prompt waits for
        // another try.
        ui::AskMessage(ui::Text(Txt::WrongPasswordTitle), ui::Text(Txt::WrongPassword), ui::MessageButtons::Ok);
        // The wrong text stays, selected: the next try replaces it.
        ui::SetFocus(PasswordField);
        ui::SetSelection(PasswordField, 0, -1);
    });
    // Any result other than 1 becomes 0, so only a matching password admits the study.
    return loop.Run() == 1 ? 1 : 0;
}

int CheckStudyAccess(const std::string& studyName, LockTest lockTest)
{
    const StudyHead head = ReadStudyHead(StudyFilePath(studyName));
    // LockTest::Skipped is passed as true, so the decision leaves the lock out.
    const AccessDecision decision = DecideStudyAccess(head, studyName, CurrentMinutes(), lockTest == LockTest::Skipped);
    switch (decision.step) {
    case AccessStep::Refused:
        if (decision.message) ShowRefusal(*decision.message);
        return 0;
    case AccessStep::Admitted: return 1;
    // The password compared is the one in the head just read, and the prompt's 1 or 0 is the
    // result.
    case AccessStep::AskPassword: return PasswordPromptWindow(studyName, head.header.password);
    }
    // Reached only for a step outside the three cases; it counts as a refusal.
    return 0;
}

int CheckStudyLock(const std::string& studyName)
{
    const StudyHead head = ReadStudyHead(StudyFilePath(studyName));
    const LockDecision decision = DecideStudyLock(head, studyName, CurrentMinutes());
    // A message is shown whenever the decision gives one, whether or not the study may be taken.
    if (decision.message) ShowRefusal(*decision.message);
    return decision.mayTake ? 1 : 0;
}

}  // namespace app
