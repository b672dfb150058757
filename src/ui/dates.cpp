/*
 * Converts between 64-bit second counts and calendar dates using integer arithmetic only, with no
 * time-zone lookup except in Now. CivilFromDate splits a count into a Civil. FormatDate walks a
 * %-token mask and appends each field of that Civil. ParseDate reads the same tokens out of text
 * into six fields and passes them to MakeDate, which checks them and builds the count through
 * DaysFromCivil. ElapsedMilliseconds uses a steady clock and is unrelated to dates.
 */
#include "ui/dates.h"

#include <chrono>
#include <ctime>
#include <string_view>
#include <utility>

namespace ui {

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian), valid for any year.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    // Years are counted from March, so January and February belong to the previous year and the
    // leap day falls last. For 1970-01-01: y becomes 1969, era 4, yoe 369, doy 306, doe 135080,
    // and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2 ? 1 : 0;
    // Floors the division for negative years: y = -1 gives era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year: m = 1 maps to month 10, and (153 * 10 + 2) / 5 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

Civil CivilFromDate(int64_t date)
{
    // Floors toward the earlier day: date -1 gives days -1 and rest 86399, that is 1969-12-31
    // 23:59:59.
    int64_t days = date / 86400;
    int64_t rest = date % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Year within the 400-year era (146097 days), found by removing leap days before dividing by
    // 365.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return {y,
            static_cast<int>(m),
            static_cast<int>(d),
            static_cast<int>(rest / 3600),
            static_cast<int>(rest / 60 % 60),
            static_cast<int>(rest % 60)};
}

int DaysInMonth(int64_t year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2000 has 29 February days, 1900 has 28. month must be 1..12, which MakeDate
    // checks first.
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
    return days[month - 1];
}

void AppendTwoDigits(std::string& out, int64_t v)
{
    // Keeps the last two digits without a sign: 2011 gives "11", -5 gives "05".
    v %= 100;
    if (v < 0) v = -v;
    out += static_cast<char>('0' + v / 10);
    out += static_cast<char>('0' + v % 10);
}

bool StartsWith(const std::string& s, size_t at, std::string_view token)
{
    return std::string_view(s).substr(at).starts_with(token);
}

// Appends the field of `mask` at `at` ("%yyyy", "%dd", ...) of the date `c`
// and returns the length of its pattern; 0, with nothing appended, when no
// field starts there.
size_t AppendField(std::string& out, const std::string& mask, size_t at, const Civil& c)
{
    // "%yyyy" is tested before "%yy", which is its prefix.
    if (StartsWith(mask, at, "%yyyy")) {
        std::string year = std::to_string(c.year);
        while (year.size() < 4)
            year.insert(year.begin(), '0');
        out += year;
        return 5;
    }
    const std::pair<std::string_view, int64_t> twoDigits[] = {{"%yy", c.year}, {"%mm", c.month},  {"%dd", c.day},
                                                              {"%hh", c.hour}, {"%ii", c.minute}, {"%ss", c.second}};
    for (const auto& [pattern, value] : twoDigits) {
        if (StartsWith(mask, at, pattern)) {
            AppendTwoDigits(out, value);
            return pattern.size();
        }
    }
    return 0;
}

// Reads up to `width` digits at text[pos]; false when there is none.
bool ReadDigits(const std::string& text, size_t& pos, int width, int64_t& value)
{
    value = 0;
    int count = 0;
    // The width caps the digits read: "%yy" over "2011" reads 20 and leaves "11" for the rest of
    // the mask.
    while (count < width && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    return count > 0;
}

}  // namespace

int64_t Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // timegm reads the local broken-down time as if it were UTC, which gives the wall-clock count
    // the header defines.
    return static_cast<int64_t>(timegm(&local));
}

std::string FormatDate(const std::string& mask, int64_t date)
{
    const Civil c = CivilFromDate(date);
    std::string out;
    out.reserve(mask.size() + 4);
    for (size_t i = 0; i < mask.size();) {
        // Only a "%" can start a field: every other character is copied at
        // once. The study list formats a date for every study of the library.
        const size_t field = mask[i] == '%' ? AppendField(out, mask, i, c) : 0;
        // A "%" that starts no field is copied as it is: "%x" stays "%x".
        if (field == 0) out += mask[i];
        i += field == 0 ? 1 : field;
    }
    return out;
}

int64_t ParseDate(const std::string& mask, const std::string& text)
{
    int64_t year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    size_t pos = 0;
    for (size_t i = 0; i < mask.size();) {
        int64_t* target = nullptr;
        int width = 2;
        size_t tokenLength = 3;
        // Same longest-first order as AppendField, so "%yyyy" is never read as "%yy" followed by
        // "yy".
        if (StartsWith(mask, i, "%yyyy")) {
            target = &year;
            width = 4;
            tokenLength = 5;
        } else if (StartsWith(mask, i, "%yy")) {
            target = &year;
        } else if (StartsWith(mask, i, "%mm")) {
            target = &month;
        } else if (StartsWith(mask, i, "%dd")) {
            target = &day;
        } else if (StartsWith(mask, i, "%hh")) {
            target = &hour;
        } else if (StartsWith(mask, i, "%ii")) {
            target = &minute;
        } else if (StartsWith(mask, i, "%ss")) {
            target = &second;
        }
        if (target != nullptr) {
            if (!ReadDigits(text, pos, width, *target)) return -1;
            // A single digit is enough: "5" gives 2005, "69" gives 2069, and "70" gives 1970.
            if (width == 2 && target == &year) *target += *target < 70 ? 2000 : 1900;
            i += tokenLength;
        } else {
            // Every character of the mask that is not a field must match the text exactly.
            if (pos >= text.size() || text[pos] != mask[i]) return -1;
            ++pos;
            ++i;
        }
    }
    return MakeDate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day), static_cast<int>(hour),
                    static_cast<int>(minute), static_cast<int>(second));
}

int64_t MakeDate(int year, int month, int day, int hour, int minute, int second)
{
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return -1;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return -1;
    // Example: MakeDate(1970, 1, 2, 1) = 1 * 86400 + 3600 = 90000.
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

// Each accessor recomputes the whole Civil.
int DateYear(int64_t date) { return static_cast<int>(CivilFromDate(date).year); }

int DateMonth(int64_t date) { return CivilFromDate(date).month; }

int DateDay(int64_t date) { return CivilFromDate(date).day; }

int DateHour(int64_t date) { return CivilFromDate(date).hour; }

int DateMinute(int64_t date) { return CivilFromDate(date).minute; }

int DateSecond(int64_t date) { return CivilFromDate(date).second; }

int64_t ElapsedMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
}

}  // namespace ui
