// Paint time of bar charts under Windows (Wine): a grouped bar chart of N
// points of M members, and a candlestick chart of N points, each into an
// 800 x 600 memory bitmap through the library's painter, timed inside
// this process after the data are made and the plot is built.
//   bar_paint_bench.exe grouped N M
//   bar_paint_bench.exe candles N
// Prints one line per chart: "lmc32 KIND N first_ms repeat_ms".
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lmc32.h"

namespace {

double Now() {
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The benchmark's data: the same formulas in every program compared.
double Member(int i, int k) { return 2 + std::sin(i * 1e-3 + k) + 0.3 * std::sin(i * 0.37 * (k + 1)); }

struct Prices {
    double open, high, low, close;
};
Prices Candle(int i) {
    const double mid = 10 + 3 * std::sin(i * 1e-3);
    const double swing = 0.5 * std::sin(i * 0.37);
    const double open = mid - swing, close = mid + swing;
    return {open, std::max(open, close) + 0.4 + 0.2 * std::sin(i * 1.3), std::min(open, close) - 0.4, close};
}

// A page with one graph filling an 800 x 600 window, its plot area over
// the x range 0..n and the given y range.
GrDesc* BenchGraph(PgDesc*& page, int n, double yLow, double yHigh) {
    page = WGCreatePage(L"bench", nullptr, 0, L"bench", nullptr, nullptr, 15, 8, WS_POPUP, 2, 0, 0, 800, 600);
    GrDesc* graph = WGCreateGraph(page, nullptr, 0, 0, 1, 1, 15, -1, 0);
    WGSetPlotArea(graph, nullptr, 0.1, 0.1, 0.95, 0.9, 15);
    WGScalePlotArea(graph, 0, yLow, n, yHigh);
    WGSetLineStyle(graph, nullptr, PS_SOLID, 1, 0);
    return graph;
}

void Time(const char* kind, int n, GrDesc* graph) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 800, 600);
    HGDIOBJ old = SelectObject(memory, bitmap);
    ReleaseDC(nullptr, screen);
    // The first paint computes the logical points; later ones reuse them.
    WGRedrawGraph(graph, TRUE);
    double start = Now();
    ObjectInterpreter(graph, memory);
    GdiFlush();
    const double first = Now() - start;
    start = Now();
    ObjectInterpreter(graph, memory);
    GdiFlush();
    const double repeat = Now() - start;
    std::printf("lmc32 %s %d %.2f %.2f\n", kind, n, first, repeat);
    std::fflush(stdout);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

void Grouped(int n, int members) {
    std::vector<double> x(n), y(static_cast<size_t>(n) * members);
    for (int i = 0; i < n; ++i) {
        x[i] = i + 0.5;
        for (int k = 0; k < members; ++k) y[static_cast<size_t>(i) * members + k] = Member(i, k);
    }
    PgDesc* page = nullptr;
    GrDesc* graph = BenchGraph(page, n, 0, 4);
    std::vector<LONG> areas(members);
    for (int k = 0; k < members; ++k) areas[k] = static_cast<LONG>(RGB(60 * k, 120, 200 - 40 * k));
    const int set = WGDefineGroupDataSetPtr(nullptr, x.data(), y.data(), n, members);
    WGGroupBargraph(graph, nullptr, set, 0.8, 3, 6, 0, areas.data(), nullptr, nullptr);
    WGUpdatePage(page);
    Time("grouped", n, graph);
    WGClosePage(page);
    WGFreeDataSet(set, FALSE);
}

void Candles(int n) {
    std::vector<double> x(n), y(static_cast<size_t>(n) * 4);
    for (int i = 0; i < n; ++i) {
        x[i] = i + 0.5;
        const Prices p = Candle(i);
        // High, low, open, close: the wick runs from member 1 to member 0,
        // the body from member 2 to member 3.
        const double values[] = {p.high, p.low, p.open, p.close};
        for (int k = 0; k < 4; ++k) y[static_cast<size_t>(i) * 4 + k] = values[k];
    }
    PgDesc* page = nullptr;
    GrDesc* graph = BenchGraph(page, n, 5, 15);
    const int set = WGDefineGroupDataSetPtr(nullptr, x.data(), y.data(), n, 4);
    WGCandlestick(graph, nullptr, set, 0.6, static_cast<int>(RGB(255, 255, 255)), 0);
    WGUpdatePage(page);
    Time("candles", n, graph);
    WGClosePage(page);
    WGFreeDataSet(set, FALSE);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bar_paint_bench grouped N M | candles N\n");
        return 2;
    }
    WGInit(GetModuleHandleW(nullptr), nullptr);
    WGEnableErrorMessages(FALSE);
    const std::wstring kind = argv[1];
    const int n = _wtoi(argv[2]);
    if (kind == L"grouped" && argc == 4) Grouped(n, _wtoi(argv[3]));
    else if (kind == L"candles") Candles(n);
    else return 2;
    return 0;
}
