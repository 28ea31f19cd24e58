// Calendar-date labels: an axis value counted in date units from a start
// date, written with a format code or the host's own strftime format.
#pragma once
#include <string>
#include <string_view>

#include "annotation/civil_date.h"

namespace lmc32 {

namespace DateUnits {
inline constexpr int Minute = 1, Hour = 2, Day = 3, Week = 4, Month = 5, Year = 6;
}

// Format codes 1..9; a code outside them means the default, 2.
inline constexpr int kDefaultDateFormat = 2;
std::u16string_view DateFormatOfCode(int code);

// A date label text holds at most this many characters; longer texts are
// cut, never left half-written.
inline constexpr size_t kMaxDateText = 29;

// The start date of date labels unless the host gives one: 1 January
// 1998, 00:00:00.
CalendarRecord DefaultStartDate();

struct DateLabelStyle {
    CalendarRecord start = DefaultStartDate();
    int units = DateUnits::Day;  // any other value adds nothing to the start
    int formatCode = kDefaultDateFormat;
    std::u16string_view format;  // the host's own; empty: the code's
};

// The start date plus trunc(value) units. "****" when the date is not in
// the years 1 to 9999 or the value is not a number.
std::u16string DateText(double value, const DateLabelStyle& style);

}  // namespace lmc32
