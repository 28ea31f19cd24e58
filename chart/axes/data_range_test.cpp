/*
 * Tests the data-range builders on sets laid over local vectors: the union across sets, missing
 * and empty sets, and a group's y extent by mode.
 */
#include "axes/data_range.h"

#include <gtest/gtest.h>

#include <vector>

namespace lmc32 {
namespace {

// A data set over the caller's arrays, as a host hands them over by pointer.
data::DataSetDesc SetOver(std::vector<double>& x, std::vector<double>& y, int32_t dim) {
    // Zeroing first leaves every other field at 0. The set only points into the caller's vectors,
    // so they must outlive it; the tests give y dim values per point.
    data::DataSetDesc set{};
    set.nPoints = static_cast<int32_t>(x.size());
    set.pX = x.data();
    set.pY = y.data();
    set.nDim = dim;
    return set;
}

TEST(DataSetsRange, UnionOfTheSetsSkippingMissingValues) {
    std::vector<double> x1 = {1, 2, 3}, y1 = {5, 1e20, 7};  // 1e20: a missing value
    std::vector<double> x2 = {-4, 0}, y2 = {2, 3, 9, -1};    // two members
    const data::DataSetDesc a = SetOver(x1, y1, 1), b = SetOver(x2, y2, 2);
    const data::DataSetDesc* sets[] = {&a, &b};
    const auto r = DataSetsRange(sets);
    ASSERT_TRUE(r);
    // x runs from -4 (set b) to 3 (set a). y skips a's 1e20, so a adds only 5..7, which lies
    // inside b's -1..9.
    EXPECT_EQ(r->xmin, -4);
    EXPECT_EQ(r->xmax, 3);
    EXPECT_EQ(r->ymin, -1);
    EXPECT_EQ(r->ymax, 9);
}

TEST(DataSetsRange, NoRangeForNoneMissingOrEmptySets) {
    std::vector<double> x = {1}, y = {2};
    std::vector<double> none;
    const data::DataSetDesc good = SetOver(x, y, 1), empty = SetOver(none, none, 1);
    // An empty span has no extent at all, so there is no range.
    EXPECT_FALSE(DataSetsRange({}));
    const data::DataSetDesc* withMissing[] = {&good, nullptr};
    EXPECT_FALSE(DataSetsRange(withMissing));
    const data::DataSetDesc* onlyEmpty[] = {&empty};
    // The empty set reports min above max, so neither x nor y has an extent.
    EXPECT_FALSE(DataSetsRange(onlyEmpty));
    const data::DataSetDesc* withEmpty[] = {&empty, &good};
    // Here the empty set is skipped and the good set alone gives the range.
    const auto r = DataSetsRange(withEmpty);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->xmin, 1);
    EXPECT_EQ(r->ymax, 2);
}

TEST(GroupDataRange, YExtentByMode) {
    std::vector<double> x = {0, 10}, y = {1, 2, 3, 4};  // two members: sums 3 and 7
    const data::DataSetDesc group = SetOver(x, y, 2);
    // AllMembers takes every member value, 1 to 4.
    const auto all = GroupDataRange(&group, data::YExtentMode::AllMembers);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->ymin, 1);
    EXPECT_EQ(all->ymax, 4);
    // Sums takes per-point sums, 3 and 7; x stays 0..10 in both modes.
    const auto sums = GroupDataRange(&group, data::YExtentMode::Sums);
    ASSERT_TRUE(sums);
    EXPECT_EQ(sums->ymax, 7);
    EXPECT_EQ(sums->xmax, 10);
    EXPECT_FALSE(GroupDataRange(nullptr, data::YExtentMode::AllMembers));
    EXPECT_FALSE(ContourDataRange(nullptr));
}

}  // namespace
}  // namespace lmc32
