// What the library holds after pages with every object type it makes have
// been drawn, copied and taken apart again: nothing but what it keeps by
// design (the top descriptor, which Cleanup keeps, and the font table,
// which lives as long as the library). Counted by the library itself
// (frame/win/live_resources.h), so the test links the library's parts.
#include "frame/win/live_resources.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/win/data_set_access.h"
#include "frame/object_types.h"
#include "frame/win/library_state.h"
#include "frame/win/objects.h"
#include "frame/win/selector_button.h"
#include "lmc32.h"
#include "tests/message_box_answerer.h"

namespace lmc32 {

std::ostream& operator<<(std::ostream& out, const LiveResources& r) {
    return out << "{blocks " << r.memoryBlocks << ", GDI objects " << r.gdiObjects << ", contexts "
               << r.deviceContexts << ", metafiles " << r.metafiles << ", stray releases " << r.strayReleases << "}";
}

namespace {

// The objects every graph of the scenario holds; its handles.
struct GraphObjects {
    int xAxis = 0, yAxis = 0, xLabels = 0, yLabels = 0;
    int line = 0, markers = 0, scatter = 0, bars = 0, groupBars = 0;
    int text = 0, title = 0, axisTitle = 0, ownLabels = 0, hostLabels = 0;
};

class LiveResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The face table is built once and kept while the library lives.
        LONG faces = 0;
        WGGetFontList(&faces);
        before = CountLiveResources();
        WGInit(GetModuleHandleW(nullptr), nullptr);
        top = _TopDesc;
        x = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        y = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3};
        colors.assign(x.size(), RGB(200, 40, 40));
    }

    // A graph with axes and their labels, line, marker and scatter curves
    // (one of them with a colour per point), a text, titles and labels
    // with strings of their own and of the host's.
    GraphObjects Populate(PgDesc* page, double left, double right) {
        GrDesc* graph = WGCreateGraph(page, nullptr, left, 0.0, right, 1.0, 15, -1, 0);
        EXPECT_NE(graph, nullptr);
        GraphObjects o;
        if (!graph) return o;
        WGSetPlotArea(graph, nullptr, 0.15, 0.1, 0.9, 0.85, 15);
        EXPECT_TRUE(WGAxes(graph, nullptr, 0, 0, 9, 9, 1, 1, 0, &o.xAxis, &o.yAxis, &o.xLabels, &o.yLabels));
        o.line = WGLinePlot(graph, nullptr, dataSet, 1, 1);
        o.markers = WGLineMarkerPlot(graph, nullptr, dataSet, 4, 2, 6, 1);
        o.scatter = WGScatterPlot(graph, nullptr, dataSet, 8, 3, 6, 0, 1);
        // Bars: 3-D with a colour per bar, and a group of hatched 3-D stacks.
        o.bars = WGBargraph(graph, nullptr, dataSet, 0.5, 3, 8, 4, 2, 1);
        EXPECT_TRUE(WGSetMultiColors(graph, o.bars, TRUE, colors.data()));
        const LONG areas[] = {2, 3}, hatches[] = {1, -1};
        o.groupBars = WGGroupBargraph(graph, nullptr, GroupSet(), 0.5, 3, 8, 2, areas, hatches, nullptr);
        EXPECT_TRUE(WGSetMultiColors(graph, o.scatter, TRUE, colors.data()));
        o.text = WGText(graph, nullptr, o.xAxis, o.yAxis, L"peak", 5, 9, 0, 0);
        o.title = WGTitleGraph(graph, nullptr, L"Resources");
        o.axisTitle = WGTitleAxis(graph, nullptr, o.xAxis, 0, L"time");
        const std::wstring slots = std::wstring(L"low") + std::wstring(39, L' ') + L"high";  // 42 to a slot
        o.ownLabels = WGLabelAxisStringsNew(graph, nullptr, o.yAxis, 1, 0, slots.c_str());
        o.hostLabels = WGLabelAxisStrings(graph, nullptr, o.xAxis, 0, 0, hostStrings);
        for (int handle : {o.line, o.markers, o.scatter, o.bars, o.groupBars, o.text, o.title, o.axisTitle,
                           o.ownLabels, o.hostLabels})
            EXPECT_NE(handle, 0);
        graphs.push_back(graph);
        return o;
    }

    // Drawn on the screen, off the screen and into both kinds of metafile.
    void Draw(PgDesc* page) {
        WGUpdatePage(page);
        for (GrDesc* graph : graphs) UpdateWindow(graph->hWnd);
        for (int kind : {9}) {
            MetaDesc* meta = WGConvertPageToMeta(page, kind);
            EXPECT_NE(meta, nullptr);
            WGDeleteMetafile(meta);
        }
        HBITMAP captured = WGGetPageBitmapHandle(page, 2);
        EXPECT_NE(captured, nullptr);
        DeleteObject(captured);  // the host's
    }

    // A group data set of two members (the y values paired), made once.
    int GroupSet() {
        if (!groupSet) groupSet = WGDefineGroupDataSetPtr(L"pairs", x.data(), y.data(), 5, 2);
        return groupSet;
    }

    HGLOBAL HostStrings() {
        HGLOBAL block = GlobalAlloc(GHND, 3 * 42 * sizeof(WCHAR));
        auto* slots = static_cast<WCHAR*>(GlobalLock(block));
        wcscpy(slots, L"start");
        wcscpy(slots + 42, L"middle");
        wcscpy(slots + 84, L"end");
        GlobalUnlock(block);
        return block;
    }

    MessageBoxAnswerer answerer{IDYES};
    LiveResources before;
    TopDesc* top = nullptr;
    int dataSet = 0, groupSet = 0;
    std::vector<double> x, y;
    std::vector<COLORREF> colors;
    std::vector<GrDesc*> graphs;
    HGLOBAL hostStrings = HostStrings();
};

TEST_F(LiveResourcesTest, DeletingObjectsGraphsAndPagesAndCleanupLeaveNothingBehind) {
    dataSet = WGDefineDataSetPtr(L"shared", x.data(), y.data(), static_cast<int>(x.size()));
    ASSERT_NE(dataSet, 0);
    PgDesc* page = WGCreatePage(L"live", nullptr, 0, L"live", nullptr, nullptr, 15, 8, WS_POPUP, 2, 0, 0, 600, 400);
    ASSERT_NE(page, nullptr);
    const GraphObjects first = Populate(page, 0.0, 0.5);
    Populate(page, 0.5, 1.0);
    ASSERT_EQ(graphs.size(), 2u);
    EXPECT_EQ(FindDataSet(dataSet)->nUse, 8);
    Draw(page);

    // A curve and labels with their temporary copies, one committed.
    GrDesc* graph = graphs[0];
    ASSERT_EQ(WGDuplicateObject(graph, first.scatter), kTempObjectHandle);
    // The original replaces its colour list and drops its points while the
    // copy lives: the copy's own stay with it.
    EXPECT_TRUE(WGSetMultiColors(graph, first.scatter, TRUE, colors.data()));
    WGRedrawGraph(graph, TRUE);
    UpdateWindow(graph->hWnd);
    ASSERT_EQ(WGDuplicateObject(graph, first.ownLabels), kTempObjectHandle);  // replaces the curve's copy
    EXPECT_TRUE(WGObjUpdate(graph, kTempObjectHandle, first.ownLabels));
    ASSERT_EQ(WGDuplicateObject(graph, first.groupBars), kTempObjectHandle);
    EXPECT_TRUE(WGObjUpdate(graph, kTempObjectHandle, first.groupBars));
    ASSERT_EQ(WGDuplicateObject(graph, first.line), kTempObjectHandle);
    // Objects one by one, then the graph with the rest and the copy.
    for (int handle : {first.markers, first.text, first.axisTitle, first.hostLabels, first.xAxis})
        WGDeleteObject(graph, handle);
    EXPECT_EQ(FindDataSet(dataSet)->nUse, 7);
    WGDeleteGraph(graph);
    EXPECT_EQ(FindDataSet(dataSet)->nUse, 4);
    // The second graph goes with its page.
    WGClosePage(page);
    EXPECT_EQ(FindDataSet(dataSet)->nUse, 0);
    // The host's strings block is no longer locked by the library.
    EXPECT_EQ(GlobalFlags(hostStrings) & GMEM_LOCKCOUNT, 0u);
    GlobalFree(hostStrings);

    Cleanup(top, TRUE);
    LiveResources kept = before;
    ++kept.memoryBlocks;  // the top descriptor
    EXPECT_EQ(CountLiveResources(), kept);
}

// Group plots of every statistical and financial type, drawn, copied and
// edited as copies, committed and deleted: their points, statistics and
// colour lists go with them, and the symbol blocks hosts are given are
// theirs to free.
TEST_F(LiveResourcesTest, GroupPlotsOfEveryTypeLeaveNothingBehind) {
    std::vector<double> four{9, 2, 6, 4, 8, 3, 4, 7, 7, 1, 5, 5};   // high, low, close, open
    std::vector<double> six{1, 2, 3, 4, 5, 40, 2, 3, 3, 4, 9, -20, 5, 5, 6, 6, 7, 8};
    std::vector<double> at{1, 4, 7};
    const int stock = WGDefineGroupDataSetPtr(L"stock", at.data(), four.data(), 3, 4);
    const int spread = WGDefineGroupDataSetPtr(L"spread", at.data(), six.data(), 3, 6);
    ASSERT_TRUE(stock && spread);
    PgDesc* page = WGCreatePage(L"groups", nullptr, 0, L"groups", nullptr, nullptr, 15, 8, WS_POPUP, 2, 0, 0, 600, 400);
    ASSERT_NE(page, nullptr);
    GrDesc* graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 1.0, 1.0, 15, -1, 0);
    ASSERT_NE(graph, nullptr);
    graphs.push_back(graph);
    WGSetPlotArea(graph, nullptr, 0.15, 0.1, 0.9, 0.85, 15);
    ASSERT_TRUE(WGAxes(graph, nullptr, 0, -25, 8, 45, 1, 1, 0, nullptr, nullptr, nullptr, nullptr));
    const LONG colours[] = {1, 2, 3, 4};
    SymbolDesc* symbol = WGCreateScatterSymbol(nullptr, nullptr, 4, 8, 1, 6, 0, nullptr);
    ASSERT_NE(symbol, nullptr);
    const int stacked = WGStackedLines(graph, nullptr, stock, TRUE, nullptr, nullptr, colours);
    const int lines = WGGroupLines(graph, nullptr, stock, FALSE, nullptr, nullptr, colours);
    const int fall = WGWaterfallPlot(graph, nullptr, stock, 0.3, 2, TRUE, TRUE, TRUE, nullptr, nullptr, colours);
    const int ohlc = WGOpenHighLowClose(graph, nullptr, stock, 8, 3, 6, 1, 4, 2, 6, 2);
    const int errors = WGErrorBars(graph, nullptr, stock, 8);
    const int candles = WGCandlestick(graph, nullptr, stock, 0.8, 5, 0);
    const int bars = WGStockOpenHighLowClose(graph, nullptr, stock, 0.8);
    const int box = WGBoxWhisker(graph, nullptr, spread, 1, symbol, 3, 8, 1, 2, 0, 0, -1, TRUE, 6, 7, 6, 10, 1, 0, 0,
                                 0, PS_SOLID, 1, 1, symbol, 1, symbol, 1.5);
    EXPECT_EQ(GlobalFree(symbol), nullptr) << "the host's block";
    for (int handle : {stacked, lines, fall, ohlc, errors, candles, bars, box}) EXPECT_NE(handle, 0);
    EXPECT_TRUE(WGChangeHatchStyle(graph, candles, 2, 0));
    EXPECT_TRUE(WGSetMultiColors(graph, bars, TRUE, colors.data()));
    Draw(page);

    // Copies that make their own statistics and points, one committed.
    ASSERT_EQ(WGDuplicateObject(graph, box), kTempObjectHandle);
    EXPECT_TRUE(WGChangeBoxConst(graph, kTempObjectHandle, 4));
    EXPECT_TRUE(WGObjUpdate(graph, kTempObjectHandle, box));
    ASSERT_EQ(WGDuplicateObject(graph, fall), kTempObjectHandle);
    EXPECT_TRUE(WGChangeOffsets(graph, kTempObjectHandle, 0.5, 1));
    WGRedrawGraph(graph, TRUE);
    Draw(page);
    ASSERT_EQ(WGDuplicateObject(graph, bars), kTempObjectHandle);  // replaces the waterfall's copy
    for (int handle : {box, candles, errors}) WGDeleteObject(graph, handle);
    EXPECT_EQ(FindDataSet(stock)->nUse, 5);
    EXPECT_EQ(FindDataSet(spread)->nUse, 0);
    WGClosePage(page);
    EXPECT_EQ(FindDataSet(stock)->nUse, 0);
    GlobalFree(hostStrings);

    Cleanup(top, TRUE);
    LiveResources kept = before;
    ++kept.memoryBlocks;  // the top descriptor
    EXPECT_EQ(CountLiveResources(), kept);
}

// Without the DLL's entry point the button class and the library module are
// this program's, whose resources carry the button's faces.
struct SelectorButtonsOfThisProgram {
    const HINSTANCE program = GetModuleHandleW(nullptr);
    const HINSTANCE library = LibraryModule();
    bool registered = false;
    SelectorButtonsOfThisProgram() {
        SetLibraryModule(program);
        WNDCLASSW button{};
        button.lpfnWndProc = SelectorButtonProc;
        button.cbWndExtra = kSelectorButtonExtra;
        button.hInstance = program;
        button.lpszClassName = L"CusButton";
        registered = RegisterClassW(&button) != 0;
    }
    ~SelectorButtonsOfThisProgram() {
        UnregisterClassW(L"CusButton", program);
        SetLibraryModule(library);
    }
};

TEST_F(LiveResourcesTest, SelectingBlowingUpAndResizingLeaveNothingBehind) {
    SelectorButtonsOfThisProgram buttons;
    ASSERT_TRUE(buttons.registered);
    dataSet = WGDefineDataSetPtr(L"shared", x.data(), y.data(), static_cast<int>(x.size()));
    ASSERT_NE(dataSet, 0);
    // Keeping its aspect ratio: resizes take corrective resizes too.
    PgDesc* page = WGCreatePage(L"interaction", nullptr, 0, L"interaction", nullptr, nullptr, 15, 9,
                                WS_POPUP | WS_CAPTION | WS_THICKFRAME, 2, 0, 0, 600, 400);
    ASSERT_NE(page, nullptr);
    Populate(page, 0.0, 0.5);
    Populate(page, 0.5, 1.0);
    ASSERT_EQ(graphs.size(), 2u);
    Draw(page);
    WGToggleSelectors(page, TRUE);
    WGToggleHigh(page, TRUE);
    const auto repaint = [&] { RedrawWindow(page->hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW); };
    for (int round = 0; round < 3; ++round) {
        SendMessageW(page->hSelBtn[1], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        WGBlowupGraph(graphs[1], TRUE);
        repaint();
        WGBlowupGraph(graphs[1], FALSE);
        WGSelectGraph(graphs[0]);
        for (const SIZE size : {SIZE{300, 200}, SIZE{2, 2}, SIZE{700, 500}}) {
            SetWindowPos(page->hWnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            repaint();
        }
        WGChangeGraphPos(graphs[0], 0.0, 0.1 * round, 0.45, 0.9);
        WGChangePlotPos(graphs[0], 0.2, 0.1, 0.9, 0.8);
        repaint();
    }
    EXPECT_NE(page->hSelBtn[1], nullptr);
    SendMessageW(page->hWnd, WM_COMMAND, 24, 0);  // deletes the selected graph
    EXPECT_FALSE(WGIsGraphDescValid(graphs[0]));
    WGClosePage(page);

    Cleanup(top, TRUE);
    LiveResources kept = before;
    ++kept.memoryBlocks;  // the top descriptor
    EXPECT_EQ(CountLiveResources(), kept);
}

TEST(SelectorButtonResources, AButtonHoldsItsTwoFacesAndLeavesNothingBehind) {
    SelectorButtonsOfThisProgram buttons;
    ASSERT_TRUE(buttons.registered);
    const HINSTANCE program = buttons.program;
    const LiveResources before = CountLiveResources();

    HWND parent = CreateWindowW(L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr, program,
                                nullptr);
    HWND selector = CreateWindowW(L"CusButton", L"12", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 10, 10, 60, 48,
                                  parent, reinterpret_cast<HMENU>(900), program, nullptr);
    ASSERT_NE(selector, nullptr);
    UpdateWindow(selector);
    SendMessageW(selector, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 24));  // latched and painted
    SendMessageW(selector, kLatchMessage, 0, 0);                             // released and painted
    LiveResources holding = before;
    holding.gdiObjects += 2;  // the faces; painting keeps nothing
    EXPECT_EQ(CountLiveResources(), holding);

    DestroyWindow(parent);
    EXPECT_EQ(CountLiveResources(), before);
}

}  // namespace
}  // namespace lmc32
