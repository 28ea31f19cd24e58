#include "plots/bar_columns.h"

#include <gtest/gtest.h>

#include <vector>

namespace lmc32::plots {
namespace {

TEST(BarColumns, ConsecutiveBarsOnOneColumnBecomeOneFromEndToEnd) {
    const std::vector<DeviceBar> bars = {
        {10, 50, 11, 100}, {10, 30, 11, 100}, {10, 100, 11, 140},  // one column, one below the base line
        {11, 70, 12, 100},                                          // the next column
        {10, 20, 11, 100},                                          // back: a run of its own
    };
    EXPECT_EQ(MergeBarsOnColumns(bars, true),
              (std::vector<DeviceBar>{{10, 30, 11, 140}, {11, 70, 12, 100}, {10, 20, 11, 100}}));
}

TEST(BarColumns, HorizontalBarsMergeOnRows) {
    const std::vector<DeviceBar> bars = {{0, 5, 40, 6}, {0, 5, 90, 6}, {0, 6, 30, 7}};
    EXPECT_EQ(MergeBarsOnColumns(bars, false), (std::vector<DeviceBar>{{0, 5, 90, 6}, {0, 6, 30, 7}}));
    // Bars of different widths on one column are kept apart: they are not
    // one column thin.
    const std::vector<DeviceBar> wide = {{10, 5, 13, 9}, {10, 4, 12, 9}};
    EXPECT_EQ(MergeBarsOnColumns(wide, true).size(), 2u);
    EXPECT_TRUE(MergeBarsOnColumns({}, true).empty());
}

}  // namespace
}  // namespace lmc32::plots
