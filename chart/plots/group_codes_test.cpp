/*
 * Checks the code table from both sides. A sample of codes, including both codes of the member pen
 * colour, must name the expected setting, group type and statistics flag. Known codes asked for
 * under another kind, gaps between codes and codes just outside the table must name nothing. The
 * list index tests cover both ends of the 32-entry range.
 */
#include "plots/group_codes.h"

#include <gtest/gtest.h>

namespace lmc32::plots {
namespace {

TEST(GroupCodes, EachCodeNamesOneSettingOfOneKind) {
    // The expected table row, field for field, with 11 and 10 written out as the group types.
    const struct {
        int32_t code;
        CodeKind kind;
        GroupSetting setting;
        int32_t groupType;
        bool statistics;
    } known[] = {
        {400, CodeKind::Real, GroupSetting::OutlierCoef, 11, true},
        {401, CodeKind::Integer, GroupSetting::MidpointType, 11, true},
        {406, CodeKind::Symbol, GroupSetting::OutlierSymbol, 11, true},
        {413, CodeKind::Integer, GroupSetting::WhiskerCap, 11, true},
        {416, CodeKind::Real, GroupSetting::WhiskerHigh, 11, true},
        {431, CodeKind::Integer, GroupSetting::MemberPenColor, kAnyGroupType, false},
        {457, CodeKind::Integer, GroupSetting::MemberPenColor, kAnyGroupType, false},
        {442, CodeKind::Integer, GroupSetting::GroupType, kAnyGroupType, false},
        {451, CodeKind::Real, GroupSetting::WaterfallDY, 10, false},
        {454, CodeKind::Integer, GroupSetting::WaterfallOutline, 10, false},
    };
    for (const auto& k : known) {
        const GroupCode* code = FindGroupCode(k.code, k.kind);
        // ASSERT ends the test at a null result, before the dereferences below; the streamed code
        // tells which entry failed.
        ASSERT_NE(code, nullptr) << k.code;
        EXPECT_EQ(code->setting, k.setting) << k.code;
        EXPECT_EQ(code->groupType, k.groupType) << k.code;
        EXPECT_EQ(code->boxStatistics, k.statistics) << k.code;
    }
}

TEST(GroupCodes, CodesOfAnotherKindContoursAndGapsNameNothing) {
    const struct {
        int32_t code;
        CodeKind kind;
    } unknown[] = {
        {401, CodeKind::Real}, {400, CodeKind::Integer}, {406, CodeKind::Integer}, {411, CodeKind::Integer},
        {430, CodeKind::Real}, {434, CodeKind::Integer}, {441, CodeKind::Integer}, {458, CodeKind::Integer},
        {399, CodeKind::Real},
    };
    for (const auto& u : unknown) EXPECT_EQ(FindGroupCode(u.code, u.kind), nullptr) << u.code;
}

TEST(GroupCodes, ListIndicesAreHeldInsideTheLists) {
    // 31 is the last index of a 32-entry list, so anything above it is held there.
    EXPECT_EQ(GroupListIndex(40), 31);
    EXPECT_EQ(GroupListIndex(31), 31);
    EXPECT_EQ(GroupListIndex(0), 0);
    EXPECT_EQ(GroupListIndex(-5), 0);
}

}  // namespace
}  // namespace lmc32::plots
