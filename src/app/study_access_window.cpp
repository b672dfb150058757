#include "app/study_access_window.h"

#include "studyfile/study_access.h"
#include "studyfile/study_lock.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/language.h"
#include "ui/menus.h"
#include "ui/requesters.h"
#include "ui/windows.h"

namespace app {

namespace {

constexpr int MainWindowNumber = 0;
constexpr int PasswordTitleTextIndex = 185;  // "Enter password - "
constexpr int PasswordLabelTextIndex = 186;  // "Password:"
constexpr int EnterTextIndex = 187;          // "Enter"
constexpr int InvalidTitleTextIndex = 188;   // "Invalid!"
constexpr int InvalidTextIndex = 189;        // "The password was incorrect. Try again!"
constexpr int CancelTextIndex = 77;          // "Cancel"

// Keeps the owner disabled and the window open only while the prompt runs,
// also when the wait is left by an exception. An owner that was disabled
// already (the main window under a dialog, a window under a progress window)
// stays disabled afterwards.
class PromptWindowGuard {
public:
    explicit PromptWindowGuard(int owner) : owner_(owner), ownerWasEnabled_(owner >= 0 && ui::WindowEnabled(owner)) {}
    ~PromptWindowGuard()
    {
        if (owner_ >= 0) ui::EnableWindow(owner_, ownerWasEnabled_);
        ui::CloseWindow(PasswordPromptWindowNumber);
    }
    PromptWindowGuard(const PromptWindowGuard&) = delete;
    PromptWindowGuard& operator=(const PromptWindowGuard&) = delete;

private:
    int owner_;
    bool ownerWasEnabled_;
};

int PromptOwner()
{
    const int active = ui::ActiveWindow();
    if (active >= 0 && active != PasswordPromptWindowNumber) return active;
    return ui::WindowExists(MainWindowNumber) ? MainWindowNumber : -1;
}

void BuildPromptWindow(const std::string& studyName, int owner)
{
    const int w = PasswordPromptWindowNumber;
    ui::OpenWindow(w, 0, 0, 160, 70, ui::Text(PasswordTitleTextIndex) + studyName,
                   ui::WindowTitleBar | ui::WindowCentered, owner);
    ui::MakeLabel(w, ui::AnyNumber, 5, 5, 70, 15, ui::Text(PasswordLabelTextIndex));
    ui::MakeTextField(w, PasswordField, 5, 20, 150, 20, "", ui::FieldPassword);
    ui::MakeButton(w, PasswordEnterButton, 54, 45, 50, 20, ui::Text(EnterTextIndex), ui::ButtonDefault);
    ui::MakeButton(w, PasswordCancelButton, 105, 45, 50, 20, ui::Text(CancelTextIndex));
    ui::AddShortcut(w, ui::KeyReturn, PasswordEnterButton);
    ui::AddShortcut(w, ui::KeyEscape, PasswordCancelButton);
    ui::SetFocus(PasswordField);
}

void ShowRefusal(const LockMessage& message)
{
    ui::AskMessage(message.title, message.text, ui::MessageButtons::Ok);
}

}  // namespace

int PasswordPromptWindow(const std::string& studyName, const std::string& password)
{
    const int owner = PromptOwner();
    PromptWindowGuard guard(owner);
    BuildPromptWindow(studyName, owner);
    if (owner >= 0) ui::DisableWindow(owner);

    for (;;) {
        const int code = ui::WaitEvent();
        if (code != ui::ControlEvent && code != ui::MenuEvent) continue;
        // Events of other windows are taken and dropped while the prompt is open.
        if (ui::EventWindow() != PasswordPromptWindowNumber) continue;
        const int number = ui::EventNumber();
        if (number == PasswordCancelButton) return 0;
        if (number != PasswordEnterButton) continue;
        if (PasswordMatches(ui::GetText(PasswordField), password)) return 1;
        ui::AskMessage(ui::Text(InvalidTitleTextIndex), ui::Text(InvalidTextIndex), ui::MessageButtons::Ok);
        ui::SetFocus(PasswordField);
    }
}

int CheckStudyAccess(const std::string& studyName, int ignoreLock)
{
    const StudyHead head = ReadStudyHead(StudyFilePath(studyName));
    const AccessDecision decision = DecideStudyAccess(head, studyName, CurrentMinutes(), ignoreLock == 1);
    switch (decision.step) {
    case AccessStep::Refused:
        if (decision.message) ShowRefusal(*decision.message);
        return 0;
    case AccessStep::Admitted:
        return 1;
    case AccessStep::AskPassword:
        return PasswordPromptWindow(studyName, head.header.password);
    }
    return 0;
}

int CheckStudyLock(const std::string& studyName)
{
    const StudyHead head = ReadStudyHead(StudyFilePath(studyName));
    const LockDecision decision = DecideStudyLock(head, studyName, CurrentMinutes());
    if (decision.message) ShowRefusal(*decision.message);
    return decision.mayTake ? 1 : 0;
}

}  // namespace app
