// A host program of lmc32: the gallery, a page of charts (lines, steps,
// scatter markers, fill and spline on a date axis, a logarithmic axis, a
// power spectrum, a million-point line; grouped, stacked and horizontal
// bars; box and whisker, candlesticks, high-low-close, a waterfall, stacked
// lines) with titles and labelled axes, on graphs of different backgrounds
// and borders, with the page's selector buttons down its right edge and the
// selected graph framed, written as a .BMP file; and, when asked, a live
// line that grows on the screen, each step drawn from its last drawn point,
// as the window shows it.
//   chart_demo.exe OUTPUT.BMP [LIVE.BMP]
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include "lmc32.h"

namespace {

// The x data of these charts span round ranges already: the x axes keep
// their ends and only choose their tick step.
constexpr int kXAsGiven = 3;

// Graphs lie in rows of five, each row 290 pixels high on a page 1200
// pixels wide: three rows still fit on the screen the page is captured
// from.
constexpr int kColumns = 5;
constexpr int kPageWidth = 1200, kRowHeight = 290;
// A strip at the right edge for the column of selector buttons.
constexpr int kSelectorStrip = 32;
// The graph shown selected, with its frame and its button latched.
constexpr int kSelectedSlot = 3;

bool WriteBmp(const wchar_t* path, HBITMAP bitmap) {
    BITMAP info{};
    if (!GetObjectW(bitmap, sizeof info, &info)) return false;
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = info.bmWidth;
    header.biHeight = info.bmHeight;  // bottom-up rows, as .BMP files keep them
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    const DWORD stride = ((info.bmWidth * 3 + 3) / 4) * 4;
    header.biSizeImage = stride * info.bmHeight;
    std::vector<BYTE> pixels(header.biSizeImage);
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, info.bmHeight, pixels.data(),
                               reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (rows != info.bmHeight) return false;

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + header.biSizeImage;
    HANDLE out = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok = WriteFile(out, &file, sizeof file, &written, nullptr) && written == sizeof file;
    ok = ok && WriteFile(out, &header, sizeof header, &written, nullptr) && written == sizeof header;
    ok = ok && WriteFile(out, pixels.data(), header.biSizeImage, &written, nullptr) && written == header.biSizeImage;
    CloseHandle(out);
    return ok;
}

// Plots of the gallery: their data stay alive until the page is captured.
std::vector<std::vector<double>> g_data;

int DataSet(std::vector<double> x, std::vector<double> y) {
    g_data.push_back(std::move(x));
    g_data.push_back(std::move(y));
    auto& xs = g_data[g_data.size() - 2];
    return WGDefineDataSetPtr(nullptr, xs.data(), g_data.back().data(), static_cast<int>(xs.size()));
}

// A line chart: a sine, and a damped cosine drawn in steps.
void LineChart(GrDesc* graph) {
    std::vector<double> x, sine, damped;
    for (int i = 0; i <= 200; ++i) {
        x.push_back(i * 0.05);
        sine.push_back(std::sin(i * 0.05 * 1.3));
    }
    std::vector<double> xs;
    for (int i = 0; i <= 40; ++i) {
        xs.push_back(i * 0.25);
        damped.push_back(std::exp(-i * 0.05) * std::cos(i * 0.4));
    }
    WGAxes(graph, nullptr, 0, -1.2, 10, 1.2, kXAsGiven, 0, 0, nullptr, nullptr, nullptr, nullptr);
    WGSetLineStyle(graph, nullptr, PS_SOLID, 2, 1);
    WGLinePlot(graph, nullptr, DataSet(x, sine), 0, 0);
    WGSetLineStyle(graph, nullptr, PS_SOLID, 1, RGB(200, 60, 0));
    WGLinePlotEx(graph, nullptr, DataSet(xs, damped), 0, 1);
}

// A scatter chart: three clouds with different markers.
void ScatterChart(GrDesc* graph) {
    WGAxes(graph, nullptr, 0, 0, 10, 10, kXAsGiven, 0, 0, nullptr, nullptr, nullptr, nullptr);
    const struct {
        double cx, cy;
        int marker, fill;
        COLORREF color;
    } clouds[] = {{3, 3, 8, 0, RGB(30, 100, 200)}, {7, 4, 2, 0, RGB(220, 60, 40)}, {5, 7.5, 7, 1, RGB(20, 140, 60)}};
    unsigned seed = 12345;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 16) & 0x7FFF) / 32767.0 - 0.5;
    };
    for (const auto& c : clouds) {
        std::vector<double> x, y;
        for (int i = 0; i < 25; ++i) {
            x.push_back(c.cx + 3 * next());
            y.push_back(c.cy + 3 * next());
        }
        WGScatterPlot(graph, nullptr, DataSet(x, y), c.marker, static_cast<int>(c.color), 5, c.fill, 0);
    }
}

// A line with markers on a logarithmic y axis.
void LogChart(GrDesc* graph) {
    WGSetAxesScale(graph, 0, 1);
    WGAxes(graph, nullptr, 0, 1, 8, 1e4, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    std::vector<double> x, y;
    for (int i = 0; i <= 8; ++i) {
        x.push_back(i);
        y.push_back(1.5 * std::pow(2.8, i));
    }
    WGSetLineStyle(graph, nullptr, PS_SOLID, 1, 4);
    WGLineMarkerPlot(graph, nullptr, DataSet(x, y), 4, 4, 5, 1);
}

// A filled line and a spline through a few points, over ten days of a
// date axis.
void FilledAndSpline(GrDesc* graph) {
    int xLabels = 0;
    WGAxes(graph, nullptr, 0, 0, 10, 10, kXAsGiven, 0, 0, nullptr, nullptr, &xLabels, nullptr);
    struct tm start{};
    start.tm_year = 2026 - 1900;
    start.tm_mon = 2;  // March
    start.tm_mday = 1;
    WGChangeLabelsFormat(graph, xLabels, 4);
    WGChangeDateStartDate(graph, xLabels, &start);
    WGChangeDateFormatString(graph, xLabels, L"%d %b");
    WGSetLineStyle(graph, nullptr, PS_SOLID, 1, RGB(150, 200, 255));
    WGLinePlot(graph, nullptr, DataSet({0, 1, 2.5, 4, 5.5, 7, 8.5, 10}, {2, 3, 2.5, 4, 3.5, 5, 4, 4.5}), 1, 0);
    WGSetLineStyle(graph, nullptr, PS_SOLID, 2, RGB(255, 220, 80));
    WGLinePlot(graph, nullptr, DataSet({0, 2, 4, 6, 8, 10}, {6, 9, 6.5, 8.5, 6, 9}), 0, 1);
}

// The power spectrum of two tones in noise, through a Hanning window, on a
// logarithmic power axis.
void Spectrum(GrDesc* graph) {
    constexpr int n = 1024;
    constexpr double kPi = 3.14159265358979323846;
    constexpr double interval = 1.0 / 1000;  // 1 kHz sampling
    std::vector<double> re(n), im(n, 0.0);
    unsigned noise = 12345;
    for (int i = 0; i < n; ++i) {
        noise = noise * 1103515245u + 12345u;
        const double t = i * interval;
        re[i] = std::sin(2 * kPi * 50 * t) + 0.3 * std::sin(2 * kPi * 180 * t) +
                0.05 * (static_cast<double>(noise >> 16 & 0x7FFF) / 0x7FFF - 0.5);
    }
    WGDSPWindow(re.data(), nullptr, n, 2);
    if (!WGPowerSpectrum(re.data(), im.data(), n, interval)) return;
    // Power in re[0..n/2], frequency in im[0..n/2].
    std::vector<double> frequency(im.begin(), im.begin() + n / 2 + 1), power(re.begin(), re.begin() + n / 2 + 1);
    for (double& p : power) p = std::max(p, 1e-8);
    WGSetAxesScale(graph, 0, 1);
    WGAxes(graph, nullptr, 0, 1e-8, 500, 1, kXAsGiven, 0, 0, nullptr, nullptr, nullptr, nullptr);
    WGSetLineStyle(graph, nullptr, PS_SOLID, 1, RGB(220, 60, 40));
    WGLinePlot(graph, nullptr, DataSet(std::move(frequency), std::move(power)), 0, 0);
}

// A million-point noisy line: drawn from at most four points per column.
void LongLine(GrDesc* graph) {
    const int n = 1000000;
    std::vector<double> x(n), y(n);
    unsigned seed = 99;
    double v = 0;
    for (int i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        v += (((seed >> 16) & 0x7FFF) / 32767.0 - 0.5) * 0.02;
        v *= 0.9995;
        x[i] = i;
        y[i] = v + 0.3 * std::sin(i * 2e-5);
    }
    WGAxes(graph, nullptr, 0, -1, n, 1, kXAsGiven, 0, 0, nullptr, nullptr, nullptr, nullptr);
    WGSetLineStyle(graph, nullptr, PS_SOLID, 1, RGB(120, 40, 160));
    WGLinePlot(graph, nullptr, DataSet(std::move(x), std::move(y)), 0, 0);
}

// A group data set: one x per point, then the members' values of each
// point in turn.
int GroupSet(std::vector<double> x, std::vector<double> y) {
    const int members = static_cast<int>(y.size() / x.size());
    g_data.push_back(std::move(x));
    g_data.push_back(std::move(y));
    auto& xs = g_data[g_data.size() - 2];
    return WGDefineGroupDataSetPtr(nullptr, xs.data(), g_data.back().data(), static_cast<int>(xs.size()), members);
}

// Three members side by side at each of four points, the last hatched,
// each with a border of its own colour.
void GroupedBars(GrDesc* graph) {
    WGAxes(graph, nullptr, 0, 0, 5, 10, kXAsGiven, 0, 0, nullptr, nullptr, nullptr, nullptr);
    const LONG areas[] = {RGB(70, 130, 200), RGB(240, 160, 40), RGB(90, 170, 90)};
    const LONG hatches[] = {-1, -1, HS_BDIAGONAL};
    const LONG lines[] = {RGB(30, 60, 120), RGB(150, 90, 10), RGB(30, 90, 30)};
    WGGroupBargraph(graph, nullptr, GroupSet({1, 2, 3, 4}, {4, 6, 3, 5, 7, 4, 7, 8.5, 6, 6, 9, 7.5}), 0.25, 3,
                    6, 0, areas, hatches, lines);
}

// Three members stacked at each point, drawn in 3-D.
void StackedBars(GrDesc* graph) {
    WGAxes(graph, nullptr, 0, 0, 6, 12, kXAsGiven, 0, 0, nullptr, nullptr, nullptr, nullptr);
    const LONG areas[] = {RGB(200, 80, 80), RGB(230, 190, 90), RGB(120, 160, 220)};
    WGGroupBargraph(graph, nullptr,
                    GroupSet({1, 2, 3, 4, 5}, {2, 3, 1.5, 3, 2, 2.5, 4, 3, 2, 3.5, 4, 3, 5, 2.5, 3.5}), 0.6, 3,
                    8, 2, areas, nullptr, nullptr);
}

// Horizontal 3-D bars of one data set, a colour for each bar.
void HorizontalBars(GrDesc* graph) {
    WGAxes(graph, nullptr, 0, 0, 10, 6, kXAsGiven, kXAsGiven, 0, nullptr, nullptr, nullptr, nullptr);
    const int bars = WGBargraph(graph, nullptr, DataSet({3, 7.5, 5, 9, 4.5}, {1, 2, 3, 4, 5}), 0.6, 3, 9,
                                RGB(100, 100, 100), -1, -1);
    const COLORREF colors[] = {RGB(220, 70, 70), RGB(240, 150, 50), RGB(230, 210, 60), RGB(90, 180, 90),
                               RGB(70, 130, 210)};
    WGSetMultiColors(graph, bars, TRUE, colors);
}

// A repeatable source of noise in -0.5..0.5.
struct Noise {
    unsigned seed;
    double operator()() {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 16) & 0x7FFF) / 32767.0 - 0.5;
    }
};

// Prices of a random walk: high, low, close and open of each day.
std::vector<double> Prices(int days, unsigned seed) {
    Noise noise{seed};
    std::vector<double> members;
    double close = 50;
    for (int d = 0; d < days; ++d) {
        const double open = close + 2 * noise();
        close = open + 8 * noise();
        const double high = std::max(open, close) + 3 * (noise() + 0.5);
        const double low = std::min(open, close) - 3 * (noise() + 0.5);
        members.insert(members.end(), {high, low, close, open});
    }
    return members;
}

// Six samples of twelve measurements each, two of them with a stray value:
// boxes 8 either side of the median, fences one and two box heights beyond
// them, whiskers to the farthest values inside the inner fences, an
// outlier (ring) and an extreme (cross) beyond them.
void BoxWhiskerChart(GrDesc* graph) {
    Noise noise{2024};
    std::vector<double> x, y;
    for (int p = 0; p < 6; ++p) {
        x.push_back(p + 1);
        const double centre = 40 + 8 * p - (p > 3 ? 12 : 0);
        for (int k = 0; k < 12; ++k) y.push_back(centre + 18 * (noise() + noise()));
    }
    y[1 * 12 + 3] = 82;  // an outlier
    y[4 * 12 + 7] = 5;   // an extreme
    WGAxes(graph, nullptr, 0, 0, 7, 100, kXAsGiven, 0, 0, nullptr, nullptr, nullptr, nullptr);
    SymbolDesc* midpoint = WGCreateScatterSymbol(nullptr, nullptr, static_cast<int>(RGB(20, 20, 20)), 14, 0, 6, 0, nullptr);
    SymbolDesc* outlier = WGCreateScatterSymbol(nullptr, nullptr, static_cast<int>(RGB(200, 90, 0)), 8, 1, 5, 0, nullptr);
    SymbolDesc* extreme = WGCreateScatterSymbol(nullptr, nullptr, static_cast<int>(RGB(200, 0, 0)), 1, 0, 6, 0, nullptr);
    WGBoxWhisker(graph, nullptr, GroupSet(x, y), 1, midpoint, 3, 7, 1, 8, 0, 0, static_cast<int>(RGB(40, 60, 110)),
                 TRUE, static_cast<int>(RGB(150, 180, 235)), static_cast<int>(RGB(200, 220, 250)), 6, 8, 1, 0, 0,
                 static_cast<int>(RGB(40, 60, 110)), PS_SOLID, 1, 1, outlier, 1, extreme, 1);
    for (SymbolDesc* symbol : {midpoint, outlier, extreme}) GlobalFree(symbol);
}

// Twenty trading days as candlesticks: green bodies rose, black ones fell.
void CandlestickChart(GrDesc* graph) {
    std::vector<double> days;
    for (int d = 1; d <= 20; ++d) days.push_back(d);
    WGAxes(graph, nullptr, 0, 30, 21, 70, kXAsGiven, 0, 0, nullptr, nullptr, nullptr, nullptr);
    WGSetLineStyle(graph, nullptr, PS_SOLID, 1, RGB(60, 60, 60));
    WGCandlestick(graph, nullptr, GroupSet(days, Prices(20, 77)), 0.6, static_cast<int>(RGB(60, 170, 90)),
                  static_cast<int>(RGB(60, 60, 60)));
}

// Fifteen days as high-low bars with the open as a ring and the close as a
// triangle.
void HighLowCloseChart(GrDesc* graph) {
    std::vector<double> days;
    for (int d = 1; d <= 15; ++d) days.push_back(d);
    WGAxes(graph, nullptr, 0, 30, 16, 70, kXAsGiven, 0, 0, nullptr, nullptr, nullptr, nullptr);
    WGSetLineStyle(graph, nullptr, PS_SOLID, 2, RGB(70, 70, 90));
    WGOpenHighLowClose(graph, nullptr, GroupSet(days, Prices(15, 5)), 8, static_cast<int>(RGB(30, 120, 200)), 4, 1,
                       2, static_cast<int>(RGB(210, 60, 40)), 4, 0);
}

// Six spectra of a peak drifting to higher frequencies, each set back in
// depth, filled and outlined, with the depth axis through their origins.
void WaterfallChart(GrDesc* graph) {
    std::vector<double> x, y;
    constexpr int kMembers = 6;
    for (int i = 0; i <= 60; ++i) {
        x.push_back(i / 10.0);
        for (int k = 0; k < kMembers; ++k) {
            const double centre = 1.5 + 0.5 * k, d = x.back() - centre;
            y.push_back(1 + 5 * std::exp(-d * d * 3) + 0.8 * std::exp(-(x.back() - 4.5) * (x.back() - 4.5) * 8));
        }
    }
    WGAxes(graph, nullptr, 0, 0, 9, 12, kXAsGiven, 0, 0, nullptr, nullptr, nullptr, nullptr);
    WGSetLineStyle(graph, nullptr, PS_SOLID, 1, RGB(30, 30, 60));
    const LONG colours[kMembers] = {static_cast<LONG>(RGB(250, 215, 120)), static_cast<LONG>(RGB(245, 190, 110)),
                                    static_cast<LONG>(RGB(235, 160, 110)), static_cast<LONG>(RGB(215, 130, 120)),
                                    static_cast<LONG>(RGB(185, 105, 135)), static_cast<LONG>(RGB(150, 90, 150))};
    WGWaterfallPlot(graph, nullptr, GroupSet(x, y), 0.5, 1.1, TRUE, TRUE, TRUE, nullptr, nullptr, colours);
}

// Three sources of a monthly total, stacked and filled.
void StackedLinesChart(GrDesc* graph) {
    std::vector<double> months, y;
    for (int m = 1; m <= 12; ++m) {
        months.push_back(m);
        y.insert(y.end(), {3 + 1.5 * std::sin(m * 0.5), 2 + 0.15 * m, 1.5 + std::cos(m * 0.7)});
    }
    WGAxes(graph, nullptr, 1, 0, 12, 10, kXAsGiven, 0, 0, nullptr, nullptr, nullptr, nullptr);
    const LONG styles[] = {PS_SOLID, PS_SOLID, PS_SOLID}, widths[] = {1, 1, 1};
    const LONG colours[] = {static_cast<LONG>(RGB(70, 130, 180)), static_cast<LONG>(RGB(120, 180, 90)),
                            static_cast<LONG>(RGB(240, 170, 60))};
    WGStackedLines(graph, nullptr, GroupSet(months, y), TRUE, styles, widths, colours);
}

// The gallery: one row per chart, in the order of the page's grid. Light
// and dark backgrounds, thin and thick frames in palette and direct
// colours, and none. Every plot type has a chart here.
struct Chart {
    void (*plot)(GrDesc*);
    const wchar_t* title;
    const wchar_t* xTitle;
    const wchar_t* yTitle;
    COLORREF background;
    int borderColor;  // palette index or COLORREF; -1 for none
    int borderWidth;  // pixels
    COLORREF plotBackground;
};
const Chart kCharts[] = {
    {LineChart, L"Sine and damped cosine", L"Time (s)", L"Amplitude", RGB(230, 240, 255), 1, 2, RGB(255, 255, 255)},
    {ScatterChart, L"Three clouds", L"x", L"y", RGB(255, 245, 220), RGB(200, 120, 0), 8, RGB(255, 255, 250)},
    {FilledAndSpline, L"Fill and spline", L"Day", L"Level", RGB(60, 70, 90), -1, 0, RGB(40, 45, 60)},
    {LogChart, L"Growth", L"Step", L"Count", RGB(220, 250, 225), 2, 1, RGB(250, 255, 250)},
    {Spectrum, L"Power spectrum", L"Frequency (Hz)", L"Power", RGB(200, 30, 40), 0, 4, RGB(255, 250, 245)},
    {LongLine, L"A million points", L"Sample", L"Value", RGB(255, 255, 255), RGB(120, 40, 160), 6,
     RGB(255, 255, 255)},
    {GroupedBars, L"Grouped bars", L"Quarter", L"Sales", RGB(245, 245, 245), 8, 1, RGB(255, 255, 255)},
    {StackedBars, L"Stacked 3-D bars", L"Week", L"Hours", RGB(255, 250, 240), -1, 0, RGB(255, 255, 255)},
    {HorizontalBars, L"Horizontal bars", L"Score", L"Team", RGB(235, 245, 250), RGB(70, 130, 210), 2,
     RGB(255, 255, 255)},
    {BoxWhiskerChart, L"Box and whisker", L"Sample", L"Value", RGB(235, 240, 250), 1, 1, RGB(255, 255, 255)},
    {CandlestickChart, L"Candlesticks", L"Day", L"Price", RGB(250, 250, 240), RGB(60, 60, 60), 2, RGB(255, 255, 255)},
    {HighLowCloseChart, L"High-low-close", L"Day", L"Price", RGB(240, 250, 245), -1, 0, RGB(255, 255, 255)},
    {WaterfallChart, L"Waterfall", L"Frequency (kHz)", L"Level", RGB(50, 50, 70), -1, 0, RGB(30, 30, 45)},
    {StackedLinesChart, L"Stacked lines", L"Month", L"Total", RGB(255, 250, 235), 4, 3, RGB(255, 255, 255)},
};

// A live line: a signal recorder's trace that grows in steps on a shown
// page. Each step hands the data set its new length and redraws only the
// line (WGRedrawObject), which draws the new points on; the picture is what
// the window then shows, never repainted whole.
bool LiveLine(const wchar_t* path) {
    constexpr int kPoints = 3000, kSteps = 30;
    PgDesc* page = WGCreatePage(L"live", nullptr, 0, L"lmc32 live line", nullptr, nullptr, RGB(245, 245, 245), 8,
                                WS_POPUP | WS_VISIBLE, 2, 40, 40, 600, 300);
    GrDesc* graph = page ? WGCreateGraph(page, nullptr, 0.0, 0.0, 1.0, 1.0, RGB(230, 240, 255), 1, 1) : nullptr;
    if (!graph) return false;
    WGSetPlotArea(graph, nullptr, 0.1, 0.08, 0.96, 0.86, static_cast<int>(RGB(255, 255, 255)));
    WGAxes(graph, nullptr, 0, -1.5, kPoints, 1.5, kXAsGiven, 0, 0, nullptr, nullptr, nullptr, nullptr);
    std::vector<double> x(kPoints), y(kPoints);
    unsigned seed = 7;
    double drift = 0;
    for (int i = 0; i < kPoints; ++i) {
        seed = seed * 1103515245u + 12345u;
        drift = 0.98 * drift + (((seed >> 16) & 0x7FFF) / 32767.0 - 0.5) * 0.08;
        x[i] = i;
        y[i] = 0.8 * std::sin(i * 0.012) * std::exp(-i / 2500.0) + drift;
    }
    int shown = kPoints / kSteps;
    const int set = WGDefineDataSetPtr(L"trace", x.data(), y.data(), shown);
    WGSetLineStyle(graph, nullptr, PS_SOLID, 1, RGB(0, 90, 170));
    const int line = WGLinePlot(graph, nullptr, set, 0, 0);
    WGUpdatePage(page);
    while (shown < kPoints) {
        shown += kPoints / kSteps;
        // The recorder's arrays got longer: the data set is defined anew
        // over them, under the same handle.
        WGFreeDataSet(set, FALSE);
        if (WGDefineDataSetPtr(L"trace", x.data(), y.data(), shown) != set) return false;
        WGRedrawObject(graph, line, FALSE, FALSE);
    }
    RECT client;
    GetClientRect(graph->hWnd, &client);
    HDC window = GetDC(graph->hWnd);
    HDC memory = CreateCompatibleDC(window);
    HBITMAP picture = CreateCompatibleBitmap(window, client.right, client.bottom);
    HGDIOBJ old = SelectObject(memory, picture);
    BitBlt(memory, 0, 0, client.right, client.bottom, window, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(graph->hWnd, window);
    const bool written = WriteBmp(path, picture);
    DeleteObject(picture);
    WGClosePage(page);
    if (written) std::printf("live line of %d points drawn on in %d steps\n", kPoints, kSteps);
    return written;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: chart_demo OUTPUT.BMP [LIVE.BMP]\n");
        return 2;
    }
    WGInit(GetModuleHandleW(nullptr), nullptr);
    WGEnableErrorMessages(FALSE);
    const int rows = (static_cast<int>(std::size(kCharts)) + kColumns - 1) / kColumns;
    PgDesc* page = WGCreatePage(L"gallery", nullptr, 0, L"lmc32 gallery", nullptr, nullptr, RGB(245, 245, 245), 8,
                                WS_POPUP | WS_CAPTION, 2, 40, 40, kPageWidth + kSelectorStrip, rows * kRowHeight);
    if (!page) {
        std::fprintf(stderr, "chart_demo: no page (error %d)\n", WGGetLastError());
        return 1;
    }
    const double cellWidth = 1.0 / kColumns * kPageWidth / (kPageWidth + kSelectorStrip), cellHeight = 1.0 / rows;
    std::vector<GrDesc*> graphs;
    for (int slot = 0; slot < static_cast<int>(std::size(kCharts)); ++slot) {
        const Chart& g = kCharts[slot];
        // A margin around each cell of the grid, in fractions of the page.
        const double left = (slot % kColumns + 0.09) * cellWidth, top = (slot / kColumns + 0.08) * cellHeight;
        GrDesc* graph = WGCreateGraph(page, nullptr, left, top, left + 0.87 * cellWidth, top + 0.86 * cellHeight,
                                      g.background, g.borderColor, g.borderWidth);
        if (!graph) {
            std::fprintf(stderr, "chart_demo: no graph (error %d)\n", WGGetLastError());
            return 1;
        }
        // Light text on the dark graph; labels and titles take the style in
        // force when they are made.
        const bool dark = GetRValue(g.background) + GetGValue(g.background) + GetBValue(g.background) < 384;
        WGSetTextParams(dark ? static_cast<int>(RGB(235, 235, 235)) : 0, 0, 7, 0);
        WGSetPlotArea(graph, nullptr, 0.2, 0.14, 0.95, 0.78, static_cast<int>(g.plotBackground));
        g.plot(graph);
        WGSetTextParams(dark ? static_cast<int>(RGB(255, 255, 255)) : 0, 0, 8, 1);
        WGTitleGraph(graph, nullptr, g.title);
        WGSetTextParams(dark ? static_cast<int>(RGB(235, 235, 235)) : 0, 0, 7, 0);
        WGTitleAxis(graph, nullptr, graph->hXAxis, 0, g.xTitle);
        WGTitleAxis(graph, nullptr, graph->hYAxis, 0, g.yTitle);
        graphs.push_back(graph);
    }
    WGUpdatePage(page);
    WGToggleSelectors(page, TRUE);
    WGSelectGraph(graphs[std::min<std::size_t>(kSelectedSlot, graphs.size() - 1)]);
    WGToggleHigh(page, TRUE);
    HBITMAP picture = WGGetPageBitmapHandle(page, 2);
    const bool written = picture && WriteBmp(argv[1], picture);
    if (picture) DeleteObject(picture);
    WGClosePage(page);
    if (!written) {
        std::fprintf(stderr, "chart_demo: cannot write the picture\n");
        return 1;
    }
    std::printf("page of %d graphs written\n", static_cast<int>(std::size(kCharts)));
    if (argc == 3 && !LiveLine(argv[2])) {
        std::fprintf(stderr, "chart_demo: no live line (error %d)\n", WGGetLastError());
        return 1;
    }
    return 0;
}
