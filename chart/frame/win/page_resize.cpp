// Pages that change size: keeping the aspect ratio, graphs that keep their
// logical size (isotropic pages) or stretch with the page (anisotropic
// pages), and the pens, markers and fonts that follow them.
#include "frame/page_layout.h"
#include "frame/win/objects.h"
#include "frame/win/page_interaction.h"
#include "frame/win/page_store.h"

namespace lmc32 {
namespace {

constexpr int kPrintStyleKeepSize = 2;

bool IgnoresSizes(HWND window, int width, int height) {
    if (IsIconic(window) || width <= 0 || height <= 0) return true;
    const bool child = (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0;
    return child && IsIconic(GetParent(window));
}

// The window's box in the coordinates SetWindowPos takes for it.
WindowBox CurrentBox(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    if (GetWindowLongW(window, GWL_STYLE) & WS_CHILD)
        MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&frame), 2);
    return {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
}

// True when the window was resized to keep the ratio: its own size
// message has carried on.
bool CorrectedAspect(PgDesc* page, HWND window, int width) {
    RECT client{};
    GetClientRect(window, &client);
    AspectRequest request{};
    request.newClientWidth = width;
    request.cxClient = page->cxClient;
    request.cyClient = page->cyClient;
    request.window = CurrentBox(window);
    request.nonClientWidth = request.window.width - client.right;
    request.nonClientHeight = request.window.height - client.bottom;
    request.screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const WindowBox wanted = AspectKeepingWindow(request);
    const AspectStep step = NextAspectStep(page->nKeepAspect, wanted.height, request.window.height);
    page->nKeepAspect = step.state;
    if (!step.correct) return false;
    SetWindowPos(window, nullptr, wanted.x, wanted.y, wanted.width, wanted.height, SWP_NOZORDER | SWP_NOACTIVATE);
    // A window that could not take the size sent no message: the next
    // resize by the user is a new one.
    if (IsOpenPage(page) && page->nKeepAspect == kAspectCorrecting) page->nKeepAspect = kAspectIdle;
    return true;
}

// Isotropic pages keep logical units per pixel: the page's logical size
// follows its client from the size at creation, so that no rounding
// accumulates over many resizes or is lost on a tiny page.
void FollowClientIsotropic(PgDesc* page, int width, int height) {
    const DevDesc& screen = *GetDevDesc();
    const LogicalSize created =
        PageLogicalSize(kMapIsotropic, page->cxOrig, page->cyOrig, screen.nScreenWidth, screen.nScreenHeight);
    if (page->cxOrig > 0 && page->cyOrig > 0) {
        page->cxLog = ScaleWithClient(created.cx, width, page->cxOrig);
        page->cyLog = ScaleWithClient(created.cy, height, page->cyOrig);
    } else {
        page->cxLog = ScaleWithClient(page->cxLog, width, page->cxClient);
        page->cyLog = ScaleWithClient(page->cyLog, height, page->cyClient);
    }
    for (int slot = 0; slot < kGraphSlots; ++slot) {
        GrDesc* graph = GraphInSlot(page, slot);
        if (!graph) continue;
        const GraphFractions f =
            FractionsOfLogical({graph->xLog, graph->yLog, graph->cxLog, graph->cyLog}, page->cxLog, page->cyLog,
                               {graph->fX, graph->fY, graph->fW, graph->fH});
        graph->fX = f.x;
        graph->fY = f.y;
        graph->fW = f.w;
        graph->fH = f.h;
    }
}

void StretchGraphs(PgDesc* page, int width, int height) {
    for (int slot = 0; slot < kGraphSlots; ++slot) {
        GrDesc* graph = GraphInSlot(page, slot);
        if (!graph) continue;
        const PixelRect at = ScaledGraphRect(width, height, {graph->fX, graph->fY, graph->fW, graph->fH});
        graph->xPix = at.x;
        graph->yPix = at.y;
        graph->cxPix = at.cx;
        graph->cyPix = at.cy;
        graph->bEraseBack = 1;
        RescaleGraph(graph);
        if (graph->hWnd)
            SetWindowPos(graph->hWnd, nullptr, at.x, at.y, at.cx, at.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace

void RescaleGraph(GrDesc* graph) {
    const PgDesc* page = graph->pPage;
    graph->cxPixel = LogicalPerPixel(graph->cxLog, graph->cxPix);
    graph->cyPixel = LogicalPerPixel(graph->cyLog, graph->cyPix);
    const float factor = TextScaleFactor(page->fScaleX, page->fScaleY, graph->fW, graph->fW0, graph->fH, graph->fH0);
    GraphContext context(*graph);
    RescaleObjects(graph, context.dc(), factor, page->bFixedFonts != FALSE);
}

}  // namespace lmc32

using namespace lmc32;

extern "C" {

void WINAPI ResizePage(HWND window, int width, int height) {
    PgDesc* page = WGGetPageDesc(window);
    if (!page || IgnoresSizes(window, width, height)) return;
    if (page->nKeepAspect != 0 && CorrectedAspect(page, window, width)) return;
    page->fScaleX = PageScale(width, page->cxOrig);
    page->fScaleY = PageScale(height, page->cyOrig);
    if (page->nMapMode == kMapIsotropic) {
        FollowClientIsotropic(page, width, height);
    } else {
        StretchGraphs(page, width, height);
    }
    page->cxClient = width;
    page->cyClient = height;
    // Buttons at the right edge follow it also when the page only shrank
    // and has nothing to paint.
    if (page->bSelectorsShown) ShowGraphSelectors(page, nullptr, kMoveSelectors);
}

void WINAPI RestoreSize(GrDesc* graph) {
    if (!IsOpenGraph(graph) || !_TopDesc) return;
    const PrintOpts& print = _TopDesc->PrintOpts;
    if (print.bPrintKeepAspect || print.nPrintStyle == kPrintStyleKeepSize) return;
    GraphContext context(*graph);
    if (!context.dc()) return;
    MapGraph(graph, context.dc());
    RestoreObjectFonts(graph, context.dc());
}

}  // extern "C"
