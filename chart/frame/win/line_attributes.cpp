// The pen attributes every object has.
#include "frame/win/object_type_table.h"
#include "frame/win/objects.h"
#include "frame/win/page_store.h"

using namespace lmc32;

extern "C" {

LineDesc* WINAPI GetLineDesc(GrDesc* graph, int handle, int n) {
    if (!graph) {
        ErrHdlr(Error::BadGraphDescriptor, 0, nullptr);
        return nullptr;
    }
    ObjDesc* object = ObjectOf(graph, handle);
    if (!object) return nullptr;
    const ObjectTypeRow* row = RowOf(*object);
    return row && row->pen ? row->pen(*object, n) : &object->Line;
}

BOOL WINAPI WGChangeLineStyle(GrDesc* graph, int handle, int style, int n) {
    LineDesc* line = GetLineDesc(graph, handle, n);
    if (!line) return FALSE;
    line->nStyle = style;
    return TRUE;
}

int WINAPI WGGetLineStyle(GrDesc* graph, int handle, int n) {
    const LineDesc* line = GetLineDesc(graph, handle, n);
    return line ? line->nStyle : -1;
}

BOOL WINAPI WGChangeLineWidth(GrDesc* graph, int handle, int width, int n) {
    LineDesc* line = GetLineDesc(graph, handle, n);
    if (!line) return FALSE;
    line->nPixWidth = width;
    line->nWidthX = line->nWidthY = 0;
    if (line->nStyle == PS_SOLID || line->nStyle == PS_INSIDEFRAME) {
        GraphContext context(*graph);
        if (context.dc()) {
            const POINT logical = PixelsToLogical(context.dc(), width);
            line->nWidthX = logical.x;
            line->nWidthY = logical.y;
        }
    }
    return TRUE;
}

int WINAPI WGGetLineWidth(GrDesc* graph, int handle, int n) {
    const LineDesc* line = GetLineDesc(graph, handle, n);
    return line ? line->nPixWidth : -1;
}

BOOL WINAPI WGChangeLineColor(GrDesc* graph, int handle, int color, int n) {
    LineDesc* line = GetLineDesc(graph, handle, n);
    if (!line) return FALSE;
    line->nColor = color;
    line->cr = WGGetRGBColor(static_cast<COLORREF>(color));
    return TRUE;
}

int WINAPI WGGetLineColor(GrDesc* graph, int handle, int n) {
    const LineDesc* line = GetLineDesc(graph, handle, n);
    return line ? line->nColor : 0;
}

BOOL WINAPI WGChangeLineColorRGB(GrDesc* graph, int handle, COLORREF color, int n) {
    LineDesc* line = GetLineDesc(graph, handle, n);
    if (!line) return FALSE;
    line->cr = color;
    line->nColor = -2;
    return TRUE;
}

COLORREF WINAPI WGGetLineColorRGB(GrDesc* graph, int handle, int n) {
    const LineDesc* line = GetLineDesc(graph, handle, n);
    return line ? line->cr : 0;
}

}  // extern "C"
