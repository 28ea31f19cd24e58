// The object store of a graph: allocation and the pieces attribute
// functions share.
#pragma once
#include <cstddef>

#include "frame/object_types.h"
#include "frame/win/library_state.h"

namespace lmc32 {

// A new zero-filled object in slot nCurObj (see AllocObjDesc in the
// interface), drawn by its type's draw procedure when the type has a row:
// the caller fills the body and raises nCurObj.
ObjDesc* AllocObjDesc(GrDesc* graph, int type, int subType);

ObjDesc* ObjectOf(GrDesc* graph, int handle);

// Invalidates the part of the graph window the object covers.
void InvalidateObjectArea(GrDesc* graph, const ObjDesc* object);

// Gives up the object AllocObjDesc has just made in slot nCurObj, when
// its creation fails after all.
void AbandonObjDesc(GrDesc* graph, ObjDesc* object);

// Deletes an object: what it owns, the links others keep to it, its
// record; 32001 deletes the temporary object.
void DeleteObjectRecord(GrDesc* graph, int handle);
// Deletes every object of a graph that goes away; no links are kept.
void DeleteAllObjects(GrDesc* graph);

// Every object of the graph drops what it cached (WGRedrawGraph).
void DropObjectCaches(GrDesc* graph);
// Building of the graph ended: each object hears of it.
void ObjectsBuilt(GrDesc* graph);

// Objects of these types belong to a companion module.
inline constexpr int kFirstCompanionType = 51;

// The graph changed size: pens, and what each type sizes in points,
// follow (see ObjectTypeRow::rescale).
void RescaleObjects(GrDesc* graph, HDC dc, float factor, bool fixedFonts);
// Font heights from point sizes again (ObjectTypeRow::restoreFontSize).
void RestoreObjectFonts(GrDesc* graph, HDC dc);
// The graph moved or changed its logical extent (ObjectTypeRow::graphMoved).
void ObjectsFollowGraph(GrDesc* graph, SIZE oldExtent);

// Draws the object into the graph window now, with the graph's mapping.
// `partial`, when given, may draw just part of it and answers how that
// went; without it the object is drawn whole.
enum class PartialDrawing { Drawn, Whole, Repaint };
void DrawObjectNow(GrDesc* graph, ObjDesc* object, PartialDrawing (*partial)(GrDesc*, ObjDesc*, HDC) = nullptr);

}  // namespace lmc32
