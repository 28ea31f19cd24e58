// Drawing a group: its points, then the drawing of its group type, each
// type in a file of its own and listed in group_draw.cpp.
#pragma once
#include <span>

#include "plots/win/group_cache.h"

namespace lmc32 {

// Draws one group type from the group's points; the caller has set the
// raster operation, the transparent background and the clipping.
using GroupTypeDrawing = void (*)(GrDesc* graph, HDC dc, GroupDesc& group, const plots::GroupPoints& points,
                                  const data::DataSetDesc& set);

// The draw procedure of group objects (pfnDraw).
void WINAPI DrawGroup(GrDesc* graph, HDC dc);

struct GroupTypeDrawingEntry {
    LONG type;
    GroupTypeDrawing draw;
};

// The group types each file draws; DrawGroup looks a type up in these.
// Bars side by side, in depth, stacked, and floating bars.
std::span<const GroupTypeDrawingEntry> BarGroupDrawings();
// Stacked lines, group lines, waterfalls.
std::span<const GroupTypeDrawingEntry> LineGroupDrawings();
// High-low-close, error bars, candlesticks, stock bars.
std::span<const GroupTypeDrawingEntry> StockGroupDrawings();
// Box and whisker.
std::span<const GroupTypeDrawingEntry> BoxWhiskerDrawings();

}  // namespace lmc32
