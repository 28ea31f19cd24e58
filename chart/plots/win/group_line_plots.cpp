// Making line plots of group data sets: stacked lines, group lines and
// waterfalls, each member drawn with a pen of its own.
#include "data/win/data_set_access.h"
#include "frame/win/page_store.h"
#include "plots/group_points.h"
#include "plots/win/curve_record.h"
#include "plots/win/group_create.h"

using namespace lmc32;

namespace {

// Each member's pen from the host's lists, the current pen's where a list
// is missing; a member's area colour is its pen colour, as area colour
// changes keep it.
void TakeMemberPens(GrDesc* graph, HDC dc, GroupDesc& group, int dataSet, const LONG* styles, const LONG* widths,
                    const LONG* colors) {
    const data::DataSetDesc* set = FindDataSet(dataSet);
    if (!set) return;  // CompleteGroup reports it
    if (!dc) {
        // Logical pen widths need the graph's mapping.
        GraphContext own(*graph);
        if (own.dc()) TakeMemberPens(graph, own.dc(), group, dataSet, styles, widths, colors);
        return;
    }
    const LineDesc& current = graph->CurLine;
    for (int k = 0; k < plots::DrawnMembers(set->nDim); ++k) {
        LineDesc& pen = group.MemberLine[k];
        pen = current;
        const int color = colors ? colors[k] : PenColorAsGiven(current);
        SetLine(&pen, dc, color, styles ? styles[k] : current.nStyle, widths ? widths[k] : current.nPixWidth);
        pen.hWnd = graph->hWnd;
        group.crMember[k] = color;
    }
}

int MakeLineGroup(GrDesc* graph, HDC dc, int dataSet, LONG groupType, BOOL filled, const LONG* styles,
                  const LONG* widths, const LONG* colors) {
    GroupDesc* group = NewGroup(graph, filled ? kFilledLinesSubType : 0, groupType);
    if (!group) return 0;
    TakeMemberPens(graph, dc, *group, dataSet, styles, widths, colors);
    return CompleteGroup(graph, group, dataSet);
}

}  // namespace

extern "C" {

int WINAPI WGStackedLines(GrDesc* graph, HDC dc, int dataSet, BOOL filled, const LONG* styles, const LONG* widths,
                          const LONG* colors) {
    return MakeLineGroup(graph, dc, dataSet, GroupType::StackedLines, filled, styles, widths, colors);
}

int WINAPI WGGroupLines(GrDesc* graph, HDC dc, int dataSet, BOOL filled, const LONG* styles, const LONG* widths,
                        const LONG* colors) {
    return MakeLineGroup(graph, dc, dataSet, GroupType::GroupLines, filled, styles, widths, colors);
}

int WINAPI WGWaterfallPlot(GrDesc* graph, HDC dc, int dataSet, double dx, double dy, BOOL solid, BOOL depthAxis,
                           BOOL outline, const LONG* styles, const LONG* widths, const LONG* colors) {
    GroupDesc* group = NewGroup(graph, solid ? kFilledLinesSubType : 0, GroupType::Waterfall);
    if (!group) return 0;
    group->dWaterDX = dx;
    group->dWaterDY = dy;
    group->bWater3D = solid ? TRUE : FALSE;
    group->bWaterAxis = depthAxis ? TRUE : FALSE;
    group->bWaterOutline = outline ? TRUE : FALSE;
    TakeMemberPens(graph, dc, *group, dataSet, styles, widths, colors);
    return CompleteGroup(graph, group, dataSet);
}

}  // extern "C"
