/*
 * Draws bar plots from a curve's cached point positions. CurveBarLayout derives the shared
 * thickness, base line and pixel sizes through MakeBarLayout. DrawBarCurve then takes one of two
 * paths. With per-point colours, a brush pair is made for each bar and the bar is painted alone.
 * Otherwise one BarBrushes set is made, every included bar is collected, and PaintBarsFromBase
 * paints them, possibly merged. Points marked excluded in the data set are skipped on both paths.
 * CreateBarBrush, exported with C linkage, picks a solid or a hatch brush for a fill code.
 */
#include "plots/win/bar_draw.h"

#include <algorithm>
#include <vector>

#include "axes/win/scales.h"
#include "data/data_set_store.h"
#include "plots/bar_colors.h"
#include "plots/bar_geometry.h"
#include "plots/win/bar_painter.h"
#include "plots/win/curve_draw.h"
#include "frame/win/gdi_objects.h"

namespace lmc32 {
namespace {

// The sizes every bar of the curve shares: across x for vertical bars,
// across y for horizontal ones, from the value 0 of the other scale.
BarLayout CurveBarLayout(GrDesc* graph, HDC dc, const CurveDesc& curve, const PointCache& cache) {
    const LONG type = curve.Obj.nSubType;
    const plots::BarDirection direction =
        IsVerticalBarType(type) ? plots::BarDirection::Vertical : plots::BarDirection::Horizontal;
    // The thickness comes from the curve's stored share of the plot extent, so bars keep their
    // proportion when the plot is resized.
    const int width = plots::BarThickness(PlotExtentAcross(*graph, direction), curve.dBarRel);
    // Bars grow from the zero of the value scale: the y scale for vertical bars, the x scale for
    // horizontal ones.
    return MakeBarLayout(graph, dc, type, width, IsVerticalBarType(type) ? cache.yScale : cache.xScale);
}

RECT CurveBar(HDC dc, const BarLayout& layout, LONG justification, const plots::CachedPoint& p) {
    const bool vertical = layout.Vertical();
    return SnappedBar(dc, layout,
                      plots::SingleBar(layout.direction, vertical ? p.x : p.y, vertical ? p.y : p.x, layout.base,
                                       layout.width, layout.half, justification, layout.pixelY));
}

enum class BarOutline { Border, Thin, None };

// A border when asked for; otherwise bars too thin to show their fill get
// an outline of their own colour so that they stay visible.
BarOutline OutlineOf(const CurveDesc& curve, const BarLayout& layout) {
    if (curve.nMarkFill == kBarBorderFill) return BarOutline::Border;
    // Bars whose 3-D depth is no more than one horizontal pixel count as thin.
    return layout.depth <= layout.pixelX ? BarOutline::Thin : BarOutline::None;
}

bool SelectOutlinePen(GrDesc* graph, HDC dc, const CurveDesc& curve, BarOutline outline, COLORREF area) {
    // This null pen is kept only when no outline is wanted.
    LOGPEN pen{PS_NULL, {0, 0}, 0};
    if (outline == BarOutline::Border) pen = PenOf(curve.Obj.Line, curve.Obj.Line.cr);
    if (outline == BarOutline::Thin) pen = LOGPEN{PS_SOLID, {0, 0}, area};
    return SelectPenIndirect(graph, dc, &pen) != nullptr;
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
    // A thin outline takes each bar's own colour, so its pen is selected inside the loop. Other
    // pens are selected once here.
    if (outline != BarOutline::Thin && !SelectOutlinePen(graph, dc, curve, outline, area)) return;
    for (const plots::CachedPoint& p : cache.points) {
        // A terminate request stops the drawing between bars.
        if (_TopDesc->bTerm) break;
        if (data::MarkedExcluded(set, p.index)) continue;
        const COLORREF color = PointColor(curve, p.index, area);
        if (outline == BarOutline::Thin && !SelectOutlinePen(graph, dc, curve, outline, color)) return;
        // Both brushes are released at the end of each pass, so only one bar's brushes exist at a
        // time.
        OwnedGdi<HBRUSH> front(CreateBarBrush(dc, curve.nHatch, color));
        const COLORREF shadeColor = curve.Obj.bHighlight ? plots::DarkenForHighlight(color) : WGCreateShadeColor(color);
        OwnedGdi<HBRUSH> shade(layout.threeD ? CreateSolidBrush(shadeColor) : nullptr);
        // A failed brush stops all remaining bars.
        if (!front || (layout.threeD && !shade)) return;
        // No overlay brush is passed, so a hatched front brush paints only its lines over what
        // lies beneath.
        PaintBar(dc, layout, CurveBar(dc, layout, curve.nBarJust, p), front.get(), nullptr, shade.get());
    }
}

}  // namespace

void DrawBarCurve(GrDesc* graph, HDC dc, CurveDesc& curve, const data::DataSetDesc& set, const PointCache& cache) {
    const BarLayout layout = CurveBarLayout(graph, dc, curve, cache);
    const COLORREF area = WGGetRGBColor(static_cast<COLORREF>(curve.crArea));
    // Per-point colours apply only when a colour list exists. Otherwise bMultiColor is ignored.
    if (curve.bMultiColor && curve.pColors) {
        DrawMultiColoredBars(graph, dc, curve, set, cache, layout, area);
        return;
    }
    // A pen that cannot be selected is reported as CannotCreatePen, and no bar is drawn.
    if (!SelectOutlinePen(graph, dc, curve, OutlineOf(curve, layout), area)) {
        ErrHdlr(Error::CannotCreatePen, 0, nullptr);
        return;
    }
    const BarBrushes brushes(dc, area, curve.nHatch, layout.threeD, curve.Obj.bHighlight != FALSE);
    // The brush set reports its own failure, so this path returns without a further error.
    if (!brushes.ok()) return;
    // All rectangles are gathered first so that PaintBarsFromBase can merge thin bars onto shared
    // device columns.
    std::vector<plots::BarRect> bars;
    bars.reserve(cache.points.size());
    const bool vertical = layout.Vertical();
    for (const plots::CachedPoint& p : cache.points) {
        if (data::MarkedExcluded(set, p.index)) continue;
        bars.push_back(plots::SingleBar(layout.direction, vertical ? p.x : p.y, vertical ? p.y : p.x, layout.base,
                                        layout.width, layout.half, curve.nBarJust, layout.pixelY));
    }
    PaintBarsFromBase(dc, layout, bars, brushes);
}

}  // namespace lmc32

using namespace lmc32;

extern "C" {

HBRUSH WINAPI CreateBarBrush(HDC dc, int hatch, COLORREF color) {
    const COLORREF rgb = WGGetRGBColor(color);
    HBRUSH brush = nullptr;
    // A fill code that resolves to solid gives a solid brush; any other code is taken as a hatch
    // style.
    if (plots::HatchOrSolid(hatch) == plots::kSolidFill) {
        brush = CreateSolidBrush(rgb);
    } else {
        // A transparent background leaves the gaps between hatch lines unpainted, so the bar's
        // solid fill shows through.
        SetBkMode(dc, TRANSPARENT);
        // The hatch line is white or black, chosen by HatchLineIsWhite from the bar colour, so it
        // contrasts with that colour.
        brush = CreateHatchBrush(hatch, plots::HatchLineIsWhite(rgb) ? RGB(255, 255, 255) : RGB(0, 0, 0));
    }
    // On failure the error is reported here and null is returned, so callers only test the handle.
    if (!brush) ErrHdlr(Error::CannotCreateBrush, 0, nullptr);
    return brush;
}

}  // extern "C"
