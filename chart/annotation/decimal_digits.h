// Decimal digits of a double, generated here rather than by a runtime's
// printf so that every build writes the same text: the exact binary value
// is expanded and then rounded half away from zero (1.5 gives 2, 0.125 at
// two decimals gives 0.13).
#pragma once
#include <string>

namespace lmc32 {

// The digits of |value| without leading zeros and without the point, and
// the position of the point: value = 0.digits × 10^point. A value that
// rounds to nothing has no digits. The sign is kept apart.
struct DecimalDigits {
    std::string digits;
    int point = 0;
    bool negative = false;
};

// Rounded to `decimals` places after the point, as the classic fcvt
// conversion: point + decimals digits, none when that count is below 1
// and the value does not round up into it. `value` must be finite.
DecimalDigits FixedDigits(double value, int decimals);

// Rounded to `count` (at least 1) significant digits; exactly `count`
// digits for a value that is not 0. `value` must be finite.
DecimalDigits SignificantDigits(double value, int count);

}  // namespace lmc32
