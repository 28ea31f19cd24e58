/*
 * Computes box-and-whisker statistics for each point of a flat group array, decides which parts of
 * a box to draw, places the statistics on a value scale and builds the box, whisker and outlier
 * figures in logical units. A caller runs PointStatistics once for all points. Then, for each
 * point, it calls PartsToDraw, PlaceBox, BoxFigureAt on the placed positions, and FlagValues on
 * the raw member values. Box bounds pass through Between, so each rectangle has its top at or
 * above its bottom whatever order the statistics come in.
 */
#include "plots/box_geometry.h"

#include <algorithm>
#include <limits>

#include "frame/bad_value.h"
#include "plots/point_cache.h"

namespace lmc32::plots {
namespace {

// Type 2 is the code that reaches the extremes: a box of type 2 drops whiskers and outliers, and a
// whisker of type 2 drops outliers only.
constexpr int32_t kExtremesBoxType = 2, kExtremesWhiskerType = 2;

// Orders the two vertical edges, so Between(370, 430, 800, 300) gives {370, 300, 430, 800}.
BarRect Between(int32_t left, int32_t right, int32_t a, int32_t b) {
    return {left, std::min(a, b), right, std::max(a, b)};
}

}  // namespace

std::vector<BoxStatistics> PointStatistics(const double* y, int32_t points, int32_t dim, BoxSettings settings) {
    if (!y || points <= 0 || dim <= 0) return {};
    // The product is taken in 64 bits so points times dim cannot overflow int32. Point p's members
    // are y[p*dim] up to y[p*dim + dim - 1].
    const int64_t count = int64_t{points} * dim;
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (int64_t i = 0; i < count; ++i)
        if (!IsBadValue(y[i])) {
            low = std::min(low, y[i]);
            high = std::max(high, y[i]);
        }
    // settings is a by-value parameter, so the caller's extent is left as it was. When every value
    // is bad, the extent stays +inf..-inf.
    settings.dataMin = low;
    settings.dataMax = high;
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    std::vector<BoxStatistics> out(static_cast<size_t>(points),
                                   BoxStatistics{kNan, kNan, kNan, kNan, kNan, kNan, kNan, kNan, kNan});
    std::vector<double> good;
    good.reserve(static_cast<size_t>(dim));
    for (int32_t p = 0; p < points; ++p) {
        good.clear();
        const double* values = y + int64_t{p} * dim;
        for (int32_t k = 0; k < dim; ++k)
            if (!IsBadValue(values[k])) good.push_back(values[k]);
        // A point with no good value keeps the all-NaN statistics from the initial fill.
        if (!good.empty())
            out[p] = BoxWhiskerStatistics(good.data(), static_cast<int32_t>(good.size()), settings);
    }
    return out;
}

BoxParts PartsToDraw(int32_t boxType, int32_t whiskerType, const BoxStatistics& s) {
    const bool extremesBox = boxType == kExtremesBoxType;
    return {boxType != 0 && s.boxTop != s.boxBottom,
            whiskerType != 0 && !extremesBox && s.upperInnerFence != s.lowerInnerFence,
            !extremesBox && whiskerType != kExtremesWhiskerType};
}

// The && chain stops at the first value that has no place. Fields of out before that one may
// already be written when false comes back.
bool PlaceBox(const BoxStatistics& s, const AxisMapping& values, BoxPositions& out) {
    return PlaceOnScale(s.midpoint, values, out.midpoint) && PlaceOnScale(s.boxTop, values, out.top) &&
           PlaceOnScale(s.boxBottom, values, out.bottom) && PlaceOnScale(s.upperWhisker, values, out.upperWhisker) &&
           PlaceOnScale(s.lowerWhisker, values, out.lowerWhisker);
}

BoxFigure BoxFigureAt(int32_t x, const BoxPositions& at, int32_t halfWidth, int32_t capWidth) {
    // The half width is negated in 64 bits, so a width of INT32_MIN cannot overflow. With x 400
    // and half width 30 the box runs from 370 to 430.
    const int32_t left = OffsetLogical(x, -int64_t{halfWidth}), right = OffsetLogical(x, halfWidth);
    return {Between(left, right, at.top, at.bottom),
            Between(left, right, at.midpoint, at.bottom),
            Between(left, right, at.top, at.midpoint),
            CentredTick(x, at.upperWhisker, capWidth),
            {{x, at.upperWhisker}, {x, at.top}},
            CentredTick(x, at.lowerWhisker, capWidth),
            {{x, at.lowerWhisker}, {x, at.bottom}}};
}

FlaggedValues FlagValues(int32_t x, const double* values, int32_t count, const BoxStatistics& stats,
                         const AxisMapping& scale) {
    FlaggedValues flagged;
    for (int32_t k = 0; k < count; ++k) {
        int32_t y = 0;
        // A value with no place on the scale is dropped like a missing one. y only holds a
        // position once PlaceOnScale has succeeded.
        if (IsBadValue(values[k]) || !PlaceOnScale(values[k], scale, y)) continue;
        switch (Classify(values[k], stats)) {
            case PointClass::Outlier: flagged.outliers.push_back({x, y}); break;
            case PointClass::Extreme: flagged.extremes.push_back({x, y}); break;
            case PointClass::Inside: break;
        }
    }
    return flagged;
}

}  // namespace lmc32::plots
