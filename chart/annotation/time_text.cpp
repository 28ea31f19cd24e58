/*
 * Writes seconds as clock text. The magnitude is rounded once to p decimals through FixedDigits;
 * the whole seconds are rebuilt from the digit string and the decimals are kept as text. Only then
 * is the value split into hours, minutes and seconds by integer division, with a sign only when
 * the rounded value is not zero.
 */
#include "annotation/time_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "annotation/decimal_digits.h"

namespace lmc32 {
namespace {

std::string TwoDigits(int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string TimeText(double seconds, int precision, int timeFormat) {
    const int p = std::clamp(precision, 0, kMaxTimePrecision);
    const double magnitude = std::abs(seconds);
    // Written as a negated less-than so that NaN, for which every comparison fails, lands here
    // along with the infinities.
    if (!(magnitude < 0x1p63)) return kUnrepresentableTime;

    // Rounded once, exactly: the whole seconds and `p` decimals.
    const DecimalDigits d = FixedDigits(magnitude, p);
    const size_t wholeDigits = d.point > 0 ? static_cast<size_t>(d.point) : 0;
    uint64_t whole = 0;
    for (size_t i = 0; i < wholeDigits; ++i) whole = whole * 10 + static_cast<uint64_t>(d.digits[i] - '0');
    if (whole > static_cast<uint64_t>(INT64_MAX)) return kUnrepresentableTime;  // rounded up past 2^63
    std::string fraction = d.digits.substr(wholeDigits);
    // The digits of a value below 1 begin after its leading zeros, so the fraction is padded back
    // to p places.
    fraction.insert(0, static_cast<size_t>(p) - fraction.size(), '0');

    const bool zero = whole == 0 && fraction.find_first_not_of('0') == std::string::npos;
    std::string text = seconds < 0 && !zero ? "-" : "";
    const int64_t totalSeconds = static_cast<int64_t>(whole);
    const int64_t totalMinutes = totalSeconds / 60;
    const std::string secondsPart = TwoDigits(totalSeconds % 60) + (p > 0 ? "." + fraction : "");
    // Hours are not wrapped at 24: 3725 s gives 62 minutes, which is 1 hour and 02 minutes.
    const std::string hoursMinutes = std::to_string(totalMinutes / 60) + ":" + TwoDigits(totalMinutes % 60);
    switch (timeFormat) {
        case TimeFormat::HoursMinutesSeconds: return text + hoursMinutes + ":" + secondsPart;
        case TimeFormat::HoursMinutes: return text + hoursMinutes;
        case TimeFormat::MinutesSeconds: return text + std::to_string(totalMinutes) + ":" + secondsPart;
        default: return text;
    }
}

}  // namespace lmc32
