/*
 * Converts group data into logical positions: one x per point and dim values per point, stored row
 * by row in y. Each point's x and each drawn member's value are placed through PlaceOnScale, and a
 * value counts as placed only when its x is placed too. The file also finds the first value that a
 * logarithmic axis cannot show and the box around all placed positions.
 */
#include "plots/group_points.h"

#include <algorithm>

#include "frame/bad_value.h"

namespace lmc32::plots {

int32_t DrawnMembers(int32_t dim) { return std::clamp(dim, 0, kMaxGroupMembers); }

GroupPoints ComputeGroupPoints(const double* x, const double* y, int32_t count, int32_t dim,
                               const AxisMapping& acrossScale, const AxisMapping& alongScale, bool horizontal) {
    GroupPoints g;
    g.horizontal = horizontal;
    g.members = DrawnMembers(dim);
    // The early return leaves points at 0, so callers' loops never index the empty vectors.
    if (count <= 0 || g.members == 0 || !x || !y) return g;
    g.points = count;
    const size_t n = static_cast<size_t>(count);
    g.across.assign(n, 0);
    g.along.assign(n * g.members, 0);
    g.placed.assign(n * g.members, 0);
    for (int32_t p = 0; p < count; ++p) {
        int32_t c = 0;
        const bool xPlaced = PlaceOnScale(x[p], acrossScale, c);
        g.across[p] = c;
        for (int32_t k = 0; k < g.members; ++k) {
            // This flat index matches the one that Along and Placed compute.
            const size_t at = static_cast<size_t>(p) * g.members + k;
            int32_t v = 0;
            // The row stride is dim, not members. With dim 40, each row is stepped by 40 while
            // only its first 32 values are read.
            const bool placed = PlaceOnScale(y[static_cast<int64_t>(p) * dim + k], alongScale, v);
            g.along[at] = v;
            // A value whose x has no place is marked unplaced, even when its own value lies on the
            // scale.
            g.placed[at] = xPlaced && placed;
        }
    }
    return g;
}

int32_t FirstNonPositivePoint(const double* y, int32_t count, int32_t dim) {
    const int32_t members = DrawnMembers(dim);
    if (!y) return -1;
    for (int32_t p = 0; p < count; ++p)
        for (int32_t k = 0; k < members; ++k) {
            const double v = y[static_cast<int64_t>(p) * dim + k];
            // Bad values are skipped, while 0 itself is reported.
            if (!IsBadValue(v) && v <= 0) return p;
        }
    return -1;
}

PlotRect GroupBox(const GroupPoints& g, int32_t pixelX, int32_t pixelY) {
    std::vector<CachedPoint> corners;
    for (int32_t p = 0; p < g.points; ++p)
        for (int32_t k = 0; k < g.members; ++k) {
            if (!g.Placed(p, k)) continue;
            const int32_t c = g.across[p], v = g.Along(p, k);
            // For horizontal groups, the along position becomes x and the across position becomes
            // y; p goes along as the point index.
            corners.push_back(g.horizontal ? CachedPoint{v, c, p} : CachedPoint{c, v, p});
        }
    return BoundingBox(corners, pixelX, pixelY);
}

}  // namespace lmc32::plots
