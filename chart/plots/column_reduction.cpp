/*
 * Thins a polyline's cached points one pixel column at a time. ColumnOf rounds a logical x to a
 * device column. ReduceToPixelColumns walks runs of consecutive points in one column and keeps
 * each run's first, lowest, highest and last point in their original order.
 */
#include "plots/column_reduction.h"

namespace lmc32::plots {
namespace {

// C++ division truncates toward zero; this rounds down instead. For -7 / 2, q is -3 with remainder
// -1, and the signs differ, so the result is -4.
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

int64_t ColumnMapping::ColumnOf(int32_t x) const {
    // A zero window extent would divide by zero, so x itself is used as the column.
    if (windowExtent == 0) return x;
    // floor(x * v / w + 1/2)
    return FloorDiv(2 * static_cast<int64_t>(x) * viewportExtent + windowExtent, 2 * windowExtent);
}

std::vector<CachedPoint> ReduceToPixelColumns(const CachedPoint* points, size_t count, ColumnMapping mapping) {
    std::vector<CachedPoint> out;
    out.reserve(count < 4096 ? count : 4096);
    size_t begin = 0;
    while (begin < count) {
        const int64_t column = mapping.ColumnOf(points[begin].x);
        size_t end = begin + 1;
        size_t low = begin, high = begin;
        // Only consecutive points form a run, so a column the line comes back to starts a new run.
        // The strict comparisons keep the earliest of any tied lowest or highest points.
        while (end < count && mapping.ColumnOf(points[end].x) == column) {
            if (points[end].y < points[low].y) low = end;
            if (points[end].y > points[high].y) high = end;
            ++end;
        }
        if (end - begin <= 4) {
            out.insert(out.end(), points + begin, points + end);
        } else {
            const size_t last = end - 1;
            size_t inner[2] = {low < high ? low : high, low < high ? high : low};
            out.push_back(points[begin]);
            for (size_t k : inner)
                if (k != begin && k != last && (out.back().index != points[k].index)) out.push_back(points[k]);
            out.push_back(points[last]);
        }
        begin = end;
    }
    return out;
}

}  // namespace lmc32::plots
