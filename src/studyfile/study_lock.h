// The lock decision made before a study is taken: a study locked until a later
// minute is refused with a message naming the date. The shell shows the
// message (app/study_access_window.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "studyfile/file_header.h"

// "Data/<name>.qzm" in the program's folder: the finished study (never the draft).
std::string StudyFilePath(const std::string& studyName);

// A message box with an OK button.
struct LockMessage {
    std::string title;
    std::string text;
    friend bool operator==(const LockMessage&, const LockMessage&) = default;
};

struct LockDecision {
    bool mayTake = false;
    std::optional<LockMessage> message;  // shown when the study may not be taken
};

// "dd/mm/yyyy - hh:ii" of a time in seconds since 1970-01-01 (local wall-clock
// time counted as if it were UTC), in 64 bits so that dates after 2038 come out right.
std::string FormatLockDate(std::int64_t seconds);

// The decision for a study whose head was read (head.loaded false: the file
// could not be read). The lock is judged exactly as the reader stores it: only
// a lock byte of 1 locks, and a file that ends before its lock byte is not
// locked. The lock time is the stored CodedNumber decoded with the 32-bit wrap;
// it is over when it is not later than nowMinutes.
LockDecision DecideStudyLock(const StudyHead& head, const std::string& studyName, std::int64_t nowMinutes);

// The current local date and time in whole minutes since 1970-01-01 (ui::Now() / 60).
std::int64_t CurrentMinutes();
