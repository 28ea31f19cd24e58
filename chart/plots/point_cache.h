// A curve's data points in graph logical units, as the plots draw them.
// Each kept point remembers its index in the data set, so that marks,
// marker steps and per-point colours stay on their points when points
// before them were left out.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "axes/scaling.h"

namespace lmc32::plots {

struct PlotRect {
    int32_t left, top, right, bottom;
};

struct CachedPoint {
    int32_t x, y;
    int32_t index;  // in the data set
    bool operator==(const CachedPoint&) const = default;
};

// Logical positions are limited to this range; a marker at the upper limit
// is not drawn (it lies off the plot).
inline constexpr int32_t kLowestLogical = -20000;
inline constexpr int32_t kHighestLogical = 32000;

// Logical position of one value on a scale, limited to the range above;
// false when the value has no place: a missing value (not-a-number, beyond
// the bad-value limits), or on a logarithmic scale a value at or below 0
// or a scale without a decade range.
bool PlaceOnScale(double value, const AxisMapping& scale, int32_t& out);

// The points of a data set (x[i], y[i * yStride]) that have a place.
std::vector<CachedPoint> ComputeLogicalPoints(const double* x, const double* y, int32_t count, int32_t yStride,
                                              const AxisMapping& xScale, const AxisMapping& yScale);

// Bounding box of the points; a zero width or height is widened by two
// pixels on each side.
PlotRect BoundingBox(const std::vector<CachedPoint>& points, int32_t pixelX, int32_t pixelY);

}  // namespace lmc32::plots
