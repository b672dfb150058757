// Dates and times.
//
// A date is a 64-bit number of seconds since 1970-01-01 00:00 on the local
// wall clock, counted as if the local time were UTC: no time zone and no
// daylight saving ever shifts a stored or formatted date.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

// The current local date and time.
int64_t Now();

// The date written with a mask: "%yyyy" four-digit year, "%yy" two-digit year,
// "%mm" month, "%dd" day, "%hh" hour, "%ii" minute, "%ss" second (two digits
// each); everything else is copied. FormatDate("%dd/%mm/%yyyy - %hh:%ii", t)
// gives "07/03/2011 - 14:05".
std::string FormatDate(const std::string& mask, int64_t date);

// The mask of a date and time shown to the user: day, month, year, hour and minute.
inline constexpr const char* DateTimeMask = "%dd/%mm/%yyyy - %hh:%ii";

// Reads a date written with a mask of the same tokens (missing parts default
// to 1970-01-01 00:00:00; "%yy" reads 00..69 as 2000..2069). -1 when the text
// does not match the mask or holds an impossible date. Text after the end of
// the mask is ignored.
int64_t ParseDate(const std::string& mask, const std::string& text);

// The date of a day and time; -1 for an impossible one (month 13, 31 April...).
int64_t MakeDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// Parts of a date.
int DateYear(int64_t date);
int DateMonth(int64_t date);   // 1..12
int DateDay(int64_t date);     // 1..31
int DateHour(int64_t date);    // 0..23
int DateMinute(int64_t date);  // 0..59
int DateSecond(int64_t date);  // 0..59

// Milliseconds from a fixed moment, never going backwards (for delays, not dates).
int64_t ElapsedMilliseconds();

}  // namespace ui
