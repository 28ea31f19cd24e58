// Bars of group data sets: side by side, in depth, stacked, floating.
#include <array>
#include <vector>

#include "frame/win/gdi_objects.h"
#include "plots/bar_colors.h"
#include "plots/group_bar_geometry.h"
#include "plots/win/bar_painter.h"
#include "plots/win/curve_draw.h"
#include "plots/win/group_draw.h"

namespace lmc32 {
namespace {

BarLayout GroupBarLayout(GrDesc* graph, HDC dc, const GroupDesc& group, const GroupCache& cache, int width,
                         bool threeD) {
    BarLayout layout = MakeBarLayout(graph, dc, group.Obj.nSubType, width, cache.alongScale);
    layout.threeD = layout.threeD || threeD;
    return layout;
}

plots::BarDirection DirectionOf(const GroupDesc& group) {
    return IsVerticalBarType(group.Obj.nSubType) ? plots::BarDirection::Vertical : plots::BarDirection::Horizontal;
}

// A member's area colour; darker while the group is highlighted.
COLORREF MemberArea(const GroupDesc& group, int member) {
    const COLORREF area = WGGetRGBColor(static_cast<COLORREF>(group.crMember[member]));
    return group.Obj.bHighlight ? plots::DarkenForHighlight(area) : area;
}

// The member's own pen when it has a colour; otherwise an outline of the
// area colour for members without a hatch; otherwise none.
bool SelectMemberPen(GrDesc* graph, HDC dc, const GroupDesc& group, int member, COLORREF area) {
    const LineDesc& line = group.MemberLine[member];
    LOGPEN pen{PS_NULL, {0, 0}, 0};
    if (line.nColor >= 0) pen = PenOf(line, line.cr);
    else if (plots::HatchOrSolid(group.nHatchMember[member]) == plots::kSolidFill) pen = LOGPEN{PS_SOLID, {0, 0}, area};
    if (SelectPenIndirect(graph, dc, &pen)) return true;
    ErrHdlr(Error::CannotCreatePen, 0, nullptr);
    return false;
}

enum class Stand { OnBase, Anywhere };

// Paints one member's bars with its pen and brushes: `barOf(p)` gives the
// bar of point p, or false when it has none. Bars that all stand on the
// base line may be merged where they are thinner than a pixel.
template <class BarOf>
void PaintMember(GrDesc* graph, HDC dc, const GroupDesc& group, const BarLayout& layout, int member,
                 const plots::GroupPoints& points, Stand stand, BarOf&& barOf) {
    const COLORREF area = MemberArea(group, member);
    if (!SelectMemberPen(graph, dc, group, member, area)) return;
    const BarBrushes brushes(dc, area, group.nHatchMember[member], layout.threeD, false);
    if (!brushes.ok()) return;
    std::vector<plots::BarRect> bars;
    bars.reserve(static_cast<size_t>(points.points));
    for (int32_t p = 0; p < points.points; ++p) {
        plots::BarRect bar{};
        if (barOf(p, bar)) bars.push_back(bar);
    }
    if (stand == Stand::OnBase) {
        PaintBarsFromBase(dc, layout, bars, brushes);
        return;
    }
    for (const plots::BarRect& bar : bars) {
        if (_TopDesc->bTerm) break;
        PaintBar(dc, layout, SnappedBar(dc, layout, bar), brushes);
    }
}

void DrawSideBySide(GrDesc* graph, HDC dc, GroupDesc& group, const plots::GroupPoints& points,
                    const data::DataSetDesc&) {
    const plots::BarDirection direction = DirectionOf(group);
    const int width = plots::GroupBarMemberThickness(PlotExtentAcross(*graph, direction), points.members, group.dBarRel);
    const BarLayout layout = GroupBarLayout(graph, dc, group, *group.hCalc, width, false);
    const int32_t first = plots::GroupBarFirstOffset(layout.width, points.members, layout.pixelX, group.nBarJust);
    for (int32_t k = 0; k < points.members; ++k) {
        PaintMember(graph, dc, group, layout, k, points, Stand::OnBase, [&](int32_t p, plots::BarRect& bar) {
            if (!points.Placed(p, k)) return false;
            bar = plots::GroupBarMember(direction, points.across[p], points.Along(p, k), layout.base, layout.width,
                                        first, k, layout.pixelY);
            return true;
        });
    }
}

void DrawInDepth(GrDesc* graph, HDC dc, GroupDesc& group, const plots::GroupPoints& points,
                 const data::DataSetDesc&) {
    const plots::BarDirection direction = DirectionOf(group);
    const int width = plots::BarThickness(PlotExtentAcross(*graph, direction), group.dBarRel);
    const BarLayout layout = GroupBarLayout(graph, dc, group, *group.hCalc, width, true);
    // The last member first: each member covers the ones behind it.
    for (int32_t k = points.members - 1; k >= 0; --k) {
        PaintMember(graph, dc, group, layout, k, points, Stand::Anywhere, [&](int32_t p, plots::BarRect& bar) {
            if (!points.Placed(p, k)) return false;
            bar = plots::DeepBarMember(direction, points.across[p], points.Along(p, k), layout.base, layout.width, k,
                                       layout.pixelX, group.nBarJust);
            return true;
        });
    }
}

void DrawStacks(GrDesc* graph, HDC dc, GroupDesc& group, const plots::GroupPoints& points,
                const data::DataSetDesc&) {
    const plots::BarDirection direction = DirectionOf(group);
    const bool vertical = direction == plots::BarDirection::Vertical;
    const int width = plots::BarThickness(PlotExtentAcross(*graph, direction), group.dBarRel);
    const BarLayout layout = GroupBarLayout(graph, dc, group, *group.hCalc, width, false);
    const int32_t base = plots::StackedBarBase(layout.base, group.nZeroY);
    // The stacks of every point first, then each member's bars in its colours.
    std::vector<plots::Span> stacks(static_cast<size_t>(points.points) * points.members);
    std::array<int32_t, plots::kMaxGroupMembers> values{};
    for (int32_t p = 0; p < points.points; ++p) {
        // A member without a value adds nothing to the stack.
        for (int32_t k = 0; k < points.members; ++k) values[k] = points.Placed(p, k) ? points.Along(p, k) : base;
        plots::StackBars(base, std::span(values.data(), points.members),
                         std::span(stacks.data() + static_cast<size_t>(p) * points.members, points.members));
    }
    for (int32_t k = 0; k < points.members; ++k) {
        PaintMember(graph, dc, group, layout, k, points, Stand::Anywhere, [&](int32_t p, plots::BarRect& bar) {
            if (!points.Placed(p, k)) return false;
            const plots::Span across =
                plots::StackedBarAcross(direction, points.across[p], layout.width, layout.pixelX, group.nBarJust);
            const plots::Span along = stacks[static_cast<size_t>(p) * points.members + k];
            bar = vertical ? plots::BarRect{across.from, along.from, across.to, along.to}
                           : plots::BarRect{along.from, across.from, along.to, across.to};
            return true;
        });
    }
}

// One bar from member 0 to member 1 at each point, in the fill colour of
// member 0; a border with member 0's pen, or an outline of the fill colour
// for bars too thin to show it.
void DrawFloating(GrDesc* graph, HDC dc, GroupDesc& group, const plots::GroupPoints& points,
                  const data::DataSetDesc&) {
    const plots::BarDirection direction = DirectionOf(group);
    const int width = plots::BarThickness(PlotExtentAcross(*graph, direction), group.dBarRel);
    const BarLayout layout = GroupBarLayout(graph, dc, group, *group.hCalc, width, false);
    const COLORREF area = MemberArea(group, 0);
    const LineDesc& line = group.MemberLine[0];
    LOGPEN pen{PS_NULL, {0, 0}, 0};
    if (group.nMarkFill == kBarBorderFill) pen = PenOf(line, line.cr);
    else if (layout.depth <= graph->cxPixel) pen = LOGPEN{PS_SOLID, {0, 0}, area};
    if (!SelectPenIndirect(graph, dc, &pen)) {
        ErrHdlr(Error::CannotCreatePen, 0, nullptr);
        return;
    }
    const BarBrushes brushes(dc, area, group.nHatchMember[0], layout.threeD, false);
    if (!brushes.ok()) return;
    for (int32_t p = 0; p < points.points && !_TopDesc->bTerm; ++p) {
        if (!points.Placed(p, 0) || !points.Placed(p, 1)) continue;
        const plots::BarRect bar = plots::FloatingBar(direction, points.across[p], points.Along(p, 0),
                                                      points.Along(p, 1), layout.width, layout.half, group.nBarJust,
                                                      layout.pixelY);
        PaintBar(dc, layout, SnappedBar(dc, layout, bar), brushes);
    }
}

constexpr GroupTypeDrawingEntry kBarDrawings[] = {
    {GroupType::Bars, &DrawSideBySide},
    {GroupType::DeepBars, &DrawInDepth},
    {GroupType::StackedBars, &DrawStacks},
    {GroupType::FloatingBars, &DrawFloating},
};

}  // namespace

std::span<const GroupTypeDrawingEntry> BarGroupDrawings() { return kBarDrawings; }

}  // namespace lmc32
