// Bars of group data sets: side by side, in depth, stacked, floating.
#include "plots/win/group_draw.h"

namespace lmc32 {

std::span<const GroupTypeDrawingEntry> BarGroupDrawings() { return {}; }

}  // namespace lmc32
