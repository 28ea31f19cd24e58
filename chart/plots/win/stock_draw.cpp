// Financial and error plots of group data sets: high-low-close (group type
// 6), error bars (7), candlesticks (12) and stock bars (13), drawn point by
// point with the object's pen. Members: 0 high, 1 low, 2 close, 3 open;
// error bars run from member 0 to member 1.
#include <vector>

#include "frame/win/gdi_objects.h"
#include "plots/bar_colors.h"
#include "plots/stock_geometry.h"
#include "plots/win/curve_draw.h"
#include "plots/win/group_draw.h"
#include "plots/win/group_marks.h"

namespace lmc32 {
namespace {

namespace Member {
// Member indexes into each point's row of the group.
inline constexpr int High = 0, Low = 1, Close = 2, Open = 3;
}

void DrawSegment(HDC dc, const plots::Segment& s) {
    const POINT ends[2] = {{s.from.x, s.from.y}, {s.to.x, s.to.y}};
    Polyline(dc, ends, 2);
}

// Builds the pen from the group's line style in the given colour. It returns false when selection
// fails, and each caller then stops drawing.
bool SelectObjectPen(GrDesc* graph, HDC dc, const GroupDesc& group, COLORREF color) {
    const LOGPEN pen = PenOf(group.Obj.Line, color);
    return SelectPenIndirect(graph, dc, &pen) != nullptr;
}

// True only when members 0 to members - 1 are all placed at point p.
bool AllPlaced(const plots::GroupPoints& points, int32_t p, int members) {
    for (int k = 0; k < members; ++k)
        if (!points.Placed(p, k)) return false;
    return true;
}

// The thickness of bars that take the group's relative bar width of the
// plot, at least one pixel so that a body never vanishes.
LONG BarWidthOf(GrDesc* graph, const GroupDesc& group) {
    int px = 1, py = 1;
    GetAbsPix(graph, &px, &py);
    const int32_t width = plots::BarThickness(graph->rcPlot.right - graph->rcPlot.left, group.dBarRel);
    return width > px ? width : px;
}

// Collects positions only for points where the member is placed, so unplaced points get no mark.
std::vector<POINT> MemberPositions(const plots::GroupPoints& points, int member) {
    std::vector<POINT> at;
    for (int32_t p = 0; p < points.points; ++p)
        if (points.Placed(p, member)) at.push_back({points.across[p], points.Along(p, member)});
    return at;
}

void DrawHighLowClose(GrDesc* graph, HDC dc, GroupDesc& group, const plots::GroupPoints& points,
                      const data::DataSetDesc& set) {
    // One size serves both the tick length and the close and open markers.
    const LONG size = LogicalSizeOf(graph, dc, group.nMarkSize, group.nMarkLog);
    // When selecting the pen fails, nothing is drawn, markers included.
    if (!SelectObjectPen(graph, dc, group, group.Obj.Line.cr)) return;
    for (int32_t p = 0; p < points.points && !_TopDesc->bTerm; ++p) {
        // The range and its ticks need only high and low. Close may still be missing.
        if (!points.Placed(p, Member::High) || !points.Placed(p, Member::Low)) continue;
        // A bar is built from the x position, the high and low positions and the tick size.
        const plots::HighLowBar bar = plots::HighLowTicks(points.across[p], points.Along(p, Member::High),
                                                          points.Along(p, Member::Low), size);
        DrawSegment(dc, bar.range);
        DrawSegment(dc, bar.high);
        DrawSegment(dc, bar.low);
    }
    const LONG penWidth = group.Obj.Line.nWidthX;
    // Close markers are drawn after every bar, so they lie on top of the lines.
    DrawGroupMarks(graph, dc, {group.nMarkType, group.nMarkColor, group.nMarkFill, size}, penWidth,
                   MemberPositions(points, Member::Close));
    // The open marker shares the close marker's size.
    if (set.nDim > Member::Open && group.Open.nSize > 0)
        DrawGroupMarks(graph, dc, {group.Open.nType, group.Open.nColor, group.Open.nFill, size}, penWidth,
                       MemberPositions(points, Member::Open));
}

void DrawErrorBars(GrDesc* graph, HDC dc, GroupDesc& group, const plots::GroupPoints& points,
                   const data::DataSetDesc&) {
    // The cap width comes from the group's marker size fields.
    const LONG cap = LogicalSizeOf(graph, dc, group.nMarkSize, group.nMarkLog);
    if (!SelectObjectPen(graph, dc, group, group.Obj.Line.cr)) return;
    for (int32_t p = 0; p < points.points && !_TopDesc->bTerm; ++p) {
        // Both ends of the bar must be placed.
        if (!AllPlaced(points, p, 2)) continue;
        // A stem runs between the two members, with a cap across each end.
        const plots::ErrorBar bar = plots::ErrorBarAt(points.across[p], points.Along(p, 0), points.Along(p, 1), cap);
        DrawSegment(dc, bar.stem);
        DrawSegment(dc, bar.first);
        DrawSegment(dc, bar.second);
    }
}

// Every wick first, then the bodies over them.
void DrawCandlesticks(GrDesc* graph, HDC dc, GroupDesc& group, const plots::GroupPoints& points,
                      const data::DataSetDesc& set) {
    int px = 1, py = 1;
    GetAbsPix(graph, &px, &py);
    // One width serves every candle.
    const LONG width = BarWidthOf(graph, group);
    // candles and falling are filled together, so the same index belongs to the same point.
    std::vector<plots::Candle> candles;
    std::vector<bool> falling;
    for (int32_t p = 0; p < points.points; ++p) {
        // A candle needs all four members placed.
        if (!AllPlaced(points, p, 4)) continue;
        // Direction comes from the raw values in the point's row, not from screen positions.
        const double* values = set.pY + static_cast<ptrdiff_t>(p) * set.nDim;
        falling.push_back(plots::FallingCandle(values[Member::Close], values[Member::Open]));
        candles.push_back(plots::CandleAt(points.across[p], points.Along(p, Member::High),
                                          points.Along(p, Member::Low), points.Along(p, Member::Close),
                                          points.Along(p, Member::Open), width, py));
    }
    // The pen is selected only after every candle is built. If selection fails, nothing is drawn.
    if (!SelectObjectPen(graph, dc, group, group.Obj.Line.cr)) return;
    for (const plots::Candle& candle : candles) DrawSegment(dc, candle.wick);

    // With kBarBorderFill the border is member 0's line. Otherwise a null pen leaves the bodies
    // without an outline.
    const LOGPEN border = group.nMarkFill == kBarBorderFill ? PenOf(group.MemberLine[0], group.MemberLine[0].cr)
                                                         : LOGPEN{PS_NULL, {0, 0}, 0};
    if (!SelectPenIndirect(graph, dc, &border)) return;
    const COLORREF rising = WGGetRGBColor(static_cast<COLORREF>(group.crMember[0]));
    const bool hatched = plots::HatchOrSolid(group.nHatchMember[0]) != plots::kSolidFill;
    for (size_t i = 0; i < candles.size() && !_TopDesc->bTerm; ++i) {
        // Falling bodies are black and rising bodies take member 0's colour.
        const COLORREF body = falling[i] ? RGB(0, 0, 0) : rising;
        if (!SelectSolidBrush(graph, dc, body)) return;
        const plots::BarRect& r = candles[i].body;
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
        // A solid fill needs only the one rectangle.
        if (!hatched) continue;
        // The hatch lines go over the solid body.
        OwnedGdi<HBRUSH> hatch(CreateBarBrush(dc, group.nHatchMember[0], body));
        // A failed hatch brush stops the remaining candles.
        if (!hatch) return;
        SelectedObject selected(dc, hatch.get());
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
    }
}

void DrawStockBars(GrDesc* graph, HDC dc, GroupDesc& group, const plots::GroupPoints& points,
                   const data::DataSetDesc&) {
    const LONG width = BarWidthOf(graph, group);
    // The list was made for the data set's size then; points beyond it take
    // the pen's colour.
    const SIZE_T listed = group.bMultiColor && group.pColors ? GlobalSize(group.pColors) / sizeof(COLORREF) : 0;
    // One pen serves the whole plot only when there is no colour list. With a list, the pen is
    // selected again for every point.
    if (!listed && !SelectObjectPen(graph, dc, group, group.Obj.Line.cr)) return;
    for (int32_t p = 0; p < points.points && !_TopDesc->bTerm; ++p) {
        if (!AllPlaced(points, p, 4)) continue;
        if (listed) {
            // Example with a list of 3: points 0 to 2 take their listed colours, and point 3
            // onward takes the line colour.
            const COLORREF color = static_cast<SIZE_T>(p) < listed ? WGGetRGBColor(group.pColors[p]) : group.Obj.Line.cr;
            if (!SelectObjectPen(graph, dc, group, color)) return;
        }
        // The range runs from high to low, with open and close ticks of the bar width.
        const plots::StockBar bar =
            plots::StockTicks(points.across[p], points.Along(p, Member::High), points.Along(p, Member::Low),
                              points.Along(p, Member::Open), points.Along(p, Member::Close), width);
        DrawSegment(dc, bar.range);
        DrawSegment(dc, bar.open);
        DrawSegment(dc, bar.close);
    }
}

// Maps each financial group type to its drawer, and StockGroupDrawings hands the table out.
constexpr GroupTypeDrawingEntry kStockDrawings[] = {
    {GroupType::HighLowClose, &DrawHighLowClose},
    {GroupType::ErrorBars, &DrawErrorBars},
    {GroupType::Candlestick, &DrawCandlesticks},
    {GroupType::StockOHLC, &DrawStockBars},
};

}  // namespace

// The span views the static table, so it stays valid for the life of the program.
std::span<const GroupTypeDrawingEntry> StockGroupDrawings() { return kStockDrawings; }

}  // namespace lmc32
