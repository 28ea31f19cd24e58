// Box-and-whisker plots (group type 11): for every point its box, its
// whiskers, its outliers and extremes and its midpoint, each kind over the
// kinds before it.
#include <vector>

#include "frame/win/gdi_objects.h"
#include "plots/box_geometry.h"
#include "plots/win/box_statistics.h"
#include "plots/win/curve_draw.h"
#include "plots/win/group_draw.h"
#include "plots/win/group_marks.h"

namespace lmc32 {
namespace {

constexpr LONG kNoOutline = -1;

// Where every point's box and whiskers lie; points without a place for
// them are left out.
struct PlacedBox {
    int32_t x;
    plots::BoxParts parts;
    plots::BoxFigure figure;
};

void DrawSegment(HDC dc, const plots::Segment& s) {
    const POINT ends[2] = {{s.from.x, s.from.y}, {s.to.x, s.to.y}};
    Polyline(dc, ends, 2);
}

void DrawRect(HDC dc, const plots::BarRect& r) { Rectangle(dc, r.left, r.top, r.right, r.bottom); }

// A box of no outline is drawn with a pen of its own fill: the same extent
// as an outlined box, with no line of another colour around it.
bool SelectBoxTools(GrDesc* graph, HDC dc, const GroupDesc& group, COLORREF fill, bool hollow) {
    const LineDesc& line = group.Obj.Line;
    const COLORREF outline =
        group.crBoxOutline == kNoOutline ? fill : WGGetRGBColor(static_cast<COLORREF>(group.crBoxOutline));
    const LOGPEN pen = PenOf(line, outline);
    if (!SelectPenIndirect(graph, dc, &pen)) return false;
    if (!hollow) return SelectSolidBrush(graph, dc, fill) != nullptr;
    HGDIOBJ previous = SelectObject(dc, GetStockObject(NULL_BRUSH));
    if (previous) DeleteObject(Uncounted(previous));
    return true;
}

void DrawBoxes(GrDesc* graph, HDC dc, const GroupDesc& group, const std::vector<PlacedBox>& boxes) {
    if (group.bBoxFilled) {
        const struct {
            LONG color;
            plots::BarRect plots::BoxFigure::*part;
        } parts[] = {{group.crMember[0], &plots::BoxFigure::lower}, {group.crMember[1], &plots::BoxFigure::upper}};
        for (const auto& part : parts) {
            if (!SelectBoxTools(graph, dc, group, WGGetRGBColor(static_cast<COLORREF>(part.color)), false)) return;
            for (const PlacedBox& b : boxes)
                if (b.parts.box) DrawRect(dc, b.figure.*part.part);
        }
        return;
    }
    // An empty box shows the plot behind it; on paper without plot colours
    // it is left hollow.
    const bool hollow = graph->bPrinting && !_TopDesc->PrintOpts.bPrintPlotBack;
    if (!SelectBoxTools(graph, dc, group, WGGetRGBColor(graph->crPlotBack), hollow)) return;
    for (const PlacedBox& b : boxes)
        if (b.parts.box) DrawRect(dc, b.figure.whole);
}

void DrawWhiskers(GrDesc* graph, HDC dc, const GroupDesc& group, const std::vector<PlacedBox>& boxes) {
    const LOGPEN pen = PenOf(group.Obj.Line, group.Obj.Line.cr);
    if (!SelectPenIndirect(graph, dc, &pen)) return;
    for (const PlacedBox& b : boxes) {
        if (!b.parts.whiskers) continue;
        DrawSegment(dc, b.figure.upperCap);
        DrawSegment(dc, b.figure.upperStem);
        DrawSegment(dc, b.figure.lowerCap);
        DrawSegment(dc, b.figure.lowerStem);
    }
}

std::vector<POINT> AsPoints(const std::vector<plots::LogicalPoint>& at) {
    std::vector<POINT> points;
    points.reserve(at.size());
    for (const plots::LogicalPoint& p : at) points.push_back({p.x, p.y});
    return points;
}

void DrawBoxWhisker(GrDesc* graph, HDC dc, GroupDesc& group, const plots::GroupPoints& points,
                    const data::DataSetDesc& set) {
    const plots::BoxStatistics* stats = CurrentBoxStatistics(graph, group, set);
    if (!stats) return;
    const AxisMapping& values = group.hCalc->alongScale;
    const LONG half = LogicalSizeOf(graph, dc, group.nBoxHalf, group.nBoxHalfLog);
    const LONG cap = LogicalSizeOf(graph, dc, group.nWhiskerCap, group.nWhiskerCapLog);
    for (SymbolDesc* symbol : {&group.Midpoint, &group.Outlier, &group.Extreme})
        LogicalSizeOf(graph, dc, symbol->nSize, symbol->nLog);

    std::vector<PlacedBox> boxes;
    std::vector<plots::LogicalPoint> midpoints, outliers, extremes;
    for (int32_t p = 0; p < points.points && p < set.nPoints; ++p) {
        const int32_t x = points.across[p];
        int32_t mid = 0;
        // A point without a place across the plot has all its members
        // unplaced.
        bool placed = false;
        for (int32_t k = 0; k < points.members && !placed; ++k) placed = points.Placed(p, k);
        if (!placed) continue;
        if (plots::PlaceOnScale(stats[p].midpoint, values, mid)) midpoints.push_back({x, mid});
        const plots::BoxParts parts = plots::PartsToDraw(group.nBoxType, group.nWhiskerType, stats[p]);
        plots::BoxPositions at{};
        if ((parts.box || parts.whiskers) && plots::PlaceBox(stats[p], values, at))
            boxes.push_back({x, parts, plots::BoxFigureAt(x, at, half, cap)});
        if (!parts.outliers) continue;
        const plots::FlaggedValues flagged =
            plots::FlagValues(x, set.pY + static_cast<ptrdiff_t>(p) * set.nDim, set.nDim, stats[p], values);
        if (group.bShowOutliers) outliers.insert(outliers.end(), flagged.outliers.begin(), flagged.outliers.end());
        if (group.bShowExtremes) extremes.insert(extremes.end(), flagged.extremes.begin(), flagged.extremes.end());
    }
    DrawBoxes(graph, dc, group, boxes);
    DrawWhiskers(graph, dc, group, boxes);
    const LONG penWidth = group.Obj.Line.nWidthX;
    DrawGroupMarks(graph, dc, StyleOf(group.Outlier, group.Outlier.nLog), penWidth, AsPoints(outliers));
    DrawGroupMarks(graph, dc, StyleOf(group.Extreme, group.Extreme.nLog), penWidth, AsPoints(extremes));
    // A midpoint drawn as a line is as wide as the whisker caps.
    DrawGroupMarks(graph, dc, StyleOf(group.Midpoint, cap), penWidth, AsPoints(midpoints));
}

constexpr GroupTypeDrawingEntry kBoxDrawings[] = {{GroupType::BoxWhisker, &DrawBoxWhisker}};

}  // namespace

std::span<const GroupTypeDrawingEntry> BoxWhiskerDrawings() { return kBoxDrawings; }

}  // namespace lmc32
