/*
 * Tests the date labels against the C library where it can serve as an oracle, and against fixed
 * cases everywhere else. The native-only tests compare day numbers, weekdays and days of the year
 * with gmtime over years 1 to 9999, and every conversion of FormatCalendar with strftime. The
 * other tests trace Normalize's carries and limits, DateText's units, format codes, rejected
 * values and length bound, and how FormatCalendar writes letters it does not know.
 */
#include "annotation/date_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "annotation/civil_date.h"
#include "annotation/date_format.h"

namespace lmc32 {
namespace {

// Casts each UTF-16 unit to char, so it only suits the ASCII texts these tests compare.
std::string Narrow(const std::u16string& text) { return {text.begin(), text.end()}; }

// The oracles below are the C library's gmtime and strftime as glibc has
// them; the Windows runtimes have neither a 64-bit gmtime_r nor all of the
// conversions, so those tests are native only.
#if !defined(_WIN32)

// The oracle: glibc's gmtime on a 64-bit time_t, which is time-zone free
// and counts the proleptic Gregorian calendar over every year used here.
std::tm Gmtime(int64_t days) {
    const time_t t = static_cast<time_t>(days) * 86400;
    std::tm tm{};
    gmtime_r(&t, &tm);
    return tm;
}

TEST(CivilDate, DayNumbersAgreeWithGmtimeFromYear1To9999) {
    // Years 1 and 9999 lie far outside the seconds a 32-bit time_t can hold.
    static_assert(sizeof(time_t) == 8);
    const int64_t first = DaysFromCivil(1, 1, 1), last = DaysFromCivil(9999, 12, 31);
    // Edge days: both ends of the range, the epoch and the day before it, the leap day of 2000,
    // and 1 March 1900, which follows a February without a leap day.
    std::vector<int64_t> days = {first, last, 0, -1, DaysFromCivil(2000, 2, 29), DaysFromCivil(1900, 3, 1)};
    // Steps of 997 days sample several thousand days between the ends.
    for (int64_t d = first; d <= last; d += 997) days.push_back(d);
    for (int64_t d : days) {
        const std::tm want = Gmtime(d);
        const CivilDay got = CivilFromDays(d);
        ASSERT_EQ(got.year, want.tm_year + 1900) << d;
        ASSERT_EQ(got.month, want.tm_mon + 1) << d;
        ASSERT_EQ(got.day, want.tm_mday) << d;
        ASSERT_EQ(DaysFromCivil(got.year, got.month, got.day), d);

        // Only Normalize fills dayOfWeek and dayOfYear, so they are checked through it.
        const auto normal = Normalize({0, 0, 0, got.day, got.month - 1, got.year - 1900});
        ASSERT_TRUE(normal) << d;
        EXPECT_EQ(normal->dayOfWeek, want.tm_wday) << d;
        EXPECT_EQ(normal->dayOfYear, want.tm_yday) << d;
    }
}

#endif  // !_WIN32

// Months are 0-based as in the record; the fifth case carries 61 seconds at 23:59 on 31 December
// 1999 into 00:00:01 on 1 January 2000.
TEST(CivilDate, NormalizeCarriesLikeMktime) {
    const struct {
        WideCalendar in;
        int year, month, day, hour, minute, second;
    } cases[] = {
        {{0, 0, 0, 1, 13, 98}, 1999, 1, 1, 0, 0, 0},     // month 13: February of the next year
        {{0, 0, 0, 0, 2, 100}, 2000, 1, 29, 0, 0, 0},    // day 0: the last day of February 2000
        {{0, -1, 0, 1, 0, 98}, 1997, 11, 31, 23, 59, 0},  // one minute before 1998
        {{0, 0, 0, 29, 13, 100}, 2001, 2, 1, 0, 0, 0},   // 29 February 2001 is 1 March
        {{61, 59, 23, 31, 11, 99}, 2000, 0, 1, 0, 0, 1},
        {{0, 0, 0, 1, -13, 98}, 1996, 11, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto r = Normalize(c.in);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->yearsSince1900 + 1900, c.year);
        EXPECT_EQ(r->month, c.month);
        EXPECT_EQ(r->dayOfMonth, c.day);
        EXPECT_EQ(r->hour, c.hour);
        EXPECT_EQ(r->minute, c.minute);
        EXPECT_EQ(r->second, c.second);
    }
    EXPECT_FALSE(Normalize({0, 0, 0, 1, 0, 10000 - 1900}));
    EXPECT_FALSE(Normalize({0, 0, 0, 1, 0, -1900}));  // year 0
    // INT64_MAX is refused by the field limit before any sum is formed.
    EXPECT_FALSE(Normalize({0, 0, 0, INT64_MAX, 0, 98}));
    EXPECT_FALSE(Normalize({INT64_MIN, 0, 0, 1, 0, 98}));
}

TEST(DateText, ValuesCountDateUnitsFromTheStart) {
    DateLabelStyle style;
    EXPECT_EQ(Narrow(DateText(31, style)), "02/01/98");
    EXPECT_EQ(Narrow(DateText(1.9, style)), "01/02/98");   // whole units only
    // trunc goes toward zero, so -0.5 adds no day rather than going back one.
    EXPECT_EQ(Narrow(DateText(-0.5, style)), "01/01/98");
    EXPECT_EQ(Narrow(DateText(-1, style)), "12/31/97");

    style.units = DateUnits::Week;
    style.formatCode = 7;
    EXPECT_EQ(Narrow(DateText(0, style)), "01/01/1998");
    // Code 7 writes the day before the month, so one week on shows as 08/01.
    EXPECT_EQ(Narrow(DateText(1, style)), "08/01/1998");

    style.units = DateUnits::Month;
    style.formatCode = 1;
    EXPECT_EQ(Narrow(DateText(-1, style)), "Dec 01, 1997");

    style.units = DateUnits::Minute;
    style.format = u"%H:%M";
    EXPECT_EQ(Narrow(DateText(90, style)), "01:30");

    style.units = 0;  // adds nothing
    EXPECT_EQ(Narrow(DateText(90, style)), "00:00");
}

TEST(DateText, DatesBefore1970AndLimitsOfTheCalendar) {
    DateLabelStyle style;
    style.format = u"%Y-%m-%d";
    // 36524 days are 100 years with 24 leap days, as 1900 has none.
    EXPECT_EQ(Narrow(DateText(-36524, style)), "1898-01-01");  // a runtime mktime would refuse it
    style.units = DateUnits::Year;
    EXPECT_EQ(Narrow(DateText(8001, style)), "9999-01-01");
    // 8002 reaches year 10000 and -1998 year 0; 1e13 and -1e300 exceed kMaxUnits, and NaN fails
    // its comparison.
    for (double v : {8002.0, -1998.0, 1e13, -1e300, std::nan("")}) EXPECT_EQ(Narrow(DateText(v, style)), "****") << v;
    style.units = DateUnits::Week;
    // 9.9e11 stays under kMaxUnits, but seven times it, about 6.9e12, is beyond Normalize's 2^40
    // field limit.
    EXPECT_EQ(Narrow(DateText(9.9e11, style)), "****");
}

TEST(DateText, FormatCodesAndTheBound) {
    DateLabelStyle style;
    const char* want[] = {"Jan 01, 1998", "01/01/98", "01/01/98", "01/98", "98",
                          "01/01/1998",   "01/01/1998", "01/1998", "1998"};
    for (int code = 1; code <= 9; ++code) {
        style.formatCode = code;
        EXPECT_EQ(Narrow(DateText(0, style)), want[code - 1]) << code;
    }
    // Codes outside 1 to 9 fall back to code 2.
    for (int code : {0, 10, -3}) {
        style.formatCode = code;
        EXPECT_EQ(Narrow(DateText(0, style)), "01/01/98") << code;
    }
    const std::u16string longFormat(40, u'A');
    style.format = longFormat;
    EXPECT_EQ(DateText(0, style).size(), kMaxDateText);
    // A surrogate pair across the bound is not cut in half.
    const std::u16string pairs = std::u16string(28, u'A') + u"\U0001F600\U0001F600";
    style.format = pairs;
    EXPECT_EQ(DateText(0, style), std::u16string(28, u'A'));
}

#if !defined(_WIN32)
// The C locale's strftime, as glibc writes it without time zone: the
// oracle for every conversion of the subset.
TEST(FormatCalendar, AgreesWithTheCLocalesStrftime) {
    // Each letter is wrapped in "<" and ">" so strftime never writes an empty text, whose result
    // of 0 would read as failure.
    const std::string conversions = "aAbBcCdDeFhHIjmMnprRStTuUwWxXyY%";
    const int64_t first = DaysFromCivil(1000, 1, 1), last = DaysFromCivil(9999, 12, 31);
    for (int64_t d = first; d <= last; d += 1013) {
        // Adding 86400 before the second modulo keeps the seconds non-negative for the negative
        // day numbers before 1970.
        const int64_t seconds = ((d * 7919) % 86400 + 86400) % 86400;  // some time of day
        const time_t t = static_cast<time_t>(d) * 86400 + seconds;
        std::tm tm{};
        gmtime_r(&t, &tm);
        // The record is built through Normalize, so its dayOfWeek and dayOfYear are Normalize's
        // own.
        const auto record = Normalize({tm.tm_sec, tm.tm_min, tm.tm_hour, tm.tm_mday, tm.tm_mon, tm.tm_year});
        ASSERT_TRUE(record);
        for (char c : conversions) {
            const std::string format = std::string("<%") + c + ">";
            char want[128];
            ASSERT_GT(std::strftime(want, sizeof want, format.c_str(), &tm), 0u);
            const std::u16string wide(format.begin(), format.end());
            ASSERT_EQ(Narrow(FormatCalendar(wide, *record)), want) << format << " on day " << d;
        }
    }
}

#endif  // !_WIN32

TEST(FormatCalendar, UnknownConversionsAreWrittenAsTheyStand) {
    CalendarRecord r;  // Monday, 5 January 2026
    r.yearsSince1900 = 126;
    r.month = 0;
    r.dayOfMonth = 5;
    r.dayOfWeek = 1;
    r.dayOfYear = 4;
    // %Ey and %Od show that the modifiers change nothing, "%#d.%#m.%#j" drops the zeros of 5, 1
    // and 5, and %#y finds no zero to drop in 26.
    const struct {
        const char16_t* format;
        const char* want;
    } cases[] = {
        {u"%Q", "%Q"},         {u"100%", "100%"},       {u"%#Q", "%#Q"},      {u"%E", "%E"},
        {u"%Eq", "%Eq"},       {u"%Ey|%Od", "26|05"},   {u"%Z%z", ""},        {u"%#d.%#m.%#j", "5.1.5"},
        {u"%#y", "26"},        {u"%%d", "%d"},          {u"Tag %d", "Tag 05"}, {u"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Narrow(FormatCalendar(c.format, r)), c.want) << Narrow(c.format);
}

}  // namespace
}  // namespace lmc32
