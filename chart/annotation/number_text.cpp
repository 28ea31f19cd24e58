#include "annotation/number_text.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "axes/scaling.h"
#include "frame/bad_value.h"
#include "annotation/decimal_digits.h"

namespace lmc32 {
namespace {

bool AllZeros(const std::string& digits) {
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

// Fixed form from fcvt-style digits: the integer digits, then, with a
// precision, the point and the decimals. Below 1, "0." and the leading
// zeros of the decimals; a value too small to reach the last decimal
// place is "0".
std::string FixedText(double value, int precision) {
    const DecimalDigits d = FixedDigits(value, precision);
    std::string text;
    // The sign of a value that rounds to zero would make "-0.00".
    if (d.negative && !AllZeros(d.digits)) text = "-";
    if (d.point > 0) {
        text.append(d.digits, 0, static_cast<size_t>(d.point));
        if (precision > 0) text += "." + d.digits.substr(static_cast<size_t>(d.point));
    } else if (-d.point > precision || precision == 0) {
        // Without decimals there is no point to write either.
        text += "0";
    } else {
        text += "0.";
        text.append(static_cast<size_t>(-d.point), '0');
        text += d.digits;
    }
    return text;
}

// Exponent forms: precision + 1 significant digits, rounded.
std::string ExponentText(double value, int precision, int form) {
    const DecimalDigits d = SignificantDigits(value, precision + 1);
    std::string text = d.negative ? "-" : "";
    text += d.digits[0];
    if (precision > 0) text += "." + d.digits.substr(1);
    const int exponent = d.point - 1;
    if (form == NumberForm::ExponentE) {
        text += d.point > 0 ? "e+" : "e";
    } else {
        text += "x10";
    }
    return text + std::to_string(exponent);
}

void DropTrailingZeros(std::string& text) {
    if (text.find('.') == std::string::npos) return;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
}

// General form: `significant` digits; plain notation while the exponent is
// at least -4 and below the digit count, else the "e" notation, and
// trailing zeros are not written in either.
std::string GeneralText(double value, int significant) {
    const DecimalDigits d = SignificantDigits(value, significant);
    const int exponent = d.point - 1;
    std::string text = d.negative ? "-" : "";
    if (exponent >= -4 && exponent < significant) {
        if (d.point > 0) {
            text += d.digits.substr(0, static_cast<size_t>(d.point));
            text += "." + d.digits.substr(static_cast<size_t>(d.point));
        } else {
            text += "0.";
            text.append(static_cast<size_t>(-d.point), '0');
            text += d.digits;
        }
        DropTrailingZeros(text);
        return text;
    }
    std::string mantissa = d.digits.substr(0, 1) + "." + d.digits.substr(1);
    DropTrailingZeros(mantissa);
    return text + mantissa + (exponent >= 0 ? "e+" : "e") + std::to_string(exponent);
}

}  // namespace

std::string ftoa(double value, int precision, int form) {
    if (value == 0) return "0";
    const int p = std::clamp(precision, 0, kMaxPrecision);
    if (IsBadValue(value)) return "*." + std::string(static_cast<size_t>(p), '*');
    switch (form) {
        case NumberForm::Times10:
        case NumberForm::ExponentE: return ExponentText(value, p, form);
        case NumberForm::General: return GeneralText(value, std::max(p, 1));
        default: return FixedText(value, p);
    }
}

int GetPrec(double value) {
    double x = std::abs(value);
    if (x == 0 || !std::isfinite(x)) return 0;
    // The factor lets a value just below a whole number count as whole.
    int k = 0;
    while (k < 5 && !(std::abs(std::floor(x * 1.000001) - x) < x * 1e-6)) {
        x *= 10;
        ++k;
    }
    return k;
}

EngineeringParts ToEngineering(double value) {
    static constexpr const char* kUp[] = {"", "K", "M", "G", "T"};
    static constexpr const char* kDown[] = {"", "m", "u", "n", "p", "f", "a"};
    const double magnitude = std::abs(value);
    // One division by an exact power of ten per candidate, never repeated
    // divisions whose rounding errors could add up past a threshold.
    if (magnitude > 1) {
        int k = 0;
        while (k + 1 < static_cast<int>(std::size(kUp)) && magnitude / PowerOfTen(3.0 * k) >= 1000) ++k;
        return {value / PowerOfTen(3.0 * k), kUp[k]};
    }
    if (magnitude < 1 && magnitude > 0) {
        int k = 0;
        while (k + 1 < static_cast<int>(std::size(kDown)) && magnitude * PowerOfTen(3.0 * k) < 1) ++k;
        return {value * PowerOfTen(3.0 * k), kDown[k]};
    }
    return {value, ""};
}

int EngineeringPrecision(double mantissa) {
    return std::abs(mantissa - std::trunc(mantissa)) >= 0.001 ? 1 : 0;
}

std::string EngineeringText(const EngineeringParts& parts, int precision) {
    return ftoa(parts.mantissa, precision, NumberForm::FixedToo) + parts.suffix;
}

}  // namespace lmc32
