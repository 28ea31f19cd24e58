// Lines of group data sets: stacked lines (group type 5), group lines (9)
// and waterfalls (10), each member with its own pen.
#include <vector>

#include "plots/group_lines.h"
#include "plots/win/curve_draw.h"
#include "plots/win/group_draw.h"

namespace lmc32 {
namespace {

// Copies the path's vertices, in order, into GDI POINTs; reserving first means the loop never
// reallocates.
std::vector<POINT> Vertices(const plots::LogicalPath& path) {
    std::vector<POINT> vertices;
    vertices.reserve(path.size());
    for (const plots::LogicalPoint& v : path) vertices.push_back({v.x, v.y});
    return vertices;
}

// Polyline needs at least two vertices for a segment, so shorter paths are skipped.
void DrawPath(HDC dc, const plots::LogicalPath& path) {
    if (path.size() < 2) return;
    const std::vector<POINT> vertices = Vertices(path);
    Polyline(dc, vertices.data(), static_cast<int>(vertices.size()));
}

// Fewer than three vertices enclose no area, so such paths are not filled.
void FillPath(HDC dc, const plots::LogicalPath& path) {
    if (path.size() < 3) return;
    const std::vector<POINT> vertices = Vertices(path);
    Polygon(dc, vertices.data(), static_cast<int>(vertices.size()));
}

// Builds a pen from the member's own LineDesc in its stored colour cr; false when
// SelectPenIndirect yields null, and the caller then draws nothing for that member.
bool SelectMemberPen(GrDesc* graph, HDC dc, const GroupDesc& group, int member) {
    const LineDesc& line = group.MemberLine[member];
    const LOGPEN pen = PenOf(line, line.cr);
    return SelectPenIndirect(graph, dc, &pen) != nullptr;
}

// Areas are painted in their member's pen colour, outlined by that pen.
bool SelectMemberArea(GrDesc* graph, HDC dc, const GroupDesc& group, int member) {
    // The brush is only selected once the pen succeeded; either failing skips the member.
    return SelectMemberPen(graph, dc, group, member) && SelectSolidBrush(graph, dc, group.MemberLine[member].cr);
}

bool Filled(const GroupDesc& group) { return group.Obj.nSubType == kFilledLinesSubType; }

void DrawStackedLines(GrDesc* graph, HDC dc, GroupDesc& group, const plots::GroupPoints& points,
                      const data::DataSetDesc&) {
    // Lines are stacked from the zero baseline nZeroY; with the filled subtype bands[k] is filled
    // for member k instead of drawing lines[k].
    const std::vector<plots::LogicalPath> lines = plots::StackedLines(points, group.nZeroY);
    const std::vector<plots::LogicalPath> bands =
        Filled(group) ? plots::StackedBands(lines, group.nZeroY) : std::vector<plots::LogicalPath>{};
    // The loop stops once _TopDesc->bTerm is set, leaving later members undrawn.
    for (size_t k = 0; k < lines.size() && !_TopDesc->bTerm; ++k) {
        if (bands.empty()) {
            if (SelectMemberPen(graph, dc, group, static_cast<int>(k))) DrawPath(dc, lines[k]);
        } else if (SelectMemberArea(graph, dc, group, static_cast<int>(k))) {
            FillPath(dc, bands[k]);
        }
    }
}

void DrawGroupLines(GrDesc* graph, HDC dc, GroupDesc& group, const plots::GroupPoints& points,
                    const data::DataSetDesc&) {
    // Group lines are not stacked: each member's line is drawn as it is or, when filled, as the
    // area between it and nZeroY.
    const std::vector<plots::LogicalPath> lines = plots::MemberLines(points);
    for (size_t k = 0; k < lines.size() && !_TopDesc->bTerm; ++k) {
        if (!Filled(group)) {
            if (SelectMemberPen(graph, dc, group, static_cast<int>(k))) DrawPath(dc, lines[k]);
        } else if (SelectMemberArea(graph, dc, group, static_cast<int>(k))) {
            FillPath(dc, plots::AreaDownTo(lines[k], group.nZeroY));
        }
    }
}

// From the last member to the first, so that each member covers those
// behind it; then the depth axis through their origins.
void DrawWaterfall(GrDesc* graph, HDC dc, GroupDesc& group, const plots::GroupPoints& points,
                   const data::DataSetDesc&) {
    const GroupCache& cache = *group.hCalc;
    // The step between members comes from the cached across and along scales and the waterfall
    // offsets dWaterDX and dWaterDY.
    const plots::DepthStep step =
        plots::WaterfallStep(cache.acrossScale, cache.alongScale, group.dWaterDX, group.dWaterDY);
    const std::vector<plots::LogicalPath> lines = plots::MemberLines(points);
    const LOGPEN outline = PenOf(group.Obj.Line, group.Obj.Line.cr);
    // Counting down: with 3 members k runs 2, 1, 0, so member 0 is painted last and lies in front.
    for (int k = static_cast<int>(lines.size()) - 1; k >= 0 && !_TopDesc->bTerm; --k) {
        // Member k moves k steps back: member 0 stays in place, member 2 moves two steps.
        const plots::LogicalPath line = plots::SetBack(lines[k], k, step);
        // Without the solid setting each member is only a line in its own pen; area and outline
        // are skipped.
        if (!group.bWater3D) {
            if (SelectMemberPen(graph, dc, group, k)) DrawPath(dc, line);
            continue;
        }
        // The area down to nZeroY is built first and then set back, so it moves with its line.
        if (SelectMemberArea(graph, dc, group, k)) FillPath(dc, plots::SetBack(plots::AreaDownTo(lines[k], group.nZeroY), k, step));
        // The outline is drawn over the filled area in the object's pen, not the member's.
        if (group.bWaterOutline && SelectPenIndirect(graph, dc, &outline)) DrawPath(dc, line);
    }
    if (group.bWaterAxis && SelectPenIndirect(graph, dc, &outline)) {
        // The depth axis starts at the first point placed across the plot, measured from
        // rcPlot.left, and runs back one step per member.
        const int32_t first = plots::FirstPlacedAcross(points, graph->rcPlot.left);
        DrawPath(dc, plots::DepthAxis(first, group.nZeroY, points.members, step));
    }
}

// DrawGroup finds these drawings by group type through LineGroupDrawings.
constexpr GroupTypeDrawingEntry kLineDrawings[] = {
    {GroupType::StackedLines, &DrawStackedLines},
    {GroupType::GroupLines, &DrawGroupLines},
    {GroupType::Waterfall, &DrawWaterfall},
};

}  // namespace

std::span<const GroupTypeDrawingEntry> LineGroupDrawings() { return kLineDrawings; }

}  // namespace lmc32
