// The conversions between the four kinds of coordinates of a graph:
// device pixels, logical units, graph fractions and physical values on
// the scales of two axes.
#include "frame/win/page_store.h"
#include "axes/win/scales.h"

namespace lmc32 {
namespace {

// The checking conversions refuse a graph that does not validate; the
// error is critical.
bool CheckedGraph(GrDesc* graph) {
    if (IsOpenGraph(graph)) return true;
    ErrHdlr(Error::BadGraphDescriptor, 0, nullptr);
    return false;
}

POINT DeviceToLogical(const GrDesc& graph, POINT point) {
    // When the graph yields no device context the point comes back unconverted, so device and
    // logical values are then taken to be equal.
    GraphContext context(graph);
    if (context.dc()) DPtoLP(context.dc(), &point, 1);
    return point;
}

POINT LogicalToDevice(const GrDesc& graph, POINT point) {
    // As in the other direction, a graph without a device context leaves the point as given.
    GraphContext context(graph);
    if (context.dc()) LPtoDP(context.dc(), &point, 1);
    return point;
}

void ToNormalized(const GrDesc& graph, POINT logical, double* nx, double* ny) {
    double fraction;
    // Each fraction is written only when its pointer is non-null and the conversion reports
    // success; otherwise the caller's value is left as it was.
    if (nx && LogicalToNormalized(logical.x, graph.cxLog, &fraction)) *nx = fraction;
    if (ny && LogicalToNormalized(logical.y, graph.cyLog, &fraction)) *ny = fraction;
}

POINT FromNormalized(const GrDesc& graph, double nx, double ny) {
    // The fractions are scaled by the graph's logical extents, cxLog across and cyLog down.
    return {NormalizedToLogical(nx, graph.cxLog), NormalizedToLogical(ny, graph.cyLog)};
}

// Physical to logical through the axes named; the result says whether a
// Y axis was given, or else whether an X axis was.
BOOL PhysicalToLogicalThrough(GrDesc* graph, int xAxis, int yAxis, double px, double py, int* lx, int* ly) {
    // A zero handle means no axis, and a handle that does not name an axis also resolves to null,
    // so that coordinate is skipped.
    const AxisDesc* x = xAxis ? AxisOf(graph, xAxis) : nullptr;
    const AxisDesc* y = yAxis ? AxisOf(graph, yAxis) : nullptr;
    // The last argument of AxisScale picks the direction mapped: false for the X output, true for
    // the Y output.
    if (x && lx) *lx = PhysicalToLogical(AxisScale(*graph, *x, false), px);
    if (y && ly) *ly = PhysicalToLogical(AxisScale(*graph, *y, true), py);
    // For example, a valid X handle with a zero Y handle gives TRUE, and a Y handle that names no
    // axis gives FALSE even if X resolved.
    return y ? TRUE : x != nullptr;
}

BOOL LogicalToPhysicalThrough(GrDesc* graph, int xAxis, int yAxis, int lx, int ly, double* px, double* py) {
    const AxisDesc* x = xAxis ? AxisOf(graph, xAxis) : nullptr;
    const AxisDesc* y = yAxis ? AxisOf(graph, yAxis) : nullptr;
    if (x && px) LogicalToPhysical(AxisScale(*graph, *x, false), lx, px);
    if (y && py) LogicalToPhysical(AxisScale(*graph, *y, true), ly, py);
    return y ? TRUE : x != nullptr;
}

}  // namespace
}  // namespace lmc32

using namespace lmc32;

extern "C" {

BOOL WINAPI WGDevicePixelsToLogicalUnits(GrDesc* graph, int x, int y, int* lx, int* ly) {
    if (!CheckedGraph(graph)) return FALSE;
    // The device point passes to logical units first; the outputs take whatever that gives,
    // unchanged when no context exists.
    const POINT logical = DeviceToLogical(*graph, {x, y});
    if (lx) *lx = logical.x;
    if (ly) *ly = logical.y;
    return TRUE;
}

BOOL WINAPI WGDevicePixelsToNormalizedUnits(GrDesc* graph, int x, int y, double* nx, double* ny) {
    if (!CheckedGraph(graph)) return FALSE;
    ToNormalized(*graph, DeviceToLogical(*graph, {x, y}), nx, ny);
    return TRUE;
}

// The same conversion under a second exported name.
BOOL WINAPI WGCalcDeviceToNorm(GrDesc* graph, int x, int y, double* nx, double* ny) {
    return WGDevicePixelsToNormalizedUnits(graph, x, y, nx, ny);
}

BOOL WINAPI WGDevicePixelsToPhysicalUnits(GrDesc* graph, int xAxis, int yAxis, int x, int y, double* px,
                                          double* py) {
    if (!CheckedGraph(graph)) return FALSE;
    const POINT logical = DeviceToLogical(*graph, {x, y});
    // The result of the axis conversion is dropped: TRUE is returned even when neither handle
    // names an axis, and then px and py stay untouched.
    LogicalToPhysicalThrough(graph, xAxis, yAxis, logical.x, logical.y, px, py);
    return TRUE;
}

BOOL WINAPI WGLogicalUnitsToDevicePixels(GrDesc* graph, int lx, int ly, int* x, int* y) {
    if (!CheckedGraph(graph)) return FALSE;
    const POINT device = LogicalToDevice(*graph, {lx, ly});
    if (x) *x = device.x;
    if (y) *y = device.y;
    return TRUE;
}

BOOL WINAPI WGLogicalUnitsToNormalizedUnits(GrDesc* graph, int lx, int ly, double* nx, double* ny) {
    if (!CheckedGraph(graph)) return FALSE;
    ToNormalized(*graph, {lx, ly}, nx, ny);
    return TRUE;
}

BOOL WINAPI WGLogicalUnitsToPhysicalUnits(GrDesc* graph, int xAxis, int yAxis, int lx, int ly, double* px,
                                          double* py) {
    // Unlike the other exports this one checks the graph only for null and returns whether an axis
    // resolved rather than TRUE.
    if (!graph) return FALSE;
    return LogicalToPhysicalThrough(graph, xAxis, yAxis, lx, ly, px, py);
}

BOOL WINAPI WGNormalizedUnitsToDevicePixels(GrDesc* graph, double nx, double ny, int* x, int* y) {
    if (!CheckedGraph(graph)) return FALSE;
    const POINT device = LogicalToDevice(*graph, FromNormalized(*graph, nx, ny));
    if (x) *x = device.x;
    if (y) *y = device.y;
    return TRUE;
}

// The same conversion under a second exported name.
BOOL WINAPI WGCalcNormToDevice(GrDesc* graph, double nx, double ny, int* x, int* y) {
    return WGNormalizedUnitsToDevicePixels(graph, nx, ny, x, y);
}

BOOL WINAPI WGNormalizedUnitsToLogicalUnits(GrDesc* graph, double nx, double ny, int* lx, int* ly) {
    if (!CheckedGraph(graph)) return FALSE;
    const POINT logical = FromNormalized(*graph, nx, ny);
    if (lx) *lx = logical.x;
    if (ly) *ly = logical.y;
    return TRUE;
}

BOOL WINAPI WGNormalizedUnitsToPhysicalUnits(GrDesc* graph, int xAxis, int yAxis, double nx, double ny, double* px,
                                             double* py) {
    if (!CheckedGraph(graph)) return FALSE;
    const POINT logical = FromNormalized(*graph, nx, ny);
    LogicalToPhysicalThrough(graph, xAxis, yAxis, logical.x, logical.y, px, py);
    return TRUE;
}

BOOL WINAPI WGPhysicalUnitsToDevicePixels(GrDesc* graph, int xAxis, int yAxis, double px, double py, int* x,
                                          int* y) {
    if (!CheckedGraph(graph)) return FALSE;
    int lx = 0, ly = 0;
    // When no axis resolves, nothing is converted or written, yet the call still reports success.
    if (!PhysicalToLogicalThrough(graph, xAxis, yAxis, px, py, &lx, &ly)) return TRUE;
    // An unresolved coordinate stays 0 and is converted along with the other; the checks below
    // keep it from the caller.
    const POINT device = LogicalToDevice(*graph, {lx, ly});
    // Only the coordinates an axis converted are written.
    if (x && xAxis && AxisOf(graph, xAxis)) *x = device.x;
    if (y && yAxis && AxisOf(graph, yAxis)) *y = device.y;
    return TRUE;
}

BOOL WINAPI WGPhysicalUnitsToLogicalUnits(GrDesc* graph, int xAxis, int yAxis, double px, double py, int* lx,
                                          int* ly) {
    // Like its inverse, this checks only for null and passes on whether an axis resolved.
    if (!graph) return FALSE;
    return PhysicalToLogicalThrough(graph, xAxis, yAxis, px, py, lx, ly);
}

BOOL WINAPI WGPhysicalUnitsToNormalizedUnits(GrDesc* graph, int xAxis, int yAxis, double px, double py, double* nx,
                                             double* ny) {
    if (!CheckedGraph(graph)) return FALSE;
    int lx = 0, ly = 0;
    PhysicalToLogicalThrough(graph, xAxis, yAxis, px, py, &lx, &ly);
    double fraction;
    // A fraction is written only for an axis that resolved, so a zero logical value left by a
    // missing axis never reaches the caller.
    if (nx && xAxis && AxisOf(graph, xAxis) && LogicalToNormalized(lx, graph->cxLog, &fraction)) *nx = fraction;
    if (ny && yAxis && AxisOf(graph, yAxis) && LogicalToNormalized(ly, graph->cyLog, &fraction)) *ny = fraction;
    return TRUE;
}

BOOL WINAPI WGGetMousePos(GrDesc* graph, int xAxis, int yAxis, double* px, double* py) {
    if (!CheckedGraph(graph)) return FALSE;
    // An X handle past the last object slot raises BadObjectHandle and fails before any output is
    // written.
    if (xAxis > graph->nObjSlots) {
        ErrHdlr(Error::BadObjectHandle, 0, nullptr);
        return FALSE;
    }
    const DevDesc& device = *GetDevDesc();
    // The mouse position kept in the device descriptor is in device pixels and goes through
    // logical units to the axes' scales.
    const POINT logical = DeviceToLogical(*graph, {device.xMouse, device.yMouse});
    LogicalToPhysicalThrough(graph, xAxis, yAxis, logical.x, logical.y, px, py);
    return TRUE;
}

BOOL WINAPI WGGetMousePosNorm(GrDesc* graph, double* nx, double* ny) {
    if (!CheckedGraph(graph)) return FALSE;
    const DevDesc& device = *GetDevDesc();
    // The mouse position is converted to fractions of the graph without any axis.
    ToNormalized(*graph, DeviceToLogical(*graph, {device.xMouse, device.yMouse}), nx, ny);
    return TRUE;
}

}  // extern "C"
