/*
 * Describes each group type the library draws in a constant table: the name used in messages, how
 * many values per point it accepts, whether the axes are drawn again over it, and whether it needs
 * a linear value axis. Lookup scans the table by type, so types 4 and 8 give null.
 */
#include "plots/group_kinds.h"

#include <climits>

namespace lmc32::plots {
namespace {

// Serves as an open upper bound: any count from the minimum upwards fits.
constexpr int32_t kAny = INT32_MAX;

constexpr GroupKind kKinds[] = {
    {0, u"Group Bars", 1, kAny, true, false},
    {1, u"Deep Bars", 1, kAny, true, false},
    {2, u"Stacked Bars", 1, kAny, true, true},
    {3, u"Floating Bars", 2, kAny, true, false},
    {5, u"Stacked Lines", 1, kAny, true, true},
    {6, u"HighLowClose", 3, 4, false, false},
    {7, u"ErrorBar", 2, kAny, false, false},
    {9, u"Group Lines", 1, kAny, true, true},
    {10, u"Waterfall", 1, kAny, true, true},
    {11, u"BoxWhisker", 5, kAny, false, false},
    {12, u"Candlestick", 4, 4, false, false},
    // Open, high, low and close: four values are read from every point.
    {13, u"Stock OHLC", 4, kAny, false, false},
};

}  // namespace

const GroupKind* GroupKindOf(int32_t type) {
    for (const GroupKind& kind : kKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

// Both limits are inclusive. For example, HighLowClose takes 3 or 4 values and Candlestick exactly
// 4.
bool ValuesFit(const GroupKind& kind, int32_t values) { return values >= kind.minValues && values <= kind.maxValues; }

}  // namespace lmc32::plots
