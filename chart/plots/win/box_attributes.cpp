// The settings of box-and-whisker plots. Every one the statistics depend
// on has them worked out again at once, the outlier coefficient too: the
// fences it sets are part of the statistics.
#include "plots/win/box_statistics.h"
#include "plots/win/group_marks.h"
#include "plots/win/plot_attribute_access.h"

using namespace lmc32;

namespace {

// Applies the change to a box-whisker group found by OnGroup, then works the statistics out again.
// The result is that recompute's success, and the new value stays in the group even when the
// recompute fails.
template <class Change>
BOOL ChangeBoxSetting(GrDesc* graph, int handle, Change&& change) {
    return OnGroup(graph, handle, Attribute::BoxWhisker, FALSE, [&](GroupDesc& g) {
        change(g);
        return BoxSettingChanged(graph, g);
    });
}

}  // namespace

extern "C" {

// The box coefficient and the box constant below feed plots::BoxSettings, so each change
// recomputes every point's record.
BOOL WINAPI WGChangeBoxCoef(GrDesc* graph, int handle, double value) {
    return ChangeBoxSetting(graph, handle, [&](GroupDesc& g) { g.dBoxCoef = value; });
}

BOOL WINAPI WGChangeBoxConst(GrDesc* graph, int handle, double value) {
    return ChangeBoxSetting(graph, handle, [&](GroupDesc& g) { g.dBoxConst = value; });
}

// The outlier coefficient sets the fences that decide which values are flagged, so it triggers a
// recompute like the other settings.
BOOL WINAPI WGChangeOutlierCoef(GrDesc* graph, int handle, double value) {
    return ChangeBoxSetting(graph, handle, [&](GroupDesc& g) { g.dOutlierCoef = value; });
}

BOOL WINAPI WGChangeWhiskerCoef(GrDesc* graph, int handle, double value) {
    return ChangeBoxSetting(graph, handle, [&](GroupDesc& g) { g.dWhiskerCoef = value; });
}

// Low and high are stored together so that a single recompute sees both. Their order is not
// checked here.
BOOL WINAPI WGChangeBoxMinMax(GrDesc* graph, int handle, double low, double high) {
    return ChangeBoxSetting(graph, handle, [&](GroupDesc& g) {
        g.dBoxLow = low;
        g.dBoxHigh = high;
    });
}

BOOL WINAPI WGChangeWhiskerMinMax(GrDesc* graph, int handle, double low, double high) {
    return ChangeBoxSetting(graph, handle, [&](GroupDesc& g) {
        g.dWhiskerLow = low;
        g.dWhiskerHigh = high;
    });
}

// The midpoint type is part of the statistics, so even this integer code recomputes them.
BOOL WINAPI WGChangeMidpointType(GrDesc* graph, int handle, int type) {
    return ChangeBoxSetting(graph, handle, [&](GroupDesc& g) { g.nMidType = type; });
}

BOOL WINAPI WGChangeWhiskerType(GrDesc* graph, int handle, int type) {
    return ChangeBoxSetting(graph, handle, [&](GroupDesc& g) { g.nWhiskerType = type; });
}

// The cap size only affects drawing, so the statistics are not touched. The logical size is worked
// out now, with no device context of the caller's.
BOOL WINAPI WGChangeWhiskerSize(GrDesc* graph, int handle, int points) {
    return OnGroup(graph, handle, Attribute::BoxWhisker, FALSE, [&](GroupDesc& g) {
        g.nWhiskerCap = points;
        g.nWhiskerCapLog = LogicalSizeNow(graph, nullptr, points);
        return TRUE;
    });
}

BOOL WINAPI WGChangeMidpoint(GrDesc* graph, int handle, const SymbolDesc* symbol) {
    // The symbol is copied into the group. The call still recomputes the statistics, as every
    // ChangeBoxSetting call does.
    return ChangeBoxSetting(graph, handle, [&](GroupDesc& g) { TakeSymbol(g.Midpoint, symbol); });
}

BOOL WINAPI WGChangeOutlier(GrDesc* graph, int handle, SHORT show, const SymbolDesc* symbol) {
    // The show flags only filter what drawing puts on screen. Outliers and extremes are flagged
    // anew at each draw from the stored fences.
    return ChangeBoxSetting(graph, handle, [&](GroupDesc& g) {
        g.bShowOutliers = show;
        TakeSymbol(g.Outlier, symbol);
    });
}

BOOL WINAPI WGChangeExtreme(GrDesc* graph, int handle, SHORT show, const SymbolDesc* symbol) {
    return ChangeBoxSetting(graph, handle, [&](GroupDesc& g) {
        g.bShowExtremes = show;
        TakeSymbol(g.Extreme, symbol);
    });
}

}  // extern "C"
