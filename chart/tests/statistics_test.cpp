// The statistics exports through the DLL: the arguments reach the library
// in their places (the reference samples of
// chart/plots/statistics_vectors.h), the host's array comes back sorted, and
// empty arrays are left alone.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lmc32.h"
#include "plots/statistics_vectors.h"

namespace {

using namespace statistics_vectors;

// For each reference sample the DLL must match the stored mean, deviation and median to a relative
// 1e-12 and report the extremes exactly; the sample size is streamed so a failure names its
// sample.
TEST(StatisticsExports, AgreeWithTheReferenceSamples) {
    for (const Sample& sample : kSamples) {
        // WGMedian sorts the array it is given, so each sample is copied rather than passed in
        // place.
        std::vector<double> v(sample.values, sample.values + sample.n);
        EXPECT_NEAR(WGMean(v.data(), sample.n), sample.mean, 1e-12 * std::abs(sample.mean)) << sample.n;
        EXPECT_NEAR(WGStdDev(v.data(), sample.mean, sample.n), sample.deviation, 1e-12 * sample.deviation)
            << sample.n;
        double max = 0, min = 0;
        EXPECT_NEAR(WGMedian(v.data(), sample.n, &max, &min), sample.median, 1e-12 * std::abs(sample.median))
            << sample.n;
        EXPECT_EQ(max, sample.max) << sample.n;
        EXPECT_EQ(min, sample.min) << sample.n;
    }
}

TEST(StatisticsExports, MedianSortsTheHostsArray) {
    double v[] = {3, 1, 2};
    double max = 0, min = 0;
    EXPECT_EQ(WGMedian(v, 3, &max, &min), 2);
    EXPECT_EQ(max, 3);
    EXPECT_EQ(min, 1);
    // After the median, the host's own array is in ascending order.
    EXPECT_EQ(std::vector<double>(v, v + 3), (std::vector<double>{1, 2, 3}));
}

TEST(StatisticsExports, EmptyCountsLeaveEverythingAlone) {
    // A zero or negative count makes all three exports return 0 without touching the array or the
    // outputs; max and min start at 42 and -42 so any write would show.
    for (int n : {0, -5}) {
        double v[] = {3, 1, 2};
        double max = 42, min = -42;
        EXPECT_EQ(WGMean(v, n), 0) << n;
        EXPECT_EQ(WGStdDev(v, 2, n), 0) << n;
        EXPECT_EQ(WGMedian(v, n, &max, &min), 0) << n;
        EXPECT_EQ(std::vector<double>(v, v + 3), (std::vector<double>{3, 1, 2})) << n;
        EXPECT_EQ(max, 42) << n;
        EXPECT_EQ(min, -42) << n;
    }
}

}  // namespace
