// Redrawing one object of a finished graph at once, without repainting the
// whole graph.
#include "frame/win/object_type_table.h"
#include "frame/win/objects.h"
#include "frame/win/page_store.h"

namespace lmc32 {

void DrawObjectNow(GrDesc* graph, ObjDesc* object, PartialDrawing (*partial)(GrDesc*, ObjDesc*, HDC)) {
    if (!object->pfnDraw || !object->bVisible) return;
    PartialDrawing drawing = PartialDrawing::Whole;
    {
        GraphContext context(*graph);
        HDC dc = context.dc();
        if (!dc) {
            InvalidateObjectArea(graph, object);
            return;
        }
        void* previous = graph->pCurObj;
        graph->pCurObj = object;
        if (partial) drawing = partial(graph, object, dc);
        if (drawing == PartialDrawing::Whole) object->pfnDraw(graph, dc);
        graph->pCurObj = previous;
        CleanGDI(dc);
    }
    if (drawing == PartialDrawing::Repaint) InvalidateObjectArea(graph, object);
}

}  // namespace lmc32

using namespace lmc32;

extern "C" {

void WINAPI WGRedrawObject(GrDesc* graph, int handle, BOOL recompute, BOOL force) {
    if (!graph || graph->bBuilding) return;
    ObjDesc* object = ObjectOf(graph, handle);
    if (!object) {
        ErrHdlr(Error::BadObjectHandle, 0, nullptr);
        return;
    }
    const ObjectTypeRow* row = RowOf(*object);
    if (row && row->redraw) {
        row->redraw(graph, *object, recompute != FALSE, force != FALSE);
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
    const ObjectTypeRow* row = object ? RowOf(*object) : nullptr;
    if (point) *point = row && row->selectedPoint ? row->selectedPoint(*object) : 0;
    if (member) *member = 0;
    return graph->nSelObj;
}

}  // extern "C"
