/*
 * Runs the library's page and graph functions against a real, shown host window and checks the
 * descriptors, windows, messages and pixels that result. Each test gets a fresh HostWindow, passed
 * to WGInit as the window that receives the library's registered notifications. TearDown closes
 * every page still numbered 1 to 59, so no page outlives its test. Calls expected to fail run
 * under a MessageBoxAnswerer that answers yes, and each test checks the text of the boxes it
 * collects.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lmc32.h"
#include "tests/message_box_answerer.h"

namespace {

// The host's main window: receives the pages' notifications.
struct HostWindow {
    // Both members are static because Proc is a plain window procedure with no object to reach.
    // The constructor resets them so each test starts counting from zero.
    static inline int endPaints = 0;
    static inline std::vector<std::pair<WPARAM, std::vector<LONG_PTR>>> mouse;

    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        // Registered messages are looked up by name on every call. The same name yields the same
        // number for the whole session, so comparing with message is enough.
        if (message == RegisterWindowMessageW(L"WM_EndPaint")) {
            ++endPaints;
            return 0;
        }
        if (message == RegisterWindowMessageW(L"WM_Grafik_Win")) {
            // lParam points to two values: the first is kept as it is, and the second points to
            // three more. A right-button release at (10, 20) with MK_SHIFT reads MK_SHIFT, then
            // 10, 20 and MK_SHIFT.
            const auto* pair = reinterpret_cast<const LONG_PTR*>(lParam);
            const auto* position = reinterpret_cast<const LONG_PTR*>(pair[1]);
            mouse.push_back({wParam, {pair[0], position[0], position[1], position[2]}});
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND window = nullptr;
    HostWindow() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &Proc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"Lmc32TestHost";
        // From the second test on, registration fails because the class already exists.
        // CreateWindowW then uses that class, whose procedure is the same Proc.
        RegisterClassW(&windowClass);
        window = CreateWindowW(L"Lmc32TestHost", L"host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 1100, 900,
                               nullptr, nullptr, windowClass.hInstance, nullptr);
        ShowWindow(window, SW_SHOWNORMAL);
        endPaints = 0;
        mouse.clear();
    }
    ~HostWindow() { DestroyWindow(window); }
};

class Pages : public ::testing::Test {
protected:
    void SetUp() override { WGInit(GetModuleHandleW(nullptr), host.window); }
    void TearDown() override {
        // Page numbers run from 1 to 59, the most a session holds. GetPgDescPtr returns null for a
        // free number, so only pages that exist are closed.
        for (int n = 1; n <= 59; ++n)
            if (PgDesc* page = GetPgDescPtr(n)) WGClosePage(page);
    }

    // A child page of the host with an exact client size.
    PgDesc* ChildPage(const wchar_t* name, int width = 1000, int height = 800, int mapping = 8) {
        // The page is a WS_CHILD of the host at (0, 0) with the given client size. Mapping 8
        // yields 13 logical units per pixel, as the tests check.
        return WGCreatePage(name, host.window, 0, nullptr, nullptr, nullptr, 15, mapping, WS_CHILD, 2, 0, 0,
                            width, height);
    }

    HostWindow host;
};

std::wstring WindowTitle(HWND window) {
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    return text;
}

TEST_F(Pages, PageCreationFillsTheDescriptorAndPaintsOnce) {
    PgDesc* page = ChildPage(L"first");
    ASSERT_NE(page, nullptr);
    // The first page of the session is number 1, titled "CHART #1" and given control ID 1. 1000 x
    // 800 pixels at 13 units per pixel give 13000 x 10400 units. Lookups by number and by window
    // all return the same descriptor.
    EXPECT_EQ(page->nPage, 1);
    EXPECT_EQ(page->cxClient, 1000);
    EXPECT_EQ(page->cyClient, 800);
    EXPECT_EQ(page->cxLog, 13000);
    EXPECT_EQ(page->cyLog, 10400);
    EXPECT_EQ(page->nMapMode, 8);
    EXPECT_EQ(page->crBack, COLORREF{0xFFFFFF});
    EXPECT_EQ(page->fScaleX, 1.0f);
    EXPECT_EQ(page->nMajorTick, 4);
    EXPECT_EQ(page->nMinorTick, 2);
    EXPECT_EQ(std::wstring(page->szName), L"first");
    EXPECT_EQ(WindowTitle(page->hWnd), L"CHART #1");
    EXPECT_EQ(GetDlgCtrlID(page->hWnd), 1);
    EXPECT_TRUE(WGIsPageDescValid(page));
    EXPECT_EQ(GetPgDescPtr(1), page);
    EXPECT_EQ(WGGetPageDesc(page->hWnd), page);
    EXPECT_EQ(WGGetPageWindow(page), page->hWnd);
    EXPECT_EQ(page->pTop->nPages, 1);
    EXPECT_GE(HostWindow::endPaints, 1);
}

TEST_F(Pages, NamesAreCutToTwelveAndUniqueWithoutAMessage) {
    MessageBoxAnswerer answerer(IDYES);
    PgDesc* first = ChildPage(L"Measurements of today");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::wstring(first->szName), L"Measurements");
    // Names are compared after being cut to 12 characters. The full name and "Measurements" both
    // collide with the first page, so both are refused with null and no message box. Empty names
    // are exempt from the check.
    EXPECT_EQ(ChildPage(L"Measurements of today"), nullptr);
    EXPECT_EQ(ChildPage(L"Measurements"), nullptr);  // the same 12 characters
    EXPECT_NE(ChildPage(L""), nullptr);
    EXPECT_NE(ChildPage(L""), nullptr);  // unnamed pages do not compete
    EXPECT_TRUE(answerer.Boxes().empty());
}

TEST_F(Pages, SixtiethPageIsTooMany) {
    for (int n = 1; n <= 59; ++n) {
        ASSERT_NE(WGCreatePage(nullptr, nullptr, 0, L"p", nullptr, nullptr, 15, 8, WS_POPUP, 2, 0, 0, 40, 30), nullptr)
            << n;
    }
    MessageBoxAnswerer answerer(IDYES);
    // Fifty-nine pop-up pages need no parent. The sixtieth is refused with a single message box
    // and error 51.
    EXPECT_EQ(WGCreatePage(nullptr, nullptr, 0, L"p", nullptr, nullptr, 15, 8, WS_POPUP, 2, 0, 0, 40, 30), nullptr);
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, L"Too many pages\nWould you like to continue ?");
    EXPECT_EQ(WGGetLastError(), 51);
}

TEST_F(Pages, ClosingAPageFreesItsNumberAndGraphs) {
    PgDesc* page = ChildPage(L"closing");
    GrDesc* graph = WGCreateGraph(page, nullptr, 0.1, 0.1, 0.9, 0.9, 15, -1, 0);
    HWND graphWindow = graph->hWnd;
    TopDesc* top = page->pTop;
    // Closing destroys the page's graph windows, frees number 1 and lowers the page count, so a
    // new page with the same name gets number 1 again.
    WGClosePage(page);
    EXPECT_EQ(GetPgDescPtr(1), nullptr);
    EXPECT_EQ(top->nPages, 0);
    EXPECT_FALSE(IsWindow(graphWindow));
    PgDesc* again = ChildPage(L"closing");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->nPage, 1);
}

TEST_F(Pages, AFormWindowLentToAPageStaysTheHosts) {
    HWND form = CreateWindowW(L"STATIC", L"form", WS_CHILD | WS_VISIBLE, 0, 0, 600, 400, host.window, nullptr,
                              nullptr, nullptr);
    // SetFormPage lends the form to the next page created. That page uses the form as its window
    // and takes its 600-pixel width; the page after it gets its own window. Closing the page
    // leaves the form alive for the host to destroy.
    EXPECT_EQ(SetFormPage(form), form);
    PgDesc* page = ChildPage(L"on a form");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->hWnd, form);
    EXPECT_EQ(page->cxClient, 600);
    EXPECT_EQ(WGGetPageDesc(form), page);
    PgDesc* next = ChildPage(L"own window");  // the form serves one page only
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->hWnd, form);
    TopDesc* top = page->pTop;
    WGClosePage(page);
    EXPECT_TRUE(IsWindow(form));
    EXPECT_EQ(GetPgDescPtr(1), nullptr);
    EXPECT_EQ(top->nPages, 1);
    DestroyWindow(form);
}

TEST_F(Pages, APageWithoutHeightIsDroppedWithoutCountingIt) {
    HWND flat = CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 0, host.window, nullptr, nullptr,
                              nullptr);
    PgDesc* kept = ChildPage(L"kept");
    TopDesc* top = kept->pTop;
    // Covers the parent's client area, which has no height, and names no size.
    EXPECT_EQ(WGCreatePage(L"flat", flat, 0, nullptr, nullptr, nullptr, 15, 8, WS_CHILD, 0, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(GetPgDescPtr(2), nullptr);
    EXPECT_EQ(top->nPages, 1);
    // With a size given the page is kept at that size.
    PgDesc* sized = WGCreatePage(L"sized", flat, 0, nullptr, nullptr, nullptr, 15, 8, WS_CHILD, 0, 0, 0, 200, 100);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->cxClient, 200);
    EXPECT_EQ(sized->cyClient, 100);
    EXPECT_EQ(top->nPages, 2);
    DestroyWindow(flat);
}

// Fractions (0.1, 0.2) to (0.6, 0.7) of 1000 x 800 pixels give x 100, y 160, width 500 and height
// 400. At 13 units per pixel that is x 1300 and width 6500, and fW is 0.6 - 0.1 = 0.5. The graph
// window sits on exactly those pixels of the page's client area.
TEST_F(Pages, GraphPlacementNumbersAndSelection) {
    PgDesc* page = ChildPage(L"graphs");
    GrDesc* graph = WGCreateGraph(page, nullptr, 0.1, 0.2, 0.6, 0.7, 15, 0, 2);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->xPix, 100);
    EXPECT_EQ(graph->yPix, 160);
    EXPECT_EQ(graph->cxPix, 500);
    EXPECT_EQ(graph->cyPix, 400);
    EXPECT_EQ(graph->xLog, 1300);
    EXPECT_EQ(graph->cxLog, 6500);
    EXPECT_EQ(graph->cyLog, 5200);
    EXPECT_FLOAT_EQ(graph->fW, 0.5f);
    EXPECT_FLOAT_EQ(graph->fH, 0.5f);
    EXPECT_EQ(graph->cxPixel, 13);
    // The page's first graph gets 76 and becomes the selection. The second gets 77 without taking
    // the selection, and WGGetGraphInPage finds it at index 1.
    EXPECT_EQ(graph->nGraph, 76);
    EXPECT_EQ(page->nSel, 76);
    EXPECT_EQ(graph->nObjSlots, 20);
    EXPECT_TRUE(graph->bBuilding);
    EXPECT_TRUE(graph->bBorder);
    // A 2-pixel border at 13 units per pixel is 26 units wide.
    EXPECT_EQ(graph->Border.nWidthX, 26);
    EXPECT_EQ(graph->MouseAct[0][0], 1);
    EXPECT_EQ(graph->MouseAct[2][0], 3);
    EXPECT_EQ(graph->MouseAct[4][0], 2);
    RECT placed;
    GetWindowRect(graph->hWnd, &placed);
    MapWindowPoints(nullptr, page->hWnd, reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed.left, 100);
    EXPECT_EQ(placed.top, 160);
    EXPECT_EQ(placed.right, 600);
    EXPECT_EQ(placed.bottom, 560);

    GrDesc* second = WGCreateGraph(page, nullptr, 0.0, 0.0, 0.5, 0.5, 15, -1, 0);
    EXPECT_EQ(second->nGraph, 77);
    EXPECT_EQ(page->nSel, 76);  // the first stays selected
    EXPECT_EQ(GetGrDescPtr(77), second);
    EXPECT_EQ(WGGetGraphInPage(page, 1), second);
    EXPECT_EQ(WGGetGraphDesc(second->hWnd), second);
    EXPECT_EQ(WGGetGraphDesc(page->hWnd), nullptr);
    EXPECT_TRUE(WGIsGraphDescValid(second));
    // A page descriptor passed as a graph descriptor is rejected.
    EXPECT_FALSE(WGIsGraphDescValid(reinterpret_cast<GrDesc*>(page)));
}

TEST_F(Pages, GraphWindowsSitAtTheirFractionsOnIsotropicAndAnisotropicPages) {
    struct Case {
        int mapping;
        LONG pageCxLog, pageCyLog;  // 1000 x 800 pixels on a 1280 x 1024 screen
    };
    // Mapping 7 gives MM_ISOTROPIC with smaller logical sizes; mappings 8 and 9 both give
    // MM_ANISOTROPIC at 13 units per pixel. In every case the graph window lands on the same
    // pixels.
    const Case cases[] = {{8, 13000, 10400}, {7, 10156, 8125}, {9, 13000, 10400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapping);
        PgDesc* page = ChildPage(L"placed", 1000, 800, c.mapping);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->nMapMode, c.mapping == 7 ? MM_ISOTROPIC : MM_ANISOTROPIC);
        EXPECT_EQ(page->cxLog, c.pageCxLog);
        EXPECT_EQ(page->cyLog, c.pageCyLog);
        GrDesc* graph = WGCreateGraph(page, nullptr, 0.25, 0.5, 0.75, 1.0, 15, -1, 0);
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->nMapMode, page->nMapMode);
        RECT placed;
        GetWindowRect(graph->hWnd, &placed);
        MapWindowPoints(nullptr, page->hWnd, reinterpret_cast<POINT*>(&placed), 2);
        EXPECT_EQ(placed.left, 250);
        EXPECT_EQ(placed.top, 400);
        EXPECT_EQ(placed.right, 750);
        EXPECT_EQ(placed.bottom, 800);
        // The logical rectangle is the same place in the page's units, to
        // within a pixel: an isotropic mapping also corrects for the
        // display's pixel shape.
        const LONG pixel = page->cxLog / page->cxClient + 1;
        EXPECT_NEAR(graph->xLog, page->cxLog / 4, pixel);
        EXPECT_NEAR(graph->yLog, page->cyLog / 2, pixel);
        EXPECT_NEAR(graph->cxLog, page->cxLog / 2, pixel);
        EXPECT_NEAR(graph->cyLog, page->cyLog / 2, pixel);
        EXPECT_FLOAT_EQ(graph->fW, 0.5f);
        EXPECT_FLOAT_EQ(graph->fH, 0.5f);
        // cxPixel is units per pixel rounded to the nearest whole number. For a graph 500 pixels
        // and 6500 units wide, (6500 + 250) / 500 = 13.
        EXPECT_EQ(graph->cxPixel, (graph->cxLog + graph->cxPix / 2) / graph->cxPix);
        // Closing the page inside the loop frees number 1 and the name for the next case.
        WGClosePage(page);
    }
}

TEST_F(Pages, SeventeenthGraphIsTooMany) {
    PgDesc* page = ChildPage(L"full");
    // Sixteen graphs fit on a page; the seventeenth is refused with a message box.
    for (int i = 0; i < 16; ++i) ASSERT_NE(WGCreateGraph(page, nullptr, 0, 0, 0.1, 0.1, 15, -1, 0), nullptr);
    MessageBoxAnswerer answerer(IDYES);
    EXPECT_EQ(WGCreateGraph(page, nullptr, 0, 0, 0.1, 0.1, 15, -1, 0), nullptr);
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, L"Too many graphs\nWould you like to continue ?");
}

TEST_F(Pages, DeletingAGraphEmptiesItsSlotOnly) {
    PgDesc* page = ChildPage(L"delete");
    GrDesc* first = WGCreateGraph(page, nullptr, 0, 0, 0.5, 0.5, 15, -1, 0);
    GrDesc* second = WGCreateGraph(page, nullptr, 0.5, 0.5, 1, 1, 15, -1, 0);
    HWND window = first->hWnd;
    // Deleting destroys the graph's window, empties slot 0 and clears the selection to 0, while
    // the second graph keeps slot 1. The next graph fills slot 0 and therefore gets 76 again.
    WGDeleteGraph(first);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(page->nGraphs, 1);
    EXPECT_EQ(page->nSel, 0);
    EXPECT_EQ(WGGetGraphInPage(page, 0), nullptr);
    EXPECT_EQ(WGGetGraphInPage(page, 1), second);
    GrDesc* third = WGCreateGraph(page, nullptr, 0, 0, 0.5, 0.5, 15, -1, 0);
    EXPECT_EQ(third->nGraph, 76);  // the freed slot is reused
}

struct GraphBuilder {
    // The library calls this with the graph and a device context. The recorded values show that
    // building happens with a real DC while bBuilding is still set.
    virtual void Build(GrDesc* graph, HDC dc) {
        builtGraph = graph;
        hadContext = dc != nullptr;
        wasBuilding = graph->bBuilding;
    }
    GrDesc* builtGraph = nullptr;
    bool hadContext = false;
    BOOL wasBuilding = FALSE;
};

struct PageBuilder {
    // This runs while the page is being created. It adds one graph covering the whole page, with
    // graphBuilder as that graph's builder.
    virtual void Build(PgDesc* page) {
        builtPage = page;
        graph = WGCreateGraph(page, &graphBuilder, 0.0, 0.0, 1.0, 1.0, 4, -1, 0);
    }
    PgDesc* builtPage = nullptr;
    GrDesc* graph = nullptr;
    GraphBuilder graphBuilder;
};

TEST_F(Pages, BuildersRunAtTheFirstPaintAndEndTheBuildingPhase) {
    PageBuilder builder;
    PgDesc* page = WGCreatePage(L"built", host.window, 0, nullptr, &builder, nullptr, 15, 8, WS_CHILD, 2, 0, 0,
                                400, 300);
    ASSERT_NE(page, nullptr);
    // Every builder has run by the time WGCreatePage returns. Afterwards the graph's building
    // phase is over and the graph counts as built and painted.
    EXPECT_EQ(builder.builtPage, page);
    EXPECT_TRUE(page->bBuilt);
    ASSERT_NE(builder.graph, nullptr);
    EXPECT_EQ(builder.graphBuilder.builtGraph, builder.graph);
    EXPECT_TRUE(builder.graphBuilder.hadContext);
    EXPECT_TRUE(builder.graphBuilder.wasBuilding);
    EXPECT_FALSE(builder.graph->bBuilding);
    EXPECT_TRUE(builder.graph->bBuilt);
    EXPECT_TRUE(builder.graph->bPaintedOnce);
}

TEST_F(Pages, UpdatePageEndsBuildingAndPaintsGraphs) {
    PgDesc* page = ChildPage(L"update");
    GrDesc* graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 0.5, 0.5, 15, -1, 0);
    EXPECT_TRUE(graph->bBuilding);
    EXPECT_FALSE(graph->bPaintedOnce);
    // A page without builders ends its graphs' building phase only when WGUpdatePage paints it.
    WGUpdatePage(page);
    EXPECT_TRUE(page->bBuilt);
    EXPECT_FALSE(graph->bBuilding);
    EXPECT_TRUE(graph->bBuilt);
    EXPECT_TRUE(graph->bPaintedOnce);
}

TEST_F(Pages, ObjectInterpreterPaintsBackgroundAndBorder) {
    PgDesc* page = ChildPage(L"pixels");
    // The graph is 0.2 x 1000 = 200 by 0.25 x 800 = 200 pixels, with a 4-pixel border in palette
    // colour 1.
    GrDesc* graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 0.2, 0.25, RGB(200, 30, 40), 1, 4);  // blue border
    WGUpdatePage(page);
    ASSERT_EQ(graph->cxPix, 200);
    ASSERT_EQ(graph->cyPix, 200);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 200;
    info.bmiHeader.biHeight = -200;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP dib = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, dib);
    // ObjectInterpreter draws into whatever DC it is given, here a 32-bit DIB whose bits can be
    // read directly. GdiFlush makes sure batched GDI calls have reached the bits before they are
    // read.
    ObjectInterpreter(graph, memory);
    GdiFlush();
    const auto* pixels = static_cast<const DWORD*>(bits);
    // Index row x 200 + column picks pixel (100, 100), the middle of the graph. The top byte is
    // masked off.
    EXPECT_EQ(pixels[100 * 200 + 100] & 0xFFFFFF, DWORD{0xC81E28});  // 0xRRGGBB in a DIB
    EXPECT_EQ(pixels[100 * 200 + 1] & 0xFFFFFF, DWORD{0x000080});    // inside the 4-pixel frame
    SelectObject(memory, old);
    DeleteObject(dib);
    DeleteDC(memory);
}

TEST_F(Pages, GraphWindowsForwardMouseAndKeysToTheHost) {
    PgDesc* page = ChildPage(L"mouse");
    GrDesc* graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 0.5, 0.5, 15, -1, 0);
    // The message is sent, not posted, so the host's WM_Grafik_Win handler has already run when
    // SendMessageW returns. The position is also stored in the device descriptor.
    SendMessageW(graph->hWnd, WM_RBUTTONUP, MK_SHIFT, MAKELPARAM(10, 20));
    ASSERT_EQ(HostWindow::mouse.size(), 1u);
    EXPECT_EQ(HostWindow::mouse[0].first, WPARAM{WM_RBUTTONUP});
    EXPECT_EQ(HostWindow::mouse[0].second, (std::vector<LONG_PTR>{MK_SHIFT, 10, 20, MK_SHIFT}));
    EXPECT_EQ(GetDevDesc()->xMouse, 10);
    EXPECT_EQ(GetDevDesc()->yMouse, 20);

    SendMessageW(graph->hWnd, WM_KEYDOWN, 'Q', 0x1234);
    MSG msg;
    // Unlike mouse messages, keys reach the host as a queued WM_KeyGrafik_Win, so the test pulls
    // it from the host's queue. Its lParam points to the key code and the original lParam.
    ASSERT_TRUE(PeekMessageW(&msg, host.window, RegisterWindowMessageW(L"WM_KeyGrafik_Win"),
                             RegisterWindowMessageW(L"WM_KeyGrafik_Win"), PM_REMOVE));
    EXPECT_EQ(msg.wParam, WPARAM{WM_KEYDOWN});
    const auto* pair = reinterpret_cast<const LONG_PTR*>(msg.lParam);
    EXPECT_EQ(pair[0], 'Q');
    EXPECT_EQ(pair[1], 0x1234);
}

TEST_F(Pages, GraphSettings) {
    PgDesc* page = ChildPage(L"settings");
    GrDesc* graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 0.5, 0.5, 15, -1, 0);
    // Palette index 4 is stored and returned as COLORREF 0x000080.
    WGChangeGraphBackgnd(graph, 4);
    EXPECT_EQ(WGGetGraphBackgnd(graph), COLORREF{0x000080});
    WGChangePlotBackgnd(graph, RGB(1, 2, 3));
    EXPECT_EQ(WGGetPlotBackgnd(graph), COLORREF{RGB(1, 2, 3)});
    WGSetGraphBitBltMode(graph, FALSE);
    EXPECT_FALSE(WGGetGraphBitBltMode(graph));
    WGSetMouseEventAction(graph, 99999, 6, 42);
    int parameter = 0;
    EXPECT_EQ(WGGetMouseEventAction(graph, 99999, &parameter), 6);
    EXPECT_EQ(parameter, 42);
    // WM_MBUTTONDOWN and WM_LBUTTONDOWN share one entry, so the value written for one is read back
    // for the other.
    WGSetMouseEventAction(graph, WM_MBUTTONDOWN, 5, 7);  // any other message: slot 0
    EXPECT_EQ(WGGetMouseEventAction(graph, WM_LBUTTONDOWN, &parameter), 5);
    SetpGCO(graph, 77);
    EXPECT_EQ(GetpGCO(graph), 77);
    // A null graph reads as 0.
    EXPECT_EQ(GetpGCO(nullptr), 0);
    WGRaiseGraph(graph, 3);
    EXPECT_EQ(graph->nRaised, 3);
    WGSetGraphBorder(graph, TRUE, 2, 3);
    EXPECT_TRUE(graph->bBorder);
    // Palette 2 becomes 0x008000; the width is kept in pixels, as given.
    EXPECT_EQ(graph->Border.cr, COLORREF{0x008000});
    EXPECT_EQ(graph->Border.nPixWidth, 3);
}

TEST_F(Pages, SetLineFillsThePenOrRejectsTheStyle) {
    HDC dc = CreateCompatibleDC(nullptr);
    SetMapMode(dc, MM_ANISOTROPIC);
    // A window extent three times the viewport extent makes one pixel equal three logical units,
    // so a 2-pixel pen is 6 units wide in x and in y.
    SetWindowExtEx(dc, 300, 300, nullptr);
    SetViewportExtEx(dc, 100, 100, nullptr);
    LineDesc line{};
    SetLine(&line, dc, 4, PS_SOLID, 2);
    EXPECT_EQ(line.nStyle, PS_SOLID);
    EXPECT_EQ(line.cr, COLORREF{0x000080});
    EXPECT_EQ(line.nColor, 4);
    EXPECT_EQ(line.nPixWidth, 2);
    EXPECT_EQ(line.nWidthX, 6);
    EXPECT_EQ(line.nWidthY, 6);
    // A negative colour keeps the COLORREF from the previous call, and a dashed pen gets width 0
    // in logical units.
    SetLine(&line, dc, -2, PS_DASH, 2);
    EXPECT_EQ(line.cr, COLORREF{0x000080});  // negative colour keeps the COLORREF
    EXPECT_EQ(line.nWidthX, 0);

    MessageBoxAnswerer answerer(IDYES);
    const LineDesc before = line;
    // Style 7 is refused with a message box, and the descriptor is left as it was.
    SetLine(&line, dc, 1, 7, 1);
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, L"Illegal parameter for WGSetLineStyle\nWould you like to continue ?");
    EXPECT_EQ(line.nStyle, before.nStyle);
    EXPECT_EQ(line.nColor, before.nColor);
    DeleteDC(dc);
}

TEST_F(Pages, DescriptorReadability) {
    char buffer[32] = {};
    // WGIsDescValid tests whether memory at the pointer can be read. A no-access page fails, and
    // so does a pointer 6 bytes before one, while a pointer 96 bytes before passes. The span it
    // checks is therefore longer than 6 bytes and at most 96.
    EXPECT_TRUE(WGIsDescValid(buffer));
    EXPECT_FALSE(WGIsDescValid(nullptr));
    void* forbidden = VirtualAlloc(nullptr, 4096, MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS);
    EXPECT_FALSE(WGIsDescValid(forbidden));
    auto* readable = static_cast<char*>(VirtualAlloc(nullptr, 8192, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD old;
    VirtualProtect(readable + 4096, 4096, PAGE_NOACCESS, &old);
    EXPECT_FALSE(WGIsDescValid(readable + 4090));  // runs into the forbidden page
    EXPECT_TRUE(WGIsDescValid(readable + 4000));
    VirtualFree(forbidden, 0, MEM_RELEASE);
    VirtualFree(readable, 0, MEM_RELEASE);
}

TEST_F(Pages, APageWhoseWindowCannotBeMadeIsForgotten) {
    PgDesc* kept = ChildPage(L"kept");
    TopDesc* top = kept->pTop;
    HWND gone = CreateWindowW(L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, host.window, nullptr, nullptr, nullptr);
    // The parent is destroyed before use, so the page's window cannot be created. The page is
    // dropped with a message box, its number 2 and its name stay free, and the count stays at 1.
    DestroyWindow(gone);
    MessageBoxAnswerer answerer(IDYES);
    EXPECT_EQ(WGCreatePage(L"orphan", gone, 0, nullptr, nullptr, nullptr, 15, 8, WS_CHILD, 2, 0, 0, 300, 200),
              nullptr);
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, L"Cannot create window orphan\nWould you like to continue ?");
    EXPECT_EQ(GetPgDescPtr(2), nullptr);
    EXPECT_EQ(top->nPages, 1);
    PgDesc* next = ChildPage(L"orphan");  // the name and the number are free again
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->nPage, 2);
    EXPECT_EQ(top->nPages, 2);
}

TEST_F(Pages, AGraphWhoseWindowCannotBeMadeIsNotCreated) {
    HWND form = CreateWindowW(L"STATIC", L"form", WS_CHILD | WS_VISIBLE, 0, 0, 600, 400, host.window, nullptr,
                              nullptr, nullptr);
    SetFormPage(form);
    PgDesc* page = ChildPage(L"form gone");
    ASSERT_NE(page, nullptr);
    DestroyWindow(form);  // the page's window goes without the page knowing
    MessageBoxAnswerer answerer(IDYES);
    // With the page's window gone, WGCreateGraph cannot make the graph's window. It shows a box
    // whose name part is empty and leaves no graph, count or selection behind.
    EXPECT_EQ(WGCreateGraph(page, nullptr, 0.0, 0.0, 0.5, 0.5, 15, 1, 2), nullptr);
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, L"Cannot create window \nWould you like to continue ?");
    EXPECT_EQ(page->nGraphs, 0);
    EXPECT_EQ(page->nSel, 0);
    EXPECT_EQ(WGGetGraphInPage(page, 0), nullptr);
}

}  // namespace
