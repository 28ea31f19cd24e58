// The rows of the object-type table that plots fill.
#pragma once
#include "frame/win/object_type_table.h"

namespace lmc32 {

extern const ObjectTypeRow kCurveType;
extern const ObjectTypeRow kGroupType;

// A duplicate (WGDuplicateObject) is a copy of the record that shares its
// original's cache and colour list: true while another record of the graph
// holds `pointer`.
struct CurveDesc;
bool SharedWithAnotherRecord(GrDesc* graph, const CurveDesc* curve, const void* pointer);

}  // namespace lmc32
