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

// WGRedrawObject of a plot: with `recompute` every cache of the graph is
// dropped and the plot area repainted; a plot drawn `atOnce`, or one with
// no paint pending unless `force`d, is drawn now (from where it stopped,
// when `partial` can); otherwise its area is repainted.
void RedrawPlot(GrDesc* graph, ObjDesc& object, bool recompute, bool force, bool atOnce,
                PartialDrawing (*partial)(GrDesc*, ObjDesc*, HDC));
bool SharedWithAnotherRecord(GrDesc* graph, const CurveDesc* curve, const void* pointer);
// The same for the blocks of a group (its points, colours, statistics).
struct GroupDesc;
bool SharedWithAnotherGroup(GrDesc* graph, const GroupDesc* group, const void* pointer);
// The group's points are computed again at its next drawing; a copy that
// shares them keeps them.
void ForgetGroupPoints(GrDesc* graph, GroupDesc& group);

}  // namespace lmc32
