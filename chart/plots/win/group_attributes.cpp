// The settings of groups by code (WGChangeGroupInt, WGChangeGroupReal,
// WGChangeGroupSymbol and their getters) and the waterfall settings. A
// code's setting belongs to one group type or to every group; member pens
// are reached through the pen attribute functions, as hosts reach them.
#include "plots/group_codes.h"
#include "plots/win/box_statistics.h"
#include "plots/win/group_cache.h"
#include "plots/win/group_marks.h"
#include "plots/win/plot_attribute_access.h"
#include "plots/win/plot_types.h"

using namespace lmc32;
using plots::GroupSetting;

namespace {

// Each row ties an integer setting to a reader and a writer. Both take the graph, the group's
// handle, the group and the member index. Member pen rows pass these on to the pen attribute
// functions, and the other rows read or write the group record directly.
struct IntegerSetting {
    GroupSetting setting;
    int (*get)(GrDesc* graph, int handle, const GroupDesc& group, int member);
    BOOL (*set)(GrDesc* graph, int handle, GroupDesc& group, int member, int value);
};

// SettingRow searches this table from the top, so the first row for a setting wins. A known
// setting without a row is treated like an unknown code.
constexpr IntegerSetting kIntegerSettings[] = {
    {GroupSetting::MidpointType, [](GrDesc*, int, const GroupDesc& g, int) { return static_cast<int>(g.nMidType); },
     [](GrDesc*, int, GroupDesc& g, int, int v) {
         g.nMidType = v;
         return TRUE;
     }},
    {GroupSetting::ShowOutliers, [](GrDesc*, int, const GroupDesc& g, int) { return static_cast<int>(g.bShowOutliers); },
     [](GrDesc*, int, GroupDesc& g, int, int v) {
         g.bShowOutliers = static_cast<SHORT>(v);
         return TRUE;
     }},
    {GroupSetting::ShowExtremes, [](GrDesc*, int, const GroupDesc& g, int) { return static_cast<int>(g.bShowExtremes); },
     [](GrDesc*, int, GroupDesc& g, int, int v) {
         g.bShowExtremes = static_cast<SHORT>(v);
         return TRUE;
     }},
    {GroupSetting::WhiskerType, [](GrDesc*, int, const GroupDesc& g, int) { return static_cast<int>(g.nWhiskerType); },
     [](GrDesc*, int, GroupDesc& g, int, int v) {
         g.nWhiskerType = v;
         return TRUE;
     }},
    {GroupSetting::WhiskerCap, [](GrDesc*, int, const GroupDesc& g, int) { return static_cast<int>(g.nWhiskerCap); },
     [](GrDesc* graph, int, GroupDesc& g, int, int v) {
         g.nWhiskerCap = v;
         // The logical cap size is derived from the graph here, when the cap is set, and kept next
         // to the value that was given.
         g.nWhiskerCapLog = LogicalSizeNow(graph, nullptr, v);
         return TRUE;
     }},
    {GroupSetting::MemberPenColor, [](GrDesc* graph, int h, const GroupDesc&, int n) { return WGGetLineColor(graph, h, n); },
     [](GrDesc* graph, int h, GroupDesc&, int n, int v) { return WGChangeLineColor(graph, h, v, n); }},
    {GroupSetting::MemberPenStyle, [](GrDesc* graph, int h, const GroupDesc&, int n) { return WGGetLineStyle(graph, h, n); },
     [](GrDesc* graph, int h, GroupDesc&, int n, int v) { return WGChangeLineStyle(graph, h, v, n); }},
    {GroupSetting::MemberPenWidth, [](GrDesc* graph, int h, const GroupDesc&, int n) { return WGGetLineWidth(graph, h, n); },
     [](GrDesc* graph, int h, GroupDesc&, int n, int v) { return WGChangeLineWidth(graph, h, v, n); }},
    // Only the group types that can take each other's place, as for
    // WGChangePlotType.
    {GroupSetting::GroupType, [](GrDesc*, int, const GroupDesc& g, int) { return static_cast<int>(g.nGroupType); },
     [](GrDesc* graph, int h, GroupDesc&, int, int v) { return WGChangePlotType(graph, h, v); }},
    {GroupSetting::Waterfall3D, [](GrDesc*, int, const GroupDesc& g, int) { return static_cast<int>(g.bWater3D); },
     [](GrDesc*, int, GroupDesc& g, int, int v) {
         g.bWater3D = v ? TRUE : FALSE;
         // Every write also sets the object's subtype: filled lines when on, 0 when off, replacing
         // any subtype set before.
         g.Obj.nSubType = v ? kFilledLinesSubType : 0;
         return TRUE;
     }},
    {GroupSetting::WaterfallAxis, [](GrDesc*, int, const GroupDesc& g, int) { return static_cast<int>(g.bWaterAxis); },
     [](GrDesc*, int, GroupDesc& g, int, int v) {
         g.bWaterAxis = v ? TRUE : FALSE;
         return TRUE;
     }},
    {GroupSetting::WaterfallOutline,
     [](GrDesc*, int, const GroupDesc& g, int) { return static_cast<int>(g.bWaterOutline); },
     [](GrDesc*, int, GroupDesc& g, int, int v) {
         g.bWaterOutline = v ? TRUE : FALSE;
         return TRUE;
     }},
};

// Each real code maps straight onto a double member of GroupDesc, which is read and written
// through the member pointer.
struct RealSetting {
    GroupSetting setting;
    double GroupDesc::*field;
};

// WaterfallDX and WaterfallDY write the same fields as WGChangeOffsets, and Changed drops the
// cached points for them.
constexpr RealSetting kRealSettings[] = {
    {GroupSetting::OutlierCoef, &GroupDesc::dOutlierCoef}, {GroupSetting::BoxCoef, &GroupDesc::dBoxCoef},
    {GroupSetting::BoxConst, &GroupDesc::dBoxConst},       {GroupSetting::BoxLow, &GroupDesc::dBoxLow},
    {GroupSetting::BoxHigh, &GroupDesc::dBoxHigh},         {GroupSetting::WhiskerCoef, &GroupDesc::dWhiskerCoef},
    {GroupSetting::WhiskerLow, &GroupDesc::dWhiskerLow},   {GroupSetting::WhiskerHigh, &GroupDesc::dWhiskerHigh},
    {GroupSetting::WaterfallDX, &GroupDesc::dWaterDX},     {GroupSetting::WaterfallDY, &GroupDesc::dWaterDY},
};

// Symbol codes map onto SymbolDesc members, which are written through TakeSymbol.
struct SymbolSetting {
    GroupSetting setting;
    SymbolDesc GroupDesc::*field;
};

constexpr SymbolSetting kSymbolSettings[] = {
    {GroupSetting::OutlierSymbol, &GroupDesc::Outlier},
    {GroupSetting::ExtremeSymbol, &GroupDesc::Extreme},
    {GroupSetting::MidpointSymbol, &GroupDesc::Midpoint},
};

// A linear search; null when no row has the setting.
template <class Row, size_t N>
const Row* SettingRow(const Row (&rows)[N], GroupSetting setting) {
    for (const Row& row : rows)
        if (row.setting == setting) return &row;
    return nullptr;
}

// The code's setting on the group, or null: for an unknown code (nothing
// to do, and success) and for a code of another group type (error 29).
template <class Row, size_t N>
const Row* Setting(const Row (&rows)[N], GroupDesc& group, int code, plots::CodeKind kind, bool& fails) {
    // fails is cleared first, so a null result with fails false means the code is unknown, which
    // callers treat as success.
    fails = false;
    const plots::GroupCode* found = plots::FindGroupCode(code, kind);
    if (!found) return nullptr;
    // A code for kAnyGroupType applies to every group; any other code applies only to the group
    // type it lists. A mismatch is reported on the object and fails.
    if (found->groupType != plots::kAnyGroupType && found->groupType != group.nGroupType) {
        ReportIllFunc(&group.Obj);
        fails = true;
        return nullptr;
    }
    // A known code with no row in this table also gives null with fails false.
    return SettingRow(rows, found->setting);
}

// What follows a change: the statistics of box plots, the points (and the
// box around them) of waterfalls.
BOOL Changed(GrDesc* graph, GroupDesc& group, int code, plots::CodeKind kind) {
    // This runs only after Setting found the code, so found is not null here.
    const plots::GroupCode* found = plots::FindGroupCode(code, kind);
    // The offsets move every member after the first, so the cached points and box are dropped and
    // built again on the next use.
    if (found->setting == GroupSetting::WaterfallDX || found->setting == GroupSetting::WaterfallDY)
        ForgetGroupPoints(graph, group);
    // For codes marked boxStatistics, the result of BoxSettingChanged becomes the caller's result.
    return found->boxStatistics ? BoxSettingChanged(graph, group) : TRUE;
}

}  // namespace

extern "C" {

BOOL WINAPI WGChangeGroupInt(GrDesc* graph, int handle, int code, int index, int value) {
    return OnGroup(graph, handle, Attribute::GroupCodes, FALSE, [&](GroupDesc& g) {
        bool fails = false;
        const IntegerSetting* s = Setting(kIntegerSettings, g, code, plots::CodeKind::Integer, fails);
        if (!s) return fails ? FALSE : TRUE;
        // A setter that fails, such as a refused group type, returns FALSE before the follow-up in
        // Changed runs.
        if (!s->set(graph, handle, g, plots::GroupListIndex(index), value)) return FALSE;
        return Changed(graph, g, code, plots::CodeKind::Integer);
    });
}

// For an unknown code, *value is left untouched and TRUE is returned. A null value pointer only
// skips the write, and a wrong group type still returns FALSE.
BOOL WINAPI WGGetGroupInt(GrDesc* graph, int handle, int code, int index, int* value) {
    return OnGroup(graph, handle, Attribute::GroupCodes, FALSE, [&](GroupDesc& g) {
        bool fails = false;
        const IntegerSetting* s = Setting(kIntegerSettings, g, code, plots::CodeKind::Integer, fails);
        if (s && value) *value = s->get(graph, handle, g, plots::GroupListIndex(index));
        return fails ? FALSE : TRUE;
    });
}

// The member index is unused, because every real setting belongs to the group.
BOOL WINAPI WGChangeGroupReal(GrDesc* graph, int handle, int code, int, double value) {
    return OnGroup(graph, handle, Attribute::GroupCodes, FALSE, [&](GroupDesc& g) {
        bool fails = false;
        const RealSetting* s = Setting(kRealSettings, g, code, plots::CodeKind::Real, fails);
        if (!s) return fails ? FALSE : TRUE;
        // The value is stored as given, with no range check.
        g.*(s->field) = value;
        return Changed(graph, g, code, plots::CodeKind::Real);
    });
}

BOOL WINAPI WGGetGroupReal(GrDesc* graph, int handle, int code, int, double* value) {
    return OnGroup(graph, handle, Attribute::GroupCodes, FALSE, [&](GroupDesc& g) {
        bool fails = false;
        const RealSetting* s = Setting(kRealSettings, g, code, plots::CodeKind::Real, fails);
        if (s && value) *value = g.*(s->field);
        return fails ? FALSE : TRUE;
    });
}

BOOL WINAPI WGChangeGroupSymbol(GrDesc* graph, int handle, int code, const SymbolDesc* symbol) {
    return OnGroup(graph, handle, Attribute::GroupCodes, FALSE, [&](GroupDesc& g) {
        bool fails = false;
        const SymbolSetting* s = Setting(kSymbolSettings, g, code, plots::CodeKind::Symbol, fails);
        if (!s) return fails ? FALSE : TRUE;
        TakeSymbol(g.*(s->field), symbol);
        return Changed(graph, g, code, plots::CodeKind::Symbol);
    });
}

// This writes the same fields as the WaterfallDX and WaterfallDY codes and, like them, drops the
// cached points.
BOOL WINAPI WGChangeOffsets(GrDesc* graph, int handle, double dx, double dy) {
    return OnGroup(graph, handle, Attribute::Offsets, FALSE, [&](GroupDesc& g) {
        g.dWaterDX = dx;
        g.dWaterDY = dy;
        ForgetGroupPoints(graph, g);
        return TRUE;
    });
}

BOOL WINAPI WGGetOffsets(GrDesc* graph, int handle, double* dx, double* dy) {
    return OnGroup(graph, handle, Attribute::Offsets, FALSE, [&](GroupDesc& g) {
        if (dx) *dx = g.dWaterDX;
        if (dy) *dy = g.dWaterDY;
        return TRUE;
    });
}

// This is the same flag as the WaterfallAxis code. The points are not dropped, because the
// baseline does not move them.
BOOL WINAPI WGToggleBaseline(GrDesc* graph, int handle, BOOL on) {
    return OnGroup(graph, handle, Attribute::Baseline, FALSE, [&](GroupDesc& g) {
        g.bWaterAxis = on ? TRUE : FALSE;
        return TRUE;
    });
}

BOOL WINAPI WGGetBaselineFlag(GrDesc* graph, int handle) {
    return OnGroup(graph, handle, Attribute::Baseline, FALSE, [&](GroupDesc& g) { return g.bWaterAxis; });
}

// This is the same flag as the WaterfallOutline code, normalised to TRUE or FALSE.
BOOL WINAPI WGToggleOutline(GrDesc* graph, int handle, BOOL on) {
    return OnGroup(graph, handle, Attribute::Outline, FALSE, [&](GroupDesc& g) {
        g.bWaterOutline = on ? TRUE : FALSE;
        return TRUE;
    });
}

BOOL WINAPI WGGetOutlineFlag(GrDesc* graph, int handle) {
    return OnGroup(graph, handle, Attribute::Outline, FALSE, [&](GroupDesc& g) { return g.bWaterOutline; });
}

}  // extern "C"
