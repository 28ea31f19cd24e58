/*
 * Table test of InterceptsFor. Each row gives a mode, the x and y ranges, and the expected
 * intercepts and placements. They are checked field by field, with the mode as the failure
 * message.
 */
#include "axes/intercepts.h"

#include <gtest/gtest.h>

namespace lmc32 {
namespace {

TEST(Intercepts, ByMode) {
    // In the second row both minima are 0, so the ticks sit Below and Left rather than crossing.
    // Modes 3, 5 and -1 all reach the default branch and expect the x min, y max corner.
    const struct {
        int mode;
        double xmin, ymin, xmax, ymax;
        Intercepts want;
    } cases[] = {
        {0, -5, 2, 5, 8, {0, 2, TickPlace::Crossing, TickPlace::Crossing}},  // Y axis at x = 0, crossing ticks
        {0, 0, 0, 10, 8, {0, 0, TickPlace::Below, TickPlace::Left}},
        {0, 1, -3, 10, 0, {1, -3, TickPlace::Crossing, TickPlace::Crossing}},  // 0 is the last y: excluded
        {0, -10, -8, -1, -2, {-10, -8, TickPlace::Crossing, TickPlace::Crossing}},
        {1, 2, 3, 10, 8, {2, 3, TickPlace::Below, TickPlace::Left}},
        {2, 2, 3, 10, 8, {10, 8, TickPlace::Above, TickPlace::Right}},
        {3, 2, 3, 10, 8, {2, 8, TickPlace::Above, TickPlace::Left}},
        {4, 2, 3, 10, 8, {10, 3, TickPlace::Below, TickPlace::Right}},
        {5, 2, 3, 10, 8, {2, 8, TickPlace::Above, TickPlace::Left}},
        {-1, 2, 3, 10, 8, {2, 8, TickPlace::Above, TickPlace::Left}},
    };
    // EXPECT_EQ on doubles is exact here, because every expected intercept is copied from an input
    // or is 0.
    for (const auto& c : cases) {
        const Intercepts got = InterceptsFor(c.mode, c.xmin, c.ymin, c.xmax, c.ymax);
        EXPECT_EQ(got.x, c.want.x) << c.mode;
        EXPECT_EQ(got.y, c.want.y) << c.mode;
        EXPECT_EQ(got.xPlacement, c.want.xPlacement) << c.mode;
        EXPECT_EQ(got.yPlacement, c.want.yPlacement) << c.mode;
    }
}

}  // namespace
}  // namespace lmc32
