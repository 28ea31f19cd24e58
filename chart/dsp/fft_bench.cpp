// Speed of the transforms and of tick placement for typical sizes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "axes/ticks.h"
#include "dsp/fft.h"

namespace {

// Transforms the same arrays again and again in place, so only the first pass sees the sine and
// cosine input. Items count samples, for sizes from 64 to 2^20 in steps of 16.
void ComplexTransform(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    std::vector<double> re(n), im(n);
    for (int32_t i = 0; i < n; ++i) re[i] = std::sin(0.1 * i), im[i] = std::cos(0.3 * i);
    for (auto _ : state) {
        lmc32::ComplexFft(re.data(), im.data(), n, false);
        benchmark::DoNotOptimize(re.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(ComplexTransform)->RangeMultiplier(16)->Range(64, 1 << 20);

// Refills a inside the timed loop, because the forward real transform overwrites the samples with
// bins; the fill's cost is timed too.
void RealTransform(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    std::vector<double> a(n), b(n);
    for (auto _ : state) {
        for (int32_t i = 0; i < n; ++i) a[i] = std::sin(0.1 * i);
        lmc32::RealFft(a.data(), b.data(), n, false);
        benchmark::DoNotOptimize(a.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(RealTransform)->RangeMultiplier(16)->Range(64, 1 << 20);

// Tick placement with a step of 1, 9 minor ticks and a tolerance of 13 on a fixed scale.
// DoNotOptimize keeps the result from being dropped.
void DenseTicks(benchmark::State& state) {
    lmc32::TickAxis axis;
    axis.scale = {false, 0, 13000, 0, 1000, false, 0, 0};
    axis.tickStep = 1;
    axis.minorTicks = 9;
    axis.tolerance = 13;
    for (auto _ : state) benchmark::DoNotOptimize(lmc32::PlaceTicks(axis));
}
BENCHMARK(DenseTicks);

}  // namespace
