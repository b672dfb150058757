// The values behind the per-study settings window, apart from its windows:
// what it reads from a study, what Save writes back, the lock time of its
// fields and the checks of a new password.
#pragma once

#include "quiz/positions.h"
#include "studyfile/study_table.h"
#include "text/random_order.h"
#include "ui/text_id.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace studying {

// What the window edits besides its check boxes. The window keeps its own copy
// while it is open; the study gets it only on Save.
struct StudySettings {
    bool hasPassword = false;
    std::string password;  // empty without a password
    bool hasDescription = false;
    std::string description;  // empty without a description
    bool locked = false;
    std::int64_t lockedUntil = 0;  // minutes since 1970-01-01; only when locked
};

// The settings of the study in `table` (row 1). A password or description
// counts when its flag is not 0; the lock only when its flag is exactly 1.
StudySettings ReadStudySettings(const TextTable& table);

// The state of one option check box and the StudyOptions field it edits.
struct OptionState {
    int field;
    int state;  // 1 ticked, 0 not
};

// Writes `settings` and the offered options into row 1: each option as the
// decimal text of its state; the password, description and lock with their
// flags ("1"/"0"), and empty texts in place of what is off.
void WriteStudySettings(TextTable& table, const StudySettings& settings, std::span<const OptionState> options);

// The lock's date, hour and minute as the window's fields show them.
struct LockFields {
    std::string date;  // "dd/mm/yyyy"
    int hour = 0;
    int minute = 0;
};
inline constexpr const char* LockDateMask = "%dd/%mm/%yyyy";

// The fields of a moment given in seconds since 1970-01-01.
LockFields LockFieldsOf(std::int64_t seconds);

// The lock time of the fields in minutes since 1970-01-01: the day's seconds
// at 00:00 divided by 60, plus the hour and the minute; none for a date field
// that does not hold a date.
std::optional<std::int64_t> LockMinutes(const LockFields& fields);

// The two forms of the password window: with a password to change, or for a
// study that has none yet.
enum class PasswordForm { Edit, Create };

struct PasswordEntry {
    std::string current;  // the Edit form only
    std::string fresh;
    std::string confirmation;
};

// Why a new password is refused: the text of the message and the field to fix.
struct PasswordRefusal {
    ui::TextId text;
    int field;
};

// The first check that the entry fails, in the order the user is told of
// them: the current password must be `password` exactly (the Edit form), the
// new one must not be empty, and its confirmation must equal it exactly.
std::optional<PasswordRefusal> RefusePassword(PasswordForm form, const std::string& password,
                                              const PasswordEntry& entry);

// The order in which the score window shows a study's saved answers: every
// question in its natural place, except that the questions of each
// "List - Know order" section come in a new random order among themselves.
quiz::QuestionOrder SavedAnswersOrder(const TextTable& table, const RandomSource& random);

}  // namespace studying
