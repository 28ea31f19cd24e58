// What ties axes to each other and to the objects drawn against them:
// propagation of a changed axis, attachment of plots to axes, axes drawn
// over filled plots, and kept axis states.
#include <cstring>

#include "frame/win/object_type_table.h"
#include "frame/win/objects.h"
#include "axes/win/axes.h"
#include "frame/win/memory.h"

namespace lmc32 {
namespace {

// Objects whose rectangles come from physical coordinates through their
// axes.
bool FollowsAxes(const ObjDesc& object) {
    const ObjectTypeRow* row = RowOf(object);
    return row && row->placedThroughAxes;
}

// The scale an axis stands for along its own direction: its decade range
// when logarithmic, its linear range otherwise.
Range OwnScale(const AxisDesc& axis) {
    if (axis.bLog) return {axis.dLogMin, axis.dLogMax};
    return axis.bHoriz ? Range{axis.Obj.dCoord[0], axis.Obj.dCoord[1]} : Range{axis.Obj.dCoord[2], axis.Obj.dCoord[3]};
}

template <class Visit>
void ForEachAxis(GrDesc* graph, Visit&& visit) {
    for (int handle = 1; handle <= graph->nObjSlots; ++handle)
        if (AxisDesc* axis = AxisOf(graph, handle)) visit(*axis, handle);
}

}  // namespace

void UpdateAxisStyle(GrDesc* graph, const AxisDesc& changed, int handle) {
    const Range scale = OwnScale(changed);
    ForEachAxis(graph, [&](AxisDesc& other, int) {
        if (other.bHoriz == changed.bHoriz) return;
        if ((changed.bHoriz ? other.Obj.hXAxisObj : other.Obj.hYAxisObj) != handle) return;
        other.bCrossLog = changed.bLog;
        const int first = changed.bHoriz ? 0 : 2;
        other.Obj.dCoord[first] = scale.a;
        other.Obj.dCoord[first + 1] = scale.b;
    });
}

void ForceLinesUpdate(GrDesc* graph, int handle) {
    for (int other = 1; other <= graph->nObjSlots; ++other) {
        ObjDesc* object = ObjectOf(graph, other);
        if (object && FollowsAxes(*object) && (object->hXAxisObj == handle || object->hYAxisObj == handle))
            object->bUpdate = TRUE;
    }
}

void PropagateAxisChange(GrDesc* graph, int handle) {
    if (handle == kTempObjectHandle) return;
    const AxisDesc* axis = AxisOf(graph, handle);
    if (!axis) return;
    UpdateAxisStyle(graph, *axis, handle);
    ForceLinesUpdate(graph, handle);
}

int ConnectAxLine(GrDesc* graph, ObjDesc* object) {
    object->hXAxisObj = 0;
    object->hYAxisObj = 0;
    ForEachAxis(graph, [&](AxisDesc& axis, int handle) {
        const Range scale = OwnScale(axis);
        const int first = axis.bHoriz ? 0 : 2;
        if (scale.a != object->dCoord[first] || scale.b != object->dCoord[first + 1]) return;
        LONG& slot = axis.bHoriz ? object->hXAxisObj : object->hYAxisObj;
        if (!slot) slot = handle;
    });
    return object->hXAxisObj && object->hYAxisObj ? 0 : -1;
}

void AxesOnlyGeometry(GrDesc* graph) {
    if (!graph || !_TopDesc || _TopDesc->nGridsOrder != 0) return;
    ForEachAxis(graph, [](AxisDesc& axis, int) { axis.bDrawn = FALSE; });
}

void DrawAxesOverPlot(GrDesc* graph, HDC dc) {
    if (!graph || !dc || !_TopDesc || _TopDesc->nGridsOrder != 0) return;
    void* current = graph->pCurObj;
    ForEachAxis(graph, [&](AxisDesc& axis, int) {
        if (!axis.Obj.bVisible) return;
        // Drawn here, over the plot; in its own slot it stays geometry only.
        const BOOL drawn = axis.bDrawn;
        axis.bDrawn = TRUE;
        graph->pCurObj = &axis;
        DrawAxis(graph, dc);
        axis.bDrawn = drawn;
    });
    graph->pCurObj = current;
}

}  // namespace lmc32

using namespace lmc32;

namespace {

constexpr int kKeptStates = 10;

void FreeKept(HGLOBAL (&kept)[kKeptStates]) {
    for (HGLOBAL& block : kept) {
        if (block) BlockFree(block);
        block = nullptr;
    }
}

// What a kept state gives back: the scale, the ticks and the grids. The
// record's identity (handles, draw function, pens, labels, user ID) stays
// that of the axis it is restored onto.
void RestoreScaleTicksGrids(AxisDesc& axis, const AxisDesc& kept) {
    std::memcpy(axis.Obj.dCoord, kept.Obj.dCoord, sizeof axis.Obj.dCoord);
    axis.dCrossX = kept.dCrossX;
    axis.dCrossY = kept.dCrossY;
    axis.dTickStep = kept.dTickStep;
    axis.dLogMin = kept.dLogMin;
    axis.dLogMax = kept.dLogMax;
    axis.bLog = kept.bLog;
    axis.bCrossLog = kept.bCrossLog;
    axis.nMinorTicks = kept.nMinorTicks;
    axis.nTickPlace = kept.nTickPlace;
    axis.bMajorGrid = kept.bMajorGrid;
    axis.bMinorGrid = kept.bMinorGrid;
    axis.bNoGrid = kept.bNoGrid;
    const HWND window = axis.MajorGridLine.hWnd;
    axis.MajorGridLine = kept.MajorGridLine;
    axis.MinorGridLine = kept.MinorGridLine;
    axis.MajorGridLine.hWnd = axis.MinorGridLine.hWnd = window;
}

}  // namespace

extern "C" {

void WINAPI WGSaveAxesState(GrDesc* graph) {
    if (!graph) return;
    FreeKept(graph->hSavedXAxes);
    FreeKept(graph->hSavedYAxes);
    int horizontal = 0, vertical = 0;
    for (int handle = 1; handle <= graph->nObjSlots; ++handle) {
        if (horizontal == kKeptStates || vertical == kKeptStates) break;
        const AxisDesc* axis = AxisOf(graph, handle);
        if (!axis) continue;
        HGLOBAL copy = WGCopyMem(const_cast<AxisDesc*>(axis));
        if (!copy) {
            ErrHdlr(Error::NoGlobalMemory, 0, nullptr);
            return;
        }
        (axis->bHoriz ? graph->hSavedXAxes[horizontal++] : graph->hSavedYAxes[vertical++]) = copy;
    }
}

void WINAPI WGRestoreAxesState(GrDesc* graph) {
    if (!graph) return;
    int horizontal = 0, vertical = 0;
    for (int handle = 1; handle <= graph->nObjSlots; ++handle) {
        AxisDesc* axis = AxisOf(graph, handle);
        if (!axis) continue;
        int& n = axis->bHoriz ? horizontal : vertical;
        const HGLOBAL kept = n < kKeptStates ? (axis->bHoriz ? graph->hSavedXAxes : graph->hSavedYAxes)[n] : nullptr;
        ++n;
        if (!kept) continue;
        RestoreScaleTicksGrids(*axis, *static_cast<const AxisDesc*>(kept));
        PropagateAxisChange(graph, handle);
    }
}

}  // extern "C"
