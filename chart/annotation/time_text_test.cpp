#include "annotation/time_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lmc32 {
namespace {

TEST(TimeText, FormatsRoundBeforeSplitting) {
    const struct {
        double seconds;
        int precision;
        int format;
        const char* want;
    } cases[] = {
        {3725.5, 1, 1, "1:02:05.5"},
        {3725.5, 1, 2, "1:02"},
        {3725.5, 1, 4, "62:05.5"},
        {3725.5, 0, 1, "1:02:06"},  // half a second rounds up
        {90, 0, 4, "1:30"},
        {-90, 0, 4, "-1:30"},       // the sign first: not -1:29 or 1:30 with a lost sign
        {-3725.5, 1, 1, "-1:02:05.5"},
        {59.96, 1, 1, "0:01:00.0"},  // not 0:00:60.0
        {3599.9996, 3, 1, "1:00:00.000"},
        {5, 2, 4, "0:05.00"},
        {0.05, 1, 4, "0:00.1"},
        {2 * 86400 + 1, 0, 1, "48:00:01"},
        {1e15, 0, 2, "277777777777:46"},  // hours beyond 32 bits
        {0, 0, 1, "0:00:00"},
        {-0.01, 0, 1, "0:00:00"},  // rounds to zero: no sign
        {1.5, 50, 4, "0:01.500000000"},  // precision clamped to 9
        {1.5, -3, 4, "0:02"},
        {3725, 0, 3, ""},
        {-3725, 0, 3, "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeText(c.seconds, c.precision, c.format), c.want) << c.seconds << " p" << c.precision << " f" << c.format;
}

TEST(TimeText, ValuesBeyondTheCountsAreVisible) {
    for (double v : {std::nan(""), std::numeric_limits<double>::infinity(), 1e20, -1e19, 0x1p63})
        EXPECT_STREQ(TimeText(v, 2, 1).c_str(), kUnrepresentableTime) << v;
    EXPECT_EQ(TimeText(9e18, 0, 4), "150000000000000000:00");
}

}  // namespace
}  // namespace lmc32
