/*
 * Looks up pages through the top descriptor's page table and graphs through each page's slots, and
 * decides whether a pointer is still an open descriptor by finding it in those tables before
 * checking its magic value. Sets a device context's mapping from a page or graph, converts pixel
 * widths to logical units, and tears a graph down in a set order. Host builders are reached
 * through the first entry of their virtual table. The three registered message numbers are fetched
 * on first use and kept in function statics.
 */
#include "frame/win/page_store.h"

#include "frame/page_geometry.h"
#include "frame/win/objects.h"
#include "frame/win/memory.h"

namespace lmc32 {

// Page numbers start at 1. Null comes back when there is no top descriptor, the number is out of
// range or the table entry is empty.
PgDesc* PageByNumber(int number) {
    if (!_TopDesc || number < 1 || number > kMaxPages + 1) return nullptr;
    return static_cast<PgDesc*>(_TopDesc->hPgDesc[number]);
}

GrDesc* GraphInSlot(const PgDesc* page, int slot) {
    if (!page || slot < 0 || slot >= kGraphSlots) return nullptr;
    return static_cast<GrDesc*>(page->hGrDesc[slot]);
}

bool IsOpenPage(const PgDesc* page) {
    if (!page) return false;
    // The table search comes before the magic check, so a pointer that is not in the table is
    // never read.
    for (int n = 1; n <= kMaxPages; ++n)
        if (PageByNumber(n) == page) return page->dwMagic == LMC32_PAGE_MAGIC;
    return false;
}

bool IsOpenGraph(const GrDesc* graph) {
    if (!graph) return false;
    for (int n = 1; n <= kMaxPages; ++n) {
        const PgDesc* page = PageByNumber(n);
        for (int slot = 0; page && slot < kGraphSlots; ++slot)
            if (GraphInSlot(page, slot) == graph) return graph->dwMagic == LMC32_GRAPH_MAGIC;
    }
    return false;
}

void ApplyPageMapping(HDC dc, const PgDesc& page) {
    SetMapMode(dc, page.nMapMode);
    SetWindowExtEx(dc, page.cxLog, page.cyLog, nullptr);
    SetViewportExtEx(dc, page.cxClient, page.cyClient, nullptr);
}

void ApplyGraphMapping(HDC dc, const GrDesc& graph) {
    // A graph with no map mode of its own falls back to anisotropic mapping, which scales x and y
    // separately from its logical extent onto its window's pixels.
    SetMapMode(dc, graph.nMapMode ? graph.nMapMode : kMapAnisotropic);
    SetWindowExtEx(dc, graph.cxLog, graph.cyLog, nullptr);
    SetViewportExtEx(dc, graph.cxPix, graph.cyPix, nullptr);
}

POINT PixelsToLogical(HDC dc, int pixels) {
    // Converting two points and subtracting cancels the mapping's origin and keeps only the scale:
    // with 2 logical units per pixel in x, 3 pixels give x = 6. The y difference turns negative
    // where the mapping points the y axis upward.
    POINT ends[2] = {{0, 0}, {pixels, pixels}};
    DPtoLP(dc, ends, 2);
    return {ends[1].x - ends[0].x, ends[1].y - ends[0].y};
}

void DeleteGraph(GrDesc* graph) {
    PgDesc* page = graph->pPage;
    // The slot is worked out now because nGraph is cleared at the end.
    const int slot = SplitGraphNumber(graph->nGraph).slot;
    // Each object frees what it owns (cached points, strings, its use of
    // a data set) before its record goes.
    DeleteAllObjects(graph);
    if (page && page->nSel == graph->nGraph) {
        // The highlight is inverting, so drawing it again over the selected graph removes it
        // before the selection is dropped.
        if (page->bHighlight) HighlightGraph(page, page->nSel);
        page->nSel = 0;
    }
    if (graph->hBuildDC) {
        CleanGDI(graph->hBuildDC);
        ReleaseDC(graph->hWnd, graph->hBuildDC);
        graph->hBuildDC = nullptr;
    }
    if (graph->hWnd) {
        // The window must not reach the descriptor while it goes away.
        SetWindowLongPtrW(graph->hWnd, kGraphSlotGraph, 0);
        SetWindowLongPtrW(graph->hWnd, kGraphSlotPage, 0);
        DestroyWindow(graph->hWnd);
    }
    if (page) {
        --page->nGraphs;
        // The slot is cleared only if it still holds this graph, so a slot already reused is left
        // alone.
        if (page->hGrDesc[slot] == graph) page->hGrDesc[slot] = nullptr;
    }
    if (graph->hObjArray) BlockFree(graph->hObjArray);
    for (HGLOBAL& saved : graph->hSavedXAxes) {
        if (saved) BlockFree(saved);
        saved = nullptr;
    }
    for (HGLOBAL& saved : graph->hSavedYAxes) {
        if (saved) BlockFree(saved);
        saved = nullptr;
    }
    graph->nGraph = 0;
    graph->pPage = nullptr;
    graph->dwMagic = 0;
    BlockFree(graph);
}

namespace {

#if defined(_WIN64)
using PageBuildFunction = void (*)(void*, PgDesc*);
using GraphBuildFunction = void (*)(void*, GrDesc*, HDC);
#else
// A member function of a 32-bit C++ host: the object travels in ECX.
using PageBuildFunction = void(__attribute__((thiscall)) *)(void*, PgDesc*);
using GraphBuildFunction = void(__attribute__((thiscall)) *)(void*, GrDesc*, HDC);
#endif

// The object's first pointer-sized word points to its virtual table; entry 0 is the builder
// method.
void* FirstVirtualFunction(void* object) { return (*static_cast<void***>(object))[0]; }

}  // namespace

void CallPageBuilder(void* builder, PgDesc* page) {
    // The builder object goes as the first argument, as a member call needs it.
    reinterpret_cast<PageBuildFunction>(FirstVirtualFunction(builder))(builder, page);
}

void CallGraphBuilder(void* builder, GrDesc* graph, HDC dc) {
    reinterpret_cast<GraphBuildFunction>(FirstVirtualFunction(builder))(builder, graph, dc);
}

UINT EndPaintMessage() {
    // The number is registered once, on the first call. Every process that registers the same name
    // gets the same number.
    static const UINT message = RegisterWindowMessageW(L"WM_EndPaint");
    return message;
}

UINT KeyMessage() {
    static const UINT message = RegisterWindowMessageW(L"WM_KeyGrafik_Win");
    return message;
}

UINT MouseMessage() {
    static const UINT message = RegisterWindowMessageW(L"WM_Grafik_Win");
    return message;
}

}  // namespace lmc32
