// Extents and nearest points of data sets. Points that are excluded, and
// missing values (not-a-number or beyond the bad-value limits), take part
// in neither.
#pragma once
#include "data/data_set_record.h"

namespace lmc32::data {

struct Extent {
    double min;
    double max;
};

// The extents an empty data set reports.
inline constexpr Extent kEmptyXExtent{1e21, -1e21};
inline constexpr Extent kEmptyYExtent{1e31, -1e31};

Extent ExtentX(const DataSetDesc& set);

enum class YExtentMode { AllMembers = 0, OneMember = 1, Sums = 2 };
// Mode OneMember reads `member` (a member outside the set gives the empty
// extent).
Extent ExtentY(const DataSetDesc& set, YExtentMode mode, int member);

// Grid data sets: y over member 0, z over member 1.
struct GridExtent {
    Extent x, y, z;
};
GridExtent ExtentXYZ(const DataSetDesc& set);

// The good point with the smallest distance (the first of equal ones), or
// -1. `distance` gets the point's x and its first y value.
template <class Distance>
int32_t NearestPoint(const DataSetDesc& set, Distance&& distance);

bool IsUsablePoint(const DataSetDesc& set, int32_t index);

template <class Distance>
int32_t NearestPoint(const DataSetDesc& set, Distance&& distance) {
    int32_t best = -1;
    double bestDistance = 0;
    for (int32_t i = 0; i < set.nPoints; ++i) {
        if (!IsUsablePoint(set, i)) continue;
        const double d = distance(set.pX[i], set.pY[static_cast<int64_t>(i) * set.nDim]);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Distance of the nearest-point modes: 0 along x, 1 along y, 2 squared.
double PointDistance(int mode, double dx, double dy);

}  // namespace lmc32::data
