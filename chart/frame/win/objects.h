// The object store of a graph: allocation and the pieces attribute
// functions share.
#pragma once
#include <cstddef>

#include "../object_types.h"
#include "library_state.h"

namespace lmc32 {

// Object records are sized for the 32-bit library (WGGetObjTypeSize); a
// 64-bit build's pointers make the curve record larger, so its block gets
// this much more there. Every other record keeps its size.
inline constexpr std::size_t kRecordSlack = sizeof(void*) > 4 ? 64 : 0;
// Text records hold 1024 UTF-16 units of text, beyond the 32-bit size.
inline constexpr std::size_t kTextRecordSlack = 128;
inline constexpr std::size_t RecordSlack(int type) {
    return type == ObjectType::Curve || type == ObjectType::Labels ? kRecordSlack
           : type == ObjectType::Text                             ? kTextRecordSlack
                                                                  : 0;
}

// A new zero-filled object in slot nCurObj (see AllocObjDesc in the
// interface): the caller fills the body, sets pfnDraw and raises nCurObj.
ObjDesc* AllocObjDesc(GrDesc* graph, int type, int subType);

ObjDesc* ObjectOf(GrDesc* graph, int handle);

// Invalidates the part of the graph window the object covers.
void InvalidateObjectArea(GrDesc* graph, const ObjDesc* object);

// Frees an object's record; 32001 frees the temporary object.
void DeleteObjectRecord(GrDesc* graph, int handle);

// What a curve holds beyond its record (cached points, colour list, its
// use of the data set); released before the record is freed.
void ReleaseCurve(GrDesc* graph, ObjDesc* object, bool temporary);
// Every curve of the graph drops its cached points (WGRedrawGraph).
void DropCurveCaches(GrDesc* graph);
// The selected point of a curve (0 for other objects).
int SelectedPointOf(const ObjDesc& object);

// How WGRedrawObject's drawing of a curve from its last drawn point went:
// drawn; not a curve that grows point by point (draw it whole); or its old
// picture no longer fits, so the plot area needs repainting.
enum class NewPointsDrawing { Drawn, Whole, Repaint };
NewPointsDrawing DrawCurveNewPoints(GrDesc* graph, ObjDesc* object, HDC dc);
// A curve of plot type 3 (a line), which WGRedrawObject draws at once.
bool IsLineCurve(const ObjDesc& object);

}  // namespace lmc32
