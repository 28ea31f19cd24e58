#include "annotation/decimal_digits.h"

#include <charconv>

namespace lmc32 {
namespace {

// A double's exact decimal expansion has at most 767 significant digits.
constexpr int kExactDigits = 767;

// All significant digits of |value| (trailing zeros dropped) and the point.
DecimalDigits ExactDigits(double value) {
    DecimalDigits out;
    out.negative = value < 0;
    if (value == 0) return out;
    char text[kExactDigits + 32];
    const auto written =
        std::to_chars(text, text + sizeof text, value < 0 ? -value : value, std::chars_format::scientific, kExactDigits);
    const char* end = written.ptr;
    const char* exponent = text;
    while (exponent < end && *exponent != 'e') ++exponent;
    for (const char* c = text; c < exponent; ++c)
        if (*c != '.') out.digits.push_back(*c);
    while (!out.digits.empty() && out.digits.back() == '0') out.digits.pop_back();
    int power = 0;
    std::from_chars(exponent + (exponent[1] == '+' ? 2 : 1), end, power);
    out.point = power + 1;
    return out;
}

// Keeps the first `keep` digits, rounding half away from zero on the
// digit after them; a carry out of the first digit moves the point.
DecimalDigits KeepDigits(DecimalDigits d, int keep) {
    if (keep < 0) {
        d.digits.clear();
        return d;
    }
    const size_t k = static_cast<size_t>(keep);
    const bool roundUp = k < d.digits.size() && d.digits[k] >= '5';
    if (d.digits.size() > k) d.digits.resize(k);
    d.digits.append(k - d.digits.size(), '0');
    if (!roundUp) return d;
    size_t i = k;
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    if (i > 0) {
        ++d.digits[i - 1];
    } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.point;
    }
    return d;
}

}  // namespace

DecimalDigits FixedDigits(double value, int decimals) {
    DecimalDigits exact = ExactDigits(value);
    if (exact.digits.empty()) return exact;
    // A carry adds a digit in front and moves the point with it, so the
    // last digit stays at `decimals` places.
    return KeepDigits(exact, exact.point + decimals);
}

DecimalDigits SignificantDigits(double value, int count) {
    DecimalDigits exact = ExactDigits(value);
    if (exact.digits.empty()) return exact;
    const int keep = count < 1 ? 1 : count;
    DecimalDigits d = KeepDigits(exact, keep);
    d.digits.resize(static_cast<size_t>(keep));  // a carry's extra digit is a trailing 0
    return d;
}

}  // namespace lmc32
