// The library's number formatter: one text for a value in a fixed,
// exponent or general form, the digits a value needs, and the engineering
// form of axis labels. Platform-free; every result is a std::string of
// bounded length (the interface layer keeps its own buffers).
#pragma once
#include <string>

namespace lmc32 {

namespace NumberForm {
inline constexpr int Fixed = 0;       // also 2, and every form not listed
inline constexpr int Times10 = 1;     // 1.23x104: the exponent follows "x10"
inline constexpr int FixedToo = 2;
inline constexpr int ExponentE = 5;   // 1.23e+4
inline constexpr int General = 6;     // significant digits
}  // namespace NumberForm

// Precision is clamped to 0..kMaxPrecision (general form: 1..); so no text
// is longer than kMaxNumberText characters.
inline constexpr int kMaxPrecision = 20;
inline constexpr size_t kMaxNumberText = 48;

// Text of `value` with `precision` digits after the point (general form:
// significant digits). 0 gives "0"; a bad value (not a number, or beyond
// the bad-value limits) "*." and one asterisk per digit. A value that
// rounds to zero is written without a sign.
std::string ftoa(double value, int precision, int form);

// Digits after the point (0 to 5) that show `value` exactly; 0 for 0 and
// for values that are not finite. The sign plays no part.
int GetPrec(double value);

// Engineering form: the value scaled by a power of 1000 into [1, 1000)
// with its suffix letter (K M G T up, m u n p f a down), as far as the
// suffixes reach.
struct EngineeringParts {
    double mantissa;
    const char* suffix;  // "" for none
};
EngineeringParts ToEngineering(double value);

// Digits after the point an engineering mantissa gets when the host fixed
// none: 1 when it has a fraction of at least 0.001, else 0.
int EngineeringPrecision(double mantissa);

// The mantissa with `precision` decimals and the suffix: 1500 gives 1.5K
// with precision 1.
std::string EngineeringText(const EngineeringParts& parts, int precision);

}  // namespace lmc32
