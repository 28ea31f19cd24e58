// Paint time of a line plot under Windows (Wine): N points into an 800 x
// 600 memory bitmap through the library's painter, timed inside this
// process after the data are made and the plot is built.
//   plot_paint_bench.exe N [N ...]
// Prints one line per N: "lmc32 N first_ms repeat_ms".
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "lmc32.h"

namespace {

double Now() {
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The benchmark's curve: the same formula in every program compared.
double Value(double i) { return std::sin(i * 1e-3) + 0.3 * std::sin(i * 0.37) + 0.1 * std::sin(i * 13.1); }

}  // namespace

int wmain(int argc, wchar_t** argv) {
    WGInit(GetModuleHandleW(nullptr), nullptr);
    WGEnableErrorMessages(FALSE);
    for (int arg = 1; arg < argc; ++arg) {
        const int n = _wtoi(argv[arg]);
        std::vector<double> x(n), y(n);
        for (int i = 0; i < n; ++i) {
            x[i] = i;
            y[i] = Value(i);
        }
        PgDesc* page = WGCreatePage(L"bench", nullptr, 0, L"bench", nullptr, nullptr, 15, 8, WS_POPUP, 2, 0, 0, 800, 600);
        GrDesc* graph = WGCreateGraph(page, nullptr, 0, 0, 1, 1, 15, -1, 0);
        WGSetPlotArea(graph, nullptr, 0.1, 0.1, 0.95, 0.9, 15);
        WGScalePlotArea(graph, 0, -1.5, n, 1.5);
        WGSetLineStyle(graph, nullptr, PS_SOLID, 1, 1);
        const int set = WGDefineDataSetPtr(nullptr, x.data(), y.data(), n);
        WGLinePlot(graph, nullptr, set, 0, 0);
        WGUpdatePage(page);

        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, 800, 600);
        HGDIOBJ old = SelectObject(memory, bitmap);
        ReleaseDC(nullptr, screen);
        // The first paint computes the logical points; later ones reuse them
        // until the data change.
        WGRedrawGraph(graph, TRUE);
        double start = Now();
        ObjectInterpreter(graph, memory);
        GdiFlush();
        const double first = Now() - start;
        start = Now();
        ObjectInterpreter(graph, memory);
        GdiFlush();
        const double repeat = Now() - start;
        std::printf("lmc32 %d %.2f %.2f\n", n, first, repeat);
        std::fflush(stdout);
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        WGClosePage(page);
        WGFreeDataSet(set, FALSE);
    }
    return 0;
}
