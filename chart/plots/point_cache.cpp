/*
 * Turns data values into logical plot positions clamped to kLowestLogical..kHighestLogical. It
 * keeps only the points whose x and y both have a place, each with its data-set index, and
 * measures the extent of what was kept.
 */
#include "plots/point_cache.h"

#include <algorithm>

#include "frame/bad_value.h"

namespace lmc32::plots {

bool PlaceOnScale(double value, const AxisMapping& scale, int32_t& out) {
    if (IsBadValue(value)) return false;
    // Written as !(value > 0) so that zero, negatives and NaN all fail the logarithmic test.
    if (scale.log && (!(value > 0) || !IsDecadeRange(scale.logMin, scale.logMax))) return false;
    out = std::clamp(PhysicalToLogical(scale, value), kLowestLogical, kHighestLogical);
    return true;
}

std::vector<CachedPoint> ComputeLogicalPoints(const double* x, const double* y, int32_t count, int32_t yStride,
                                              const AxisMapping& xScale, const AxisMapping& yScale) {
    std::vector<CachedPoint> points;
    points.reserve(count > 0 ? static_cast<size_t>(count) : 0);
    for (int32_t i = 0; i < count; ++i) {
        CachedPoint p{0, 0, i};
        // The index is widened to 64 bits so i * yStride cannot overflow int32, and y is only read
        // once x has a place.
        if (PlaceOnScale(x[i], xScale, p.x) && PlaceOnScale(y[static_cast<int64_t>(i) * yStride], yScale, p.y))
            points.push_back(p);
    }
    return points;
}

PlotRect BoundingBox(const std::vector<CachedPoint>& points, int32_t pixelX, int32_t pixelY) {
    if (points.empty()) return {0, 0, 0, 0};
    PlotRect box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const CachedPoint& p : points) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
    }
    // A lone point or a flat run gets a box four pixels across, e.g. y = 50 with pixelY = 4
    // becomes 42..58.
    if (box.left == box.right) {
        box.left -= 2 * pixelX;
        box.right += 2 * pixelX;
    }
    if (box.top == box.bottom) {
        box.top -= 2 * pixelY;
        box.bottom += 2 * pixelY;
    }
    return box;
}

}  // namespace lmc32::plots
