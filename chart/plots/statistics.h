// The statistics of a set of values that hosts ask for and that
// box-and-whisker plots draw from each point's members. The formulas are the
// ones this library has always given hosts, kept even where a textbook
// differs (the deviation takes one pass; some box and whisker rules scale
// the range without adding the minimum), because hosts compare against them.
//
// Every function accepts a null array or a count of zero or less: it then
// returns 0, reads nothing and writes nothing.
#pragma once
#include <cstdint>

namespace lmc32::plots {

// The sum of the n values over n.
double Mean(const double* v, int32_t n);

// Sorts the n values ascending in place and returns the middle one, or the
// mean of the two middle ones for an even n; writes the largest and the
// smallest value where max and min are not null. A NaN sorts after every
// number, so that values holding one still sort without harm.
double Median(double* v, int32_t n, double* max, double* min);

// sqrt(|(sum of v^2 - n * mean^2) / (n - 1)|), evaluated left to right, with
// the mean the caller gives; exactly 1 for a single value.
double StdDev(const double* v, double mean, int32_t n);

// How one point's box and whiskers are worked out (see BoxWhiskerStatistics).
struct BoxSettings {
    int32_t midpointType = 0;  // 1 the median; 0 (and any other code) the mean
    int32_t boxType = 0;
    int32_t whiskerType = 0;
    double boxCoef = 0;  // c
    double boxConst = 0;
    double boxLow = 0, boxHigh = 0;  // fractions of the range
    double whiskerCoef = 0;  // w
    double whiskerLow = 0, whiskerHigh = 0;  // fractions of the range
    double outlierCoef = 0;  // k
    double dataMin = 0, dataMax = 0;  // the whole data set's y extent
};

namespace MidpointType {
inline constexpr int32_t Mean = 0, Median = 1;
}

// The nine values in the order the drawing code and hosts read them.
struct BoxStatistics {
    double midpoint;
    double upperInnerFence, lowerInnerFence;
    double boxTop, boxBottom;
    double upperOuterFence, lowerOuterFence;
    double upperWhisker, lowerWhisker;
};

// The box, whiskers and fences of the m member values of one point. The
// values are copied, never changed. Box types: 1 (median) boxLow and
// boxHigh times the range; 2 the extremes, or -c * min .. c * max when
// c != 1; 3 midpoint -/+ boxConst; 4 (mean) -/+ c * deviation; 5 (mean)
// -/+ c * standard error; others no box. Whisker types: 1 (median)
// fractions of the range times w above the minimum; 2 the extremes, or
// -w * min .. w * max when w != 1; 3 (median) midpoint -/+ w * boxConst;
// 4 (mean) -/+ w * deviation; 5 (mean) -/+ w * standard error; 6 the
// farthest values between the box and the inner fences (between the box and
// the data set's extent with box type 7); others none. A rule marked with a
// midpoint applies only with that midpoint; what no rule sets is the
// midpoint. Fences lie k and 2k box heights beyond the box; with box types
// 0 and 7 the inner fences are the whisker ends as they stand before type 6
// whiskers are found, and the outer ones twice the whisker span beyond the
// box.
BoxStatistics BoxWhiskerStatistics(const double* values, int32_t m, const BoxSettings& settings);

enum class PointClass { Inside, Outlier, Extreme };

// Extreme at or beyond an outer fence, an outlier beyond an inner fence,
// otherwise inside (a NaN too: it is drawn nowhere).
PointClass Classify(double value, const BoxStatistics& stats);

}  // namespace lmc32::plots
