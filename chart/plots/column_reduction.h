// Large line plots: many points fall into one device pixel column. The
// pixels a polyline lights in such a column are decided by the first and
// last point in it (the joins to its neighbours) and by its lowest and
// highest point (the span in between); the others are left out before
// drawing, which keeps the picture and bounds the work by the plot width.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "plots/point_cache.h"

namespace lmc32::plots {

using std::size_t;

// Logical x to device column, as the system maps it: rounded
// (x * viewport / window), origins 0.
struct ColumnMapping {
    int64_t viewportExtent;
    int64_t windowExtent;
    int64_t ColumnOf(int32_t x) const;
};

// The points that decide the pixels, in their order; runs of at most four
// points in a column are kept whole.
std::vector<CachedPoint> ReduceToPixelColumns(const CachedPoint* points, size_t count, ColumnMapping mapping);

}  // namespace lmc32::plots
