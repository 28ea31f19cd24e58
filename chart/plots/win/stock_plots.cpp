// Making financial and error plots of group data sets: high-low-close and
// open-high-low-close with their markers, error bars, candlesticks, stock
// bars.
#include "frame/win/page_store.h"
#include "plots/win/curve_record.h"
#include "plots/win/bar_painter.h"
#include "plots/win/group_create.h"
#include "plots/win/group_marks.h"

using namespace lmc32;

namespace {

// The close marker of high-low-close plots; error bars keep their cap
// width in its size.
void TakeCloseMarker(GrDesc* graph, HDC dc, GroupDesc& group, int type, int color, int points, int fill) {
    group.nMarkType = type;
    group.nMarkColor = color;
    group.nMarkSize0 = group.nMarkSize = points;
    group.nMarkFill = fill;
    group.nMarkLog = LogicalSizeNow(graph, dc, points);
}

// Candlesticks and stock bars are as wide as bars, kept relative to the x
// range so that they keep their share of the plot when the scale changes.
GroupDesc* NewBarWideGroup(GrDesc* graph, LONG groupType, double width) {
    GroupDesc* group = NewGroup(graph, PlotType::VertBars, groupType);
    if (!group) return nullptr;
    group->dBarWidth = width;
    group->dBarRel = RelativeBarWidth(*graph, PlotType::VertBars, width);
    return group;
}

}  // namespace

extern "C" {

int WINAPI WGHighLowClose(GrDesc* graph, HDC dc, int dataSet, int closeType, int closeColor, int closePoints,
                          int closeFill) {
    GroupDesc* group = NewGroup(graph, 0, GroupType::HighLowClose);
    if (!group) return 0;
    TakeCloseMarker(graph, dc, *group, closeType, closeColor, closePoints, closeFill);
    return CompleteGroup(graph, group, dataSet);
}

int WINAPI WGOpenHighLowClose(GrDesc* graph, HDC dc, int dataSet, int openType, int openColor, int openPoints,
                              int openFill, int closeType, int closeColor, int closePoints, int closeFill) {
    GroupDesc* group = NewGroup(graph, 0, GroupType::HighLowClose);
    if (!group) return 0;
    TakeCloseMarker(graph, dc, *group, closeType, closeColor, closePoints, closeFill);
    group->Open = GroupMarker{openPoints, openPoints, LogicalSizeNow(graph, dc, openPoints), openColor, openType,
                              openFill};
    return CompleteGroup(graph, group, dataSet);
}

int WINAPI WGErrorBars(GrDesc* graph, HDC dc, int dataSet, int capPoints) {
    GroupDesc* group = NewGroup(graph, 0, GroupType::ErrorBars);
    if (!group) return 0;
    TakeCloseMarker(graph, dc, *group, MarkerType::None, 0, capPoints, 0);
    return CompleteGroup(graph, group, dataSet);
}

int WINAPI WGCandlestick(GrDesc* graph, HDC dc, int dataSet, double width, int fillColor, int outlineColor) {
    GroupDesc* group = NewBarWideGroup(graph, GroupType::Candlestick, width);
    if (!group) return 0;
    group->crMember[0] = fillColor;
    if (outlineColor >= 0) {
        // The border is member 0's pen: the current pen in the outline
        // colour.
        LineDesc& pen = group->MemberLine[0];
        pen = graph->CurLine;
        GraphContext own(*graph);
        SetLine(&pen, dc ? dc : own.dc(), outlineColor, pen.nStyle, pen.nPixWidth);
        pen.hWnd = graph->hWnd;
        group->nMarkFill = kBarBorderFill;
    }
    return CompleteGroup(graph, group, dataSet);
}

int WINAPI WGStockOpenHighLowClose(GrDesc* graph, HDC, int dataSet, double width) {
    GroupDesc* group = NewBarWideGroup(graph, GroupType::StockOHLC, width);
    return group ? CompleteGroup(graph, group, dataSet) : 0;
}

}  // extern "C"
