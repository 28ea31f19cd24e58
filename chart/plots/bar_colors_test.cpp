#include "plots/bar_colors.h"

#include <gtest/gtest.h>

#include <limits>

namespace lmc32::plots {
namespace {

TEST(BarColors, HighlightsDarkenEachChannelOnItsOwn) {
    const struct {
        Rgb color, darkened;
    } cases[] = {
        {0x00808080, 0x00404040},
        {0x00FFFFFF, 0x00BFBFBF},
        {0x00000010, 0x00000000},  // red below the shade: 0, not a borrow from green
        {0x00FF0010, 0x00BF0000},  // the old rule gave 0x00BEBFD0
        {0x00104080, 0x00000040},
        {0x00404040, 0x00000000},  // exactly the shade
        {0x00414243, 0x00010203},
        {0x00000000, 0x00000000},
        {0x02123456, 0x02000016},  // the byte above blue is kept
    };
    for (const auto& c : cases)
        EXPECT_EQ(DarkenForHighlight(c.color), c.darkened) << std::hex << c.color;
}

TEST(BarColors, HatchLinesAreWhiteOverColoursDarkInAllThreeChannels) {
    const struct {
        Rgb color;
        bool white;
    } cases[] = {
        {0x00000000, true},  {0x00828282, true},   // 130 in each channel
        {0x00000083, false}, {0x00008300, false},  // 131 in one channel is enough
        {0x00830000, false}, {0x00FFFFFF, false},
        {0x01000000, true},                        // the byte above blue is no colour
    };
    for (const auto& c : cases) EXPECT_EQ(HatchLineIsWhite(c.color), c.white) << std::hex << c.color;
}

TEST(BarColors, HatchCodesOutsideTheSixStylesFillSolid) {
    const struct {
        int32_t code, fill;
    } cases[] = {
        {0, 0},
        {3, 3},
        {5, 5},
        {6, kSolidFill},
        {-1, kSolidFill},
        {-6, kSolidFill},
        {std::numeric_limits<int32_t>::min(), kSolidFill},
        {std::numeric_limits<int32_t>::max(), kSolidFill},
    };
    for (const auto& c : cases) EXPECT_EQ(HatchOrSolid(c.code), c.fill) << c.code;
}

}  // namespace
}  // namespace lmc32::plots
