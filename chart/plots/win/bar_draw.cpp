#include "plots/win/bar_draw.h"

#include <algorithm>

#include "axes/win/scales.h"
#include "data/data_set_store.h"
#include "plots/bar_colors.h"
#include "plots/bar_geometry.h"
#include "plots/win/curve_draw.h"
#include "frame/win/gdi_objects.h"

namespace lmc32 {
namespace {

constexpr LONG kBorderFill = 2;  // nMarkFill of bars with a border

bool IsHatch(int hatch) { return plots::HatchOrSolid(hatch) != plots::kSolidFill; }

// The sizes every bar of a plot shares, in logical units.
struct BarLayout {
    int width = 0;  // thickness across the bars
    int half = 0;   // the part of it before the point when centred
    int depth = 0;  // of 3-D bars; also what decides the outline of thin bars
    int pixelX = 1, pixelY = 1;
    LONG base = 0;  // where the bars start
    bool snapped = true;  // sizes and corners in whole device pixels (not in a metafile)
};

BarLayout VerticalBarLayout(GrDesc* graph, HDC dc, const CurveDesc& curve, const PointCache& cache) {
    const RECT& plot = graph->rcPlot;
    BarLayout layout;
    layout.snapped = !graph->hMetaDC;
    GetAbsPix(graph, &layout.pixelX, &layout.pixelY);
    layout.width = plots::BarThickness(plot.right - plot.left, curve.dBarRel);
    // On a raster the bar is an odd number of pixels wide, at least one, so
    // that a centred bar sits on its point. A metafile keeps the exact
    // width, but no less than a pixel of the screen: a bar without width
    // is not recorded at all, and the thinnest bars (those a long filled
    // line becomes) would leave the metafile empty.
    if (layout.snapped) {
        OddPixel(dc, &layout.width, &layout.half, 1);
    } else {
        layout.width = std::max(layout.width, layout.pixelX);
        layout.half = layout.width / 2;
    }
    layout.depth = layout.width / 4;
    if (layout.snapped) {
        WGExactPixel(dc, &layout.depth, nullptr);
        WGExactPixel(dc, &layout.width, nullptr);
        WGExactPixel(dc, &layout.half, nullptr);
    }
    const AxisMapping& y = cache.yScale;
    layout.base = y.log ? plots::LogBarBase(plot.top, plot.bottom, y.logMin, y.logMax)
                        : plots::LinearBarBase(plot.top, plot.bottom, y.first, y.last);
    return layout;
}

RECT VerticalBar(HDC dc, const BarLayout& layout, LONG justification, const plots::CachedPoint& p) {
    const plots::Span across = plots::VerticalBarAcross(p.x, layout.width, layout.half, justification);
    const plots::Span along = plots::VerticalBarAlong(p.y, layout.base, layout.pixelY);
    int left = across.from, top = along.from, right = across.to, bottom = along.to;
    if (layout.snapped) {
        WGExactPixel(dc, &left, &top);
        WGExactPixel(dc, &right, &bottom);
    }
    return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

enum class BarOutline { Border, Thin, None };

// A border when asked for; otherwise bars too thin to show their fill get
// an outline of their own colour so that they stay visible.
BarOutline OutlineOf(const CurveDesc& curve, const BarLayout& layout) {
    if (curve.nMarkFill == kBorderFill) return BarOutline::Border;
    return layout.depth <= layout.pixelX ? BarOutline::Thin : BarOutline::None;
}

bool SelectOutlinePen(GrDesc* graph, HDC dc, const CurveDesc& curve, BarOutline outline, COLORREF area) {
    LOGPEN pen{PS_NULL, {0, 0}, 0};
    if (outline == BarOutline::Border) pen = PenOf(curve.Obj.Line, curve.Obj.Line.cr);
    if (outline == BarOutline::Thin) pen = LOGPEN{PS_SOLID, {0, 0}, area};
    return SelectPenIndirect(graph, dc, &pen) != nullptr;
}

// Draws the rectangle with a brush of its own, deleted afterwards.
void FillWith(HDC dc, HBRUSH brush, const RECT& bar) {
    OwnedGdi<HBRUSH> owned(brush);
    SelectedObject selected(dc, owned.get());
    Rectangle(dc, bar.left, bar.top, bar.right, bar.bottom);
}

COLORREF PointColor(const CurveDesc& curve, int32_t index, COLORREF area) {
    // The list was made for the data set's size then; points beyond it take
    // the area colour.
    const SIZE_T listed = GlobalSize(curve.pColors) / sizeof(COLORREF);
    return static_cast<SIZE_T>(index) < listed ? WGGetRGBColor(curve.pColors[index]) : area;
}

// Each bar in the colour of its point; a hatched bar shows only its hatch
// lines over the plot.
void DrawMultiColoredBars(GrDesc* graph, HDC dc, const CurveDesc& curve, const data::DataSetDesc& set,
                          const PointCache& cache, const BarLayout& layout, COLORREF area) {
    const BarOutline outline = OutlineOf(curve, layout);
    if (outline != BarOutline::Thin && !SelectOutlinePen(graph, dc, curve, outline, area)) return;
    for (const plots::CachedPoint& p : cache.points) {
        if (_TopDesc->bTerm) break;
        if (data::MarkedExcluded(set, p.index)) continue;
        const COLORREF color = PointColor(curve, p.index, area);
        if (outline == BarOutline::Thin && !SelectOutlinePen(graph, dc, curve, outline, color)) return;
        HBRUSH brush = CreateBarBrush(dc, curve.nHatch, color);
        if (!brush) return;
        FillWith(dc, brush, VerticalBar(dc, layout, curve.nBarJust, p));
    }
}

}  // namespace

bool DrawsBarPlotType(int plotType) { return plotType == PlotType::VertBars; }

void DrawBarCurve(GrDesc* graph, HDC dc, CurveDesc& curve, const data::DataSetDesc& set, const PointCache& cache) {
    if (!DrawsBarPlotType(curve.Obj.nSubType)) return;
    const BarLayout layout = VerticalBarLayout(graph, dc, curve, cache);
    const COLORREF area = WGGetRGBColor(static_cast<COLORREF>(curve.crArea));
    if (curve.bMultiColor && curve.pColors) {
        DrawMultiColoredBars(graph, dc, curve, set, cache, layout, area);
        return;
    }
    if (!SelectOutlinePen(graph, dc, curve, OutlineOf(curve, layout), area)) return;
    HBRUSH solid = SelectSolidBrush(graph, dc, area);
    if (!solid) return;
    // The hatch lines go over the solid bar.
    OwnedGdi<HBRUSH> hatch(IsHatch(curve.nHatch) ? CreateBarBrush(dc, curve.nHatch, area) : nullptr);
    for (const plots::CachedPoint& p : cache.points) {
        if (_TopDesc->bTerm) break;
        if (data::MarkedExcluded(set, p.index)) continue;
        const RECT bar = VerticalBar(dc, layout, curve.nBarJust, p);
        Rectangle(dc, bar.left, bar.top, bar.right, bar.bottom);
        if (!hatch) continue;
        SelectObject(dc, hatch.get());
        Rectangle(dc, bar.left, bar.top, bar.right, bar.bottom);
        SelectObject(dc, solid);
    }
}

}  // namespace lmc32

using namespace lmc32;

extern "C" {

HBRUSH WINAPI CreateBarBrush(HDC dc, int hatch, COLORREF color) {
    const COLORREF rgb = WGGetRGBColor(color);
    HBRUSH brush = nullptr;
    if (!IsHatch(hatch)) {
        brush = CreateSolidBrush(rgb);
    } else {
        SetBkMode(dc, TRANSPARENT);
        brush = CreateHatchBrush(hatch, plots::HatchLineIsWhite(rgb) ? RGB(255, 255, 255) : RGB(0, 0, 0));
    }
    if (!brush) ErrHdlr(Error::CannotCreateBrush, 0, nullptr);
    return brush;
}

}  // extern "C"
