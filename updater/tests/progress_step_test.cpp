#include "hmi/progress_step.h"

#include <gtest/gtest.h>

#include <climits>

namespace zu {
namespace {

TEST(ProgressStep, ClimbsByTenUpToTheLimitAndNeverPastTheMaximum) {
    struct Case {
        int position, maximum, limit;
        std::optional<int> next;
    };
    const Case cases[] = {
        {60, 100, 66, 70},            // may pass the limit by less than a step
        {70, 100, 66, std::nullopt},  // and then stays
        {95, 100, 100, 100},          // never past the maximum
        {100, 100, 100, std::nullopt},
        {0, 100, 50, 10},
        {0, 100, 150, std::nullopt},  // a limit beyond the bar is not followed
        {INT_MAX - 5, INT_MAX, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextProgressPosition(c.position, c.maximum, c.limit), c.next)
            << c.position << " " << c.maximum << " " << c.limit;
    }
}

}  // namespace
}  // namespace zu
