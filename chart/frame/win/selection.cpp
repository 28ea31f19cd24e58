// The selected graph of a page, its highlight frame and the numbered
// selector buttons.
#include <string>

#include "frame/page_layout.h"
#include "frame/win/page_commands.h"
#include "frame/win/page_interaction.h"
#include "frame/win/page_store.h"
#include "frame/win/selector_button.h"

namespace lmc32 {
namespace {

constexpr int kHighlightWidth = 4;  // pixels around the graph window

int SlotOf(int graphNumber) { return SplitGraphNumber(graphNumber).slot; }

// A graph number carries both its page and its slot. A number from another page gives null.
GrDesc* GraphOfNumber(const PgDesc* page, int number) {
    if (!page || number < kFirstGraphNumber) return nullptr;
    const GraphAddress address = SplitGraphNumber(number);
    return address.page == page->nPage ? GraphInSlot(page, address.slot) : nullptr;
}

void LatchSelector(const PgDesc* page, int graphNumber, bool latched) {
    // Numbers below the first graph number, such as 0 for no selection, have no button.
    if (!page || graphNumber < kFirstGraphNumber) return;
    HWND button = page->hSelBtn[SlotOf(graphNumber)];
    if (button) SendMessageW(button, kLatchMessage, latched ? 1 : 0, 0);
}

void FocusSelectedGraph(const PgDesc* page) {
    GrDesc* graph = SelectedGraph(page);
    // Focus moves only while the page is the active window, so it is not pulled from another
    // window.
    if (graph && graph->hWnd && GetActiveWindow() == page->hWnd) SetFocus(graph->hWnd);
}

bool PageHasOwnMenu(const PgDesc* page) {
    // For a child window the menu value is its control id, so only a top-level page counts as
    // having a menu.
    return GetMenu(page->hWnd) && !(GetWindowLongW(page->hWnd, GWL_STYLE) & WS_CHILD);
}

void DestroySelectors(PgDesc* page) {
    for (HWND& button : page->hSelBtn) {
        if (button) DestroyWindow(button);
        button = nullptr;
    }
}

void PlaceSelectors(PgDesc* page, HDC given, int mode) {
    // Without a given context the page window's own context is taken and released on return.
    WindowDC own(given ? nullptr : page->hWnd);
    HDC dc = given ? given : own.get();
    if (!dc) return;
    TEXTMETRICW metrics{};
    {
        // The font is selected only while measuring and deselected at the end of the block.
        SelectedObject font(dc, GetStockObject(DEFAULT_GUI_FONT));
        GetTextMetricsW(dc, &metrics);
    }
    RECT client{};
    GetClientRect(page->hWnd, &client);
    const SelectorGeometry geometry = SelectorButtonGeometry(metrics.tmAveCharWidth, metrics.tmHeight,
                                                             metrics.tmExternalLeading, client.bottom);
    for (int slot = 0; slot < kGraphSlots; ++slot) {
        const PixelPoint at = SelectorButtonPlace(geometry, client.right, slot);
        HWND& button = page->hSelBtn[slot];
        // Buttons are created only in create mode and only for occupied slots. Buttons that exist
        // are moved in both modes.
        if (mode == kCreateSelectors && !button && GraphInSlot(page, slot)) {
            // Labels count from 1 while slots count from 0.
            const std::wstring label = std::to_wstring(slot + 1);
            button = CreateWindowW(L"CusButton", label.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, at.x, at.y,
                                   geometry.width, geometry.height, page->hWnd,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(kSelectorFirstId + slot)),
                                   LibraryModule(), nullptr);
        }
        if (button)
            SetWindowPos(button, HWND_TOP, at.x, at.y, geometry.width, geometry.height, SWP_NOACTIVATE);
    }
    if (mode == kCreateSelectors) {
        // After creation no earlier selection is kept, and the selected graph's button is shown
        // latched.
        page->nPrevSel = 0;
        LatchSelector(page, page->nSel, true);
    }
}

}  // namespace

void DrawHighlightFrame(const PgDesc* page, int graphNumber, HDC dc) {
    GrDesc* graph = GraphOfNumber(page, graphNumber);
    if (!graph || !graph->hWnd) return;
    RECT frame{};
    GetWindowRect(graph->hWnd, &frame);
    // The screen rectangle becomes page client coordinates, then grows by the frame width on each
    // side.
    MapWindowPoints(nullptr, page->hWnd, reinterpret_cast<POINT*>(&frame), 2);
    InflateRect(&frame, kHighlightWidth, kHighlightWidth);
    // Inverting: drawn a second time the frame is gone.
    OwnedGdi<HPEN> pen(CreatePen(PS_INSIDEFRAME, kHighlightWidth, RGB(0, 0, 0)));
    SelectedObject selectedPen(dc, pen.get());
    SelectedObject brush(dc, GetStockObject(HOLLOW_BRUSH));
    // MM_TEXT makes the pixel rectangle right whatever mapping the context carries; the old mode
    // and raster operation are put back afterwards.
    const int oldMode = SetMapMode(dc, MM_TEXT);
    const int oldRop = SetROP2(dc, R2_NOT);
    Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
    SetROP2(dc, oldRop);
    SetMapMode(dc, oldMode);
}

GrDesc* SelectedGraph(const PgDesc* page) { return page ? GraphOfNumber(page, page->nSel) : nullptr; }

bool SelectorsWanted(const PgDesc* page) { return page && page->bSelectors && !page->bBlownUp; }

void SelectorClicked(PgDesc* page, int buttonId) {
    // Button ids are kSelectorFirstId plus the slot. A click on the graph that is already selected
    // opens its properties.
    GrDesc* graph = GraphInSlot(page, buttonId - kSelectorFirstId);
    if (!graph) return;
    const bool wasSelected = page->nSel == graph->nGraph;
    WGSelectGraph(graph);
    if (wasSelected) RunPageCommand(page, kGraphPropertiesCommand);
}

}  // namespace lmc32

using namespace lmc32;

extern "C" {

void WINAPI WGSelectGraph(GrDesc* graph) {
    if (!IsOpenGraph(graph) || !graph->pPage) return;
    PgDesc* page = graph->pPage;
    if (page->nSel != graph->nGraph) {
        // The blown-up graph is the selected one; another graph is shown
        // in its place only after the page is back.
        if (page->bBlownUp) EndBlowup(page);
        if (page->bHighlight) HighlightGraph(page, page->nSel);
        page->nPrevSel = page->nSel;
        page->nSel = graph->nGraph;
        if (page->bHighlight) HighlightGraph(page, page->nSel);
        if (page->bSelectorsShown) {
            LatchSelector(page, page->nSel, true);
            LatchSelector(page, page->nPrevSel, false);
        }
    }
    // Focus moves even when the graph was already selected.
    if (graph->hWnd) SetFocus(graph->hWnd);
}

GrDesc* WINAPI WGGetSelectedGraph(PgDesc* page) { return IsOpenPage(page) ? SelectedGraph(page) : nullptr; }

void WINAPI HighlightGraph(PgDesc* page, int graphNumber) {
    if (!IsOpenPage(page)) return;
    WindowDC dc(page->hWnd);
    if (dc) DrawHighlightFrame(page, graphNumber, dc.get());
}

void WINAPI WGToggleHigh(PgDesc* page, BOOL on) {
    // Returns when nothing changes, since drawing the inverting frame again would erase it.
    if (!IsOpenPage(page) || (on != FALSE) == (page->bHighlight != FALSE)) return;
    page->bHighlight = on != FALSE;
    HighlightGraph(page, page->nSel);
}

void WINAPI ShowGraphSelectors(PgDesc* page, HDC dc, int mode) {
    if (!IsOpenPage(page)) return;
    if (mode == kDestroySelectors) {
        DestroySelectors(page);
        return;
    }
    // Any mode other than the three is ignored.
    if (mode != kCreateSelectors && mode != kMoveSelectors) return;
    PlaceSelectors(page, dc, mode);
    FocusSelectedGraph(page);
}

void WINAPI WGToggleSelectors(PgDesc* page, BOOL on) {
    if (!IsOpenPage(page)) return;
    page->bSelectors = on != FALSE;
    const bool shown = SelectorsWanted(page);
    ShowGraphSelectors(page, nullptr, shown ? kCreateSelectors : kDestroySelectors);
    // bSelectorsShown follows SelectorsWanted, so a blown-up page shows none even when selectors
    // are switched on.
    page->bSelectorsShown = shown;
    // The menu check follows the requested state, not whether buttons are shown.
    if (PageHasOwnMenu(page))
        CheckMenuItem(GetSubMenu(GetMenu(page->hWnd), kPageSubmenu), kSelectorsCommand,
                      MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

}  // extern "C"
