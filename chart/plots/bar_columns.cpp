/*
 * Collapses runs of one-pixel bars by comparing each bar with the last one kept, then widening
 * that one instead of appending.
 */
#include "plots/bar_columns.h"

#include <algorithm>

namespace lmc32::plots {

std::vector<DeviceBar> MergeBarsOnColumns(std::span<const DeviceBar> bars, bool vertical) {
    std::vector<DeviceBar> merged;
    for (const DeviceBar& bar : bars) {
        if (!merged.empty()) {
            DeviceBar& last = merged.back();
            // Vertical bars match on equal left and right edges, horizontal ones on equal top and
            // bottom; a bar of another width or place starts a new run.
            const bool sameLine = vertical ? last.left == bar.left && last.right == bar.right
                                           : last.top == bar.top && last.bottom == bar.bottom;
            if (sameLine) {
                last.left = std::min(last.left, bar.left);
                last.top = std::min(last.top, bar.top);
                last.right = std::max(last.right, bar.right);
                last.bottom = std::max(last.bottom, bar.bottom);
                continue;
            }
        }
        merged.push_back(bar);
    }
    return merged;
}

}  // namespace lmc32::plots
