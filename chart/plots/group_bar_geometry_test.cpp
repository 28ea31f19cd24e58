/*
 * Checks the group bar geometry against edges worked by hand. It covers the shared thickness in
 * single precision, side-by-side members for every code of each side, groups of 1 and 32, deep
 * bars, and stacks across and along. It also checks clamping wherever int32 arithmetic would
 * overflow. The odd sizes (width 101, pixel 11 by 7) make truncated halves differ from exact ones.
 * Each side is checked with every code CodesOf lists for it, stray codes included.
 */
#include "plots/group_bar_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "axes/scaling.h"
#include "plots/bar_test_support.h"

namespace lmc32::plots {
namespace {

constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// Points at 5000 across the bars; odd sizes, so that halves and whole
// widths give different edges.
constexpr int32_t kAt = 5000, kWidth = 101, kPixelX = 11, kPixelY = 7;

// Vertical bars rise from y 9000, horizontal ones reach from x 2000.
constexpr int32_t kBaseY = 9000, kBaseX = 2000;

// Moves a rectangle right and up. Moving up lowers y, because y grows downward.
BarRect Shifted(BarRect r, int32_t right, int32_t up) {
    return {r.left + right, r.top - up, r.right + right, r.bottom - up};
}

TEST(GroupBarGeometry, MembersShareTheGroupsWidthInSinglePrecision) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        int32_t extent, members;
        double relative;
        int32_t width;
    } cases[] = {
        {8000, 1, 0.25, 2000},
        {8000, 3, 0.125, 1000},
        {8000, 32, 0.015625, 125},
        {16777217, 1, 1.0, 16777216},         // the group's width rounded to a float
        {16777219, 1, 1.0, 16777220},         // ... which may round it up
        {kInt32Max, 1, 1.0, kLogicalMax},     // 2^31 as a float, limited again
        {kInt32Max, 32, 1.0, 67108864},       // the clamped group width 2^31 - 1, a float 2^31, / 32
        {kInt32Max, 40, 1.0, 67108864},       // no more members than a group holds
        {8000, 0, 0.25, 2000},                // nor fewer than one
        {8000, -5, 0.25, 2000},
        {8000, 3, -0.125, 1000},              // a width is a magnitude
        {-8000, 3, 0.125, 1000},
        {8000, 3, nan, 0},
    };
    // 8000 x 3 x 0.125 is 3000, which shared by 3 gives 1000. 8000 x 32 x 0.015625 is 4000, which
    // gives 125. Counts of 0, -5 and 40 fall back into range, and a negative extent or size gives
    // the same magnitude.
    for (const auto& c : cases)
        EXPECT_EQ(GroupBarMemberThickness(c.extent, c.members, c.relative), c.width)
            << c.extent << " x " << c.members << " x " << c.relative;
}

TEST(GroupBarGeometry, JustificationPlacesTheMembersSideBySide) {
    // Three members: vertical bars at x 5000 rising to 3000, 4000 and 6000;
    // horizontal ones at y 5000 reaching to x 7000, 8000 and 1000. The
    // vertical members run left to right, the horizontal ones upwards.
    constexpr int32_t kVerticalValues[] = {3000, 4000, 6000}, kHorizontalValues[] = {7000, 8000, 1000};
    const struct {
        BarSide side;
        int32_t firstOffset;
        Span columns[3];  // of the vertical members
        Span rows[3];     // of the horizontal members
    } cases[] = {
        {BarSide::Before, -197, {{4702, 4803}, {4803, 4904}, {4904, 5005}}, {{5204, 5305}, {5103, 5204}, {5002, 5103}}},
        {BarSide::After, 106, {{5005, 5106}, {5106, 5207}, {5207, 5308}}, {{4901, 5002}, {4800, 4901}, {4699, 4800}}},
        {BarSide::Centred, -45, {{4854, 4955}, {4955, 5056}, {5056, 5157}}, {{5052, 5153}, {4951, 5052}, {4850, 4951}}},
    };
    // Worked for Before, member 0: the offset is 5 - 2 x 101 = -197. The vertical bar runs from
    // 5000 - 197 - 101 = 4702 to 4803. The horizontal bar runs from 5000 + 7 + 197 = 5204 to 5305.
    // Each later member moves 101 right, or 101 up.
    for (const auto& c : cases) {
        for (const int32_t code : CodesOf(c.side)) {
            const int32_t offset = GroupBarFirstOffset(kWidth, 3, kPixelX, code);
            EXPECT_EQ(offset, c.firstOffset) << "justification " << code;
            for (int32_t k = 0; k < 3; ++k) {
                EXPECT_EQ(GroupBarMember(BarDirection::Vertical, kAt, kVerticalValues[k], kBaseY, kWidth, offset, k,
                                         kPixelY),
                          (BarRect{c.columns[k].from, kVerticalValues[k], c.columns[k].to, kBaseY}))
                    << "justification " << code << ", member " << k;
                EXPECT_EQ(GroupBarMember(BarDirection::Horizontal, kAt, kHorizontalValues[k], kBaseX, kWidth, offset,
                                         k, kPixelY),
                          (BarRect{kBaseX, c.rows[k].from, kHorizontalValues[k], c.rows[k].to}))
                    << "justification " << code << ", member " << k;
            }
        }
    }
}

TEST(GroupBarGeometry, GroupsOfOneAndOfThirtyTwoMembers) {
    // A single centred member has offset 5 + 101 - 50 = 56, so its bar spans 4955 to 5056.
    const int32_t alone = GroupBarFirstOffset(kWidth, 1, kPixelX, BarJustification::Centred);
    EXPECT_EQ(GroupBarMember(BarDirection::Vertical, kAt, 3000, kBaseY, kWidth, alone, 0, kPixelY),
              (BarRect{4955, 3000, 5056, kBaseY}));

    // 32 members of 125 fill 4000 units, centred on the point and its half pixel.
    const int32_t width = GroupBarMemberThickness(8000, 32, 0.015625);
    const struct {
        int32_t justification;
        Span first, last;
    } cases[] = {
        {BarJustification::Centred, {3005, 3130}, {6880, 7005}},
        {BarJustification::Left, {1005, 1130}, {4880, 5005}},
        {BarJustification::Right, {5005, 5130}, {8880, 9005}},
    };
    for (const auto& c : cases) {
        // pixelX 10 gives a halfPixel of 5. Centred, the offset is 5 + 125 - 2000 = -1870, putting
        // member 0 at 3005..3130 and member 31 at 6880..7005. Left gives 5 - 31 x 125 = -3870, so
        // member 0 starts at 1005. Right gives 5 + 125, so member 0 starts at 5005.
        const int32_t offset = GroupBarFirstOffset(width, 32, 10, c.justification);
        std::array<BarRect, 32> members;
        for (int32_t k = 0; k < 32; ++k)
            members[k] = GroupBarMember(BarDirection::Vertical, kAt, 3000, kBaseY, width, offset, k, kPixelY);
        EXPECT_EQ((Span{members[0].left, members[0].right}), c.first) << "justification " << c.justification;
        EXPECT_EQ((Span{members[31].left, members[31].right}), c.last) << "justification " << c.justification;
        // Neighbouring members share an edge, with no gap and no overlap.
        for (int32_t k = 1; k < 32; ++k)
            EXPECT_EQ(members[k].left, members[k - 1].right) << "members side by side, " << k;
    }
}

TEST(GroupBarGeometry, GroupEdgesClampInsteadOfOverflowing) {
    // 31 widths of 2^31 - 1 below the point leave the int32 range, so the offset clamps to
    // kLogicalMin.
    EXPECT_EQ(GroupBarFirstOffset(kInt32Max, 32, kInt32Max, BarJustification::Left), kLogicalMin);
    EXPECT_EQ(GroupBarFirstOffset(kInt32Max, 32, kInt32Max, BarJustification::Right), kLogicalMax);
    // With width INT32_MIN and 32 members, -2^30 + w - 16w comes to about 15 x 2^31, which clamps
    // to kLogicalMax.
    EXPECT_EQ(GroupBarFirstOffset(kInt32Min, kInt32Max, kInt32Min, BarJustification::Centred), kLogicalMax);
    // INT32_MAX widths past kLogicalMin runs far beyond int32, so both vertical edges clamp to
    // kLogicalMax.
    EXPECT_EQ(GroupBarMember(BarDirection::Vertical, 0, 1, 2, kInt32Max, kLogicalMin, kInt32Max, 0),
              (BarRect{kLogicalMax, 1, kLogicalMax, 2}));
    EXPECT_EQ(GroupBarMember(BarDirection::Horizontal, 0, 1, 2, kInt32Max, kLogicalMin, kInt32Max, kInt32Min),
              (BarRect{2, kLogicalMin, 1, kLogicalMin}));
    EXPECT_EQ(GroupBarMember(BarDirection::Vertical, kInt32Min, 1, 2, kInt32Max, kInt32Max, kInt32Min, 0),
              (BarRect{kLogicalMin, 1, kLogicalMin, 2}));
}

TEST(GroupBarGeometry, DeepBarsStandEachAQuarterWidthBehindTheOneBefore) {
    // Three members 101 thick (a depth of 25), centred on their point.
    const BarRect vertical[] = {{4950, 3000, 5051, 9000}, {4975, 3975, 5076, 8975}, {5000, 1950, 5101, 8950}};
    const BarRect horizontal[] = {{2000, 4960, 7000, 5061}, {2025, 4935, 6025, 5036}, {2050, 4910, 8050, 5011}};
    constexpr int32_t kVerticalValues[] = {3000, 4000, 2000}, kHorizontalValues[] = {7000, 6000, 8000};
    for (int32_t k = 0; k < 3; ++k) {
        // Justification code 3 gives the centred placement in these rows.
        EXPECT_EQ(DeepBarMember(BarDirection::Vertical, kAt, kVerticalValues[k], kBaseY, kWidth, k, kPixelX, 3),
                  vertical[k])
            << "member " << k;
        EXPECT_EQ(DeepBarMember(BarDirection::Horizontal, kAt, kHorizontalValues[k], kBaseX, kWidth, k, kPixelX, 3),
                  horizontal[k])
            << "member " << k;
    }
}

TEST(GroupBarGeometry, JustificationPlacesDeepBarsAcrossTheirPoint) {
    // Member 0 as the justification places it; the members behind it moved
    // by one and two depths up and to the right, whatever the code.
    const struct {
        BarSide side;
        BarRect vertical, horizontal;
    } cases[] = {
        {BarSide::Before, {4899, 3000, 5000, kBaseY}, {kBaseX, 5011, 7000, 5112}},
        {BarSide::After, {5000, 3000, 5101, kBaseY}, {kBaseX, 4910, 7000, 5011}},
        {BarSide::Centred, {4950, 3000, 5051, kBaseY}, {kBaseX, 4960, 7000, 5061}},
    };
    // Before sets the lead to 0, so the vertical bar ends at the point: 5000 - 101 = 4899. After
    // sets it to 101, so the bar starts at 5000. Horizontally the top is 5000 + 11 - lead: 5011
    // before and 4910 after.
    for (const auto& c : cases) {
        for (const int32_t code : CodesOf(c.side)) {
            for (int32_t k = 0; k < 3; ++k) {
                EXPECT_EQ(DeepBarMember(BarDirection::Vertical, kAt, 3000, kBaseY, kWidth, k, kPixelX, code),
                          Shifted(c.vertical, 25 * k, 25 * k))
                    << "justification " << code << ", member " << k;
                EXPECT_EQ(DeepBarMember(BarDirection::Horizontal, kAt, 7000, kBaseX, kWidth, k, kPixelX, code),
                          Shifted(c.horizontal, 25 * k, 25 * k))
                    << "justification " << code << ", member " << k;
            }
        }
    }
    // A member INT32_MAX deep is shifted far beyond the logical range, and every edge clamps.
    EXPECT_EQ(DeepBarMember(BarDirection::Vertical, kInt32Max, 0, 0, kInt32Max, kInt32Max, 0, 2),
              (BarRect{kLogicalMax, kLogicalMin, kLogicalMax, kLogicalMin}));
    EXPECT_EQ(DeepBarMember(BarDirection::Horizontal, kInt32Max, 0, 0, kInt32Max, kInt32Max, kInt32Min, 3),
              (BarRect{kLogicalMax, kLogicalMin, kLogicalMax, kLogicalMin}));
}

TEST(GroupBarGeometry, JustificationPlacesStacksAcrossTheirPoint) {
    const struct {
        BarSide side;
        Span vertical, horizontal;
    } cases[] = {
        {BarSide::Before, {4910, 5011}, {5000, 5101}},
        {BarSide::After, {5005, 5106}, {4905, 5006}},
        {BarSide::Centred, {4955, 5056}, {4955, 5056}},
    };
    // With p 11 and w 101, the offset is -90 before, 5 after and -45 centred. A vertical stack
    // spans 5000 + offset to 101 beyond it. A horizontal stack runs from 5011 - offset - 101 to
    // 5011 - offset, which is 5000 to 5101 before.
    for (const auto& c : cases) {
        for (const int32_t code : CodesOf(c.side)) {
            EXPECT_EQ(StackedBarAcross(BarDirection::Vertical, kAt, kWidth, kPixelX, code), c.vertical) << code;
            EXPECT_EQ(StackedBarAcross(BarDirection::Horizontal, kAt, kWidth, kPixelX, code), c.horizontal) << code;
        }
    }
    // Both ends lie about 2^32 below INT32_MIN and clamp to kLogicalMin.
    EXPECT_EQ(StackedBarAcross(BarDirection::Horizontal, kInt32Min, kInt32Max, kInt32Min, BarJustification::Right),
              (Span{kLogicalMin, kLogicalMin}));
}

TEST(GroupBarGeometry, StackedBarsOfMembersTwoAndThreeReachTheHeightOfFive) {
    // One unit is 10 logical units upwards, the value 0 at y 100.
    const AxisMapping scale{.vertical = true, .from = 100, .to = 0, .first = 0, .last = 10};
    // The stack stands on y 100, where the value 0 lies on this scale.
    const int32_t base = StackedBarBase(LinearBarBase(0, 100, 0, 10), 100);
    const int32_t values[] = {PhysicalToLogical(scale, 2), PhysicalToLogical(scale, 3)};
    ASSERT_EQ(base, 100);
    ASSERT_EQ(values[0], 80);
    ASSERT_EQ(values[1], 70);
    Span along[2];
    // Member 1 starts at 80, where member 0 ended, and rises a further 30 (100 - 70), to 50.
    StackBars(base, values, along);
    EXPECT_EQ(along[0], (Span{100, 80}));
    EXPECT_EQ(along[1], (Span{80, 50}));
    double height = 0;
    // y 50 maps back to 5, the sum of 2 and 3. EXPECT_DOUBLE_EQ allows for rounding in the
    // conversion.
    ASSERT_TRUE(LogicalToPhysical(scale, along[1].to, &height));
    EXPECT_DOUBLE_EQ(height, 5);
}

TEST(GroupBarGeometry, StacksGrowFromWhereTheMembersBeforeEnded) {
    const struct {
        const char* what;
        int32_t base;
        std::vector<int32_t> values;
        std::vector<Span> along;
    } cases[] = {
        {"a negative member runs back down", 5000, {4200, 7400, 4000}, {{5000, 4200}, {4200, 6600}, {6600, 5600}}},
        {"an empty member leaves the stack", 5000, {4000, 5000, 4500}, {{5000, 4000}, {4000, 4000}, {4000, 3500}}},
        {"far beyond the logical range", kInt32Max, {kInt32Min, kInt32Min, kInt32Max},
         {{kLogicalMax, kLogicalMin}, {kLogicalMin, kLogicalMin}, {kLogicalMin, kLogicalMin}}},
    };
    // In the far case each member moves the height by about -2^32. The spans clamp to the logical
    // range while the height stays in 64 bits.
    for (const auto& c : cases) {
        std::vector<Span> along(c.values.size());
        StackBars(c.base, c.values, along);
        EXPECT_EQ(along, c.along) << c.what;
    }
}

TEST(GroupBarGeometry, StacksOfThirtyTwoMembers) {
    // Each 90 rises 10 from base 100, so member k runs from 100 - 10k to 90 - 10k.
    std::vector<int32_t> values(32, 90);
    std::vector<Span> along(32);
    StackBars(100, values, along);
    for (int32_t k = 0; k < 32; ++k) EXPECT_EQ(along[k], (Span{100 - 10 * k, 90 - 10 * k})) << k;

    // Fewer spans than members: the first ones only.
    std::vector<Span> two(2, Span{-1, -1});
    // Only two spans are written, and member 1 ends at 80 as in the full stack.
    StackBars(100, values, two);
    EXPECT_EQ(two[1], (Span{90, 80}));
}

TEST(GroupBarGeometry, StacksStandOnTheBarsBaseLineOrOnZero) {
    EXPECT_EQ(StackedBarBase(9000, 7000), 9000);
    EXPECT_EQ(StackedBarBase(0, 7000), 7000);
    // -1 is kept, since only 0 selects the position of zero.
    EXPECT_EQ(StackedBarBase(-1, 7000), -1);
}

}  // namespace
}  // namespace lmc32::plots
