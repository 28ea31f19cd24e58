// The one path every attribute function (WGChange…, WGGet…, WGToggle…)
// takes to its object: a null graph gives the failure value at once, a
// missing object is error 56, and an object whose type does not carry the
// attribute is error 29 with the type's name. The attributes a type
// carries are a bit set in its row of the object-type table, so a new
// attribute is an enumerator, a bit in the rows that carry it and the few
// lines that store or read it.
#pragma once
#include "frame/win/objects.h"

namespace lmc32 {

enum class Attribute {
    MarkerType,
    MarkerColor,
    MarkerSkip,
    MarkerDrop,
    MarkerName,
    LineStep,
    Spline,
    ObjFill,
    HatchStyle,
    AreaColor,
    SingleColor,
    MultiColors,
    BarBorder,
    BarJust,
    BarWidth,
    PlotType,
    Offsets,
    Baseline,
    Outline,
    BoxWhisker,     // the box, whisker, midpoint, outlier and extreme settings
    GroupCodes,     // group settings by code (WGChangeGroupInt, …)
    LegendBackground,
    LegendBorder,
    TextAlign,
    ObjectCoord,
    ObjectCoordNorm,
    GetObjectCoord,
    Axis,  // the axis functions: scale, range, ticks, grids, intercepts
    Font,           // WGChangeFont and the font queries: every text-bearing type
    TextColor,      // WGChangeTextColor
    GetTextColor,
    ChangeString,
    GetString,
    LabelsNumber,   // format, position, precision, last label
    LabelsDate,     // date and time formats
    Count
};

// The object the attribute function works on, or null after the error has
// been reported (nothing is reported for a null graph). Which types carry
// which attribute is their rows' business (frame/win/object_type_table.h);
// a finer rule of a row (a subtype or group type) that the object fails is
// error 29 as well.
ObjDesc* AttributeTarget(GrDesc* graph, int handle, Attribute attribute);

// True when the row of the attribute accepts the object; no message.
bool AttributeAccepts(const ObjDesc& object, Attribute attribute);

// Runs `apply` on the object when AttributeTarget finds it, else returns
// `failure`.
template <class Result, class Apply>
Result WithAttribute(GrDesc* graph, int handle, Attribute attribute, Result failure, Apply&& apply) {
    ObjDesc* object = AttributeTarget(graph, handle, attribute);
    return object ? static_cast<Result>(apply(*object)) : failure;
}

// The record body that follows the common head, as the type's own struct.
template <class Body>
Body& BodyOf(ObjDesc& object) {
    return *reinterpret_cast<Body*>(&object);
}

}  // namespace lmc32
