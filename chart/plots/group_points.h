// A group's points in graph logical units: the position of each point
// across the plot (its x, or its y for horizontal bars) and the position
// of each of its members' values along the plot. A value without a place
// (missing, or not positive on a logarithmic scale) is marked, so that a
// drawing can leave out exactly that bar, tick or line vertex.
#pragma once
#include <cstdint>
#include <vector>

#include "plots/point_cache.h"

namespace lmc32::plots {

// Member lists of a group hold this many members.
inline constexpr int32_t kMaxGroupMembers = 32;

struct GroupPoints {
    int32_t points = 0;
    int32_t members = 0;  // drawn: the data set's members, at most kMaxGroupMembers
    bool horizontal = false;  // the values run along x (horizontal bars)
    std::vector<int32_t> across;  // per point
    std::vector<int32_t> along;   // per point and member: along[p * members + k]
    std::vector<uint8_t> placed;  // per point and member: both positions have a place

    int32_t Along(int32_t p, int32_t k) const { return along[static_cast<size_t>(p) * members + k]; }
    bool Placed(int32_t p, int32_t k) const { return placed[static_cast<size_t>(p) * members + k] != 0; }
};

// The members a group draws of a data set with `dim` values per point:
// none for a dim below 1, at most kMaxGroupMembers.
int32_t DrawnMembers(int32_t dim);

// The points of a group data set (x[i], y[i * dim + k]); `across` is the
// scale of x, `along` that of the values. Horizontal groups exchange the
// roles: x runs along the vertical scale and the values along the
// horizontal one (pass the scales accordingly).
GroupPoints ComputeGroupPoints(const double* x, const double* y, int32_t count, int32_t dim,
                               const AxisMapping& acrossScale, const AxisMapping& alongScale, bool horizontal);

// The first point with a drawn member value at or below 0, or -1: such a
// value has no place on a logarithmic scale.
int32_t FirstNonPositivePoint(const double* y, int32_t count, int32_t dim);

// The box around every placed position (widened as BoundingBox does).
PlotRect GroupBox(const GroupPoints& points, int32_t pixelX, int32_t pixelY);

}  // namespace lmc32::plots
