// The access decision of the library commands that open a study (Edit,
// Convert, Export, Settings, the collect window): the lock, unless the command
// ignores it, and whether the study's password must be asked for. The shell
// asks in its password window (app/study_access_window.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "studyfile/file_header.h"
#include "studyfile/study_lock.h"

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
