// The platform-free part of painting a long line: logical points from a
// data set, and their reduction to the points that decide each of 800
// pixel columns.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "plots/column_reduction.h"
#include "plots/point_cache.h"

namespace {

// A curve of n points: x is the index, and y adds a slow sine to two faster ones, so many points
// that share one pixel column differ in y.
struct Curve {
    std::vector<double> x, y;
    explicit Curve(int64_t n) : x(static_cast<size_t>(n)), y(static_cast<size_t>(n)) {
        for (int64_t i = 0; i < n; ++i) {
            x[i] = static_cast<double>(i);
            y[i] = std::sin(i * 1e-3) + 0.3 * std::sin(i * 0.37) + 0.1 * std::sin(i * 13.1);
        }
    }
};

// A plot area with fixed logical ends: x maps onto 1300..12350, and y maps from 9360 down to 1040.
lmc32::AxisMapping Scale(bool vertical, double first, double last) {
    lmc32::AxisMapping m;
    m.vertical = vertical;
    m.from = vertical ? 9360 : 1300;
    m.to = vertical ? 1040 : 12350;
    m.first = first;
    m.last = last;
    return m;
}

void LogicalPoints(benchmark::State& state) {
    const Curve c(state.range(0));
    for (auto _ : state) {
        // Each iteration maps every point again. The x scale spans 0..n so the curve fills the
        // width, and y spans -1.5..1.5, which covers the curve's largest reach of 1 + 0.3 + 0.1 =
        // 1.4.
        auto points = lmc32::plots::ComputeLogicalPoints(c.x.data(), c.y.data(), static_cast<int32_t>(c.x.size()), 1,
                                                         Scale(false, 0, c.x.size()), Scale(true, -1.5, 1.5));
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ColumnReduction(benchmark::State& state) {
    const Curve c(state.range(0));
    // The logical points are computed once, outside the loop, so only the reduction is timed.
    const auto points = lmc32::plots::ComputeLogicalPoints(c.x.data(), c.y.data(), static_cast<int32_t>(c.x.size()),
                                                           1, Scale(false, 0, c.x.size()), Scale(true, -1.5, 1.5));
    const lmc32::plots::ColumnMapping columns{800, 13000};
    for (auto _ : state) {
        auto kept = lmc32::plots::ReduceToPixelColumns(points.data(), points.size(), columns);
        benchmark::DoNotOptimize(kept.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Range with multiplier 10 runs 10 000, 100 000, 1 000 000 and 10 000 000 points, and items
// processed turns each timing into a rate in points.
BENCHMARK(LogicalPoints)->RangeMultiplier(10)->Range(10000, 10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ColumnReduction)->RangeMultiplier(10)->Range(10000, 10000000)->Unit(benchmark::kMillisecond);

}  // namespace
