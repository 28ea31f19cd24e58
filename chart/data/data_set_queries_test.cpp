/*
 * Tests data set extents, nearest-point search, sorting and compression against a DataSetStore
 * that uses a fixed slot array and a TestDataHost. The host records reported errors and
 * outstanding allocations. Each test defines its sets over its own vectors, so the sort tests read
 * those vectors directly, and the fixture frees every set that remains when a test ends.
 */
#include "data/data_set_queries.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "data/data_set_compress.h"
#include "data/data_set_sort.h"
#include "data/data_set_store.h"
#include "data/test_data_host.h"

namespace lmc32::data {
namespace {

class Queries : public ::testing::Test {
protected:
    ~Queries() override { store.FreeAll(true); }
    // The caller's vectors become the set's data, so they must outlive the returned record and
    // show any change made in place.
    DataSetDesc& Define(std::vector<double>& xs, std::vector<double>& ys, int32_t dim = 1) {
        const int h = store.Define(nullptr, nullptr, nullptr, static_cast<int32_t>(xs.size()), dim, xs.data(), ys.data());
        return *store.Find(h);
    }
    std::array<void*, kDataSetSlots> slots{};
    TestDataHost host;
    DataSetStore store{slots.data(), host};
};

void ExpectExtent(Extent e, double min, double max) {
    EXPECT_EQ(e.min, min);
    EXPECT_EQ(e.max, max);
}

TEST_F(Queries, ExtentsSkipExcludedPointsAndMissingValues) {
    // 1e20 is skipped as a bad x and NaN as a bad y, each on its own. So x spans -1..9 and y spans
    // -2..100, and point 4's y of 100 still counts even though its x is bad.
    std::vector<double> xs{3, -1, 9, 4, 1e20, 2};
    std::vector<double> ys{5, 7, -2, NAN, 100, 1};
    DataSetDesc& set = Define(xs, ys);
    ExpectExtent(ExtentX(set), -1, 9);
    ExpectExtent(ExtentY(set, YExtentMode::AllMembers, 0), -2, 100);
    // Excluding point 2 removes both its x of 9 and its y of -2, which gives x -1..4 and y 1..100.
    store.Mark(set, 2, true);
    ExpectExtent(ExtentX(set), -1, 4);
    ExpectExtent(ExtentY(set, YExtentMode::AllMembers, 0), 1, 100);
}

// With no points, every scan returns its starting sentinel unchanged.
TEST_F(Queries, EmptyDataSetsReportTheirFixedExtents) {
    std::vector<double> none;
    DataSetDesc& set = Define(none, none);
    ExpectExtent(ExtentX(set), 1e21, -1e21);
    ExpectExtent(ExtentY(set, YExtentMode::AllMembers, 0), 1e31, -1e31);
    ExpectExtent(ExtentY(set, YExtentMode::Sums, 0), 1e31, -1e31);
}

TEST_F(Queries, GroupExtentsByMemberAndByStack) {
    std::vector<double> xs{0, 1, 2};
    // Each row is one point. Its sums are 6, 1 and 6, which gives the Sums extent 1..6, and member
    // 1 holds 2, 5 and 2.
    std::vector<double> ys{1, 2, 3,  //
                           -4, 5, 0,  //
                           2, 2, 2};
    DataSetDesc& set = Define(xs, ys, 3);
    ExpectExtent(ExtentY(set, YExtentMode::AllMembers, 0), -4, 5);
    ExpectExtent(ExtentY(set, YExtentMode::OneMember, 1), 2, 5);
    ExpectExtent(ExtentY(set, YExtentMode::Sums, 0), 1, 6);
    ExpectExtent(ExtentY(set, YExtentMode::OneMember, 3), 1e31, -1e31);
    // Grid y reads member 0 (1, -4, 2), and grid z reads member 1 (2, 5, 2).
    const GridExtent grid = ExtentXYZ(set);
    ExpectExtent(grid.y, -4, 2);
    ExpectExtent(grid.z, 2, 5);
}

TEST_F(Queries, NearestPointByModeFirstWinsTies) {
    std::vector<double> xs{0, 10, 4, 6, 4};
    std::vector<double> ys{0, 0, 9, 1, 9};
    DataSetDesc& set = Define(xs, ys);
    auto nearest = [&](int mode, double x, double y) {
        return NearestPoint(set, [&](double px, double py) { return PointDistance(mode, px - x, py - y); });
    };
    EXPECT_EQ(nearest(0, 5, 0), 2) << "4 and 6 are as near; the first wins";
    // Mode 1 from y 8.9: index 2's 9 is 0.1 away, and index 4's equal 9 loses to the earlier
    // point.
    EXPECT_EQ(nearest(1, 0, 8.9), 2);
    // Mode 2 from (5, 1): index 3 at (6, 1) has squared distance 1, while index 2 at (4, 9) has 1
    // + 64 = 65.
    EXPECT_EQ(nearest(2, 5, 1), 3);
    store.Mark(set, 2, true);
    // With index 2 excluded, indices 3 and 4 both lie 1 away along x, and the earlier one, 3,
    // wins.
    EXPECT_EQ(nearest(0, 5, 0), 3);
    for (int i = 0; i < 5; ++i) store.Mark(set, i, true);
    EXPECT_EQ(nearest(2, 5, 1), -1);
}

TEST_F(Queries, SortCarriesTheOtherValuesOfEachPoint) {
    std::vector<double> xs{3, 1, 2};
    // Point x 3 carries (30, 31), x 1 carries (10, 11) and x 2 carries (20, 21), and each pair
    // must move with its x.
    std::vector<double> ys{30, 31, 10, 11, 20, 21};
    DataSetDesc& set = Define(xs, ys, 2);
    SortByX(set, true);
    EXPECT_EQ(xs, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(ys, (std::vector<double>{10, 11, 20, 21, 30, 31}));
    SortByX(set, false);
    EXPECT_EQ(xs, (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(ys, (std::vector<double>{30, 31, 20, 21, 10, 11}));
    EXPECT_FALSE(SortByY(set, true)) << "y sorting needs one value per point";
}

TEST_F(Queries, SortAgreesWithTheStandardSortOnManySizes) {
    for (int n : {0, 1, 2, 9, 10, 11, 12, 100, 1001}) {
        std::vector<double> xs(static_cast<std::size_t>(n)), ys(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            // The values repeat once n passes 613, so sizes such as 1001 also sort equal keys.
            ys[i] = static_cast<double>((i * 7919) % 613) - 300;
            xs[i] = i;
        }
        DataSetDesc& set = Define(xs, ys);
        std::vector<double> expected = ys;
        std::sort(expected.begin(), expected.end());
        ASSERT_TRUE(SortByY(set, true));
        EXPECT_EQ(ys, expected) << n << " points";
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(ys[i], static_cast<double>((static_cast<int>(xs[i]) * 7919) % 613) - 300) << "x follows y";
        // Freeing each set keeps the store's slots from filling up across the sizes.
        store.Free(set.nHandle, false);
    }
}

struct CompressCase {
    int method;
    int32_t factor, first, end;
    std::vector<double> x, y;
};

TEST_F(Queries, CompressKeepsTheLastPointAndWritesTheBinsFilled) {
    std::vector<double> xs{0, 1, 2, 3, 4, 5, 6};
    std::vector<double> ys{1, 5, 3, 4, 8, 0, 7};
    const int h = Define(xs, ys).nHandle;
    // In the last case, range 2..5 with factor 2 gives the bin (2, 3), with mean x 2.5 and mean y
    // 3.5, and point 4 alone with y 8.
    const CompressCase cases[] = {
        {1, 3, 0, 0, {1, 4, 6}, {3, 4, 7}},  // means of 0-2 and 3-5, and point 6 alone
        {0, 3, 0, 0, {0, 3, 6}, {1, 4, 7}},
        {2, 3, 0, 0, {0, 3, 6}, {5, 8, 7}},
        {3, 3, 0, 0, {0, 3, 6}, {1, 0, 7}},
        {2, 1, 0, 0, {0, 1, 2, 3, 4, 5, 6}, {1, 5, 3, 4, 8, 0, 7}},  // factor 1 copies
        {0, 2, 1, 99, {1, 3, 5}, {5, 4, 0}},  // an end beyond the set keeps the last point
        {1, 2, 2, 5, {2.5, 4}, {3.5, 8}},
    };
    for (const CompressCase& c : cases) {
        const int made = CompressDataSet(store, h, c.method, c.factor, c.first, c.end, u"packed");
        SCOPED_TRACE(testing::Message() << "method " << c.method << " factor " << c.factor << " range " << c.first
                                        << ".." << c.end);
        ASSERT_NE(made, 0);
        const DataSetDesc& out = *store.Find(made);
        ASSERT_EQ(out.nPoints, static_cast<int32_t>(c.x.size()));
        EXPECT_EQ(std::vector<double>(out.pX, out.pX + out.nPoints), c.x);
        // Reading nPoints values of pY covers the whole y array only because these sets have one
        // member.
        EXPECT_EQ(std::vector<double>(out.pY, out.pY + out.nPoints), c.y);
        store.Free(made, true);
    }
    EXPECT_TRUE(host.errors.empty());
    EXPECT_TRUE(host.sizes.empty()) << "freeing the new data sets frees their blocks";
}

TEST_F(Queries, CompressSkipsExcludedPointsWithoutEmptyBins) {
    std::vector<double> xs{0, 1, 2, 3, 4, 5};
    std::vector<double> ys{0, 10, 20, 30, 40, 50};
    DataSetDesc& set = Define(xs, ys);
    for (int i : {1, 2, 3}) store.Mark(set, i, true);
    // Excluding 1..3 leaves points 0, 4 and 5. Factor 2 bins 0 with 4 into mean x 2 and mean y 20,
    // and 5 stays alone.
    const int made = CompressDataSet(store, set.nHandle, 1, 2, 0, 0, nullptr);
    const DataSetDesc& out = *store.Find(made);
    ASSERT_EQ(out.nPoints, 2);  // bins (0, 4) and (5); no zero point at the end
    EXPECT_EQ(out.pX[0], 2);
    EXPECT_EQ(out.pY[0], 20);
    EXPECT_EQ(out.pX[1], 5);
    EXPECT_EQ(out.pY[1], 50);
}

TEST_F(Queries, CompressRejectsWhatItCannotDo) {
    std::vector<double> xs{0, 1, 2};
    std::vector<double> ys{0, 1, 2};
    const int h = Define(xs, ys).nHandle;
    EXPECT_EQ(CompressDataSet(store, h, 1, 0, 0, 0, nullptr), h) << "factor 0 is the data set itself";
    EXPECT_EQ(CompressDataSet(store, h, 4, 2, 0, 0, nullptr), 0);
    EXPECT_EQ(CompressDataSet(store, h, 1, -2, 0, 0, nullptr), 0);
    EXPECT_EQ(CompressDataSet(store, h, 1, 2, 2, 1, nullptr), 0);
    EXPECT_EQ(CompressDataSet(store, h, 1, 2, -1, 2, nullptr), 0);
    EXPECT_EQ(CompressDataSet(store, 77, 1, 2, 0, 0, nullptr), 0);
    // The four bad-argument calls each record 30, the unknown handle 77 records 55, and factor 0
    // records nothing.
    EXPECT_EQ(host.errors, (std::vector<int>{30, 30, 30, 30, 55}));
    host.errors.clear();
    // A single allowed allocation is not enough for the new set. The failure records 53 and leaves
    // no allocation outstanding.
    host.allocationsLeft = 1;
    EXPECT_EQ(CompressDataSet(store, h, 1, 2, 0, 0, nullptr), 0);
    EXPECT_EQ(host.errors, std::vector<int>{53});
    EXPECT_TRUE(host.sizes.empty());
}

}  // namespace
}  // namespace lmc32::data
