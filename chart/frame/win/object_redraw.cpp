// Redrawing one object of a finished graph at once, without repainting the
// whole graph.
#include "../object_types.h"
#include "objects.h"
#include "page_store.h"
#include "../../annotation/win/text_record.h"

using namespace lmc32;

namespace {

bool IsPlot(const ObjDesc& object) {
    return object.nType == ObjectType::Curve || object.nType == ObjectType::Group;
}

// Draws the object now into the graph window with the graph's mapping. A
// curve that grows point by point is drawn on from its last drawn point
// when `fromLastPoint` is set.
void DrawNow(GrDesc* graph, ObjDesc* object, bool fromLastPoint) {
    if (!object->pfnDraw || !object->bVisible) return;
    HDC dc = GetDC(graph->hWnd);
    if (!dc) {
        InvalidateObjectArea(graph, object);
        return;
    }
    ApplyGraphMapping(dc, *graph);
    void* previous = graph->pCurObj;
    graph->pCurObj = object;
    const NewPointsDrawing drawing =
        fromLastPoint ? DrawCurveNewPoints(graph, object, dc) : NewPointsDrawing::Whole;
    if (drawing == NewPointsDrawing::Whole) object->pfnDraw(graph, dc);
    graph->pCurObj = previous;
    CleanGDI(dc);
    ReleaseDC(graph->hWnd, dc);
    if (drawing == NewPointsDrawing::Repaint) InvalidateObjectArea(graph, object);
}

}  // namespace

extern "C" {

void WINAPI WGRedrawObject(GrDesc* graph, int handle, BOOL recompute, BOOL force) {
    if (!graph || graph->bBuilding) return;
    ObjDesc* object = ObjectOf(graph, handle);
    if (!object) {
        ErrHdlr(56, 0, nullptr);
        return;
    }
    if (IsPlot(*object) && recompute) {
        // Points computed again are drawn over a cleared plot area: drawing
        // them over the old line would leave both on the screen.
        DropCurveCaches(graph);
        InvalidateObjectArea(graph, object);
    } else if (object->nType == ObjectType::Axis) {
        DrawNow(graph, object, false);
    } else if (object->nType == ObjectType::Text) {
        RedrawTextObject(graph, *reinterpret_cast<TextObjDesc*>(object));
    } else if (IsLineCurve(*object)) {
        // A line grows as its data set does: only what was added is drawn.
        DrawNow(graph, object, true);
    } else if (IsPlot(*object) && !force && !GetUpdateRect(graph->hWnd, nullptr, FALSE)) {
        DrawNow(graph, object, true);
    } else {
        InvalidateObjectArea(graph, object);
    }
    graph->bEraseBack = 1;
}

int WINAPI WGGetSelObject(GrDesc* graph, int* point, int* member) {
    if (!graph) return 0;
    // The selected point or slice and member belong to the interaction with
    // plots; a selection without them reads as 0.
    const ObjDesc* object = ObjectOf(graph, graph->nSelObj);
    if (point) *point = object ? SelectedPointOf(*object) : 0;
    if (member) *member = 0;
    return graph->nSelObj;
}

}  // extern "C"
