#include "studyfile/study_access.h"

#include "studyfile/byte_buffer.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/language.h"
#include "ui/menus.h"
#include "ui/requesters.h"
#include "ui/windows.h"


namespace {

constexpr int MainWindowNumber = 0;
constexpr int PasswordTitleTextIndex = 185;  // "Enter password - "
constexpr int PasswordLabelTextIndex = 186;  // "Password:"
constexpr int EnterTextIndex = 187;          // "Enter"
constexpr int InvalidTitleTextIndex = 188;   // "Invalid!"
constexpr int InvalidTextIndex = 189;        // "The password was incorrect. Try again!"
constexpr int CancelTextIndex = 77;          // "Cancel"
constexpr int LockedTitleTextIndex = 64;     // "Study locked - "
constexpr int LockedTextIndex = 65;          // "The study is locked until "
constexpr int UnableTitleTextIndex = 66;     // "Unable to load"
constexpr int UnableTextIndex = 67;          // "Unable to load - "

// The fields before the password are a few bytes; the texts may be long, and
// the pictures after the head need not be read at all.
constexpr std::size_t HeadReadSize = 64 * 1024;

// Keeps the owner disabled and the window open only while the prompt runs,
// also when the wait is left by an exception.
class PromptWindowGuard {
public:
    explicit PromptWindowGuard(int owner) : owner_(owner) {}
    ~PromptWindowGuard()
    {
        if (owner_ >= 0) ui::EnableWindow(owner_);
        ui::CloseWindow(PasswordPromptWindowNumber);
    }
    PromptWindowGuard(const PromptWindowGuard&) = delete;
    PromptWindowGuard& operator=(const PromptWindowGuard&) = delete;

private:
    int owner_;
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

}  // namespace

AccessHead ParseAccessHead(std::span<const std::uint8_t> bytes)
{
    AccessHead head;
    head.loaded = true;
    ByteReader in(bytes);
    in.Byte();         // fileMarker, not tested here
    in.Byte();         // study type
    in.Skip(3 * 4);    // questionCount, timesStudied, editedDay
    head.passwordFlag = in.Byte();
    if (head.passwordFlag != 0) head.password = in.CodedText();
    if (in.Byte() != 0) in.SkipCodedText();  // the description
    head.lockByte = in.Byte();
    if (head.lockByte != 0) head.lockedUntil = in.CodedCount();
    return head;
}

AccessHead ReadAccessHead(const std::string& studyName)
{
    const std::string path = StudyFilePath(studyName);
    auto bytes = ReadFileBytes(path, HeadReadSize);
    if (!bytes) return {};
    if (bytes->size() == HeadReadSize) {
        // Read the whole file only when the head runs past the first part.
        ByteReader probe(*bytes);
        probe.Skip(2 + 3 * 4);
        if (probe.Byte() != 0) probe.SkipCodedText();
        if (probe.Byte() != 0) probe.SkipCodedText();
        if (probe.Byte() != 0) probe.Long();
        if (probe.PastEnd()) bytes = ReadFileBytes(path);
        if (!bytes) return {};
    }
    return ParseAccessHead(*bytes);
}

AccessDecision DecideStudyAccess(const AccessHead& head, const std::string& studyName, std::int64_t nowMinutes,
                                 bool ignoreLock)
{
    AccessDecision decision;
    // An unreadable file is refused even when the lock is ignored.
    if (!head.loaded) {
        decision.message = LockMessage{ui::Text(UnableTitleTextIndex), ui::Text(UnableTextIndex) + studyName};
        return decision;
    }
    const bool lockOver = head.lockByte == 0 || (head.lockByte == 1 && head.lockedUntil <= nowMinutes);
    if (!ignoreLock && !lockOver) {
        decision.message = LockMessage{ui::Text(LockedTitleTextIndex) + studyName,
                                       ui::Text(LockedTextIndex) +
                                           FormatLockDate(static_cast<std::int64_t>(head.lockedUntil) * 60)};
        return decision;
    }
    decision.step = head.passwordFlag == 1 ? AccessStep::AskPassword : AccessStep::Admitted;
    return decision;
}

bool PasswordMatches(const std::string& typed, const std::string& password)
{
    return typed == password;
}

int PasswordPromptWindow(const std::string& studyName, const std::string& password)
{
    const int owner = PromptOwner();
    BuildPromptWindow(studyName, owner);
    if (owner >= 0) ui::DisableWindow(owner);
    PromptWindowGuard guard(owner);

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
    const AccessHead head = ReadAccessHead(studyName);
    const AccessDecision decision = DecideStudyAccess(head, studyName, CurrentMinutes(), ignoreLock == 1);
    switch (decision.step) {
    case AccessStep::Refused:
        if (decision.message) ui::AskMessage(decision.message->title, decision.message->text, ui::MessageButtons::Ok);
        return 0;
    case AccessStep::Admitted:
        return 1;
    case AccessStep::AskPassword:
        return PasswordPromptWindow(studyName, head.password);
    }
    return 0;
}
