// Making bar plots of group data sets: side by side, in depth, stacked,
// floating.
#include "data/win/data_set_access.h"
#include "plots/group_points.h"
#include "frame/win/page_store.h"
#include "plots/win/bar_painter.h"
#include "plots/win/group_create.h"

using namespace lmc32;

namespace {

bool IsBarGroupType(int groupType) { return groupType >= GroupType::Bars && groupType <= GroupType::StackedBars; }

// Each member's colours from the host's lists, as far as the data set has
// members; a member without a line colour has no pen of its own.
void TakeMemberColors(GrDesc* graph, GroupDesc& group, int members, const LONG* areas, const LONG* hatches,
                      const LONG* lines) {
    for (int k = 0; k < members; ++k) {
        if (areas) group.crMember[k] = areas[k];
        const SHORT hatch = hatches ? static_cast<SHORT>(hatches[k] & 0xFFFF) : SHORT{-1};
        group.nHatchMember[k] = hatch < 0 ? -1 : hatch;
        LineDesc& pen = group.MemberLine[k];
        pen = LineDesc{PS_SOLID, 0, 0, 0, 0, -1, graph->hWnd};
        if (lines) {
            pen.cr = WGGetRGBColor(static_cast<COLORREF>(lines[k]));
            pen.nColor = lines[k];
        }
    }
}

}  // namespace

extern "C" {

int WINAPI WGGroupBargraph(GrDesc* graph, HDC, int dataSet, double width, SHORT justification, int subType,
                           int groupType, const LONG* areaColors, const LONG* hatches, const LONG* lineColors) {
    if (!IsBarPlotType(subType) || !IsBarGroupType(groupType)) {
        ErrHdlr(Error::IllegalParameter, 2, L"WGGroupBargraph");
        return 0;
    }
    GroupDesc* group = NewGroup(graph, subType, groupType);
    if (!group) return 0;
    group->nBarJust = justification;
    group->dBarWidth = width;
    group->dBarRel = RelativeBarWidth(*graph, subType, width);
    if (const data::DataSetDesc* set = FindDataSet(dataSet))
        TakeMemberColors(graph, *group, plots::DrawnMembers(set->nDim), areaColors, hatches, lineColors);
    return CompleteGroup(graph, group, dataSet);
}

int WINAPI WGFloatingBars(GrDesc* graph, HDC dc, int dataSet, double width, SHORT justification, int subType,
                          int fillColor, SHORT hatch, int outlineColor) {
    if (!IsBarPlotType(subType)) {
        ErrHdlr(Error::IllegalParameter, 2, L"WGFloatingBars");
        return 0;
    }
    // Nothing is filled in when no group could be made.
    GroupDesc* group = NewGroup(graph, subType, GroupType::FloatingBars);
    if (!group) return 0;
    group->nBarJust = justification;
    group->dBarWidth = width;
    group->dBarRel = RelativeBarWidth(*graph, subType, width);
    group->crMember[0] = fillColor;
    group->nHatchMember[0] = hatch < 0 ? -1 : hatch;
    LineDesc& pen = group->MemberLine[0];
    pen = LineDesc{PS_SOLID, 0, 0, 0, 0, -1, graph->hWnd};
    if (outlineColor >= 0) {
        group->nMarkFill = kBarBorderFill;
        GraphContext own(*graph);
        SetLine(&pen, dc ? dc : own.dc(), outlineColor, PS_SOLID, 0);
    }
    return CompleteGroup(graph, group, dataSet);
}

}  // extern "C"
