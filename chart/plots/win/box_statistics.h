// The statistics a box-and-whisker group draws: one record of nine values
// per point of its data set, worked out with the group's settings.
#pragma once
#include "plots/win/group_record.h"

namespace lmc32 {

// The group's box, whisker and fence settings as the statistics take them.
plots::BoxSettings BoxSettingsOf(const GroupDesc& group);

// Works the statistics out anew; false after an error (no memory, which is
// reported), and the group keeps those it had.
bool ComputeBoxStatistics(GrDesc* graph, GroupDesc& group, const data::DataSetDesc& set);

// After a change of a setting they depend on: worked out again from the
// group's data set; FALSE after an error (reported).
BOOL BoxSettingChanged(GrDesc* graph, GroupDesc& group);

// The statistics for drawing, worked out again when there are none or they
// were made for another number of points; null after an error.
const plots::BoxStatistics* CurrentBoxStatistics(GrDesc* graph, GroupDesc& group, const data::DataSetDesc& set);

}  // namespace lmc32
