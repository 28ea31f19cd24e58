// Drawing an axis: its line at its position across the plot, its ticks
// and its grid lines. Described for a horizontal axis; a vertical axis is
// the same with the directions exchanged. While the graph is building, or
// when the axis is drawn only for its geometry, nothing is drawn but the
// axis's rectangle, tick count and first tick are computed.
#include <algorithm>
#include <cmath>

#include "axes/ticks.h"
#include "frame/win/library_state.h"
#include "axes/win/axes.h"
#include "frame/win/gdi_objects.h"

namespace lmc32 {
namespace {

// The axis's position across the plot: on a linear crossing scale where
// its crossing value lies; on a logarithmic one the plot edge of the
// decade end the crossing value is nearer to (the start edge on a tie).
int32_t PositionAcross(const GrDesc& graph, const AxisDesc& axis) {
    const bool horizontal = axis.bHoriz != FALSE;
    const AxisMapping across = AxisScale(graph, axis, horizontal);  // the other direction
    const double cross = horizontal ? axis.dCrossY : axis.dCrossX;
    if (axis.bCrossLog) {
        if (!(cross > 0) || !IsDecadeRange(across.first, across.last)) return RoundToLogical(across.from);
        const double toFirst = std::abs(std::log10(cross / across.first));
        const double toLast = std::abs(std::log10(cross / across.last));
        return RoundToLogical(toLast < toFirst ? across.to : across.from);
    }
    const double width = across.last - across.first;
    if (width == 0 || !std::isfinite(width)) return RoundToLogical(across.from);
    return RoundToLogical(across.from + (across.to - across.from) * (cross - across.first) / width);
}

struct TickSpan {
    int32_t before;  // extent of a tick towards smaller coordinates (up, or left)
    int32_t after;   // towards larger ones (down, or right)
};

// Tick lengths in logical units for the placement.
TickSpan TickSpanOf(const AxisDesc& axis, int32_t length) {
    const bool crossing = axis.nTickPlace == 3;
    const bool before = axis.bHoriz ? axis.nTickPlace == 4 : axis.nTickPlace == 1;
    if (crossing) return {length, length};
    return before ? TickSpan{length, 0} : TickSpan{0, length};
}

class AxisPainter {
public:
    AxisPainter(GrDesc* graph, HDC dc, AxisDesc& axis) : graph_(graph), dc_(dc), axis_(axis) {}

    void Draw() {
        const bool horizontal = axis_.bHoriz != FALSE;
        int pixelX = 0, pixelY = 0;
        GetAbsPix(graph_, &pixelX, &pixelY);
        const int32_t pixelAlong = horizontal ? pixelX : pixelY;
        const int32_t pixelAcross = horizontal ? pixelY : pixelX;

        TickAxis ticks;
        ticks.scale = AxisScale(*graph_, axis_, !horizontal);
        ticks.origin = horizontal ? axis_.dCrossX : axis_.dCrossY;
        ticks.tickStep = axis_.dTickStep;
        ticks.minorTicks = axis_.nMinorTicks;
        ticks.tolerance = pixelAlong;
        if (axis_.bLog) {
            // Counted from the end edge when the origin lies in the upper
            // half of the decade range.
            ticks.originAtEnd = ticks.origin >= std::abs(axis_.dLogMax - axis_.dLogMin) / 2;
        }
        const TickLayout layout = PlaceTicks(ticks);
        if (!axis_.bLog) {
            if (axis_.dTickStep == 0 || layout.stepReplaced) axis_.dTickStep = layout.tickStep;
            axis_.dFirstTick = layout.firstTick;
        }
        axis_.nTicks = layout.majorIntervals;

        // Tick lengths: pixels of the graph's tick sizes in logical units.
        const LONG logical = horizontal ? graph_->cyLog : graph_->cxLog;
        const LONG pixels = horizontal ? graph_->cyPix : graph_->cxPix;
        const int64_t perPixel = pixels ? logical / pixels : 0;
        int32_t major = OffsetLogical(int64_t{graph_->nMajorTick} * perPixel, 0);
        int32_t minor = OffsetLogical(int64_t{graph_->nMinorTick} * perPixel, 0);
        if (axis_.Obj.Line.nPixWidth <= 1) major = OffsetLogical(major, pixelAcross), minor = OffsetLogical(minor, pixelAcross);
        const TickSpan majorSpan = TickSpanOf(axis_, major), minorSpan = TickSpanOf(axis_, minor);

        const int32_t at = PositionAcross(*graph_, axis_);
        const int32_t start = RoundToLogical(ticks.scale.from), end = RoundToLogical(ticks.scale.to);
        RECT& box = axis_.Obj.rcObj;
        const int32_t before = OffsetLogical(at, -int64_t{majorSpan.before});
        const int32_t after = OffsetLogical(at, majorSpan.after);
        if (horizontal) {
            box = {std::min(start, end), before, std::max(start, end), after};
        } else {
            box = {before, std::min(start, end), after, std::max(start, end)};
        }

        if (graph_->bBuilding || !axis_.bDrawn) return;
        const RECT& plot = graph_->rcPlot;
        const int32_t plotFrom = horizontal ? plot.top : plot.left, plotTo = horizontal ? plot.bottom : plot.right;

        UnclipPlot(graph_, dc_);
        // Declared before the selection, so that the context holds the old
        // pen again when they are deleted.
        OwnedGdi<HPEN> majorGrid(nullptr), minorGrid(nullptr), axisPen(nullptr);
        SelectedObject selected(dc_, GetStockObject(BLACK_PEN));
        if (!axis_.bNoGrid) {
            if (axis_.bMajorGrid && !majorGrid.Reset(MakePen(axis_.MajorGridLine))) return;
            if (axis_.bMinorGrid && !minorGrid.Reset(MakePen(axis_.MinorGridLine))) return;
        }
        // Grid lines first, so that the axis and its ticks lie on top.
        SetBkMode(dc_, TRANSPARENT);
        for (const Tick& tick : layout.ticks) {
            HPEN pen = tick.major ? majorGrid.get() : minorGrid.get();
            if (!pen || !tick.grid) continue;
            SelectObject(dc_, pen);
            Line(horizontal, tick.at, plotFrom, plotTo);
        }

        if (!axisPen.Reset(MakePen(axis_.Obj.Line))) return;
        SelectObject(dc_, axisPen.get());
        SetBkMode(dc_, axis_.Obj.Line.nStyle == PS_SOLID ? OPAQUE : TRANSPARENT);
        const int oldRop = SetROP2(dc_, axis_.Obj.bHighlight ? R2_NOT : R2_COPYPEN);
        Line(horizontal, at, start, end, true);
        for (const Tick& tick : layout.ticks) {
            const TickSpan& span = tick.major ? majorSpan : minorSpan;
            Line(horizontal, tick.at, OffsetLogical(at, -int64_t{span.before}), OffsetLogical(at, span.after));
        }
        SetROP2(dc_, oldRop);
    }

private:
    HPEN MakePen(const LineDesc& line) {
        const LOGPEN pen{static_cast<UINT>(line.nStyle), {line.nWidthX, line.nWidthY}, line.cr};
        HPEN made = CreatePenIndirect(&pen);
        if (!made) ErrHdlr(Error::CannotCreatePen, 0, nullptr);
        return made;
    }

    // A line across the axis at `along` from `from` to `to`, or, with
    // `alongAxis`, the axis line itself at `along` across.
    void Line(bool horizontal, int32_t along, int32_t from, int32_t to, bool alongAxis = false) {
        if (horizontal != alongAxis) {
            MoveToEx(dc_, along, from, nullptr);
            LineTo(dc_, along, to);
        } else {
            MoveToEx(dc_, from, along, nullptr);
            LineTo(dc_, to, along);
        }
    }

    GrDesc* graph_;
    HDC dc_;
    AxisDesc& axis_;
};

}  // namespace

void WINAPI DrawAxis(GrDesc* graph, HDC dc) {
    if (!graph || !dc) return;
    auto* axis = static_cast<AxisDesc*>(graph->pCurObj);
    if (!axis) return;
    AxisPainter(graph, dc, *axis).Draw();
}

}  // namespace lmc32
