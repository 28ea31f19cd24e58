// Calendar arithmetic of our own, in the proleptic Gregorian calendar with
// 64-bit day numbers: no time zone, no daylight saving and no runtime's
// mktime with its range limits. Calendar records are normalised as mktime
// would normalise them in UTC.
#pragma once
#include <cstdint>
#include <optional>

namespace lmc32 {

// The nine fields of the C library's broken-down time, in its order.
struct CalendarRecord {
    int32_t second = 0;
    int32_t minute = 0;
    int32_t hour = 0;
    int32_t dayOfMonth = 1;  // 1..31
    int32_t month = 0;       // 0..11
    int32_t yearsSince1900 = 0;
    int32_t dayOfWeek = 0;   // 0 = Sunday
    int32_t dayOfYear = 0;   // 0..365
    int32_t daylightSaving = 0;
};

// Years a normalised date may have: those every date text can show.
inline constexpr int64_t kFirstCivilYear = 1;
inline constexpr int64_t kLastCivilYear = 9999;

// Days since 1 January 1970 of a date (month 1..12; days beyond the month
// count on into the next), and back.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day);
struct CivilDay {
    int64_t year;
    int32_t month;  // 1..12
    int32_t day;    // 1..31
};
CivilDay CivilFromDays(int64_t days);

// A record whose fields may lie outside their ranges (61 minutes, month
// -1, day 0), brought into range with the carries into the next field;
// day of week and day of year filled in; the daylight-saving flag 0. The
// input's day of week, day of year and daylight-saving flag play no part.
// Fields as 64-bit numbers, so that additions to them cannot overflow.
struct WideCalendar {
    int64_t second, minute, hour, dayOfMonth, month, yearsSince1900;
};
WideCalendar Widen(const CalendarRecord& record);
// nullopt when the year falls outside kFirstCivilYear..kLastCivilYear, or
// a field is beyond ±2^40 (far outside those years whatever the others).
std::optional<CalendarRecord> Normalize(const WideCalendar& calendar);

}  // namespace lmc32
