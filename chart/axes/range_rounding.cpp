#include "axes/range_rounding.h"

#include <algorithm>
#include <cmath>

#include "frame/bad_value.h"

namespace lmc32 {
namespace {

// Unit counts beyond this are no longer exact in a double.
constexpr double kMaxExactUnits = 0x1p52;

// Values and unit counts: one unit is 10^(decade - 2). Dividing or
// multiplying by an exact power of ten (never by an inexact 0.01) keeps
// round values round: 30 units of 0.01 are 0.3, not 0.30000000000000004.
double ToUnits(double value, int decade) {
    return decade >= 2 ? value / PowerOfTen(decade - 2) : value * PowerOfTen(2 - decade);
}
double FromUnits(double units, int decade) {
    return decade >= 2 ? units * PowerOfTen(decade - 2) : units / PowerOfTen(2 - decade);
}

double UnitStepForSpan(double span) {
    if (span <= RoundingLimits::kSpanForStep2) return 2;
    if (span <= RoundingLimits::kSpanForStep5) return 5;
    return 10;
}

// The next coarser step of a too dense axis: the near one when the ticks
// are at least `near` pixels apart, else the one after it.
double CoarserStep(double step, bool near) {
    struct Coarser {
        double from, nearStep, farStep;
    };
    static constexpr Coarser kTable[] = {{2, 5, 10}, {5, 10, 20}, {10, 20, 50}};
    for (const Coarser& c : kTable)
        if (c.from == step) return near ? c.nearStep : c.farStep;
    return step;
}

// Ends in units rounded outwards to multiples of the step; remainders
// take the sign of the dividend.
double TopOf(double lastUnit, double step) { return lastUnit - std::fmod(lastUnit, step) + step; }
double BottomOf(double firstUnit, double step) { return firstUnit - std::fmod(firstUnit, step); }

RoundedRange Unchanged(double low, double high) { return {low, high, 0, false}; }

// A missing end takes the other end's value; with neither, the direction
// is empty (0, 0), which the repair of equal ends widens.
Range WithGoodEnds(double a, double b) {
    const bool aBad = IsBadValue(a), bBad = IsBadValue(b);
    if (aBad && bBad) return {0, 0};
    return {aBad ? b : a, bBad ? a : b};
}

}  // namespace

RoundedRange RoundAxis(int mode, int32_t pixels, double low, double high, bool horizontal) {
    if (low > high) std::swap(low, high);
    const double width = high - low;
    if (!std::isfinite(low) || !std::isfinite(high) || !std::isfinite(width) || width <= 0)
        return Unchanged(low, high);

    // The decade of the range's width; a unit is a hundredth of it.
    const double e = std::log10(width);
    const int decade = static_cast<int>(std::trunc(e > 0 ? e + 0.99999 : e + 0.5));

    // Work on a range at or above 0: mirrored when it lies below 0,
    // shifted up by 10^decade (100 units) when it straddles 0.
    enum class Placement { AsIs, Mirrored, Shifted } placement = Placement::AsIs;
    double a = low, b = high;
    if (high < 0) {
        placement = Placement::Mirrored;
        a = -high;
        b = -low;
    } else if (low < 0) {
        placement = Placement::Shifted;
        a = low + PowerOfTen(decade);
        b = high + PowerOfTen(decade);
    }

    double na = 0, nb = 1;
    if (FromUnits(1, decade) != 0) {
        const double ua = ToUnits(a, decade), ub = ToUnits(b, decade);
        if (!(std::abs(ua) < kMaxExactUnits && std::abs(ub) < kMaxExactUnits)) return Unchanged(low, high);
        nb = std::trunc(ub) + 1;
        na = std::trunc(ua);
    }
    if (mode == RoundMode::Widen) {
        nb += std::trunc((nb - na) / RoundingLimits::kWidenPer) + 1;
        na -= std::trunc((nb - na) / RoundingLimits::kWidenPer) + 1;
    }

    double step = UnitStepForSpan(nb - na);
    double top = TopOf(nb - 1, step);
    double bottom = BottomOf(na, step);

    // Distance of major ticks in pixels, computed in units so that an
    // exact quotient is not lost to the rounding of the unit.
    const double gap = top == bottom ? RoundingLimits::kGapOfEmptyRange
                                     : std::trunc(step * static_cast<double>(pixels) / (top - bottom));
    const double minGap = horizontal ? RoundingLimits::kMinGapHorizontal : RoundingLimits::kMinGapVertical;
    if (gap < minGap) {
        const double nearGap = horizontal ? RoundingLimits::kNearGapHorizontal : RoundingLimits::kNearGapVertical;
        step = CoarserStep(step, gap >= nearGap);
        top = TopOf(top - 1, step);
        bottom = BottomOf(bottom, step);
    }

    double roundedLow = 0, roundedHigh = 0;
    switch (placement) {
        case Placement::AsIs:
            roundedLow = FromUnits(bottom, decade);
            roundedHigh = FromUnits(top, decade);
            break;
        case Placement::Mirrored:
            roundedLow = -FromUnits(top, decade);
            roundedHigh = -FromUnits(bottom, decade);
            break;
        case Placement::Shifted:
            roundedLow = FromUnits(bottom - 100, decade);
            roundedHigh = FromUnits(top - 100, decade);
            break;
    }
    const double tickStep = FromUnits(step, decade);
    if (!std::isfinite(roundedLow) || !std::isfinite(roundedHigh) || !(tickStep > 0) || !std::isfinite(tickStep) ||
        !(roundedLow < roundedHigh))
        return Unchanged(low, high);

    // A mirrored end of 0 is -0; adding 0 makes it a plain 0.
    roundedLow += 0.0;
    roundedHigh += 0.0;
    if (mode == RoundMode::StepOnly) return {low, high, tickStep, true};
    if (mode == RoundMode::KeepSign) {
        if (low >= 0) roundedLow = std::max(roundedLow, 0.0);
        if (high <= 0) roundedHigh = std::min(roundedHigh, 0.0);
    }
    return {roundedLow, roundedHigh, tickStep, true};
}

int32_t PlotExtentInPixels(int32_t plotExtent, int32_t devicePixels, int32_t logicalExtent) {
    if (logicalExtent == 0) return 1;
    const int64_t pixels = static_cast<int64_t>(plotExtent) * devicePixels / logicalExtent;
    return static_cast<int32_t>(std::clamp<int64_t>(pixels, INT32_MIN, INT32_MAX));
}

std::optional<EndsRounding> RoundAxisEnds(int mode, bool logarithmic, bool horizontal, int32_t pixels, double first,
                                          double second) {
    if (first == second || IsBadValue(first) || IsBadValue(second)) return std::nullopt;
    if (logarithmic) {
        const Range decades = ScaleLog(first, second);
        if (IsDecadeRange(decades.a, decades.b)) return EndsRounding{decades.a, decades.b, decades.b / 5};
    }
    const RoundedRange r = RoundAxis(mode, pixels, std::min(first, second), std::max(first, second), horizontal);
    if (first < second) return EndsRounding{r.low, r.high, r.step};
    return EndsRounding{r.high, r.low, r.step};
}

std::optional<PlotRange> UnionOfExtents(std::span<const DataExtent> extents) {
    bool haveX = false, haveY = false;
    PlotRange u{};
    for (const DataExtent& e : extents) {
        if (e.xmin <= e.xmax) {
            u.xmin = haveX ? std::min(u.xmin, e.xmin) : e.xmin;
            u.xmax = haveX ? std::max(u.xmax, e.xmax) : e.xmax;
            haveX = true;
        }
        if (e.ymin <= e.ymax) {
            u.ymin = haveY ? std::min(u.ymin, e.ymin) : e.ymin;
            u.ymax = haveY ? std::max(u.ymax, e.ymax) : e.ymax;
            haveY = true;
        }
    }
    if (!haveX || !haveY) return std::nullopt;
    return u;
}

PlotRange RepairedPlotRange(PlotRange range) {
    const Range x = RepairEqualXEnds(WithGoodEnds(range.xmin, range.xmax));
    const Range y = RepairEqualYEnds(WithGoodEnds(range.ymin, range.ymax));
    return {x.a, y.a, x.b, y.b};
}

RoundedRange RangeForScaleType(int scaleType, int mode, int32_t pixels, double low, double high, bool horizontal) {
    if (scaleType != 0) return {low, high, 0, false};
    return RoundAxis(mode, pixels, low, high, horizontal);
}

PlotRange WithFixedDirection(const PlotRange& data, bool fixedX, double fixedLow, double fixedHigh) {
    PlotRange range = data;
    if (fixedX) {
        range.xmin = fixedLow;
        range.xmax = fixedHigh;
    } else {
        range.ymin = fixedLow;
        range.ymax = fixedHigh;
    }
    return range;
}

std::optional<Intercepts> InterceptsAfterRescale(int mode, const PlotRange& r) {
    if (mode < 0 || mode >= 5) return std::nullopt;
    return InterceptsFor(mode, r.xmin, r.ymin, r.xmax, r.ymax);
}

}  // namespace lmc32
