#include "annotation/date_text.h"

#include <cmath>
#include <iterator>

#include "annotation/date_format.h"

namespace lmc32 {
namespace {

// Any value whose whole units reach beyond this leaves the calendar's
// years in every unit (a trillion minutes are about 1.9 million years), and
// below it every sum of a field and a count fits in 64 bits.
constexpr double kMaxUnits = 1e12;

constexpr std::u16string_view kFormats[] = {u"%b %d, %Y", u"%m/%d/%y", u"%d/%m/%y", u"%m/%y", u"%y",
                                             u"%m/%d/%Y", u"%d/%m/%Y", u"%m/%Y",     u"%Y"};

void CutToLength(std::u16string& text) {
    if (text.size() <= kMaxDateText) return;
    size_t length = kMaxDateText;
    // Never leave the first half of a surrogate pair at the end.
    if (text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF) --length;
    text.resize(length);
}

}  // namespace

std::u16string_view DateFormatOfCode(int code) {
    if (code < 1 || code > static_cast<int>(std::size(kFormats))) code = kDefaultDateFormat;
    return kFormats[code - 1];
}

CalendarRecord DefaultStartDate() {
    CalendarRecord start;
    start.yearsSince1900 = 98;
    return start;
}

std::u16string DateText(double value, const DateLabelStyle& style) {
    if (!(std::abs(value) < kMaxUnits)) return u"****";
    const int64_t n = static_cast<int64_t>(std::trunc(value));
    WideCalendar date = Widen(style.start);
    switch (style.units) {
        case DateUnits::Minute: date.minute += n; break;
        case DateUnits::Hour: date.hour += n; break;
        case DateUnits::Day: date.dayOfMonth += n; break;
        case DateUnits::Week: date.dayOfMonth += 7 * n; break;
        case DateUnits::Month: date.month += n; break;
        case DateUnits::Year: date.yearsSince1900 += n; break;
        default: break;
    }
    const std::optional<CalendarRecord> normal = Normalize(date);
    if (!normal) return u"****";
    std::u16string text = FormatCalendar(style.format.empty() ? DateFormatOfCode(style.formatCode) : style.format, *normal);
    CutToLength(text);
    return text;
}

}  // namespace lmc32
