// Statistics against the oracle of make_statistics_vectors.py and the
// examples hosts were promised.
#include "plots/statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "plots/statistics_vectors.h"

namespace lmc32::plots {
namespace {

using namespace statistics_vectors;

// Every max and min below starts as NaN where the call must write it. NaN never compares equal, so
// an extreme left unwritten fails the check.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Relative agreement; an expected 0 has no relative scale, so it gets an
// absolute floor.
void ExpectClose(double got, double want, const std::string& what) {
    // For example, want = 5 allows 5e-12 either way, while want = 0 allows 1e-12 absolute.
    const double tolerance = want == 0 ? 1e-12 : 1e-12 * std::fabs(want);
    EXPECT_NEAR(got, want, tolerance) << what;
}

TEST(Statistics, SamplesAgreeWithNumpy) {
    for (const Sample& sample : kSamples) {
        const std::string what = "n = " + std::to_string(sample.n);
        // This is a writable copy, because Median reorders its array. Mean and StdDev run first,
        // while the copy is still in the sample's order.
        std::vector<double> v(sample.values, sample.values + sample.n);
        ExpectClose(Mean(v.data(), sample.n), sample.mean, what + " mean");
        // The reference mean, so that the deviation is compared on its own.
        ExpectClose(StdDev(v.data(), sample.mean, sample.n), sample.deviation, what + " deviation");

        double max = kNaN, min = kNaN;
        ExpectClose(Median(v.data(), sample.n, &max, &min), sample.median, what + " median");
        EXPECT_EQ(max, sample.max) << what;
        EXPECT_EQ(min, sample.min) << what;
        std::vector<double> sorted(sample.values, sample.values + sample.n);
        std::sort(sorted.begin(), sorted.end());
        // Median sorts the copy in place, so after the call it must equal an independently sorted
        // copy of the same values.
        EXPECT_EQ(v, sorted) << what << ": the array is left sorted ascending";
    }
}

TEST(Statistics, MedianOfOddAndEvenCounts) {
    double odd[] = {3, 1, 2};
    double max = 0, min = 0;
    // With an odd count, the median is the middle element once sorted: {1, 2, 3} gives 2. The
    // extremes are the ends of the sorted array.
    EXPECT_EQ(Median(odd, 3, &max, &min), 2);
    EXPECT_EQ(max, 3);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(std::vector<double>(odd, odd + 3), (std::vector<double>{1, 2, 3}));

    double even[] = {10, -1, 4, 3};
    // With an even count, the median is the mean of the two middle elements: sorted {-1, 3, 4, 10}
    // gives (3 + 4) / 2 = 3.5. Null extreme pointers are accepted.
    EXPECT_EQ(Median(even, 4, nullptr, nullptr), 3.5) << "no extremes asked for";
    EXPECT_EQ(std::vector<double>(even, even + 4), (std::vector<double>{-1, 3, 4, 10}));
}

TEST(Statistics, NaNsSortAfterEveryNumber) {
    // Long enough that the sort splits the array around pivots rather than
    // inserting one by one: a comparison that is no order would then leave
    // numbers out of place or read outside the array.
    std::vector<double> v;
    // Multiples of 3 from 0 to 63 give 22 NaNs. The other 42 values are 100 - i, the smallest
    // being 100 - 62 = 38.
    for (int i = 0; i < 64; ++i) v.push_back(i % 3 == 0 ? kNaN : 100.0 - i);
    double max = 0, min = 0;
    Median(v.data(), static_cast<int32_t>(v.size()), &max, &min);
    const auto firstNaN = std::find_if(v.begin(), v.end(), [](double x) { return std::isnan(x); });
    EXPECT_TRUE(std::is_sorted(v.begin(), firstNaN));
    // All 42 numbers come before the first NaN.
    EXPECT_EQ(firstNaN - v.begin(), 42);
    EXPECT_TRUE(std::all_of(firstNaN, v.end(), [](double x) { return std::isnan(x); }));
    EXPECT_EQ(min, 38);
    // The max is read from the sorted end, where the NaNs lie, so it is NaN. The min of 38 comes
    // from the first element.
    EXPECT_TRUE(std::isnan(max));
}

TEST(Statistics, DeviationIsTheOnePassFormulaAboutTheGivenMean) {
    const double v[] = {1, 2, 3};
    // The deviation is sqrt(|sum of squares - n * mean^2| / (n - 1)). About 2 that is (14 - 12) /
    // 2 = 1, giving sqrt(1) = 1.
    EXPECT_EQ(StdDev(v, 2, 3), 1);
    // (14 - 3 * 100) / 2 is negative: its magnitude is taken. A two-pass
    // deviation about 10 would give sqrt(97).
    EXPECT_DOUBLE_EQ(StdDev(v, 10, 3), std::sqrt(143.0));
    const double one[] = {-1e9};
    // With n = 1 the value and the mean play no part.
    EXPECT_EQ(StdDev(one, 5, 1), 1) << "a single value";
}

TEST(Statistics, EmptyInputsTouchNothing) {
    // A block of no elements: ASan reports any read or write of it.
    const std::unique_ptr<double[]> empty(new double[0]);
    // Zero and negative counts, down to INT_MIN, are all treated as empty.
    for (int32_t n : {0, -1, INT_MIN}) {
        double max = 42, min = -42;
        EXPECT_EQ(Mean(empty.get(), n), 0) << n;
        EXPECT_EQ(StdDev(empty.get(), 7, n), 0) << n;
        EXPECT_EQ(Median(empty.get(), n, &max, &min), 0) << n;
        // Extremes keep their prior values when there is nothing to take them from.
        EXPECT_EQ(max, 42) << n;
        EXPECT_EQ(min, -42) << n;
        const BoxStatistics stats =
            BoxWhiskerStatistics(empty.get(), n, {.midpointType = 1, .boxType = 2, .whiskerType = 2, .boxCoef = 1});
        // Every field of the empty result is 0, whatever the settings.
        for (double field : {stats.midpoint, stats.upperInnerFence, stats.lowerInnerFence, stats.boxTop,
                             stats.boxBottom, stats.upperOuterFence, stats.lowerOuterFence, stats.upperWhisker,
                             stats.lowerWhisker})
            EXPECT_EQ(field, 0) << n;
    }
    double max = 42, min = -42;
    // A null array with a positive count is also treated as empty.
    EXPECT_EQ(Mean(nullptr, 3), 0);
    EXPECT_EQ(StdDev(nullptr, 7, 3), 0);
    EXPECT_EQ(Median(nullptr, 3, &max, &min), 0);
    EXPECT_EQ(max, 42);
    EXPECT_EQ(min, -42);
    EXPECT_EQ(BoxWhiskerStatistics(nullptr, 3, BoxSettings{}).midpoint, 0);
}

// These names are in the same order as the fields Fields lists, so index i names got[i] in the
// failure messages.
const char* const kFieldNames[] = {"midpoint",  "upper inner fence", "lower inner fence",
                                   "box top",   "box bottom",        "upper outer fence",
                                   "lower outer fence", "upper whisker", "lower whisker"};

std::vector<double> Fields(const BoxStatistics& s) {
    return {s.midpoint, s.upperInnerFence, s.lowerInnerFence, s.boxTop, s.boxBottom,
            s.upperOuterFence, s.lowerOuterFence, s.upperWhisker, s.lowerWhisker};
}

BoxSettings Settings(const BoxSet& set, int32_t midpointType, int32_t boxType, int32_t whiskerType) {
    // This is positional aggregate initialisation, so the argument order must follow the
    // declaration order of the BoxSettings members.
    return BoxSettings{midpointType, boxType,        whiskerType,     set.boxCoef,     set.boxConst,
                       set.boxLow,   set.boxHigh,    set.whiskerCoef, set.whiskerLow,  set.whiskerHigh,
                       set.outlierCoef, set.dataMin, set.dataMax};
}

TEST(BoxWhisker, EveryTypeAgreesWithTheReference) {
    for (const BoxCase& c : kBoxCases) {
        // Each reference case names the index of its data set in kBoxSets, plus a triple of rule
        // codes.
        const BoxSet& set = kBoxSets[c.set];
        const std::vector<double> got = Fields(
            BoxWhiskerStatistics(set.values, set.m, Settings(set, c.midpointType, c.boxType, c.whiskerType)));
        // Each case compares all nine fields against the reference, in the order of kFieldNames.
        for (int i = 0; i < 9; ++i)
            ExpectClose(got[i], c.stats[i], "set " + std::to_string(c.set) + " midpoint " +
                                                std::to_string(c.midpointType) + " box " + std::to_string(c.boxType) +
                                                " whisker " + std::to_string(c.whiskerType) + ": " + kFieldNames[i]);
    }
}

TEST(BoxWhisker, WorkedExamples) {
    struct Case {
        std::vector<double> values;
        BoxSettings settings;
        double midpoint, top, bottom;
    } cases[] = {
        // The box scales the range without adding the minimum.
        {{1, 2, 3, 4, 100}, {.midpointType = 1, .boxType = 1, .boxLow = 0.25, .boxHigh = 0.75, .outlierCoef = 1.5},
         3, 74.25, 24.75},
        {{4, 100, 1, 3, 2}, {.midpointType = 1, .boxType = 2, .boxCoef = 1}, 3, 100, 1},
        {{5, 2, 8, 3, 7, 4, 6}, {.midpointType = 1, .boxType = 2, .boxCoef = 0.5}, 5, 4, -1},
        // One member: a deviation of 1 by definition, and so a standard error of 1.
        {{7}, {.midpointType = 0, .boxType = 4, .boxCoef = 2}, 7, 9, 5},
        {{7}, {.midpointType = 0, .boxType = 5, .boxCoef = 3}, 7, 10, 4},
        // Rules for the other midpoint leave the box at the midpoint.
        {{1, 2, 3, 4, 100}, {.midpointType = 0, .boxType = 1, .boxLow = 0.25, .boxHigh = 0.75}, 22, 22, 22},
        {{1, 2, 3, 4, 100}, {.midpointType = 1, .boxType = 4, .boxCoef = 1}, 3, 3, 3},
    };
    for (const Case& c : cases) {
        std::vector<double> members = c.values;  // the host's own, unsorted
        const BoxStatistics s = BoxWhiskerStatistics(members.data(), static_cast<int32_t>(members.size()), c.settings);
        EXPECT_EQ(s.midpoint, c.midpoint);
        EXPECT_EQ(s.boxTop, c.top);
        EXPECT_EQ(s.boxBottom, c.bottom);
        // The caller's array must come back in its original order, unlike Median, which sorts in
        // place.
        EXPECT_EQ(members, c.values) << "the statistics sort a copy";
    }

    // The fences of the first: a box 49.5 high, 1.5 and 3 heights beyond it.
    const std::vector<double> values = {1, 2, 3, 4, 100};
    const BoxStatistics s = BoxWhiskerStatistics(
        values.data(), 5, {.midpointType = 1, .boxType = 1, .boxLow = 0.25, .boxHigh = 0.75, .outlierCoef = 1.5});
    // The box is 74.25 - 24.75 = 49.5 high. The inner fences lie 1.5 * 49.5 = 74.25 beyond its top
    // and bottom.
    EXPECT_EQ(s.upperInnerFence, 148.5);
    EXPECT_EQ(s.lowerInnerFence, -49.5);
    // The outer fences lie 3 * 49.5 = 148.5 beyond the box: 74.25 + 148.5 and 24.75 - 148.5.
    EXPECT_EQ(s.upperOuterFence, 222.75);
    EXPECT_EQ(s.lowerOuterFence, -123.75);
}

TEST(BoxWhisker, MidpointCodesOtherThanOneTakeTheMean) {
    const BoxSet& set = kBoxSets[0];
    // Every box and whisker rule is compared, so any midpoint code but 1 must give exactly the
    // same nine fields as code 0.
    for (int32_t code : {2, -1, INT_MAX})
        for (int32_t box = 0; box <= 8; ++box)
            for (int32_t whisker = 0; whisker <= 7; ++whisker)
                EXPECT_EQ(Fields(BoxWhiskerStatistics(set.values, set.m, Settings(set, code, box, whisker))),
                          Fields(BoxWhiskerStatistics(set.values, set.m, Settings(set, 0, box, whisker))))
                    << "code " << code << " box " << box << " whisker " << whisker;
}

TEST(BoxWhisker, ClassifiesAgainstTheFences) {
    // Value-initialised, so the fields not set below are 0.
    BoxStatistics stats{};
    stats.upperInnerFence = 10;
    stats.lowerInnerFence = 0;
    stats.upperOuterFence = 20;
    stats.lowerOuterFence = -10;
    const struct {
        double value;
        PointClass expected;
    } cases[] = {
        {5, PointClass::Inside},    {10, PointClass::Inside},    {0, PointClass::Inside},
        {10.5, PointClass::Outlier}, {-0.5, PointClass::Outlier}, {19.99, PointClass::Outlier},
        {20, PointClass::Extreme},  {-10, PointClass::Extreme},  {1e300, PointClass::Extreme},
        {kNaN, PointClass::Inside},
    };
    for (const auto& c : cases) EXPECT_EQ(Classify(c.value, stats), c.expected) << c.value;
}

}  // namespace
}  // namespace lmc32::plots
