/*
 * Turns group setting codes into the setting they name, the kind of value they carry, the one
 * group type that carries them and whether box statistics depend on them, by a linear search of a
 * constant table. It also holds member and level list indices inside the 32-entry lists.
 */
#include "plots/group_codes.h"

#include <algorithm>

#include "plots/group_points.h"

namespace lmc32::plots {
namespace {

using enum CodeKind;
using enum GroupSetting;

// These are the type numbers that the group kind table gives to BoxWhisker (11) and Waterfall
// (10).
constexpr int32_t kBoxWhisker = 11, kWaterfall = 10;

// The three member pen settings each appear under two codes: 431 and 457 for the colour, 432 and
// 455 for the style, 433 and 456 for the width. So a setting does not lead back to a single code.
// Only the box-and-whisker entries set the statistics flag.
constexpr GroupCode kCodes[] = {
    {400, Real, OutlierCoef, kBoxWhisker, true},
    {401, Integer, MidpointType, kBoxWhisker, true},
    {402, Real, BoxCoef, kBoxWhisker, true},
    {403, Real, BoxConst, kBoxWhisker, true},
    {404, Real, BoxLow, kBoxWhisker, true},
    {405, Real, BoxHigh, kBoxWhisker, true},
    {406, Symbol, OutlierSymbol, kBoxWhisker, true},
    {407, Integer, ShowOutliers, kBoxWhisker, true},
    {408, Symbol, ExtremeSymbol, kBoxWhisker, true},
    {409, Integer, ShowExtremes, kBoxWhisker, true},
    {410, Symbol, MidpointSymbol, kBoxWhisker, true},
    {412, Integer, WhiskerType, kBoxWhisker, true},
    {413, Integer, WhiskerCap, kBoxWhisker, true},
    {414, Real, WhiskerCoef, kBoxWhisker, true},
    {415, Real, WhiskerLow, kBoxWhisker, true},
    {416, Real, WhiskerHigh, kBoxWhisker, true},
    {431, Integer, MemberPenColor, kAnyGroupType, false},
    {432, Integer, MemberPenStyle, kAnyGroupType, false},
    {433, Integer, MemberPenWidth, kAnyGroupType, false},
    {442, Integer, GroupType, kAnyGroupType, false},
    {450, Real, WaterfallDX, kWaterfall, false},
    {451, Real, WaterfallDY, kWaterfall, false},
    {452, Integer, Waterfall3D, kWaterfall, false},
    {453, Integer, WaterfallAxis, kWaterfall, false},
    {454, Integer, WaterfallOutline, kWaterfall, false},
    {455, Integer, MemberPenStyle, kAnyGroupType, false},
    {456, Integer, MemberPenWidth, kAnyGroupType, false},
    {457, Integer, MemberPenColor, kAnyGroupType, false},
};

}  // namespace

const GroupCode* FindGroupCode(int32_t code, CodeKind kind) {
    // A match needs both code and kind, so 400 asked for as an Integer gives null. No two entries
    // share both, so the first match is the only one.
    for (const GroupCode& entry : kCodes)
        if (entry.code == code && entry.kind == kind) return &entry;
    return nullptr;
}

// The upper bound is kMaxGroupMembers - 1, so for example 40 becomes 31 and -5 becomes 0.
int32_t GroupListIndex(int32_t index) { return std::clamp(index, 0, kMaxGroupMembers - 1); }

}  // namespace lmc32::plots
