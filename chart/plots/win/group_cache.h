// A group's cached points, computed again when the data set, the plot
// area or a scale changed since.
#pragma once
#include "plots/group_points.h"
#include "plots/win/group_record.h"

namespace lmc32 {

struct GroupCache {
    plots::GroupPoints points;
    int32_t sourcePoints = 0, sourceDim = 0;
    const double* sourceX = nullptr;
    const double* sourceY = nullptr;
    RECT plot{};
    AxisMapping acrossScale, alongScale;
};

// Horizontal bar subtypes run the values along x.
bool RunsHorizontally(const GroupDesc& group);

data::DataSetDesc* GroupDataSet(const GroupDesc& group);

// The points, computed again when missing or stale; null after an error
// (missing data set, no memory). A logarithmic value axis that cannot show
// the group is switched to linear with the message that says why.
const GroupCache* CurrentGroupPoints(GrDesc* graph, GroupDesc& group);

void DropGroupCache(GroupDesc& group);

}  // namespace lmc32
