// Our own subset of strftime for date labels, as the "C" locale writes it
// and without any time zone. Conversions: %a %A %b %B %c %C %d %D %e %F
// %h %H %I %j %m %M %n %p %r %R %S %t %T %u %U %w %W %x %X %y %Y %% (with
// the E and O modifiers of C, which change nothing in this locale, and the
// "#" flag hosts know from Windows, which drops leading zeros of numbers);
// %z and %Z write nothing, as there is no time zone. Anything else after a
// "%" (and a "%" at the end) is written as it stands.
#pragma once
#include <string>
#include <string_view>

#include "annotation/civil_date.h"

namespace lmc32 {

// `record` must be normalised (fields in range).
std::u16string FormatCalendar(std::u16string_view format, const CalendarRecord& record);

}  // namespace lmc32
