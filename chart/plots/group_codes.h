// The settings of a group that hosts reach by number through
// WGChangeGroupInt, WGChangeGroupReal and WGChangeGroupSymbol (and the
// getters): which setting a code names, of which kind its value is, which
// group type carries it, and whether the box-and-whisker statistics depend
// on it.
#pragma once
#include <cstdint>

namespace lmc32::plots {

enum class CodeKind { Integer, Real, Symbol };

enum class GroupSetting {
    MidpointType, ShowOutliers, ShowExtremes, WhiskerType, WhiskerCap,
    MemberPenColor, MemberPenStyle, MemberPenWidth, GroupType,
    Waterfall3D, WaterfallAxis, WaterfallOutline, WaterfallDX, WaterfallDY,
    OutlierCoef, BoxCoef, BoxConst, BoxLow, BoxHigh, WhiskerCoef, WhiskerLow, WhiskerHigh,
    OutlierSymbol, ExtremeSymbol, MidpointSymbol,
};

inline constexpr int32_t kAnyGroupType = -1;

struct GroupCode {
    int32_t code;
    CodeKind kind;
    GroupSetting setting;
    int32_t groupType;  // the only group type that carries it, or kAnyGroupType
    bool boxStatistics;  // the statistics are computed again after a change
};

// The setting a code names for values of that kind; null for a code this
// library keeps nothing under (among them the contour codes, which belong
// to contour plots).
const GroupCode* FindGroupCode(int32_t code, CodeKind kind);

// Member and level lists hold 32 entries: an index outside them names the
// nearest one.
int32_t GroupListIndex(int32_t index);

}  // namespace lmc32::plots
