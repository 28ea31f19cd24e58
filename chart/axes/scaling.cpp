#include "axes/scaling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lmc32 {
namespace {

int32_t ClampToLogical(double whole) {
    if (std::isnan(whole)) return kLogicalMin;
    if (whole <= kLogicalMin) return kLogicalMin;
    if (whole >= kLogicalMax) return kLogicalMax;
    return static_cast<int32_t>(whole);
}

// log10(a / b) for positive a, b, also where the quotient over- or
// underflows.
double LogRatio(double a, double b) {
    const double q = a / b;
    if (std::isfinite(q) && q > 0) return std::log10(q);
    return std::log10(a) - std::log10(b);
}

// The difference of two values, also when it overflows a double: then
// both are halved, which keeps the ratio of two such differences.
struct Span {
    double offset;
    double width;
};
Span SpanOf(double value, double first, double last) {
    const double width = last - first;
    if (std::isfinite(width)) return {value - first, width};
    return {value * 0.5 - first * 0.5, last * 0.5 - first * 0.5};
}

}  // namespace

double PowerOfTen(double exponent) {
    // Whole powers up to 10^22 are exact doubles, and their quotients
    // correctly rounded; a platform's pow need not be.
    if (exponent == std::trunc(exponent) && std::abs(exponent) <= 22) {
        double power = 1.0;
        for (int i = 0; i < std::abs(exponent); ++i) power *= 10.0;
        return exponent < 0 ? 1.0 / power : power;
    }
    return std::pow(10.0, exponent);
}

int32_t TruncateToLogical(double position) { return ClampToLogical(std::trunc(position)); }

int32_t RoundToLogical(double position) { return ClampToLogical(std::round(position)); }

int32_t OffsetLogical(int64_t position, int64_t offset) {
    // Far beyond the 32-bit range either operand is as good as ±2^61, and
    // then the sum cannot overflow.
    constexpr int64_t kFar = int64_t{1} << 61;
    const int64_t sum = std::clamp(position, -kFar, kFar) + std::clamp(offset, -kFar, kFar);
    return static_cast<int32_t>(std::clamp<int64_t>(sum, kLogicalMin, kLogicalMax));
}

Range ScaleLog(double a, double b) {
    double lo = std::min(a, b), hi = std::max(a, b);
    if (!std::isfinite(lo) || !std::isfinite(hi) || hi <= 0) return {0.0, 0.0};
    if (lo <= 0) lo = hi / 999.9;
    double p = std::log10(lo);
    if (p < 0) p *= 0.9999999;
    double q = std::log10(hi);
    if (q < 0) q *= 1.0000001;
    // 10^ceil(q) of the largest doubles overflows; the largest decade that
    // is still a number stands in for it.
    const double lower = PowerOfTen(std::floor(p));
    double upper = PowerOfTen(std::ceil(q));
    if (!std::isfinite(upper)) upper = 1e308;
    return b > a ? Range{lower, upper} : Range{upper, lower};
}

bool IsDecadeRange(double logMin, double logMax) {
    return std::isfinite(logMin) && std::isfinite(logMax) && logMin > 0 && logMax > 0 && logMin != logMax;
}

Range RepairEqualXEnds(Range x) {
    if (!std::isfinite(x.a) || !std::isfinite(x.b)) return {0.0, 10.0};
    if (x.a != x.b) return x;
    if (x.a == 0) return {0.0, 10.0};
    // Twice the largest doubles is no number; the value itself is then
    // the far end.
    const double twice = std::isfinite(2 * x.a) ? 2 * x.a : x.a;
    return {std::min(0.0, twice), std::max(0.0, twice)};
}

Range RepairEqualYEnds(Range y) {
    if (!std::isfinite(y.a) || !std::isfinite(y.b)) return {0.0, 10.0};
    if (y.a != y.b) return y;
    if (y.a == 0) return {0.0, 10.0};
    double margin = 1.0;
    // Beyond 2^53 a margin of 1 is lost in the value.
    if (y.a - margin == y.a + margin) margin = std::abs(y.a) * 0x1p-20;
    return {y.a - margin, y.a + margin};
}

int32_t PhysicalToLogical(const AxisMapping& s, double value) {
    const double extent = s.to - s.from;
    if (s.log) {
        if (!IsDecadeRange(s.logMin, s.logMax)) return 1;
        const double decades = LogRatio(s.logMax, s.logMin);
        if (std::isnan(value)) return kLogicalMin;
        const double offset = value > 0 ? LogRatio(value, s.logMin) : -std::numeric_limits<double>::infinity();
        if (extent == 0) return TruncateToLogical(s.from);
        return TruncateToLogical(s.from + offset / decades * extent);
    }
    const Span span = SpanOf(value, s.first, s.last);
    if (span.width == 0 || std::isnan(span.width)) return 1;
    // The two directions keep their own order of operations: truncation
    // makes the last bit of the product visible.
    if (s.vertical) return TruncateToLogical(s.from + extent * span.offset / span.width);
    return TruncateToLogical(s.from + span.offset / span.width * extent);
}

bool LogicalToPhysical(const AxisMapping& s, double position, double* value) {
    const double extent = s.to - s.from;
    if (extent == 0) return false;
    const double t = (position - s.from) / extent;
    if (s.log) {
        if (!IsDecadeRange(s.logMin, s.logMax)) return false;
        *value = PowerOfTen(LogRatio(s.logMax, s.logMin) * (position - s.from) / extent + std::log10(s.logMin));
        return true;
    }
    const double width = s.last - s.first;
    *value = std::isfinite(width) ? width * (position - s.from) / extent + s.first
                                  : (s.last * 0.5 - s.first * 0.5) * t * 2 + s.first;
    return true;
}

int32_t NormalizedToLogical(double fraction, int32_t extent) {
    return TruncateToLogical(fraction * static_cast<double>(extent));
}

bool LogicalToNormalized(int32_t position, int32_t extent, double* fraction) {
    if (extent == 0) return false;
    *fraction = static_cast<double>(position) / static_cast<double>(extent);
    return true;
}

}  // namespace lmc32
