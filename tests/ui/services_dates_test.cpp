/*
 * Checks the date and random-number services: FormatDate writes a count of seconds since 1970
 * through a mask, ParseDate reads such a text back or gives -1, MakeDate and the Date* getters
 * build and split that count, and Random is checked for its range and for repeating under one
 * seed.
 */
#include "ui/dates.h"
#include "ui/random.h"

#include <gtest/gtest.h>
#include <ctime>
#include <set>

namespace {

struct MaskCase {
    const char* mask;
    int64_t date;
    const char* text;
};

TEST(ServicesDates, MasksFormatDayMonthYearHourMinuteSecond)
{
    const int64_t t = 1299506700;  // 2011-03-07 14:05:00
    // Three-letter codes (%hhh, %iim, %sss) write a duration: 3725 is 1 h 2 min 5 s, and 86400 +
    // 3999 still shows 01h because the hour is taken within the day. Negative counts reach back
    // before 1970, and an unknown code such as %x stays as typed.
    const MaskCase cases[] = {
            {"%dd/%mm/%yyyy - %hh:%ii", t, "07/03/2011 - 14:05"},
            {"%dd/%mm/%yyyy", 0, "01/01/1970"},
            {"%dd/%mm/%yyyy", 15000LL * 86400, "26/01/2011"},
            {"%yy-%mm-%dd %hh:%ii:%ss", t + 59, "11-03-07 14:05:59"},
            {"%iim %sss", 75, "01m 15s"},
            {"%hhh %iim %sss", 3725, "01h 02m 05s"},
            {"%hhh %iim %sss", 86400 + 3999, "01h 06m 39s"},  // hours of a clock
            {"%dd/%mm/%yyyy %hh:%ii", 4294967295LL, "07/02/2106 06:28"},
            {"%dd/%mm/%yyyy", 951782400, "29/02/2000"},
            {"%dd.%mm.%yyyy", -86400, "31.12.1969"},
            {"100% %x", 0, "100% %x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::FormatDate(c.mask, c.date), c.text) << c.mask << " @ " << c.date;
}

TEST(ServicesDates, ParseDateReadsBackWhatFormatDateWrote)
{
    for (int64_t t : {int64_t{0}, int64_t{951782400}, int64_t{1299506700}, int64_t{4102444800}}) {
        EXPECT_EQ(ui::ParseDate("%dd/%mm/%yyyy - %hh:%ii", ui::FormatDate("%dd/%mm/%yyyy - %hh:%ii", t)), t);
    }
    // Single-digit fields are accepted, but a day past the month's end, 29 February of a non-leap
    // year, other separators or an empty text all give -1.
    EXPECT_EQ(ui::ParseDate("%dd/%mm/%yyyy", "7/3/2011"), ui::MakeDate(2011, 3, 7));
    EXPECT_EQ(ui::ParseDate("%dd/%mm/%yyyy", "31/04/2011"), -1);
    EXPECT_EQ(ui::ParseDate("%dd/%mm/%yyyy", "29/02/2011"), -1);
    EXPECT_EQ(ui::ParseDate("%dd/%mm/%yyyy", "07-03-2011"), -1);
    EXPECT_EQ(ui::ParseDate("%dd/%mm/%yyyy", ""), -1);
    EXPECT_EQ(ui::MakeDate(2011, 3, 7, 14, 5), 1299506700);
    EXPECT_EQ(ui::MakeDate(2011, 13, 1), -1);
}

TEST(ServicesDates, PartsOfADate)
{
    const int64_t t = ui::MakeDate(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(ui::DateYear(t), 2024);
    EXPECT_EQ(ui::DateMonth(t), 2);
    EXPECT_EQ(ui::DateDay(t), 29);
    EXPECT_EQ(ui::DateHour(t), 23);
    EXPECT_EQ(ui::DateMinute(t), 59);
    EXPECT_EQ(ui::DateSecond(t), 58);
}

TEST(ServicesDates, NowIsTheLocalWallClockReadAsUtc)
{
    const std::time_t before = std::time(nullptr);
    const int64_t now = ui::Now();
    std::tm local{};
    localtime_r(&before, &local);
    // Now gives the local wall-clock time encoded as if it were UTC, so timegm of the local
    // broken-down time must match it within two seconds.
    EXPECT_LE(std::abs(now - static_cast<int64_t>(timegm(&local))), 2);
    EXPECT_EQ(ui::DateHour(now), local.tm_hour);

    const int64_t a = ui::ElapsedMilliseconds();
    EXPECT_GE(ui::ElapsedMilliseconds(), a);
}

TEST(ServicesRandom, StaysWithinZeroToMaximumAndReachesBothEnds)
{
    ui::SeedRandom(12345);
    std::set<int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const int64_t r = ui::Random(4);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 4);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 5u);
    // A bound of zero or below always gives 0.
    EXPECT_EQ(ui::Random(0), 0);
    EXPECT_EQ(ui::Random(-3), 0);
}

TEST(ServicesRandom, ASeedRepeatsItsSequence)
{
    ui::SeedRandom(7);
    const int64_t a = ui::Random(1000000), b = ui::Random(1000000);
    ui::SeedRandom(7);
    EXPECT_EQ(ui::Random(1000000), a);
    EXPECT_EQ(ui::Random(1000000), b);
}

}  // namespace
