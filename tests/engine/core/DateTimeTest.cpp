/*
 * Pins down the calendar arithmetic, OLE date conversion, formatting and parsing of DateTime, and
 * the parts and texts of TimeSpan. Most cases sit on an edge: leap days, the ends of the range,
 * midnight on a 12-hour clock and negative spans.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/Printers.h"

using engine::DateTime;
using engine::TimeSpan;

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 23, 59, 59, 999);
    EXPECT_EQ(leapDay.AddMilliseconds(1), DateTime(2024, 3, 1));
    // January's 31 days and 29 of February make 60. Weekdays count from Sunday as 0, so 4 is
    // Thursday.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(leapDay.Date().ToUnixSeconds(), 1'709'164'800);
    EXPECT_EQ(DateTime::FromUnixSeconds(-1), DateTime(1969, 12, 31, 23, 59, 59));
    // A century year is a leap year only if 400 divides it, so 2000 is one and 2100 is not.
    // TryCreate answers a bad date with an empty result, whereas the constructor throws.
    EXPECT_FALSE(DateTime::TryCreate(2100, 2, 29));
    EXPECT_THROW(DateTime(2024, 1, 1, 24), std::out_of_range);
    struct Month {
        int year, month, days;
    };
    for (auto [year, month, days] : {Month{2024, 2, 29}, {2100, 2, 28}, {2000, 2, 29}, {9999, 4, 30}, {1, 12, 31}})
        EXPECT_EQ(DateTime::DaysInMonth(year, month), days) << year << "-" << month;
}

TEST(DateTime, ConvertsOleDatesBothWays) {
    // The whole part counts days from 30 December 1899, backwards if negative, but the fraction
    // always runs forward within the day. So -1.25 is one day back and then a quarter day on:
    // 06:00 on the 29th.
    const std::pair<double, DateTime> cases[] = {{0, DateTime(1899, 12, 30)},
                                                 {2.25, DateTime(1900, 1, 1, 6)},
                                                 {-1.25, DateTime(1899, 12, 29, 6)},
                                                 {47484.5, DateTime(2030, 1, 1, 12)}};
    for (const auto& [days, time] : cases) {
        EXPECT_EQ(DateTime::FromOADate(days), time);
        EXPECT_EQ(time.ToOADate(), days);
    }
    const DateTime odd(2031, 7, 9, 13, 14, 15, 167);
    EXPECT_EQ(DateTime::FromOADate(odd.ToOADate()), odd);
}

TEST(DateTime, StopsAtTheEndsOfItsRange) {
    // Values beyond the range are held at its first or last tick instead of overflowing, and NaN
    // counts as day 0.
    EXPECT_EQ(DateTime::FromOADate(1e300).ToString(), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(DateTime::FromOADate(-1e300).ToString(), "0001-01-01 00:00:00.0000000");
    EXPECT_EQ(DateTime::FromOADate(NAN), DateTime(1899, 12, 30));
}

TEST(DateTime, FormatsByPatternAndReadsItBack) {
    const DateTime time(2024, 5, 1, 0, 3);
    // Three minutes past midnight is 12:03 AM on the 12-hour clock. The backslash makes the h a
    // plain letter, and the two-digit year 24 has to read back as 2024.
    const std::pair<const char*, const char*> cases[] = {{"dd/MM/yyyy hh:mm tt", "01/05/2024 12:03 AM"},
                                                         {"yyyyMMddHHmm", "202405010003"},
                                                         {"yy-M-d H\\hm:s.fff", "24-5-1 0h3:0.000"}};
    for (const auto& [pattern, text] : cases) {
        EXPECT_EQ(time.Format(pattern), text);
        EXPECT_EQ(DateTime::ParseExact(text, pattern), time) << text;
    }
}

TEST(DateTime, ParsesCommonFormsAndNothingElse) {
    const DateTime time(2024, 5, 1, 14, 3, 9, 250);
    // Outer spaces, single digits and shorter fractions are accepted, and a trailing Z shifts
    // nothing. With slashes and the year last, the month comes first.
    for (const char* text : {"2024-05-01 14:03:09.2500000", " 2024-5-1 14:3:9.250 ", "2024-05-01T14:03:09.25Z",
                             "05/01/2024 2:03:09.25 pm", "2024/05/01 14:03:09.25"})
        EXPECT_EQ(DateTime::Parse(text), time) << text;
    EXPECT_EQ(DateTime::Parse("2024-05-01"), time.Date());
    EXPECT_EQ(DateTime::Parse(DateTime::Min().ToString()), DateTime::Min());
    for (const char* text : {"", "soon", "2023-02-29", "2024-05-01 25:00", "2024-05-01 14", "2024-05-01 14:03 PM"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(TimeSpan, HasSignedPartsAndTexts) {
    const TimeSpan span = -(TimeSpan::FromHours(26) + TimeSpan::FromSeconds(65.5));
    // 26 hours and 65.5 seconds are 1 day, 02:01:05.5. Each part carries the sign, while ToString
    // writes it once and a custom format leaves it out.
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.ToString(), "-1.02:01:05.5000000");
    EXPECT_EQ(span.Format("mm\\:ss"), "01:05");
    EXPECT_EQ(TimeSpan::FromMinutes(90).ToString(), "01:30:00");
}
