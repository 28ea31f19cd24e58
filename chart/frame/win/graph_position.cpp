// Where a graph sits on its page: blow-up to the whole page and back,
// and moving a graph or its plot area.
#include <cmath>

#include "frame/page_layout.h"
#include "frame/win/objects.h"
#include "frame/win/page_interaction.h"
#include "frame/win/page_store.h"

namespace lmc32 {
namespace {

// Fractions give the graph's place as parts of its page: the x and y of its top-left corner, then
// its width and height.
GraphFractions FractionsOf(const GrDesc& graph) { return {graph.fX, graph.fY, graph.fW, graph.fH}; }

void SetFractions(GrDesc& graph, const GraphFractions& f) {
    graph.fX = f.x;
    graph.fY = f.y;
    graph.fW = f.w;
    graph.fH = f.h;
}

// A graph with no window is left alone. SWP_NOACTIVATE keeps activation where it was.
void MoveGraphWindow(const GrDesc& graph, HWND insertAfter, UINT flags) {
    if (graph.hWnd)
        SetWindowPos(graph.hWnd, insertAfter, graph.xPix, graph.yPix, graph.cxPix, graph.cyPix, flags | SWP_NOACTIVATE);
}

// The graph of the nearest earlier slot: its window lies directly above
// this one's in the order graphs were made.
GrDesc* EarlierGraph(const PgDesc* page, int slot) {
    // Slots can be empty, so the search steps down past them. Slot 0 has no earlier slot and gets
    // null.
    for (int earlier = slot - 1; earlier >= 0; --earlier)
        if (GrDesc* graph = GraphInSlot(page, earlier)) return graph;
    return nullptr;
}

void RepaintPage(const PgDesc* page) {
    RedrawWindow(page->hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Makes the graph fill its page. The graph's fractions and the page's map mode are saved on the
// page; the graph is then set to 0,0,1,1 in anisotropic mode, placed, rescaled and raised.
// Selecting it first means EndBlowup later finds it as nSel.
void BlowUp(PgDesc* page, GrDesc* graph) {
    if (page->nSel != graph->nGraph) {
        WGSelectGraph(graph);  // the former selection becomes nPrevSel
    } else {
        // When the graph is already selected, nPrevSel is set here directly, since WGSelectGraph
        // is not called.
        page->nPrevSel = page->nSel;
    }
    page->bBlownUp = TRUE;
    page->fBlowX = graph->fX;
    page->fBlowY = graph->fY;
    page->fBlowW = graph->fW;
    page->fBlowH = graph->fH;
    page->nSavedMapMode = page->nMapMode;
    page->nMapMode = graph->nMapMode = kMapAnisotropic;
    SetFractions(*graph, {0.0f, 0.0f, 1.0f, 1.0f});
    if (page->bSelectors) {
        // The selectors are taken down while a single graph covers the page.
        ShowGraphSelectors(page, nullptr, kDestroySelectors);
        page->bSelectorsShown = FALSE;
    }
    PlaceGraphFromFractions(graph);
    RescaleGraph(graph);
    MoveGraphWindow(*graph, HWND_TOP, 0);
    RepaintPage(page);
}

// The plot area in the graph's logical units from its fractions.
void PlacePlotArea(GrDesc& graph) {
    const LogicalBox plot = PlotBox(graph.cxLog, graph.cyLog, graph.fPlotX1, graph.fPlotY1, graph.fPlotX2, graph.fPlotY2);
    graph.rcPlot = {plot.left, plot.top, plot.right, plot.bottom};
}

bool Finite(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

}  // namespace

void PlaceGraphFromFractions(GrDesc* graph) {
    PgDesc* page = graph->pPage;
    // The logical box is the page extent scaled by the fractions. The page mapping then turns its
    // two corners into pixels.
    const LogicalRect logical = GraphLogicalRect(page->cxLog, page->cyLog, FractionsOf(*graph));
    graph->xLog = logical.x;
    graph->yLog = logical.y;
    graph->cxLog = logical.cx;
    graph->cyLog = logical.cy;
    POINT corners[2] = {{logical.x, logical.y}, {logical.x + logical.cx, logical.y + logical.cy}};
    WindowDC dc(page->hWnd);
    // Without a page context, the corners stay in logical units and are used as pixels.
    if (dc) {
        ApplyPageMapping(dc.get(), *page);
        LPtoDP(dc.get(), corners, 2);
    }
    const PixelRect pixels =
        AtLeastOnePixel({corners[0].x, corners[0].y, corners[1].x - corners[0].x, corners[1].y - corners[0].y});
    graph->xPix = pixels.x;
    graph->yPix = pixels.y;
    graph->cxPix = pixels.cx;
    graph->cyPix = pixels.cy;
    // Asks the next paint to erase the background at the new size.
    graph->bEraseBack = 1;
}

void EndBlowup(PgDesc* page) {
    GrDesc* graph = SelectedGraph(page);
    // There is nothing to end unless a blow-up is on and a graph is selected. BlowUp selected the
    // blown-up graph, so it is that graph.
    if (!page->bBlownUp || !graph) return;
    page->bBlownUp = FALSE;
    page->nPrevSel = page->nSel;
    // The place saved by BlowUp comes back, together with the map mode the page had before.
    SetFractions(*graph, {page->fBlowX, page->fBlowY, page->fBlowW, page->fBlowH});
    page->nMapMode = graph->nMapMode = page->nSavedMapMode;
    PlaceGraphFromFractions(graph);
    RescaleGraph(graph);
    // Back in the order graphs were made: below the graph of the earlier
    // slot; the first graph stays on top.
    const int slot = SplitGraphNumber(graph->nGraph).slot;
    const GrDesc* above = EarlierGraph(page, slot);
    // Slot 0 keeps its z-order. A graph in slot 3, with slots 1 and 2 empty, goes just below the
    // graph in slot 0.
    MoveGraphWindow(*graph, above ? above->hWnd : HWND_TOP, slot == 0 ? SWP_NOZORDER : 0);
    if (page->bSelectors) {
        ShowGraphSelectors(page, nullptr, kCreateSelectors);
        page->bSelectorsShown = TRUE;
    }
    RepaintPage(page);
}

}  // namespace lmc32

using namespace lmc32;

extern "C" {

void WINAPI WGBlowupGraph(GrDesc* graph, BOOL on) {
    if (!IsOpenGraph(graph) || !graph->pPage) return;
    PgDesc* page = graph->pPage;
    // A page with no selected graph can be neither blown up nor restored.
    if (!SelectedGraph(page)) return;
    if (!on) {
        // Only the blown-up graph can be restored: its saved place is the
        // only one kept.
        if (page->bBlownUp && page->nSel == graph->nGraph) EndBlowup(page);
        return;
    }
    if (page->bBlownUp) {
        // A second blow-up must not save the whole page as the graph's place.
        if (page->nSel == graph->nGraph) return;
        EndBlowup(page);
    }
    BlowUp(page, graph);
}

BOOL WINAPI WGChangeGraphPos(GrDesc* graph, double left, double top, double right, double bottom) {
    if (!IsOpenGraph(graph) || !graph->pPage || !Finite(left, top, right, bottom)) return FALSE;
    PgDesc* page = graph->pPage;
    // Right and bottom become a width and height: left 0.1, top 0.2, right 0.6, bottom 0.9 gives w
    // 0.5 and h 0.7.
    const GraphFractions wanted{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                                static_cast<float>(bottom - top)};
    const GraphFractions was = FractionsOf(*graph);
    const SIZE oldExtent{graph->cxLog, graph->cyLog};
    const RECT oldPixels{graph->xPix, graph->yPix, graph->cxPix, graph->cyPix};
    SetFractions(*graph, wanted);
    // Pixels are recomputed only when the place changed. The plot area and the objects are
    // refitted every time.
    if (wanted.x != was.x || wanted.y != was.y || wanted.w != was.w || wanted.h != was.h)
        PlaceGraphFromFractions(graph);
    PlacePlotArea(*graph);
    // The objects are refitted from the extent held before this call.
    ObjectsFollowGraph(graph, oldExtent);
    // Taken after placing, so only a real change of logical extent counts as a resize.
    const bool resized = oldExtent.cx != graph->cxLog || oldExtent.cy != graph->cyLog;
    const RECT newPixels{graph->xPix, graph->yPix, graph->cxPix, graph->cyPix};
    if (!EqualRect(&oldPixels, &newPixels)) {
        // The frame is drawn by inversion: taken away where it was, drawn
        // where the graph is now.
        const bool framed = page->bHighlight && page->nSel == graph->nGraph;
        if (framed) HighlightGraph(page, graph->nGraph);
        MoveGraphWindow(*graph, nullptr, SWP_NOZORDER);
        if (framed) HighlightGraph(page, graph->nGraph);
        // The selectors follow the graph only when they are showing.
        if (page->bSelectorsShown) ShowGraphSelectors(page, nullptr, kMoveSelectors);
    }
    // Only anisotropic mapping rescales the graph when its size changes.
    if (resized && page->nMapMode == kMapAnisotropic) RescaleGraph(graph);
    graph->bEraseBack = 1;
    InvalidateRect(graph->hWnd, nullptr, TRUE);
    return TRUE;
}

BOOL WINAPI WGGetGraphPos(GrDesc* graph, double* left, double* top, double* right, double* bottom) {
    if (!graph) return FALSE;
    if (left) *left = graph->fX;
    if (top) *top = graph->fY;
    // The sum is done in double, so the float parts are not rounded as a float sum first.
    if (right) *right = static_cast<double>(graph->fX) + graph->fW;
    if (bottom) *bottom = static_cast<double>(graph->fY) + graph->fH;
    return TRUE;
}

BOOL WINAPI WGChangePlotPos(GrDesc* graph, double left, double top, double right, double bottom) {
    // No page check is made here. The plot corners are fractions of the graph's own logical
    // extent, not of the page.
    if (!IsOpenGraph(graph) || !Finite(left, top, right, bottom)) return FALSE;
    graph->fPlotX1 = static_cast<float>(left);
    graph->fPlotY1 = static_cast<float>(top);
    graph->fPlotX2 = static_cast<float>(right);
    graph->fPlotY2 = static_cast<float>(bottom);
    PlacePlotArea(*graph);
    // The graph's size does not change, so its current extent is passed as the old one.
    ObjectsFollowGraph(graph, {graph->cxLog, graph->cyLog});
    graph->bEraseBack = 1;
    InvalidateRect(graph->hWnd, nullptr, TRUE);
    return TRUE;
}

BOOL WINAPI WGGetPlotPos(GrDesc* graph, double* left, double* top, double* right, double* bottom) {
    if (!graph) return FALSE;
    if (left) *left = graph->fPlotX1;
    if (top) *top = graph->fPlotY1;
    if (right) *right = graph->fPlotX2;
    if (bottom) *bottom = graph->fPlotY2;
    return TRUE;
}

}  // extern "C"
