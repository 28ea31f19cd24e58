/*
 * Converts dates of the proleptic Gregorian calendar to day numbers counted from 1 January 1970
 * and back, and uses both to normalise broken-down records. Normalize first rejects oversized
 * fields, then folds whole months into the year and the time of day into whole days. It turns
 * year, month and day into a day number and reads the carried date back from it, so every overflow
 * is settled by the day arithmetic alone.
 */
#include "annotation/civil_date.h"

#include <initializer_list>

namespace lmc32 {
namespace {

// Rounds toward minus infinity where C++ division truncates: FloorDiv(-1, 86400) is -1, not 0, and
// FloorMod(-60, 86400) is 86340.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

// Fields up to this size keep every product below far inside 64 bits;
// larger ones are far outside the calendar's years anyway.
constexpr int64_t kFieldLimit = int64_t{1} << 40;

bool WithinLimit(int64_t field) { return field >= -kFieldLimit && field <= kFieldLimit; }

}  // namespace

// Eras of 400 years (146097 days) starting on 1 March, so that the leap
// day is the last day of its year.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    // January and February count as the last two months of the previous March-based year.
    year -= month <= 2;
    const int64_t era = FloorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    const int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
    // Days from 1 March to the first of the month: 0 for March, 31 for April, 337 for January.
    const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 the era sum comes to exactly 719468, so subtracting it puts the epoch at day
    // 0.
    return era * 146097 + dayOfEra - 719468;
}

CivilDay CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = FloorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dayOfEra, so the era's last day, 146096, still gives year
    // 399.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int32_t day = static_cast<int32_t>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int32_t month = static_cast<int32_t>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

WideCalendar Widen(const CalendarRecord& r) {
    return {r.second, r.minute, r.hour, r.dayOfMonth, r.month, r.yearsSince1900};
}

std::optional<CalendarRecord> Normalize(const WideCalendar& c) {
    for (int64_t field : {c.second, c.minute, c.hour, c.dayOfMonth, c.month, c.yearsSince1900})
        if (!WithinLimit(field)) return std::nullopt;
    // Whole twelves of months move into the year: month -13 gives year minus 2, and FloorMod gives
    // 11, December.
    const int64_t year = 1900 + c.yearsSince1900 + FloorDiv(c.month, 12);
    const int64_t secondsOfDays = c.hour * 3600 + c.minute * 60 + c.second;
    const int64_t extraDays = FloorDiv(secondsOfDays, 86400);
    const int64_t days = DaysFromCivil(year, FloorMod(c.month, 12) + 1, 1) + (c.dayOfMonth - 1) + extraDays;
    const CivilDay civil = CivilFromDays(days);
    // The year is checked only after all carries, so a start year outside the range can still land
    // inside it.
    if (civil.year < kFirstCivilYear || civil.year > kLastCivilYear) return std::nullopt;

    const int64_t secondOfDay = FloorMod(secondsOfDays, 86400);
    CalendarRecord r;
    r.second = static_cast<int32_t>(secondOfDay % 60);
    r.minute = static_cast<int32_t>(secondOfDay / 60 % 60);
    r.hour = static_cast<int32_t>(secondOfDay / 3600);
    r.dayOfMonth = civil.day;
    r.month = civil.month - 1;
    r.yearsSince1900 = static_cast<int32_t>(civil.year - 1900);
    r.dayOfWeek = static_cast<int32_t>(FloorMod(days + 4, 7));  // 1 January 1970 was a Thursday
    r.dayOfYear = static_cast<int32_t>(days - DaysFromCivil(civil.year, 1, 1));
    r.daylightSaving = 0;
    return r;
}

}  // namespace lmc32
