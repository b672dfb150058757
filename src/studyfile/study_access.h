// The access check of the library commands that open a study (Edit, Convert,
// Export, Settings, the collect window): the lock, unless the command ignores
// it, and the study's password, asked for in the password window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "studyfile/file_header.h"
#include "studyfile/study_lock.h"

// Fixed numbers of the password window and its controls.
inline constexpr int PasswordPromptWindowNumber = 19;
inline constexpr int PasswordField = 189;
inline constexpr int PasswordEnterButton = 190;
inline constexpr int PasswordCancelButton = 191;

enum class AccessStep {
    Refused,      // the message says why
    Admitted,     // no password to ask
    AskPassword,  // the password window decides
};

struct AccessDecision {
    AccessStep step = AccessStep::Refused;
    std::optional<LockMessage> message;  // set when refused
};

// The decision for a study whose head was read (head.loaded false: the file
// could not be read). The lock is judged as by the lock check of taking a
// study (DecideStudyLock) unless ignoreLock; a study passing it is asked for
// its password when it has one.
AccessDecision DecideStudyAccess(const StudyHead& head, const std::string& studyName, std::int64_t nowMinutes,
                                 bool ignoreLock);

// The exact comparison of a typed password (letter case counts, nothing trimmed).
bool PasswordMatches(const std::string& typed, const std::string& password);

// Opens the password window for studyName over the window in front (the main
// window when none of ours is), which stays disabled while it is open, and
// waits in its own loop: Enter (or Return) with exactly `password` gives 1;
// another text shows "Invalid!" and waits again; Cancel (or Escape) gives 0.
// The owner is enabled again and the window closed before it returns, on every
// way out. The password is never shown: the field is masked and no message
// holds it.
int PasswordPromptWindow(const std::string& studyName, const std::string& password);

// 1 when the study "Data/<studyName>.qzm" may be opened, 0 when it is refused
// (after telling the user why: "Unable to load", "Study locked - ", or a
// cancelled password window). ignoreLock 1 skips the lock test. Reads only the
// head of the file, and keeps nothing between calls.
int CheckStudyAccess(const std::string& studyName, int ignoreLock);
