// Box-and-whisker statistics over whatever a data set and a plot record
// hold: members may be NaN or infinite and the settings any bit pattern.
// Whatever they hold, the statistics end without undefined behaviour, leave
// the members as they were, and the median's sort keeps every member.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz_input.h"
#include "plots/statistics.h"

using zu_fuzz::Take;

namespace {

std::vector<double> Numbers(const std::vector<double>& v) {
    std::vector<double> numbers;
    for (double x : v)
        if (!std::isnan(x)) numbers.push_back(x);
    return numbers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lmc32::plots;
    BoxSettings settings{};
    // Small codes, so that every rule is reached often; the rules only
    // compare them.
    settings.midpointType = Take<int8_t>(data, size);
    settings.boxType = Take<int8_t>(data, size);
    settings.whiskerType = Take<int8_t>(data, size);
    const int32_t m = Take<int8_t>(data, size);
    for (double* field : {&settings.boxCoef, &settings.boxConst, &settings.boxLow, &settings.boxHigh,
                          &settings.whiskerCoef, &settings.whiskerLow, &settings.whiskerHigh, &settings.outlierCoef,
                          &settings.dataMin, &settings.dataMax})
        *field = Take<double>(data, size);
    // Exactly m members, so that ASan sees any read beyond them.
    std::vector<double> values(m > 0 ? m : 0);
    for (double& v : values) v = Take<double>(data, size);
    const std::vector<double> before = values;

    const BoxStatistics stats = BoxWhiskerStatistics(values.data(), m, settings);
    if (!values.empty() && std::memcmp(values.data(), before.data(), values.size() * sizeof(double)) != 0)
        std::abort();
    if (m <= 0 && (stats.midpoint != 0 || stats.boxTop != 0 || stats.upperWhisker != 0)) std::abort();
    for (double v : values) Classify(v, stats);

    Mean(values.data(), m);
    StdDev(values.data(), settings.boxConst, m);
    double max = 0, min = 0;
    Median(values.data(), m, &max, &min);
    const std::vector<double> numbers = Numbers(values);
    std::vector<double> expected = Numbers(before);
    std::sort(expected.begin(), expected.end());
    if (numbers != expected) std::abort();
    const size_t count = numbers.size();
    if (!std::all_of(values.begin() + count, values.end(), [](double x) { return std::isnan(x); })) std::abort();
    return 0;
}
