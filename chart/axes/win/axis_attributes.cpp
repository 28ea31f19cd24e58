// Reading and changing axes after they were made: range, scale type,
// ticks, intercepts, grids, and the tick lengths of pages and graphs.
// Every function reaches its axis through the one attribute lookup.
#include <cmath>

#include "frame/object_types.h"
#include "frame/win/attributes.h"
#include "frame/win/page_store.h"
#include "axes/ticks.h"
#include "axes/win/axes.h"

namespace lmc32 {
namespace {

// Only meaningful on an object that WithAttribute has looked up as Attribute::Axis, because the
// record is reinterpreted as an axis body.
AxisDesc& AsAxis(ObjDesc& object) { return BodyOf<AxisDesc>(object); }

// The axis's own linear range: x1, x2 of a horizontal axis, y1, y2 of a
// vertical one.
double* OwnRange(AxisDesc& axis) { return axis.Obj.dCoord + (axis.bHoriz ? 0 : 2); }

// After a change: attached objects follow (never for the temporary copy),
// and with `redraw` the graph shows it at once.
void AfterChange(GrDesc* graph, int handle, BOOL redraw) {
    // Perpendicular axes attached to this one take its scale as their crossing scale, and the
    // objects attached to it are marked for recomputation. This does not happen for the temporary
    // object.
    PropagateAxisChange(graph, handle);
    // Erasing the whole client area makes the change visible at once; a graph without a window
    // shows it the next time it is drawn.
    if (redraw && graph->hWnd) InvalidateRect(graph->hWnd, nullptr, TRUE);
}

// True when both pairs run the same way. Equal ends count as descending, so (1,100) against (50,2)
// gives false, while (5,5) against (3,1) gives true.
bool SameDirection(double a, double b, double c, double d) { return (b > a) == (d > c); }

}  // namespace
}  // namespace lmc32

using namespace lmc32;

extern "C" {

BOOL WINAPI WGChangeAxisRange(GrDesc* graph, int handle, double a, double b, BOOL redraw) {
    // Equal ends are rejected unless the handle is the temporary object's; NaN ends are always
    // rejected.
    return WithAttribute(graph, handle, Attribute::Axis, FALSE, [&](ObjDesc& object) {
        AxisDesc& axis = AsAxis(object);
        // Ends that are not numbers are no range either.
        if ((a == b && handle != kTempObjectHandle) || std::isnan(a) || std::isnan(b)) {
            ErrHdlr(Error::IllegalParameter, 2, L"WGChangeAxisRange");
            return FALSE;
        }
        double* own = OwnRange(axis);
        if (axis.bLog) {
            // A logarithmic axis keeps its linear ends unless the new ends reverse the stored
            // decade order. For example, decades 1..1000 and new ends (1000,10) also rewrite the
            // linear ends, so both ranges agree in direction.
            if (!SameDirection(axis.dLogMin, axis.dLogMax, a, b)) own[0] = a, own[1] = b;
            // Whether the axis can stay logarithmic depends on the decade range that ScaleLog
            // derives from the new ends.
            const Range decades = lmc32::ScaleLog(a, b);
            if (IsDecadeRange(decades.a, decades.b)) {
                axis.dLogMin = decades.a;
                axis.dLogMax = decades.b;
            } else {
                // No decade range at or below 0: the axis becomes linear
                // over the range, as a change of scale would leave it.
                axis.bLog = FALSE;
                // Both ends are taken as given, so the axis now shows exactly the requested linear
                // range.
                own[0] = a, own[1] = b;
            }
        } else {
            own[0] = a, own[1] = b;
        }
        AfterChange(graph, handle, redraw);
        return TRUE;
    });
}

// Type 1 asks for a logarithmic axis; every other value asks for a linear one.
BOOL WINAPI WGChangeAxisScale(GrDesc* graph, int handle, int type, BOOL redraw) {
    return WithAttribute(graph, handle, Attribute::Axis, FALSE, [&](ObjDesc& object) {
        AxisDesc& axis = AsAxis(object);
        const BOOL log = type == 1;
        if (log == axis.bLog) return TRUE;
        const double* own = OwnRange(axis);
        // The decade range is recomputed from the linear ends even when switching to linear, so a
        // later switch back finds it current.
        const Range decades = lmc32::ScaleLog(own[0], own[1]);
        axis.dLogMin = decades.a;
        axis.dLogMax = decades.b;
        axis.bLog = log && IsDecadeRange(decades.a, decades.b);
        AfterChange(graph, handle, redraw);
        // FALSE means logarithmic was asked for but the ends give no decade range. The axis is
        // left linear, and the change has still been propagated.
        return axis.bLog == log ? TRUE : FALSE;
    });
}

// Nothing is propagated or redrawn here; the new ticks appear at the next drawing of the axis.
BOOL WINAPI WGChangeAxisTicks(GrDesc* graph, int handle, double step, int minorTicks, int placement) {
    return WithAttribute(graph, handle, Attribute::Axis, FALSE, [&](ObjDesc& object) {
        AxisDesc& axis = AsAxis(object);
        // A step that is no positive number, or a negative minor count,
        // would leave the axis without ticks it can count.
        if (!IsUsableTickStep(step) || minorTicks < 0) {
            ErrHdlr(Error::IllegalParameter, 2, L"WGChangeAxisTicks");
            return FALSE;
        }
        const double* own = OwnRange(axis);
        // A step wider than the axis span is silently ignored while the minor count and placement
        // still change. On a 0..10 axis, a step of 20 keeps the old step.
        if (step <= std::abs(own[1] - own[0])) axis.dTickStep = step;
        axis.nMinorTicks = minorTicks;
        axis.nTickPlace = placement;
        return TRUE;
    });
}

// A horizontal axis is positioned by a y value and a vertical axis by an x value.
BOOL WINAPI WGChangeAxisIntercept(GrDesc* graph, int handle, double value, BOOL redraw) {
    return WithAttribute(graph, handle, Attribute::Axis, FALSE, [&](ObjDesc& object) {
        AxisDesc& axis = AsAxis(object);
        (axis.bHoriz ? axis.dCrossY : axis.dCrossX) = value;
        AfterChange(graph, handle, redraw);
        return TRUE;
    });
}

// Sets the other crossing coordinate, the one WGSetAxisIntercepts takes as the origin.
BOOL WINAPI WGChangeLabelsIntercept(GrDesc* graph, int handle, double value, BOOL redraw) {
    return WithAttribute(graph, handle, Attribute::Axis, FALSE, [&](ObjDesc& object) {
        AxisDesc& axis = AsAxis(object);
        (axis.bHoriz ? axis.dCrossX : axis.dCrossY) = value;
        AfterChange(graph, handle, redraw);
        return TRUE;
    });
}

// Unlike the other setters, this neither propagates the change to attached objects nor invalidates
// the window. It draws directly into the given dc.
BOOL WINAPI WGSetAxisIntercepts(GrDesc* graph, HDC dc, int handle, double position, double origin) {
    // Any other object is left alone, without a message.
    AxisDesc* axis = AxisOf(graph, handle);
    if (!axis) return FALSE;
    (axis->bHoriz ? axis->dCrossY : axis->dCrossX) = position;
    (axis->bHoriz ? axis->dCrossX : axis->dCrossY) = origin;
    if (axis->Obj.bVisible && dc) {
        axis->bDrawn = TRUE;
        void* current = graph->pCurObj;
        // DrawAxis draws the graph's current object, so the axis is made current for the call and
        // the previous object is restored afterwards.
        graph->pCurObj = axis;
        DrawAxis(graph, dc);
        graph->pCurObj = current;
    }
    return TRUE;
}

BOOL WINAPI WGGetAxisIntercepts(GrDesc* graph, int handle, double* position, double* origin) {
    return WithAttribute(graph, handle, Attribute::Axis, FALSE, [&](ObjDesc& object) {
        const AxisDesc& axis = AsAxis(object);
        if (position) *position = axis.bHoriz ? axis.dCrossY : axis.dCrossX;
        if (origin) *origin = axis.bHoriz ? axis.dCrossX : axis.dCrossY;
        return TRUE;
    });
}

// A logarithmic axis reports its decade range and a linear axis reports its own linear ends.
BOOL WINAPI WGGetAxisRange(GrDesc* graph, int handle, double* low, double* high, double* position) {
    return WithAttribute(graph, handle, Attribute::Axis, FALSE, [&](ObjDesc& object) {
        AxisDesc& axis = AsAxis(object);
        const double* own = OwnRange(axis);
        if (low) *low = axis.bLog ? axis.dLogMin : own[0];
        if (high) *high = axis.bLog ? axis.dLogMax : own[1];
        if (position) *position = axis.bHoriz ? axis.dCrossY : axis.dCrossX;
        return TRUE;
    });
}

// Reports the stored scale of both directions, whatever the axis's direction, in the x1, x2, y1,
// y2 order of dCoord.
BOOL WINAPI WGGetAxisPhysicalScale(GrDesc* graph, int handle, double* x1, double* y1, double* x2, double* y2) {
    return WithAttribute(graph, handle, Attribute::Axis, FALSE, [&](ObjDesc& object) {
        if (x1) *x1 = object.dCoord[0];
        if (x2) *x2 = object.dCoord[1];
        if (y1) *y1 = object.dCoord[2];
        if (y2) *y2 = object.dCoord[3];
        return TRUE;
    });
}

int WINAPI WGGetAxisScale(GrDesc* graph, int handle) {
    // Returns -1 when the handle is not an axis.
    return WithAttribute(graph, handle, Attribute::Axis, -1, [](ObjDesc& object) { return AsAxis(object).bLog; });
}

int WINAPI WGGetAxisDir(GrDesc* graph, int handle) {
    // Returns -1 when the handle is not an axis.
    return WithAttribute(graph, handle, Attribute::Axis, -1, [](ObjDesc& object) { return AsAxis(object).bHoriz; });
}

BOOL WINAPI WGGetAxisTicks(GrDesc* graph, int handle, double* step, int* minorTicks, int* placement) {
    return WithAttribute(graph, handle, Attribute::Axis, FALSE, [&](ObjDesc& object) {
        const AxisDesc& axis = AsAxis(object);
        if (step) *step = axis.dTickStep;
        if (minorTicks) *minorTicks = axis.nMinorTicks;
        if (placement) *placement = axis.nTickPlace;
        return TRUE;
    });
}

// Which is 0 for the major grid, 1 for the minor grid and 2 for both. Any other value changes
// nothing and still returns TRUE.
BOOL WINAPI WGChangeGrid(GrDesc* graph, int handle, int which, int style, int width, int color) {
    return WithAttribute(graph, handle, Attribute::Axis, FALSE, [&](ObjDesc& object) {
        AxisDesc& axis = AsAxis(object);
        // SetLine is given the graph's device context through this context object.
        GraphContext context(*graph);
        if (which == 0 || which == 2) SetLine(&axis.MajorGridLine, context.dc(), color, style, width);
        if (which == 1 || which == 2) SetLine(&axis.MinorGridLine, context.dc(), color, style, width);
        return TRUE;
    });
}

BOOL WINAPI WGToggleGrid(GrDesc* graph, int handle, int which, BOOL on) {
    return WithAttribute(graph, handle, Attribute::Axis, FALSE, [&](ObjDesc& object) {
        AxisDesc& axis = AsAxis(object);
        if (which == 0 || which == 2) axis.bMajorGrid = on;
        if (which == 1 || which == 2) axis.bMinorGrid = on;
        return TRUE;
    });
}

// The pens are returned as pointers into the axis record itself, so changes through them act on
// the axis for as long as it exists.
BOOL WINAPI WGGetGrid(GrDesc* graph, int handle, BOOL* major, BOOL* minor, LineDesc** majorPen,
                      LineDesc** minorPen) {
    return WithAttribute(graph, handle, Attribute::Axis, FALSE, [&](ObjDesc& object) {
        AxisDesc& axis = AsAxis(object);
        if (major) *major = axis.bMajorGrid;
        if (minor) *minor = axis.bMinorGrid;
        if (majorPen) *majorPen = &axis.MajorGridLine;
        if (minorPen) *minorPen = &axis.MinorGridLine;
        return TRUE;
    });
}

// A library-wide setting read when filled plots are created; 1 keeps the slot order instead of
// drawing the axes over the plot. Nothing is stored before the library state exists.
void WINAPI WGToggleGridsOrder(int order) {
    if (_TopDesc) _TopDesc->nGridsOrder = order;
}

// No range check is made; the page's values are stored as given.
void WINAPI WGSetTickSize(PgDesc* page, int major, int minor) {
    if (!page) return;
    page->nMajorTick = major;
    page->nMinorTick = minor;
}

void WINAPI WGGetTickSize(PgDesc* page, int* major, int* minor) {
    if (!page) return;
    if (major) *major = page->nMajorTick;
    if (minor) *minor = page->nMinorTick;
}

// No range check is made; the graph's own values are stored as given, separately from the page's.
void WINAPI WGSetGraphTickSize(GrDesc* graph, int major, int minor) {
    if (!graph) return;
    graph->nMajorTick = major;
    graph->nMinorTick = minor;
}

void WINAPI WGGetGraphTickSize(GrDesc* graph, int* major, int* minor) {
    if (!graph) return;
    if (major) *major = graph->nMajorTick;
    if (minor) *minor = graph->nMinorTick;
}

}  // extern "C"
