/*
 * Computes where an axis's labels go and what they read. LayOutLabelTicks picks the linear or
 * logarithmic layout. Each layout yields tick 0's position, a signed spacing, the last labelled
 * index and the direction. LabelTickPosition and LabelTickValue then read tick i from that result
 * and the same axis record, so both need the record the layout was made from.
 */
#include "annotation/label_ticks.h"

#include <algorithm>
#include <cmath>

#include "axes/scaling.h"

namespace lmc32 {
namespace {

int32_t LastIndex(int64_t intervals, int lastLabelMode) {
    // Clamped before the subtraction: a negative count gives one label, tick 0, and lastLabelMode
    // 1 on zero intervals gives -1, no labels.
    const int64_t bounded = std::clamp<int64_t>(intervals, 0, kMaxLabelTicks);
    return static_cast<int32_t>(lastLabelMode == 1 ? bounded - 1 : bounded);
}

// Decades of a logarithmic axis, rounded with `roundUp` (0.5 vertical, 0.1
// horizontal); a logMin of 0 counts as one decade; no decade range, none.
int64_t Decades(const LabelAxisState& a, double roundUp) {
    if (a.logMin == 0) return 1;
    if (!IsDecadeRange(a.logMin, a.logMax)) return 0;
    // A difference of logarithms, finite where the quotient would overflow.
    const double decades = std::abs(std::log10(a.logMax) - std::log10(a.logMin)) + roundUp;
    // A non-finite sum, as from a NaN bound, gives 0 decades instead of an undefined cast, and the
    // cap keeps the cast in range.
    return std::isfinite(decades) ? static_cast<int64_t>(std::min(decades, double{kMaxLabelTicks})) : 0;
}

LabelTicks Logarithmic(const LabelAxisState& a) {
    LabelTicks t;
    t.direction = a.logMin > a.logMax ? -1 : 1;
    // Widened before subtracting, so edges at opposite 32-bit extremes cannot overflow.
    const int64_t extent = int64_t{a.plotEnd} - a.plotStart;
    const int64_t n = Decades(a, a.horizontal ? 0.1 : 0.5);
    if (a.horizontal) {
        t.origin = t.direction < 0 ? a.plotEnd : a.plotStart;
    } else {
        t.origin = t.direction < 0 ? a.plotStart : a.plotEnd;  // top, else bottom
    }
    // Integer division leaves any remainder of the extent at the far end. With no decades the
    // spacing is 0, and lastIndex 0 puts one label at the origin.
    t.spacing = n != 0 ? t.direction * (extent / n) : 0;
    t.lastIndex = LastIndex(n, a.lastLabelMode);
    return t;
}

LabelTicks Linear(const LabelAxisState& a) {
    LabelTicks t;
    t.direction = a.first > a.last ? -1 : 1;
    const double range = a.last - a.first;
    if (range == 0 || !std::isfinite(range)) return t;  // no scale: no labels
    const double extent = static_cast<double>(int64_t{a.plotEnd} - a.plotStart);
    const int64_t offset = TruncateToLogical((a.firstTick - a.first) / range * extent);
    // Vertical positions count from the bottom edge because logical y grows downwards.
    t.origin = a.horizontal ? a.plotStart + offset : a.plotEnd - offset;
    // A negative step on a reversed range is divided by a negative range, so the spacing stays
    // positive: -0.25 / -1 × 4000 = 1000.
    t.spacing = TruncateToLogical(a.tickStep / range * extent);
    t.lastIndex = LastIndex(a.ticks, a.lastLabelMode);
    return t;
}

}  // namespace

LabelTicks LayOutLabelTicks(const LabelAxisState& axis) { return axis.logarithmic ? Logarithmic(axis) : Linear(axis); }

int32_t LabelTickPosition(const LabelAxisState& axis, const LabelTicks& ticks, int32_t index) {
    const int64_t step = ticks.spacing * index;  // both well inside 32 bits: no overflow in 64
    return static_cast<int32_t>(
        std::clamp<int64_t>(axis.horizontal ? ticks.origin + step : ticks.origin - step, kLogicalMin, kLogicalMax));
}

double LabelTickValue(const LabelAxisState& axis, const LabelTicks& ticks, int32_t index) {
    // Each value is computed from the index rather than accumulated, so rounding does not build up
    // across ticks.
    if (!axis.logarithmic) return axis.firstTick + index * axis.tickStep;
    // The multiplier is whichever bound is smaller, which is the end the origin is placed at.
    return PowerOfTen(index) * (ticks.direction > 0 ? axis.logMin : axis.logMax);
}

}  // namespace lmc32
