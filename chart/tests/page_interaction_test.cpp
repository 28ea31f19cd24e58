// Selecting graphs, the selector buttons, the highlight frame, blow-up,
// moving graphs and resizing pages, through the DLL on real windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "lmc32.h"
#include "tests/emf_text_records.h"
#include "tests/host_window.h"
#include "tests/message_box_answerer.h"
#include "tests/page_metafile.h"

namespace {

using lmc32_test::HostWindow;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kWhiteIndex = 15;

// Returns the window's rectangle in its parent's client coordinates, so it can be compared
// directly with page client sizes. GetWindowRect gives screen coordinates, and MapWindowPoints
// with a count of 2 converts both corners, because a RECT is laid out as two POINTs.
RECT RectInParent(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Takes a width and a height instead of right and bottom edges. For example, Rect(100, 160, 500,
// 400) gives (100,160)-(600,560).
RECT Rect(int x, int y, int cx, int cy) { return {x, y, x + cx, y + cy}; }

std::string Describe(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// Compares the text forms of the rectangles, so a failure prints all four edges of both the actual
// and the expected rectangle.
#define EXPECT_RECT(actual, expected) EXPECT_EQ(Describe(actual), Describe(expected))

// Reads at most 15 characters plus the terminator, which is enough for the selector labels "1" to
// "16".
std::wstring TextOf(HWND window) {
    wchar_t text[16] = {};
    GetWindowTextW(window, text, 16);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return name;
}

// Gives each test a host window that is handed to WGInit and becomes the parent of the child
// pages. TearDown closes every page number from 1 to 59 that is still open, so a test that stops
// at a failed ASSERT does not leave pages behind for the next test. It also sets the text
// parameter back from the 20 that the font-size test expects to 10.
class PageInteraction : public ::testing::Test {
protected:
    void SetUp() override {
        WGInit(GetModuleHandleW(nullptr), host.window);
        WGSetTextParams(0, 0, 20, 0);
    }
    void TearDown() override {
        for (int n = 1; n <= 59; ++n)
            if (PgDesc* page = GetPgDescPtr(n)) WGClosePage(page);
        WGSetTextParams(0, 0, 10, 0);
    }

    // The default mapping of 8 is the one the anisotropic-page test uses; the isotropic test
    // passes 7 instead.
    PgDesc* ChildPage(int width, int height, int mapping = 8) {
        return WGCreatePage(nullptr, host.window, 0, nullptr, nullptr, nullptr, kWhiteIndex, mapping, WS_CHILD, 2, 0,
                            0, width, height);
    }
    // Position arguments are fractions of the page. For example, (0.1, 0.2, 0.6, 0.7) on a 1000 by
    // 800 page is expected to place the graph at Rect(100, 160, 500, 400).
    GrDesc* Graph(PgDesc* page, double left, double top, double right, double bottom) {
        return WGCreateGraph(page, nullptr, left, top, right, bottom, kWhiteIndex, -1, 0);
    }
    // Moves the page window the way a user's resize would: the page hears
    // of it through its size message.
    static void ResizeClient(PgDesc* page, int width, int height) {
        // A WS_CHILD page has no frame, so the window size set here is the client size. The tests
        // therefore expect cxClient to equal width afterwards.
        SetWindowPos(page->hWnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    MessageBoxAnswerer answerer{IDOK};
    HostWindow host{L"Lmc32InteractionHost"};
};

// Holds the pixel size of one selector button.
struct ButtonMetrics {
    int width, height;
};

// The selector button size the default GUI font gives on this display.
ButtonMetrics SelectorButtonSize() {
    // Selects the stock GUI font into a screen DC and restores the old font before releasing the
    // DC, so nothing stays selected.
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    // The width is three average characters and the height is four thirds of a line. For example,
    // tmAveCharWidth 6 and tmHeight 13 with no leading give 18 by 17.
    return {3 * metrics.tmAveCharWidth, 4 * (metrics.tmHeight + metrics.tmExternalLeading) / 3};
}

TEST_F(PageInteraction, SixteenSelectorButtonsInAPageOfFiveFillFourColumnsFromTheTopRight) {
    const ButtonMetrics button = SelectorButtonSize();
    ASSERT_GT(button.height, 0);
    // Five and a half button heights fit five buttons in a column but not a sixth. Sixteen buttons
    // then fill columns of 5, 5, 5 and 1, which is four columns in all.
    const int clientHeight = 5 * button.height + button.height / 2;  // room for five buttons
    PgDesc* page = ChildPage(1000, clientHeight);
    ASSERT_NE(page, nullptr);
    std::vector<GrDesc*> graphs;
    // Lays the graphs out in a 4 by 4 grid: i % 4 picks the column in steps of 0.2 and i / 4 picks
    // the row in steps of 0.25.
    for (int i = 0; i < 16; ++i)
        graphs.push_back(Graph(page, (i % 4) * 0.2, (i / 4) * 0.25, (i % 4) * 0.2 + 0.18, (i / 4) * 0.25 + 0.2));
    WGUpdatePage(page);
    WGToggleSelectors(page, TRUE);
    EXPECT_TRUE(page->bSelectorsShown);

    std::set<LONG> columns;
    for (int slot = 0; slot < 16; ++slot) {
        SCOPED_TRACE(slot);
        HWND b = page->hSelBtn[slot];
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(ClassOf(b), L"CusButton");
        // Control IDs start at 900 and follow the slot number, while the labels count from 1.
        EXPECT_EQ(GetDlgCtrlID(b), 900 + slot);
        EXPECT_EQ(TextOf(b), std::to_wstring(slot + 1));
        const RECT at = RectInParent(b);
        // Columns fill from the right edge, and within a column the rows run downward. For
        // example, slot 7 is in column 1 and row 2, so its left edge is 1000 - 2 * width and its
        // top is 2 * height.
        EXPECT_RECT(at, Rect(1000 - (slot / 5 + 1) * button.width, (slot % 5) * button.height, button.width,
                             button.height));
        columns.insert(at.left);
        // The first graph made is the selected one: its button alone is latched.
        EXPECT_EQ(SendMessageW(b, BM_GETSTATE, 0, 0), slot == 0 ? 1 : 0);
    }
    // Collects the distinct left edges, which gives the number of columns actually used.
    EXPECT_EQ(columns.size(), 4u);
    // Buttons lie above the graphs they cover.
    EXPECT_EQ(GetWindow(page->hWnd, GW_CHILD), page->hSelBtn[15]);

    // Switching the selectors off must destroy the buttons and null their handles. FindWindowExW
    // checks that no CusButton child is left over either.
    WGToggleSelectors(page, FALSE);
    for (HWND b : page->hSelBtn) EXPECT_EQ(b, nullptr);
    EXPECT_EQ(FindWindowExW(page->hWnd, nullptr, L"CusButton", nullptr), nullptr);
    EXPECT_FALSE(page->bSelectorsShown);
}

// The button in slot n belongs to the graph in slot n, so hSelBtn[2] is the third graph's button.
TEST_F(PageInteraction, ClickingAnotherGraphsButtonSelectsItAndMovesTheLatch) {
    PgDesc* page = ChildPage(800, 600);
    GrDesc* first = Graph(page, 0.0, 0.0, 0.4, 0.5);
    GrDesc* second = Graph(page, 0.4, 0.0, 0.8, 0.5);
    GrDesc* third = Graph(page, 0.0, 0.5, 0.4, 1.0);
    WGUpdatePage(page);
    WGToggleSelectors(page, TRUE);
    ASSERT_EQ(WGGetSelectedGraph(page), first);

    // SendMessageW is synchronous, so the selection has already changed when the next line reads
    // it. The point (4, 4) lies inside the button.
    SendMessageW(page->hSelBtn[2], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    EXPECT_EQ(WGGetSelectedGraph(page), third);
    EXPECT_EQ(page->nSel, third->nGraph);
    EXPECT_EQ(page->nPrevSel, first->nGraph);
    EXPECT_EQ(SendMessageW(page->hSelBtn[2], BM_GETSTATE, 0, 0), 1);
    EXPECT_EQ(SendMessageW(page->hSelBtn[0], BM_GETSTATE, 0, 0), 0);

    // A click into a graph window selects that graph too.
    SendMessageW(second->hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_EQ(WGGetSelectedGraph(page), second);
    EXPECT_EQ(SendMessageW(page->hSelBtn[1], BM_GETSTATE, 0, 0), 1);
    EXPECT_EQ(SendMessageW(page->hSelBtn[2], BM_GETSTATE, 0, 0), 0);

    // Selecting the selected graph changes nothing.
    WGSelectGraph(second);
    // nPrevSel still names the third graph because selecting the already selected graph does not
    // shift the previous selection.
    EXPECT_EQ(page->nPrevSel, third->nGraph);
}

// The inside pixel lies 2 pixels left of the graph window, and the outside pixel lies 12 pixels
// left of it.
struct Ring {
    COLORREF inside, outside;
};

// Pixels of the page just outside a graph window (in the frame's 4 pixel
// ring) and 10 pixels further out.
Ring RingAround(const PgDesc* page, const GrDesc* graph) {
    // Samples the row through the vertical middle of the graph. The coordinates come from
    // RectInParent and are in the same page client space as the DC obtained from GetDC.
    const RECT at = RectInParent(graph->hWnd);
    HDC dc = GetDC(page->hWnd);
    const int y = (at.top + at.bottom) / 2;
    const Ring ring{GetPixel(dc, at.left - 2, y), GetPixel(dc, at.left - 12, y)};
    ReleaseDC(page->hWnd, dc);
    return ring;
}

TEST_F(PageInteraction, TheHighlightFrameIsInvertedAroundTheSelectedGraphAndRemovedByASecondDrawing) {
    PgDesc* page = ChildPage(800, 600);
    GrDesc* first = Graph(page, 0.1, 0.1, 0.4, 0.5);
    GrDesc* second = Graph(page, 0.5, 0.1, 0.9, 0.5);
    WGUpdatePage(page);
    // Forces the pending paint to happen before any pixel is read, so the white baseline is the
    // painted page and not an unpainted one.
    UpdateWindow(page->hWnd);
    EXPECT_EQ(RingAround(page, first).inside, kWhite);

    WGToggleHigh(page, TRUE);
    EXPECT_EQ(RingAround(page, first).inside, RGB(0, 0, 0));
    // The outside pixel stays white, so the frame must be narrower than 12 pixels on the left
    // side.
    EXPECT_EQ(RingAround(page, first).outside, kWhite);
    EXPECT_EQ(RingAround(page, second).inside, kWhite);

    // A repaint of the page draws the frame again, once.
    RedrawWindow(page->hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(RingAround(page, first).inside, RGB(0, 0, 0));

    // The frame follows the selection.
    WGSelectGraph(second);
    EXPECT_EQ(RingAround(page, first).inside, kWhite);
    EXPECT_EQ(RingAround(page, second).inside, RGB(0, 0, 0));

    // An inverted frame drawn a second time cancels the first drawing.
    HighlightGraph(page, second->nGraph);  // drawn twice: gone
    EXPECT_EQ(RingAround(page, second).inside, kWhite);
    // Draws the frame again so that switching the highlight off has a visible frame to remove; the
    // ring must be white afterwards.
    HighlightGraph(page, second->nGraph);
    WGToggleHigh(page, FALSE);
    EXPECT_EQ(RingAround(page, second).inside, kWhite);
}

// The windows of the page's children from the top of the z-order down.
std::vector<HWND> ChildrenTopDown(HWND page) {
    std::vector<HWND> children;
    // GW_CHILD returns the topmost child, and GW_HWNDNEXT walks down the z-order from there.
    for (HWND w = GetWindow(page, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) children.push_back(w);
    return children;
}

TEST_F(PageInteraction, BlowUpFillsThePageAndRestoresPlaceAndZOrder) {
    PgDesc* page = ChildPage(1000, 800);
    GrDesc* first = Graph(page, 0.0, 0.0, 0.5, 0.5);
    GrDesc* second = Graph(page, 0.1, 0.2, 0.6, 0.7);
    GrDesc* third = Graph(page, 0.5, 0.5, 1.0, 1.0);
    WGUpdatePage(page);
    WGToggleSelectors(page, TRUE);
    const std::vector<HWND> order = ChildrenTopDown(page->hWnd);
    const RECT before = RectInParent(second->hWnd);
    // 0.1 × 1000 = 100, 0.2 × 800 = 160, and a width and height of 0.5 give 500 by 400.
    EXPECT_RECT(before, Rect(100, 160, 500, 400));

    WGSelectGraph(second);
    WGBlowupGraph(second, TRUE);
    EXPECT_TRUE(page->bBlownUp);
    EXPECT_RECT(RectInParent(second->hWnd), Rect(0, 0, 1000, 800));
    EXPECT_EQ(ChildrenTopDown(page->hWnd).front(), second->hWnd);
    EXPECT_EQ(page->hSelBtn[0], nullptr);  // no selector buttons while blown up
    EXPECT_FLOAT_EQ(second->fW, 1.0f);
    EXPECT_EQ(page->nMapMode, 8);

    // Only the blown-up graph paints.
    first->bPaintedOnce = third->bPaintedOnce = second->bPaintedOnce = 0;
    RedrawWindow(page->hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(first->bPaintedOnce, 0);
    EXPECT_EQ(third->bPaintedOnce, 0);
    EXPECT_EQ(second->bPaintedOnce, 1);

    // A second blow-up keeps the place saved by the first.
    WGBlowupGraph(second, TRUE);
    // fBlowW must still hold the 0.5 width saved by the first blow-up, not the 1.0 that the graph
    // had while blown up.
    EXPECT_FLOAT_EQ(page->fBlowW, 0.5f);

    WGBlowupGraph(second, FALSE);
    EXPECT_FALSE(page->bBlownUp);
    EXPECT_RECT(RectInParent(second->hWnd), before);
    EXPECT_FLOAT_EQ(second->fX, 0.1f);
    EXPECT_FLOAT_EQ(second->fW, 0.5f);
    // Back below the first graph and above the third; the buttons are back on top.
    std::vector<HWND> graphsNow;
    for (HWND w : ChildrenTopDown(page->hWnd))
        if (ClassOf(w) == L"GrWin") graphsNow.push_back(w);
    // Keeps only the GrWin children, because the selector buttons sit among them in the z-order.
    EXPECT_EQ(graphsNow, (std::vector<HWND>{first->hWnd, second->hWnd, third->hWnd}));
    EXPECT_EQ(ChildrenTopDown(page->hWnd).size(), order.size());
    EXPECT_NE(page->hSelBtn[1], nullptr);
    // The last button created, hSelBtn[2], is expected back on top of all the children.
    EXPECT_EQ(ChildrenTopDown(page->hWnd).front(), page->hSelBtn[2]);

    // Restoring what is not blown up does nothing.
    WGBlowupGraph(second, FALSE);
    // A second restore must leave the graph where the first restore put it.
    EXPECT_RECT(RectInParent(second->hWnd), before);
    WGBlowupGraph(first, FALSE);
    // The first graph was never blown up, so restoring it leaves it at 0 to 0.5 of the page, which
    // is 500 by 400.
    EXPECT_RECT(RectInParent(first->hWnd), Rect(0, 0, 500, 400));
}

TEST_F(PageInteraction, BlowUpWithoutASelectedGraphDoesNothing) {
    PgDesc* page = ChildPage(600, 400);
    GrDesc* graph = Graph(page, 0.1, 0.1, 0.5, 0.5);
    WGUpdatePage(page);
    const RECT before = RectInParent(graph->hWnd);
    // An nSel of 0 means no graph is selected.
    page->nSel = 0;
    WGBlowupGraph(graph, TRUE);
    EXPECT_FALSE(page->bBlownUp);
    EXPECT_RECT(RectInParent(graph->hWnd), before);
    // Names a slot past the last graph, which is empty.
    page->nSel = graph->nGraph + 5;  // an empty slot
    WGBlowupGraph(graph, TRUE);
    EXPECT_FALSE(page->bBlownUp);
}

TEST_F(PageInteraction, DeletingTheBlownUpGraphEndsTheBlowUpAndRenumbersTheButtons) {
    PgDesc* page = ChildPage(800, 600);
    Graph(page, 0.0, 0.0, 0.3, 0.3);
    GrDesc* second = Graph(page, 0.3, 0.0, 0.6, 0.3);
    Graph(page, 0.6, 0.0, 0.9, 0.3);
    WGUpdatePage(page);
    WGToggleSelectors(page, TRUE);
    WGSelectGraph(second);
    WGBlowupGraph(second, TRUE);

    WGDeleteGraph(second);
    EXPECT_FALSE(page->bBlownUp);
    // Deleting the graph also clears the selection, leaving nSel at 0.
    EXPECT_EQ(page->nSel, 0);
    // The remaining buttons keep their slots: slot 1 is empty while slots 0 and 2 still have
    // buttons.
    EXPECT_NE(page->hSelBtn[0], nullptr);
    EXPECT_EQ(page->hSelBtn[1], nullptr);
    EXPECT_NE(page->hSelBtn[2], nullptr);
    std::vector<HWND> buttons;
    // Passes the previous match back in as the start point to enumerate every CusButton child of
    // the page.
    for (HWND w = nullptr; (w = FindWindowExW(page->hWnd, w, L"CusButton", nullptr));) buttons.push_back(w);
    EXPECT_EQ(buttons.size(), 2u);
}

TEST_F(PageInteraction, AnAnisotropicPageStretchesItsGraphsOverEveryOccupiedSlot) {
    PgDesc* page = ChildPage(1000, 800);
    GrDesc* first = Graph(page, 0.1, 0.2, 0.6, 0.7);
    // Created second, this graph takes slot 1. Deleting it leaves a gap before slot 2, and the
    // resize must still reach the graph in slot 2.
    GrDesc* gap = Graph(page, 0.0, 0.0, 0.1, 0.1);
    GrDesc* last = Graph(page, 0.6, 0.7, 0.9, 0.9);
    WGUpdatePage(page);
    WGDeleteGraph(gap);  // slot 1 is empty now, slot 2 still holds a graph
    ASSERT_EQ(page->nGraphs, 2);

    ResizeClient(page, 500, 400);
    EXPECT_EQ(page->cxClient, 500);
    EXPECT_FLOAT_EQ(page->fScaleX, 0.5f);
    // On 500 by 400, the fractions 0.1, 0.2, 0.5 and 0.5 give the rectangle (50, 80) with size 250
    // by 200.
    EXPECT_RECT(RectInParent(first->hWnd), Rect(50, 80, 250, 200));
    EXPECT_EQ(first->xPix, 50);
    EXPECT_EQ(first->cyPix, 200);
    // (cxLog + 125) / 250 rounds to the nearest whole value instead of truncating.
    EXPECT_EQ(first->cxPixel, (first->cxLog + 125) / 250);
    // 0.6 × 500 = 300, 0.7 × 400 = 280, 0.3 × 500 = 150 and 0.2 × 400 = 80.
    EXPECT_RECT(RectInParent(last->hWnd), Rect(300, 280, 150, 80));

    ResizeClient(page, 1000, 800);
    EXPECT_RECT(RectInParent(first->hWnd), Rect(100, 160, 500, 400));
    // Back at 1000 by 800: 0.6 × 1000 = 600, 0.7 × 800 = 560, 0.3 × 1000 = 300 and 0.2 × 800 =
    // 160.
    EXPECT_RECT(RectInParent(last->hWnd), Rect(600, 560, 300, 160));
}

TEST_F(PageInteraction, AnIsotropicPageKeepsItsGraphsLogicalSize) {
    PgDesc* page = ChildPage(1000, 800, 7);
    GrDesc* graph = Graph(page, 0.1, 0.2, 0.6, 0.7);
    WGUpdatePage(page);
    // Uses a RECT only as a holder for four values: right holds cxLog and bottom holds cyLog.
    const RECT logical{graph->xLog, graph->yLog, graph->cxLog, graph->cyLog};
    const RECT pixels = RectInParent(graph->hWnd);
    const LONG pageWidth = page->cxLog;

    ResizeClient(page, 500, 400);
    EXPECT_NEAR(page->cxLog, pageWidth / 2, 1);
    EXPECT_EQ(graph->cxLog, logical.right);
    EXPECT_EQ(graph->xLog, logical.left);
    // The graph keeps its logical width while the page's logical width halves. Its fractions
    // therefore double: the width goes from 0.5 to 1.0 and fX from 0.1 to 0.2.
    EXPECT_NEAR(graph->fW, 1.0f, 0.002f);  // half the page, twice the fraction
    EXPECT_NEAR(graph->fX, 0.2f, 0.001f);
    EXPECT_RECT(RectInParent(graph->hWnd), pixels);

    // Many resizes later the page's logical size still matches its client.
    for (int width : {333, 777, 2, 1000}) ResizeClient(page, width, width * 4 / 5);
    EXPECT_EQ(page->cxLog, pageWidth);
}

TEST_F(PageInteraction, ATinyPageNeitherDividesByZeroNorLosesItsGraphs) {
    PgDesc* page = ChildPage(1000, 800);
    GrDesc* graph = Graph(page, 0.1, 0.2, 0.6, 0.7);
    GrDesc* small = Graph(page, 0.7, 0.7, 0.71, 0.71);
    // Adds text so that painting at a tiny size also draws text.
    WGTextNorm(graph, nullptr, L"text", 0.5, 0.5, 0, 0);
    WGUpdatePage(page);

    ResizeClient(page, 2, 2);
    EXPECT_EQ(page->cxClient, 2);
    // Each graph must keep at least one pixel of width or height, even the 0.01-wide one on a
    // 2-pixel page.
    EXPECT_GE(graph->cxPix, 1);
    EXPECT_GE(small->cxPix, 1);
    EXPECT_GE(small->cyPix, 1);
    UpdateWindow(page->hWnd);

    // A page or a graph without a size at creation.
    page->cxOrig = page->cyOrig = 0;
    small->fW0 = small->fH0 = 0.0f;
    ResizeClient(page, 3, 3);
    EXPECT_FLOAT_EQ(page->fScaleX, 1.0f);

    ResizeClient(page, 1000, 800);
    EXPECT_RECT(RectInParent(graph->hWnd), Rect(100, 160, 500, 400));
    UpdateWindow(page->hWnd);
}

// Counts the size messages a page window gets, around the library's
// own procedure.
struct SizeCounter {
    static inline WNDPROC library = nullptr;
    static inline int sizes = 0;
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_SIZE) ++sizes;
        return CallWindowProcW(library, window, message, wParam, lParam);
    }
    explicit SizeCounter(HWND window) {
        library = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
        sizes = 0;
    }
};

TEST_F(PageInteraction, KeepingTheAspectRatioTakesExactlyOneCorrectiveResize) {
    PgDesc* page = WGCreatePage(L"aspect", host.window, 0, nullptr, nullptr, nullptr, kWhiteIndex, 9,
                                WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE, 2, 100, 100, 400, 300);
    ASSERT_NE(page, nullptr);
    // The tests rely on creating the page with mapping 9 to keep the aspect ratio, which is why
    // this value is checked first.
    ASSERT_EQ(page->nKeepAspect, 1);
    Graph(page, 0.1, 0.1, 0.9, 0.9);
    WGUpdatePage(page);
    RECT frame{};
    GetWindowRect(page->hWnd, &frame);
    const int cx = page->cxClient, cy = page->cyClient;
    SizeCounter counter(page->hWnd);

    // The user makes the window 200 pixels wider only.
    SetWindowPos(page->hWnd, nullptr, 0, 0, frame.right - frame.left + 200, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // One WM_SIZE comes from the widening itself and exactly one more from the height correction.
    EXPECT_EQ(SizeCounter::sizes, 2);
    EXPECT_EQ(page->nKeepAspect, 1);
    EXPECT_EQ(page->cxClient, cx + 200);
    // For example, a 400 by 300 client widened to 600 would be corrected to 600 × 300 / 400 = 450
    // high.
    EXPECT_NEAR(page->cyClient, (cx + 200) * cy / cx, 1);

    // Within two pixels of the ratio nothing is corrected.
    GetWindowRect(page->hWnd, &frame);
    SizeCounter::sizes = 0;
    // One extra pixel of height stays within the two-pixel tolerance, so the only WM_SIZE is the
    // one for the change itself.
    SetWindowPos(page->hWnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + 1,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(SizeCounter::sizes, 1);
    // Reinstalls the library's procedure so that messages sent while closing the page no longer go
    // through Proc.
    SetWindowLongPtrW(page->hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SizeCounter::library));
}

struct TextAndPen {
    LONG fontHeight;  // logical units of the page's metafile
    int points;
    int penPixels;
    int markerPoints;
};

// Reads the text records of the page's metafile and keeps the font height of the last record whose
// text is "scaled". The height stays 0 if there is none. The marker size is taken from the third
// output of WGGetMarkerType.
TextAndPen Measure(PgDesc* page, GrDesc* graph, int text, int line, int scatter) {
    const std::vector<EmfText> texts = lmc32_test::ReadPageMetafile(page, &ReadEmfTexts);
    LONG height = 0;
    for (const EmfText& t : texts)
        if (t.text == L"scaled") height = t.font.lfHeight;
    int type = 0, fill = 0, marker = 0;
    WGGetMarkerType(graph, scatter, &type, &fill, &marker);
    return {height, WGGetFontSize(graph, text), WGGetLineWidth(graph, line, 0), marker};
}

TEST_F(PageInteraction, FontsMarkersAndPensFollowAStretchedPageUnlessFontsAreFixed) {
    struct Case {
        int mapping;
        bool fixedFonts;
    };
    static double xs[] = {0, 1, 2, 3}, ys[] = {1, 3, 2, 4};
    // The first case has mapping 8 with fonts that scale; the second has mapping 10 with fonts
    // that keep their point size.
    for (const Case c : {Case{8, false}, Case{10, true}}) {
        SCOPED_TRACE(c.mapping);
        PgDesc* page = ChildPage(1000, 800, c.mapping);
        GrDesc* graph = Graph(page, 0.0, 0.0, 1.0, 1.0);
        WGSetPlotArea(graph, nullptr, 0.1, 0.1, 0.9, 0.9, kWhiteIndex);
        WGScalePlotArea(graph, 0, 0, 3, 4);
        const int text = WGTextNorm(graph, nullptr, L"scaled", 0.5, 0.5, 0, 0);
        // The 4 is the pen width that the first Measure expects back as penPixels.
        WGSetLineStyle(graph, nullptr, 0, 4, 1);
        const int set = WGDefineDataSetPtr(L"points", xs, ys, 4);
        const int line = WGLinePlot(graph, nullptr, set, 0, 0);
        // The 10 is the marker size that the first Measure expects back.
        const int scatter = WGScatterPlot(graph, nullptr, set, 4, 1, 10, 0, 0);
        WGUpdatePage(page);
        const TextAndPen before = Measure(page, graph, text, line, scatter);
        ASSERT_NE(before.fontHeight, 0);
        EXPECT_EQ(before.points, 20);
        EXPECT_EQ(before.penPixels, 4);
        EXPECT_EQ(before.markerPoints, 10);

        ResizeClient(page, 500, 400);
        const TextAndPen after = Measure(page, graph, text, line, scatter);
        // The pen keeps its logical width: two pixels on half the page.
        EXPECT_EQ(after.penPixels, 2);
        EXPECT_EQ(after.markerPoints, 5);
        if (c.fixedFonts) {
            // Twenty points on half the page cover twice the logical height.
            EXPECT_EQ(after.points, 20);
            // Twenty points on a page drawn at half size cover twice the logical height. The
            // tolerance of 30 logical units allows for rounding.
            EXPECT_NEAR(after.fontHeight, 2 * before.fontHeight, 30);
        } else {
            EXPECT_EQ(after.points, 10);
            EXPECT_NEAR(after.fontHeight, before.fontHeight, 30);
        }
        // Each case closes its own page and frees the data set, so the second case starts with
        // neither.
        WGClosePage(page);
        WGFreeDataSet(set, FALSE);
    }
}

// Like Measure, but returns the height of the first "scaled" record, or 0 if there is none.
LONG TextHeight(PgDesc* page) {
    for (const EmfText& t : lmc32_test::ReadPageMetafile(page, &ReadEmfTexts))
        if (t.text == L"scaled") return t.font.lfHeight;
    return 0;
}

TEST_F(PageInteraction, RestoreSizeComputesFontHeightsAgainUnlessThePrintLayoutKeepsThem) {
    PgDesc* page = ChildPage(1000, 800);
    GrDesc* graph = Graph(page, 0.0, 0.0, 1.0, 1.0);
    WGTextNorm(graph, nullptr, L"scaled", 0.5, 0.5, 0, 0);
    WGUpdatePage(page);
    const LONG before = TextHeight(page);
    ASSERT_NE(before, 0);
    // Edits the print options in place. The saved copy is written back at the end so that later
    // code sees the original options.
    PrintOpts& print = page->pTop->PrintOpts;
    const PrintOpts saved = print;

    // The graph mapped onto half its pixels, as an output device might.
    graph->cyPix /= 2;
    // With print style 2, or with bPrintKeepAspect set, RestoreSize must leave the font height
    // unchanged.
    print.nPrintStyle = 2;
    RestoreSize(graph);
    EXPECT_EQ(TextHeight(page), before);
    print.nPrintStyle = 0;
    print.bPrintKeepAspect = TRUE;
    RestoreSize(graph);
    EXPECT_EQ(TextHeight(page), before);
    print.bPrintKeepAspect = FALSE;
    RestoreSize(graph);
    EXPECT_NEAR(TextHeight(page), 2 * before, 30);

    // Restoring the pixel height brings the font height back to exactly its first value.
    graph->cyPix *= 2;
    RestoreSize(graph);
    EXPECT_EQ(TextHeight(page), before);
    print = saved;
}

TEST_F(PageInteraction, MovingAGraphAndItsPlotArea) {
    PgDesc* page = ChildPage(1000, 800);
    GrDesc* graph = Graph(page, 0.0, 0.0, 0.5, 0.5);
    WGUpdatePage(page);

    EXPECT_TRUE(WGChangeGraphPos(graph, 0.25, 0.5, 0.75, 1.0));
    // 0.25 × 1000 = 250, 0.5 × 800 = 400, and the graph's width and height of 0.5 give 500 by 400.
    EXPECT_RECT(RectInParent(graph->hWnd), Rect(250, 400, 500, 400));
    double l = 0, t = 0, r = 0, b = 0;
    EXPECT_TRUE(WGGetGraphPos(graph, &l, &t, &r, &b));
    EXPECT_DOUBLE_EQ(l, 0.25);
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_DOUBLE_EQ(r, 0.75);
    EXPECT_DOUBLE_EQ(b, 1.0);

    // Only the size changes: the graph's logical extent follows it.
    const LONG width = graph->cxLog;
    EXPECT_TRUE(WGChangeGraphPos(graph, 0.25, 0.5, 1.0, 1.0));
    // The width fraction grows from 0.5 to 0.75, so the logical width grows by 3/2.
    EXPECT_NEAR(graph->cxLog, width * 3 / 2, 1);
    EXPECT_RECT(RectInParent(graph->hWnd), Rect(250, 400, 750, 400));

    EXPECT_TRUE(WGChangePlotPos(graph, 0.125, 0.25, 0.75, 0.875));
    // The expected edges are truncated products. The bottom edge uses the float 0.875f, as the
    // line is written.
    EXPECT_EQ(graph->rcPlot.left, static_cast<LONG>(graph->cxLog * 0.125));
    EXPECT_EQ(graph->rcPlot.bottom, static_cast<LONG>(graph->cyLog * 0.875f));
    EXPECT_TRUE(WGGetPlotPos(graph, &l, &t, &r, &b));
    EXPECT_DOUBLE_EQ(l, 0.125);
    EXPECT_DOUBLE_EQ(b, 0.875);

    // Values that are no numbers move nothing.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN or infinite argument makes the call return FALSE, and so does a null graph. The
    // rectangle check after them shows the graph did not move.
    EXPECT_FALSE(WGChangeGraphPos(graph, nan, 0, 1, 1));
    EXPECT_FALSE(WGChangePlotPos(graph, 0, 0, std::numeric_limits<double>::infinity(), 1));
    EXPECT_RECT(RectInParent(graph->hWnd), Rect(250, 400, 750, 400));
    EXPECT_FALSE(WGChangeGraphPos(nullptr, 0, 0, 1, 1));
}

// A menu as hosts give pages: item 71 in submenu 2, items 60 and 61 in 3.
HMENU PageMenu() {
    // Submenu 0 stays empty. Once given to SetMenu, the menu belongs to the page window.
    HMENU menu = CreateMenu();
    for (int i = 0; i < 4; ++i) AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), L"sub");
    AppendMenuW(GetSubMenu(menu, 1), MF_STRING, 24, L"Delete");
    AppendMenuW(GetSubMenu(menu, 2), MF_STRING, 70, L"Properties");
    AppendMenuW(GetSubMenu(menu, 2), MF_STRING, 71, L"Blow up");
    AppendMenuW(GetSubMenu(menu, 3), MF_STRING, 60, L"Selectors");
    AppendMenuW(GetSubMenu(menu, 3), MF_STRING, 61, L"Highlight");
    return menu;
}

bool Checked(PgDesc* page, int submenu, UINT item) {
    // Looks the item up by command ID within the given submenu of the page's own menu bar.
    return (GetMenuState(GetSubMenu(GetMenu(page->hWnd), submenu), item, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

TEST_F(PageInteraction, MenuCommandsActOnTheSelectedGraphAndFollowTheirCheckMarks) {
    PgDesc* page = WGCreatePage(L"menu", host.window, 0, nullptr, nullptr, nullptr, kWhiteIndex, 8,
                                WS_POPUP | WS_CAPTION | WS_VISIBLE, 2, 0, 0, 600, 400);
    ASSERT_NE(page, nullptr);
    SetMenu(page->hWnd, PageMenu());
    GrDesc* first = Graph(page, 0.0, 0.0, 0.5, 0.5);
    GrDesc* second = Graph(page, 0.5, 0.0, 1.0, 0.5);
    WGUpdatePage(page);
    // Sends the command synchronously, with the ID in wParam and lParam 0, so each effect can be
    // checked on the next line.
    const auto command = [&](int id) { SendMessageW(page->hWnd, WM_COMMAND, id, 0); };

    command(60);
    EXPECT_TRUE(Checked(page, 3, 60));
    EXPECT_NE(page->hSelBtn[1], nullptr);
    command(61);
    EXPECT_TRUE(page->bHighlight);
    EXPECT_TRUE(Checked(page, 3, 61));
    command(71);
    EXPECT_TRUE(page->bBlownUp);
    EXPECT_TRUE(Checked(page, 2, 71));
    command(71);
    EXPECT_FALSE(page->bBlownUp);
    command(60);
    EXPECT_FALSE(Checked(page, 3, 60));
    EXPECT_EQ(page->hSelBtn[1], nullptr);

    // Without a selected graph the graph's commands do nothing.
    for (LONG none : {0L, static_cast<LONG>(second->nGraph + 3)}) {
        page->nSel = none;
        command(24);
        command(71);
        EXPECT_TRUE(WGIsGraphDescValid(first));
        EXPECT_TRUE(WGIsGraphDescValid(second));
        EXPECT_FALSE(page->bBlownUp);
    }

    // With the second graph selected again, Delete removes it and leaves no selection.
    page->nSel = second->nGraph;
    command(24);
    EXPECT_FALSE(WGIsGraphDescValid(second));
    EXPECT_EQ(page->nGraphs, 1);
    EXPECT_EQ(WGGetSelectedGraph(page), nullptr);
}

}  // namespace
