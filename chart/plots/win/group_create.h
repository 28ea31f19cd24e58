// Making group objects: what every group creator shares.
#pragma once
#include "plots/group_kinds.h"
#include "plots/win/group_record.h"

namespace lmc32 {

// A new group of the subtype and group type in the graph's building
// phase; null after an error (none is made).
GroupDesc* NewGroup(GrDesc* graph, int subType, LONG groupType);

// The steps every group creator ends with: the scale, the axes, the data
// set (which must suit the group type), the points. The new handle, or 0
// after an error (the group is given up).
int CompleteGroup(GrDesc* graph, GroupDesc* group, int dataSet);

// Error 27: the data set has too few or too many values per point for the
// group type.
void ReportUnsuitable(const plots::GroupKind& kind);

}  // namespace lmc32
