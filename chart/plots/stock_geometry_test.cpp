/*
 * Checks the stock figure builders against hand-computed coordinates. Stock_test_support.h prints
 * Segment values as coordinate pairs in failure messages. The cases cover odd and even tick
 * widths, clamping at the logical range, and candle bodies whichever of close and open is higher.
 */
#include "plots/stock_geometry.h"

#include <gtest/gtest.h>

#include "axes/scaling.h"
#include "plots/stock_test_support.h"

namespace lmc32::plots {
namespace {

TEST(StockGeometry, TicksPutTheirOddUnitRightOfThePoint) {
    EXPECT_EQ(CentredTick(100, 7, 11), (Segment{{95, 7}, {106, 7}}));
    EXPECT_EQ(CentredTick(100, 7, 10), (Segment{{95, 7}, {105, 7}}));
    // The left end is kLogicalMax - 6, so adding 10 would pass the range. The right end is held at
    // kLogicalMax.
    EXPECT_EQ(CentredTick(kLogicalMax - 1, 0, 10).to.x, kLogicalMax) << "held at the logical range";
}

TEST(StockGeometry, HighLowBarsTickBothEnds) {
    EXPECT_EQ(HighLowTicks(100, 20, 80, 8),
              (HighLowBar{{{100, 80}, {100, 20}}, {{96, 20}, {104, 20}}, {{96, 80}, {104, 80}}}));
}

TEST(StockGeometry, StockBarsTickOpenLeftAndCloseRight) {
    // A bar width of 21 halves to 10, so the open tick starts at 90 and the close tick ends at
    // 110.
    EXPECT_EQ(StockTicks(100, 20, 80, 60, 30, 21),
              (StockBar{{{100, 80}, {100, 20}}, {{90, 60}, {100, 60}}, {{100, 30}, {110, 30}}}));
}

TEST(StockGeometry, ErrorBarsCapBothValues) {
    // A cap width of 6 halves to 3 on each side of x = 100.
    EXPECT_EQ(ErrorBarAt(100, 70, 30, 6),
              (ErrorBar{{{97, 70}, {103, 70}}, {{97, 30}, {103, 30}}, {{100, 70}, {100, 30}}}));
}

TEST(StockGeometry, CandleBodiesCoverBothValuesWhicheverLiesHigher) {
    const struct {
        int32_t close, open;
        BarRect body;
    } cases[] = {
        {30, 60, {95, 30, 106, 62}},  // rose: close above open
        {60, 30, {95, 30, 106, 62}},  // fell
        {45, 45, {95, 45, 106, 47}},  // closed where it opened: one pixel high
    };
    for (const auto& c : cases) {
        // A width of 11 centred on 100 spans 95 to 106. With a pixel height of 2, the body ends 2
        // rows below the lower of close and open.
        const Candle candle = CandleAt(100, 10, 90, c.close, c.open, 11, 2);
        EXPECT_EQ(candle.body, c.body) << c.close << " " << c.open;
        // The wick runs from the low (90) to the high (10) regardless of close and open.
        EXPECT_EQ(candle.wick, (Segment{{100, 90}, {100, 10}}));
    }
    EXPECT_TRUE(FallingCandle(9.5, 10));
    EXPECT_FALSE(FallingCandle(10, 10));
    EXPECT_FALSE(FallingCandle(10.5, 10));
}

}  // namespace
}  // namespace lmc32::plots
