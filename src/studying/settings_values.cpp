/*
 * Moves a study's settings between row 1 of its table and the window's values, converts the lock
 * moment between seconds, window fields and minutes, checks a new password, and builds the order
 * of the saved answers. Reading and writing agree: what WriteStudySettings stores as "1" reads
 * back as set, and the texts of what is off are stored empty.
 */
#include "studying/settings_values.h"

#include "quiz/question_order.h"
#include "studying/language_texts.h"
#include "studying/settings_numbers.h"
#include "ui/dates.h"

#include <algorithm>
#include <limits>

namespace studying {

namespace {

namespace O = StudyOptions;

// The flag and its text are written together, so a flag of 0 never leaves an old text behind.
void WriteFlagged(TextTable& table, int flagField, int textField, bool on, const std::string& text)
{
    table.SetText(O::row, flagField, on ? "1" : "0");
    table.SetText(O::row, textField, on ? text : std::string{});
}

}  // namespace

StudySettings ReadStudySettings(const TextTable& table)
{
    StudySettings s;
    s.hasPassword = table.Number(O::row, O::hasPassword) != 0;
    if (s.hasPassword) s.password = std::string{table.Text(O::row, O::password)};
    s.hasDescription = table.Number(O::row, O::hasDescription) != 0;
    if (s.hasDescription) s.description = std::string{table.Text(O::row, O::description)};
    s.locked = table.Number(O::row, O::isLocked) == 1;
    if (s.locked) s.lockedUntil = table.Number(O::row, O::lockedUntil);
    return s;
}

void WriteStudySettings(TextTable& table, const StudySettings& settings, std::span<const OptionState> options)
{
    for (const OptionState& option : options)
        table.SetNumber(O::row, option.field, option.state);
    WriteFlagged(table, O::hasPassword, O::password, settings.hasPassword, settings.password);
    WriteFlagged(table, O::hasDescription, O::description, settings.hasDescription, settings.description);
    // Written as the text "1", which is exactly what reading requires of the lock flag.
    table.SetText(O::row, O::isLocked, settings.locked ? "1" : "0");
    table.SetText(O::row, O::lockedUntil, settings.locked ? std::to_string(settings.lockedUntil) : std::string{});
}

LockFields LockFieldsOf(std::int64_t seconds)
{
    return {ui::FormatDate(LockDateMask, seconds), ui::DateHour(seconds), ui::DateMinute(seconds)};
}

std::optional<std::int64_t> LockMinutes(const LockFields& fields)
{
    const std::int64_t day = ui::ParseDate(LockDateMask, fields.date);
    if (day < 0) return std::nullopt;
    // For example, a parsed day of 86400 seconds gives 1440 minutes, and at 13:05 the result is
    // 1440 + 780 + 5 = 2225.
    return day / 60 + std::int64_t{fields.hour} * 60 + fields.minute;
}

std::optional<PasswordRefusal> RefusePassword(PasswordForm form, const std::string& password,
                                              const PasswordEntry& entry)
{
    if (form == PasswordForm::Edit && entry.current != password)
        return PasswordRefusal{Txt::WrongCurrentPassword, CurrentPasswordField};
    if (entry.fresh.empty()) return PasswordRefusal{Txt::NoNewPassword, NewPasswordField};
    if (entry.fresh != entry.confirmation) return PasswordRefusal{Txt::PasswordsDiffer, ConfirmPasswordField};
    return std::nullopt;
}

quiz::QuestionOrder SavedAnswersOrder(const TextTable& table, const RandomSource& random)
{
    // Kept one below the int maximum, so that count + 1 in the resize cannot overflow; the order
    // is then cut, or padded with 0, to count + 1 entries.
    const auto count = static_cast<int>(
            std::min<std::int64_t>(quiz::RunQuestionCount(table), std::numeric_limits<int>::max() - 1));
    quiz::QuestionOrder order = quiz::BuildQuestionOrder(table, false, random);
    order.resize(static_cast<std::size_t>(count) + 1, 0);
    return order;
}

}  // namespace studying
