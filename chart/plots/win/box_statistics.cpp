/*
 * Keeps each box-and-whisker group's statistics in a global memory block of one record per point
 * of its data set. BoxSettingsOf copies the group's settings out, plots::PointStatistics works the
 * records out from the data set's values, and ComputeBoxStatistics puts them in a new block that
 * replaces the group's old one. A changed setting recomputes at once through BoxSettingChanged.
 * Drawing recomputes only when the block's record count no longer matches the point count.
 */
#include "plots/win/box_statistics.h"

#include <algorithm>
#include <new>
#include <vector>

#include "frame/win/memory.h"
#include "plots/box_geometry.h"
#include "plots/win/group_cache.h"
#include "plots/win/plot_types.h"

namespace lmc32 {
namespace {

// The record count comes from the block's global size, so a null block counts as 0 records and
// always forces a recompute.
SIZE_T PointsIn(const plots::BoxStatistics* block) {
    return block ? GlobalSize(const_cast<plots::BoxStatistics*>(block)) / sizeof(plots::BoxStatistics) : 0;
}

}  // namespace

plots::BoxSettings BoxSettingsOf(const GroupDesc& g) {
    plots::BoxSettings s;
    s.midpointType = g.nMidType;
    s.boxType = g.nBoxType;
    s.whiskerType = g.nWhiskerType;
    s.boxCoef = g.dBoxCoef;
    s.boxConst = g.dBoxConst;
    s.boxLow = g.dBoxLow;
    s.boxHigh = g.dBoxHigh;
    s.whiskerCoef = g.dWhiskerCoef;
    s.whiskerLow = g.dWhiskerLow;
    s.whiskerHigh = g.dWhiskerHigh;
    s.outlierCoef = g.dOutlierCoef;
    return s;
}

bool ComputeBoxStatistics(GrDesc* graph, GroupDesc& group, const data::DataSetDesc& set) {
    std::vector<plots::BoxStatistics> stats;
    try {
        // Records are built in a vector first, so running out of memory here leaves the group's
        // current block untouched.
        stats = plots::PointStatistics(set.pY, set.nPoints, set.nDim, BoxSettingsOf(group));
    } catch (const std::bad_alloc&) {
        ErrHdlr(Error::NoGlobalMemory, 0, nullptr);
        return false;
    }
    // A block of at least one record, so that a group of no points still
    // holds statistics made for its data set.
    const SIZE_T records = std::max<SIZE_T>(stats.size(), 1);
    // GPTR zero-fills the block, so the one record a set of no points gets is all zeros.
    auto* block = static_cast<plots::BoxStatistics*>(BlockAlloc(GPTR, records * sizeof(plots::BoxStatistics)));
    if (!block) {
        ErrHdlr(Error::NoGlobalMemory, 0, nullptr);
        return false;
    }
    // Copying only after the allocation succeeded means every failure path above returns with the
    // group's old statistics still in place.
    std::copy(stats.begin(), stats.end(), block);
    // A temporary copy of the group keeps the statistics it was made with.
    if (group.pBoxStats && !SharedWithAnotherGroup(graph, &group, group.pBoxStats)) BlockFree(group.pBoxStats);
    // The old block has been freed just above, unless another group still points at it.
    group.pBoxStats = block;
    return true;
}

BOOL BoxSettingChanged(GrDesc* graph, GroupDesc& group) {
    const data::DataSetDesc* set = GroupDataSet(group);
    if (!set) {
        ErrHdlr(Error::BadDataSetHandle, 0, nullptr);
        return FALSE;
    }
    return ComputeBoxStatistics(graph, group, *set) ? TRUE : FALSE;
}

const plots::BoxStatistics* CurrentBoxStatistics(GrDesc* graph, GroupDesc& group, const data::DataSetDesc& set) {
    // This mirrors the one-record minimum: a set of 0 points with a 1-record block counts as
    // current, and 40 points with 40 records are reused as they are.
    const SIZE_T wanted = static_cast<SIZE_T>(std::max(set.nPoints, 1));
    // A failed recompute yields null, and the drawing code then skips the whole group.
    if (PointsIn(group.pBoxStats) != wanted && !ComputeBoxStatistics(graph, group, set)) return nullptr;
    return group.pBoxStats;
}

}  // namespace lmc32
