/*
 * Computes extents and point usability for data sets. Widen folds a value into a running min and
 * max unless it is a bad value, and each scan skips excluded points before widening. ExtentXYZ
 * reuses the x scan and the one-member y scans, and PointDistance gives the metric that
 * NearestPoint minimises.
 */
#include "data/data_set_queries.h"

#include <algorithm>
#include <cmath>

#include "frame/bad_value.h"
#include "data/data_set_store.h"

namespace lmc32::data {
namespace {

void Widen(Extent& e, double v) {
    if (IsBadValue(v)) return;
    e.min = std::min(e.min, v);
    e.max = std::max(e.max, v);
}

bool Excluded(const DataSetDesc& set, int32_t i) { return MarkedExcluded(set, i); }

}  // namespace

bool IsUsablePoint(const DataSetDesc& set, int32_t index) {
    // A point is usable only when it is not excluded and both its x and its first member are good;
    // other members are not checked.
    if (Excluded(set, index) || IsBadValue(set.pX[index])) return false;
    return !IsBadValue(set.pY[static_cast<int64_t>(index) * set.nDim]);
}

Extent ExtentX(const DataSetDesc& set) {
    Extent e = kEmptyXExtent;
    for (int32_t i = 0; i < set.nPoints; ++i)
        if (!Excluded(set, i)) Widen(e, set.pX[i]);
    return e;
}

Extent ExtentY(const DataSetDesc& set, YExtentMode mode, int member) {
    Extent e = kEmptyYExtent;
    // An out-of-range member returns the empty extent before any point is read, so pY is never
    // indexed past nDim.
    if (mode == YExtentMode::OneMember && (member < 0 || member >= set.nDim)) return e;
    for (int32_t i = 0; i < set.nPoints; ++i) {
        if (Excluded(set, i)) continue;
        const double* values = set.pY + static_cast<int64_t>(i) * set.nDim;
        switch (mode) {
            case YExtentMode::AllMembers:
                for (int k = 0; k < set.nDim; ++k) Widen(e, values[k]);
                break;
            case YExtentMode::OneMember: Widen(e, values[member]); break;
            case YExtentMode::Sums: {
                // A stack with a missing member has no defined top.
                double sum = 0;
                bool complete = true;
                for (int k = 0; k < set.nDim; ++k) {
                    // Members 1, NaN and 3 make complete false, so that point adds nothing to the
                    // extent.
                    complete = complete && !IsBadValue(values[k]);
                    sum += values[k];
                }
                if (complete) Widen(e, sum);
                break;
            }
        }
    }
    return e;
}

GridExtent ExtentXYZ(const DataSetDesc& set) {
    GridExtent g{ExtentX(set), ExtentY(set, YExtentMode::OneMember, 0), ExtentY(set, YExtentMode::OneMember, 1)};
    return g;
}

double PointDistance(int mode, double dx, double dy) {
    switch (mode) {
        case 0: return std::fabs(dx);
        case 1: return std::fabs(dy);
        default: return dx * dx + dy * dy;
    }
}

}  // namespace lmc32::data
