/*
 * Computes summary statistics of value sets and the box, whiskers and fences of one
 * box-and-whisker point. BoxWhiskerStatistics copies and sorts the values once, and Summarise
 * takes the extremes and a mean or median midpoint from them. Two rule tables turn the box and
 * whisker type codes into ends; the fences follow from the box, and then type 6 whiskers are
 * searched in the sorted copy.
 */
#include "plots/statistics.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace lmc32::plots {
namespace {

// NaN after every number and level with another NaN: a strict weak order,
// which std::sort needs to stay inside the array whatever a host hands over.
bool SortsBefore(double a, double b) { return std::isnan(b) ? !std::isnan(a) : a < b; }

void SortAscending(double* v, int32_t n) { std::sort(v, v + n, SortsBefore); }

double MiddleOfSorted(const double* v, int32_t n) {
    // Callers reach this only with n >= 1; for n = 4 it averages v[1] and v[2].
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// deviation and standardError are filled only for a mean midpoint and stay zero otherwise; only
// rules marked Mean read them.
struct Summary {
    double min, max, deviation, standardError, midpoint;
    bool medianMidpoint;
};

struct Ends {
    double upper, lower;
};

enum class Midpoint { Either, Mean, Median };

// One box or whisker type: the midpoint it needs and the ends it gives.
struct EndsRule {
    int32_t type;
    Midpoint needs;
    Ends (*ends)(const Summary&, const BoxSettings&);
};

const EndsRule kBoxRules[] = {
    {1, Midpoint::Median,
     [](const Summary& s, const BoxSettings& b) {
         // These are fractions of the range alone, not added to the minimum: min 2, max 10,
         // boxHigh 0.75 and boxLow 0.25 give 6 and 2.
         return Ends{b.boxHigh * (s.max - s.min), b.boxLow * (s.max - s.min)};
     }},
    {2, Midpoint::Either,
     [](const Summary& s, const BoxSettings& b) {
         return b.boxCoef == 1 ? Ends{s.max, s.min} : Ends{b.boxCoef * s.max, -b.boxCoef * s.min};
     }},
    {3, Midpoint::Either,
     [](const Summary& s, const BoxSettings& b) { return Ends{s.midpoint + b.boxConst, s.midpoint - b.boxConst}; }},
    {4, Midpoint::Mean,
     [](const Summary& s, const BoxSettings& b) {
         return Ends{s.midpoint + b.boxCoef * s.deviation, s.midpoint - b.boxCoef * s.deviation};
     }},
    {5, Midpoint::Mean,
     [](const Summary& s, const BoxSettings& b) {
         return Ends{s.midpoint + b.boxCoef * s.standardError, s.midpoint - b.boxCoef * s.standardError};
     }},
};

// Type 6 is missing on purpose: it needs the fences (FarthestWithin).
const EndsRule kWhiskerRules[] = {
    {1, Midpoint::Median,
     [](const Summary& s, const BoxSettings& b) {
         const double range = s.max - s.min;
         // An end whose fraction is 0 or below falls back to the maximum above and the midpoint
         // below; min 2, max 10, whiskerHigh 0.5 and w 1 put the upper end at 6.
         return Ends{b.whiskerHigh > 0 ? b.whiskerHigh * range * b.whiskerCoef + s.min : s.max,
                     b.whiskerLow > 0 ? b.whiskerLow * range * b.whiskerCoef + s.min : s.midpoint};
     }},
    {2, Midpoint::Either,
     [](const Summary& s, const BoxSettings& b) {
         return b.whiskerCoef == 1 ? Ends{s.max, s.min} : Ends{b.whiskerCoef * s.max, -b.whiskerCoef * s.min};
     }},
    {3, Midpoint::Median,
     [](const Summary& s, const BoxSettings& b) {
         // Unlike box type 3, this rule requires the median midpoint, and its reach is boxConst
         // scaled by w.
         return Ends{s.midpoint + b.whiskerCoef * b.boxConst, s.midpoint - b.whiskerCoef * b.boxConst};
     }},
    {4, Midpoint::Mean,
     [](const Summary& s, const BoxSettings& b) {
         return Ends{s.midpoint + b.whiskerCoef * s.deviation, s.midpoint - b.whiskerCoef * s.deviation};
     }},
    {5, Midpoint::Mean,
     [](const Summary& s, const BoxSettings& b) {
         return Ends{s.midpoint + b.whiskerCoef * s.standardError, s.midpoint - b.whiskerCoef * s.standardError};
     }},
};

constexpr int32_t kFarthestWithinFences = 6;  // whisker type
constexpr int32_t kNoBox = 0, kNoBoxDataExtent = 7;

// A type without a rule, or whose rule wants the other midpoint, leaves the
// ends at the midpoint.
Ends EndsByType(std::span<const EndsRule> rules, int32_t type, const Summary& s, const BoxSettings& b) {
    for (const EndsRule& rule : rules) {
        if (rule.type != type) continue;
        // A Mean rule fits when medianMidpoint is false. Each type appears once per table, so a
        // misfit ends in the midpoint fallback.
        const bool fits = rule.needs == Midpoint::Either || (rule.needs == Midpoint::Median) == s.medianMidpoint;
        if (fits) return rule.ends(s, b);
    }
    return Ends{s.midpoint, s.midpoint};
}

// The largest sorted value strictly between `from` and `limit` above the
// box, or `from` itself when none is.
double FarthestAbove(const std::vector<double>& sorted, double from, double limit) {
    // Because the values are sorted, the last match is the largest, and NaN fails both
    // comparisons. With {1, 3, 5, 9, 20}, from 5 and limit 15 give 9.
    double farthest = from;
    for (double v : sorted)
        if (v > from && v < limit) farthest = v;
    return farthest;
}

double FarthestBelow(const std::vector<double>& sorted, double from, double limit) {
    // Returns the first match, which is the smallest value above the limit; with {1, 3, 5, 9, 20},
    // from 3 and limit 0 give 1.
    for (double v : sorted)
        if (v < from && v > limit) return v;
    return from;
}

Summary Summarise(const std::vector<double>& sorted, int32_t midpointType) {
    const int32_t m = static_cast<int32_t>(sorted.size());
    Summary s{};
    s.min = sorted.front();
    s.max = sorted.back();
    // Only code 1 selects the median; any other code computes the mean, deviation and standard
    // error.
    s.medianMidpoint = midpointType == MidpointType::Median;
    if (s.medianMidpoint) {
        s.midpoint = MiddleOfSorted(sorted.data(), m);
    } else {
        s.midpoint = Mean(sorted.data(), m);
        s.deviation = StdDev(sorted.data(), s.midpoint, m);
        s.standardError = s.deviation / std::sqrt(static_cast<double>(m));
    }
    return s;
}

}  // namespace

double Mean(const double* v, int32_t n) {
    if (!v || n <= 0) return 0;
    double sum = 0;
    for (int32_t i = 0; i < n; ++i) sum += v[i];
    return sum / n;
}

double Median(double* v, int32_t n, double* max, double* min) {
    if (!v || n <= 0) return 0;
    SortAscending(v, n);
    if (max) *max = v[n - 1];
    if (min) *min = v[0];
    return MiddleOfSorted(v, n);
}

double StdDev(const double* v, double mean, int32_t n) {
    if (!v || n <= 0) return 0;
    if (n == 1) return 1;
    double squares = 0;
    for (int32_t i = 0; i < n; ++i) squares += v[i] * v[i];
    // fabs keeps rounding in the one-pass difference from going below zero. For {1, 2, 3} with
    // mean 2, (14 - 12) / 2 = 1, so the result is 1.
    return std::sqrt(std::fabs((squares - n * mean * mean) / (n - 1)));
}

BoxStatistics BoxWhiskerStatistics(const double* values, int32_t m, const BoxSettings& settings) {
    if (!values || m <= 0) return BoxStatistics{};
    // Working on a copy leaves the host's array in its order, and the same sorted copy feeds both
    // the summary and the type 6 search.
    std::vector<double> sorted(values, values + m);
    SortAscending(sorted.data(), m);
    const Summary s = Summarise(sorted, settings.midpointType);

    BoxStatistics out{};
    out.midpoint = s.midpoint;
    const Ends box = EndsByType(kBoxRules, settings.boxType, s, settings);
    out.boxTop = box.upper;
    out.boxBottom = box.lower;
    const Ends whiskers = EndsByType(kWhiskerRules, settings.whiskerType, s, settings);
    out.upperWhisker = whiskers.upper;
    out.lowerWhisker = whiskers.lower;

    // Without a box there is no height to measure fences by: the whiskers
    // stand in for it.
    if (settings.boxType == kNoBox || settings.boxType == kNoBoxDataExtent) {
        // Box types 0 and 7 have no rule, so both box ends sit at the midpoint and the outer
        // fences lie twice the whisker span beyond it.
        const double span = out.upperWhisker - out.lowerWhisker;
        out.upperInnerFence = out.upperWhisker;
        out.lowerInnerFence = out.lowerWhisker;
        out.upperOuterFence = out.boxTop + 2 * span;
        out.lowerOuterFence = out.boxBottom - 2 * span;
    } else {
        // With boxTop 8, boxBottom 4 and k 1.5, the height is 4, the inner fences 14 and -2, and
        // the outer fences 20 and -8.
        const double k = settings.outlierCoef, height = out.boxTop - out.boxBottom;
        out.upperInnerFence = out.boxTop + k * height;
        out.lowerInnerFence = out.boxBottom - k * height;
        out.upperOuterFence = out.boxTop + 2 * k * height;
        out.lowerOuterFence = out.boxBottom - 2 * k * height;
    }

    // This runs after the fences because it is bounded by them. Whisker type 6 has no rule, so
    // until here both whiskers were the midpoint; with box type 0 the inner fences are the
    // midpoint too, and both whiskers stay there.
    if (settings.whiskerType == kFarthestWithinFences) {
        const bool dataExtent = settings.boxType == kNoBoxDataExtent;
        out.upperWhisker = FarthestAbove(sorted, out.boxTop, dataExtent ? settings.dataMax : out.upperInnerFence);
        out.lowerWhisker = FarthestBelow(sorted, out.boxBottom, dataExtent ? settings.dataMin : out.lowerInnerFence);
    }
    return out;
}

PointClass Classify(double value, const BoxStatistics& stats) {
    // An outer fence counts when reached, an inner one only when passed: with the fences above, 20
    // is Extreme, 15 an Outlier and 14 Inside.
    if (value >= stats.upperOuterFence || value <= stats.lowerOuterFence) return PointClass::Extreme;
    if (value > stats.upperInnerFence || value < stats.lowerInnerFence) return PointClass::Outlier;
    return PointClass::Inside;
}

}  // namespace lmc32::plots
