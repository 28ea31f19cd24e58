/*
 * Holds the drawing steps bar plots share. MakeBarLayout fixes the direction, 3-D flag, thickness,
 * half thickness, depth and base line, snapping them to device pixels unless a metafile is
 * recorded. SnappedBar turns each logical bar into a normalised rectangle. BarBrushes owns the
 * solid, hatch and shade brushes, and PaintBar draws the front, then either a hatch overlay or the
 * 3-D top and side. PaintBarsFromBase paints a list of bars one by one. When bars are flat, solid,
 * snapped and no thicker than a pixel, it instead merges them per device column and draws each
 * merged rectangle once.
 */
#include "plots/win/bar_painter.h"

#include <algorithm>
#include <vector>

#include "frame/win/gdi_objects.h"
#include "frame/win/library_state.h"
#include "plots/bar_colors.h"
#include "plots/bar_columns.h"
#include "plots/win/curve_record.h"

namespace lmc32 {

bool IsVerticalBarType(LONG subType) { return subType == PlotType::VertBars || subType == PlotType::VertBars3D; }
bool IsThreeDBarType(LONG subType) { return subType == PlotType::VertBars3D || subType == PlotType::HorzBars3D; }

double RelativeBarWidth(const GrDesc& graph, LONG plotType, double width) {
    const double range = IsVerticalBarType(plotType) ? graph.dX2 - graph.dX1 : graph.dY2 - graph.dY1;
    // Width is held relative to the scale range across the bars. For example, an x range of 0 to
    // 50 and a width of 5 give 0.1. A zero range gives 0 rather than dividing.
    return range != 0 ? width / range : 0.0;
}

int PlotExtentAcross(const GrDesc& graph, plots::BarDirection direction) {
    const RECT& plot = graph.rcPlot;
    return direction == plots::BarDirection::Vertical ? plot.right - plot.left : plot.bottom - plot.top;
}

BarLayout MakeBarLayout(GrDesc* graph, HDC dc, LONG subType, int width, const AxisMapping& valueScale) {
    const RECT& plot = graph->rcPlot;
    BarLayout layout;
    layout.direction = IsVerticalBarType(subType) ? plots::BarDirection::Vertical : plots::BarDirection::Horizontal;
    layout.threeD = IsThreeDBarType(subType);
    // Snapping to device pixels applies only when no metafile is being recorded.
    layout.snapped = !graph->hMetaDC;
    GetAbsPix(graph, &layout.pixelX, &layout.pixelY);
    layout.width = width;
    const int pixelAcross = layout.Vertical() ? layout.pixelX : layout.pixelY;
    // On a raster the bar is an odd number of pixels thick, at least one,
    // so that a centred bar sits on its point. A metafile keeps the exact
    // thickness, but no less than a pixel of the screen: a bar without
    // thickness is not recorded at all.
    if (layout.snapped) {
        OddPixel(dc, &layout.width, &layout.half, layout.Vertical() ? 1 : 0);
    } else {
        // The metafile path keeps the exact thickness, raised to at least one pixel across the
        // bars.
        layout.width = std::max(layout.width, pixelAcross);
        layout.half = layout.width / 2;
    }
    // Depth is derived from the thickness before pixel snapping, so it follows the thickness
    // given.
    layout.depth = plots::BarDepth(layout.width);
    if (layout.snapped) {
        WGExactPixel(dc, &layout.depth, nullptr);
        // Thickness lies along x for vertical bars and along y for horizontal ones, so it is
        // passed in the matching argument.
        if (layout.Vertical()) {
            WGExactPixel(dc, &layout.width, nullptr);
            WGExactPixel(dc, &layout.half, nullptr);
        } else {
            WGExactPixel(dc, nullptr, &layout.width);
            WGExactPixel(dc, nullptr, &layout.half);
        }
    }
    if (layout.Vertical()) {
        // The base is where the value scale's zero falls within the plot, found with the log or
        // linear mapping the scale uses.
        layout.base = valueScale.log ? plots::LogBarBase(plot.top, plot.bottom, valueScale.logMin, valueScale.logMax)
                                     : plots::LinearBarBase(plot.top, plot.bottom, valueScale.first, valueScale.last);
    } else {
        layout.base = valueScale.log
                          ? plots::LogBarBaseX(plot.left, plot.right, valueScale.logMin, valueScale.logMax)
                          : plots::LinearBarBaseX(plot.left, plot.right, valueScale.first, valueScale.last);
    }
    return layout;
}

RECT SnappedBar(HDC dc, const BarLayout& layout, const plots::BarRect& bar) {
    int left = bar.left, top = bar.top, right = bar.right, bottom = bar.bottom;
    if (layout.snapped) {
        WGExactPixel(dc, &left, &top);
        WGExactPixel(dc, &right, &bottom);
    }
    // A bar below its base has its top beneath its bottom. Normalising turns {10, 80, 20, 50} into
    // {10, 50, 20, 80}, the corner order Rectangle takes.
    return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

BarBrushes::BarBrushes(HDC dc, COLORREF area, int hatch, bool threeD, bool highlighted) {
    const COLORREF rgb = WGGetRGBColor(area);
    solid_ = Counted(CreateSolidBrush(rgb));
    // A hatch brush is made only for a non-solid fill, and a shade brush only for 3-D bars.
    if (plots::HatchOrSolid(hatch) != plots::kSolidFill) hatch_ = Counted(CreateBarBrush(dc, hatch, rgb));
    if (threeD) {
        const COLORREF shade = highlighted ? plots::DarkenForHighlight(rgb) : WGCreateShadeColor(rgb);
        shade_ = Counted(CreateSolidBrush(shade));
    }
    // Valid only when every brush this bar style needs was created.
    ok_ = solid_ && (plots::HatchOrSolid(hatch) == plots::kSolidFill || hatch_) && (!threeD || shade_);
    if (!ok_) ErrHdlr(Error::CannotCreateBrush, 0, nullptr);
}

BarBrushes::~BarBrushes() {
    // Each brush made by the constructor is deleted here. Unset members are null and skipped.
    for (HBRUSH brush : {solid_, hatch_, shade_})
        if (brush) DeleteObject(Uncounted(brush));
}

void PaintBar(HDC dc, const BarLayout& layout, const RECT& bar, HBRUSH front, HBRUSH overlay, HBRUSH shade) {
    {
        // The front brush is deselected as soon as its scope closes, before the next brush is
        // selected.
        SelectedObject selected(dc, front);
        Rectangle(dc, bar.left, bar.top, bar.right, bar.bottom);
    }
    // Flat bars get only the optional hatch overlay on the same rectangle. On 3-D bars the overlay
    // is not drawn.
    if (!layout.threeD) {
        if (!overlay) return;
        SelectedObject selected(dc, overlay);
        Rectangle(dc, bar.left, bar.top, bar.right, bar.bottom);
        return;
    }
    // The top and side faces are computed from the front rectangle, the depth, and one horizontal
    // pixel.
    const plots::BarFaces faces = plots::Bar3DFaces(bar.left, bar.top, bar.right, bar.bottom, layout.depth, layout.pixelX);
    POINT polygon[6];
    for (size_t i = 0; i < faces.topAndSide.size(); ++i) polygon[i] = {faces.topAndSide[i].x, faces.topAndSide[i].y};
    SelectedObject selected(dc, shade);
    // The shade brush fills the 6-point outline of the top and side. The edge line is then drawn
    // with the current pen.
    Polygon(dc, polygon, 6);
    const POINT edge[2] = {{faces.edge[0].x, faces.edge[0].y}, {faces.edge[1].x, faces.edge[1].y}};
    Polyline(dc, edge, 2);
}

void PaintBar(HDC dc, const BarLayout& layout, const RECT& bar, const BarBrushes& brushes) {
    PaintBar(dc, layout, bar, brushes.solid(), brushes.hatch(), brushes.shade());
}

void PaintBarsFromBase(HDC dc, const BarLayout& layout, std::span<const plots::BarRect> bars,
                       const BarBrushes& brushes) {
    // One device pixel across the bars: horizontal for vertical bars, vertical for horizontal
    // ones.
    const int onePixel = layout.Vertical() ? layout.pixelX : layout.pixelY;
    // Merging applies only to snapped, flat, unhatched bars no thicker than one pixel, where
    // neighbours can fall on the same device column.
    const bool merge = layout.snapped && !layout.threeD && !brushes.hatch() && layout.width <= onePixel;
    if (!merge) {
        for (const plots::BarRect& bar : bars) {
            if (_TopDesc->bTerm) break;
            PaintBar(dc, layout, SnappedBar(dc, layout, bar), brushes);
        }
        return;
    }
    // Where the context puts every corner, in one call.
    std::vector<POINT> corners;
    corners.reserve(bars.size() * 2);
    for (const plots::BarRect& bar : bars) {
        corners.push_back({bar.left, bar.top});
        corners.push_back({bar.right, bar.bottom});
    }
    // A single LPtoDP call converts every corner; the call is skipped when there are none.
    if (!corners.empty()) LPtoDP(dc, corners.data(), static_cast<int>(corners.size()));
    std::vector<plots::DeviceBar> device;
    device.reserve(bars.size());
    for (size_t i = 0; i < corners.size(); i += 2) {
        const POINT a = corners[i], b = corners[i + 1];
        // Each pair is normalised in device units before merging, since mapping can flip an axis.
        device.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    }
    // Overlapping bars on one device column become one rectangle, so each column is painted once.
    const std::vector<plots::DeviceBar> merged = plots::MergeBarsOnColumns(device, layout.Vertical());
    std::vector<POINT> back;
    back.reserve(merged.size() * 2);
    for (const plots::DeviceBar& bar : merged) {
        back.push_back({bar.left, bar.top});
        back.push_back({bar.right, bar.bottom});
    }
    // The merged rectangles go back to logical units because Rectangle works in logical
    // coordinates.
    if (!back.empty()) DPtoLP(dc, back.data(), static_cast<int>(back.size()));
    // Only the solid brush is needed, since merging excludes hatched and 3-D bars.
    SelectedObject solid(dc, brushes.solid());
    // This loop also stops early when termination is requested.
    for (size_t i = 0; i < back.size() && !_TopDesc->bTerm; i += 2)
        Rectangle(dc, back[i].x, back[i].y, back[i + 1].x, back[i + 1].y);
}

}  // namespace lmc32
