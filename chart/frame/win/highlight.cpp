// Flashing an object so that the user sees which one is selected.
#include "frame/win/highlight.h"

#include <algorithm>
#include <iterator>

#include "frame/win/object_type_table.h"
#include "frame/win/objects.h"
#include "frame/win/page_store.h"

namespace lmc32 {
namespace {

constexpr DWORD kFlashPause = 200;  // milliseconds

// Plots cover the plot area and some companion objects draw themselves: a
// flash of those would repaint far more than the object.
constexpr int kCompanionsNotFlashed[] = {103, 104, 110};

bool IsFlashed(const ObjDesc& object) {
    const ObjectTypeRow* row = RowOf(object);
    if (row && row->neverFlashed) return false;
    return std::find(std::begin(kCompanionsNotFlashed), std::end(kCompanionsNotFlashed), object.nType) ==
           std::end(kCompanionsNotFlashed);
}

void DrawOnce(GrDesc* graph, ObjDesc* object, HDC dc, bool highlighted) {
    object->bHighlight = highlighted;
    graph->pCurObj = object;
    object->pfnDraw(graph, dc);
    CleanGDI(dc);
}

}  // namespace

void HighlightObj(GrDesc* graph, int handle) {
    ObjDesc* object = ObjectOf(graph, handle);
    if (!object || !object->pfnDraw || !graph->hWnd || !IsFlashed(*object)) return;
    HWND pageWindow = graph->pPage ? graph->pPage->hWnd : nullptr;
    // Clicks during the flash would act on a graph that is being drawn.
    EnableWindow(graph->hWnd, FALSE);
    if (pageWindow) EnableWindow(pageWindow, FALSE);
    {
        GraphContext context(*graph);
        void* const savedCurrent = graph->pCurObj;
        for (int round = 0; context.dc() && round < 2; ++round) {
            DrawOnce(graph, object, context.dc(), true);
            Delay(kFlashPause, FALSE);
            DrawOnce(graph, object, context.dc(), false);
            if (round == 0) Delay(kFlashPause, FALSE);
        }
        graph->pCurObj = savedCurrent;
    }
    if (pageWindow) EnableWindow(pageWindow, TRUE);
    EnableWindow(graph->hWnd, TRUE);
    // A filled shape may have covered what lies beneath it.
    const ObjectTypeRow* row = RowOf(*object);
    if (row && row->repaintAfterFlash) InvalidateRect(graph->hWnd, nullptr, TRUE);
}

}  // namespace lmc32
