/*
 * Writes a normalised calendar record as UTF-16 text following a strftime-like format.
 * FormatCalendar scans the format and copies plain characters. For each "%" it reads an optional
 * "#" and an optional E or O, then hands the letter to Convert. Convert writes a direct conversion
 * itself; otherwise it looks the letter up among the composites and formats the composite's
 * pattern by calling FormatCalendar again. The name tables are indexed with dayOfWeek and month
 * straight from the record, so those fields must lie in their ranges.
 */
#include "annotation/date_format.h"

#include <string>

namespace lmc32 {
namespace {

constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

void Append(std::u16string& out, std::string_view ascii) { out.append(ascii.begin(), ascii.end()); }

// A number with `width` digits, padded with `pad`; the "#" flag drops the
// padding.
void AppendNumber(std::u16string& out, int64_t n, int width, char pad, bool noPadding) {
    // Padding goes in front of the digits: 5 at width 2 with '0' becomes "05", while 1998 at width
    // 1 stays as it is.
    std::string digits = std::to_string(n);
    if (!noPadding && static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), pad);
    Append(out, digits);
}

// Conversions that are other formats.
std::string_view Composite(char16_t c) {
    // Each expansion holds only direct conversions, so the recursion through Convert goes one
    // level deep.
    switch (c) {
        case u'c': return "%a %b %e %H:%M:%S %Y";
        case u'D':
        case u'x': return "%m/%d/%y";
        case u'F': return "%Y-%m-%d";
        case u'r': return "%I:%M:%S %p";
        case u'R': return "%H:%M";
        case u'T':
        case u'X': return "%H:%M:%S";
        default: return {};
    }
}

// One conversion; false when the letter is none of the subset.
bool Convert(std::u16string& out, char16_t c, bool noPadding, const CalendarRecord& r) {
    const int64_t year = int64_t{r.yearsSince1900} + 1900;
    // Hours 0 and 12 both give 12; 13 gives 1.
    const int hour12 = r.hour % 12 == 0 ? 12 : r.hour % 12;
    switch (c) {
        case u'a': Append(out, std::string_view(kDayNames[r.dayOfWeek]).substr(0, 3)); return true;
        case u'A': Append(out, kDayNames[r.dayOfWeek]); return true;
        case u'b':
        case u'h': Append(out, std::string_view(kMonthNames[r.month]).substr(0, 3)); return true;
        case u'B': Append(out, kMonthNames[r.month]); return true;
        case u'C': AppendNumber(out, year / 100, 2, '0', noPadding); return true;
        case u'd': AppendNumber(out, r.dayOfMonth, 2, '0', noPadding); return true;
        case u'e': AppendNumber(out, r.dayOfMonth, 2, ' ', noPadding); return true;
        case u'H': AppendNumber(out, r.hour, 2, '0', noPadding); return true;
        case u'I': AppendNumber(out, hour12, 2, '0', noPadding); return true;
        case u'j': AppendNumber(out, r.dayOfYear + 1, 3, '0', noPadding); return true;
        case u'm': AppendNumber(out, r.month + 1, 2, '0', noPadding); return true;
        case u'M': AppendNumber(out, r.minute, 2, '0', noPadding); return true;
        case u'n': out += u'\n'; return true;
        case u'p': Append(out, r.hour < 12 ? "AM" : "PM"); return true;
        case u'S': AppendNumber(out, r.second, 2, '0', noPadding); return true;
        case u't': out += u'\t'; return true;
        case u'u': AppendNumber(out, r.dayOfWeek == 0 ? 7 : r.dayOfWeek, 1, '0', noPadding); return true;
        // Weeks start on Sunday, and days before the first Sunday are week 0: Monday 5 January,
        // dayOfYear 4, gives (4 + 7 - 1) / 7 = 1.
        case u'U': AppendNumber(out, (r.dayOfYear + 7 - r.dayOfWeek) / 7, 2, '0', noPadding); return true;
        case u'w': AppendNumber(out, r.dayOfWeek, 1, '0', noPadding); return true;
        // (dayOfWeek + 6) % 7 counts from Monday, so weeks start on Monday: the same Monday gives
        // (4 + 7 - 0) / 7 = 1.
        case u'W': AppendNumber(out, (r.dayOfYear + 7 - (r.dayOfWeek + 6) % 7) / 7, 2, '0', noPadding); return true;
        case u'y': AppendNumber(out, year % 100, 2, '0', noPadding); return true;
        case u'Y': AppendNumber(out, year, 1, '0', noPadding); return true;
        // Consumed while writing nothing, so no "%z" is left in the text.
        case u'z':
        case u'Z': return true;
        case u'%': out += u'%'; return true;
        default: break;
    }
    const std::string_view composite = Composite(c);
    if (composite.empty()) return false;
    // The "#" flag is not passed on to the composite's parts.
    out += FormatCalendar(std::u16string(composite.begin(), composite.end()), r);
    return true;
}

}  // namespace

std::u16string FormatCalendar(std::u16string_view format, const CalendarRecord& r) {
    std::u16string out;
    size_t i = 0;
    while (i < format.size()) {
        if (format[i] != u'%') {
            out += format[i++];
            continue;
        }
        // "%", an optional "#", an optional E or O, the letter.
        size_t j = i + 1;
        const bool noPadding = j < format.size() && format[j] == u'#';
        if (noPadding) ++j;
        // E or O is skipped only when a character follows it, so "%E" at the end is written out as
        // it stands.
        if (j < format.size() && (format[j] == u'E' || format[j] == u'O') && j + 1 < format.size()) ++j;
        if (j < format.size() && Convert(out, format[j], noPadding, r)) {
            i = j + 1;
            continue;
        }
        // Not a conversion of ours: written as it stands, up to the letter.
        const size_t end = j < format.size() ? j + 1 : format.size();
        out.append(format.substr(i, end - i));
        i = end;
    }
    return out;
}

}  // namespace lmc32
