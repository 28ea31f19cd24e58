/*
 * Tests the data set store against a test host that hands out heap blocks and records freed blocks
 * and reported error codes. The host can also be told to stop on error or to run out of
 * allocations. Each test gets a fresh 1800-slot table and two eight-value arrays. When a test
 * ends, the fixture frees every record without its arrays, and the host frees the blocks that
 * remain.
 */
#include "data/data_set_store.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/test_data_host.h"

namespace lmc32::data {
namespace {

class Store : public ::testing::Test {
protected:
    // freeArrays false leaves the blocks to the host, whose destructor frees whatever is still in
    // its size map.
    ~Store() override { store.FreeAll(false); }
    // Value-initialized, so every slot starts empty.
    std::array<void*, kDataSetSlots> slots{};
    TestDataHost host;
    // Declared after slots and host, so both exist when the store is built.
    DataSetStore store{slots.data(), host};
    double x[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    double y[8] = {10, 11, 12, 13, 14, 15, 16, 17};
};

std::u16string NameOf(const DataSetDesc* set) { return set->szName; }

TEST_F(Store, DefiningTheSameArraysTwiceGivesTheSameHandle) {
    double* bx = host.HostBlock(8);
    double* by = host.HostBlock(8);
    // Handles are taken lowest first, so the first two definitions get 1 and 2.
    const int blocks = store.Define(nullptr, bx, by, 8, 1, nullptr, nullptr);
    const int pointers = store.Define(nullptr, nullptr, nullptr, 8, 1, x, y);
    EXPECT_EQ(blocks, 1);
    EXPECT_EQ(pointers, 2);
    EXPECT_EQ(store.Define(nullptr, bx, by, 8, 1, nullptr, nullptr), blocks);
    EXPECT_EQ(store.Define(nullptr, nullptr, nullptr, 8, 1, x, y), pointers);
    // A non-null name must match the stored one, and "Data Set # 2" differs from "other", so a new
    // slot is taken.
    EXPECT_EQ(store.Define(u"other", nullptr, nullptr, 8, 1, x, y), 3) << "another name is another data set";
    EXPECT_EQ(store.Define(nullptr, nullptr, nullptr, 7, 1, x, y), 4) << "another count is another data set";
    EXPECT_EQ(store.Find(blocks)->pX, bx) << "a block's contents are used in place";
    EXPECT_TRUE(host.errors.empty());
    // No other record shares these blocks, so freeing with arrays hands both back to the host.
    store.Free(blocks, true);
    EXPECT_EQ(host.freed.size(), 2u);
}

TEST_F(Store, NamesAreCutTo31CharactersAndDefaultToTheHandle) {
    const int first = store.Define(nullptr, nullptr, nullptr, 3, 1, x, y);
    // x + 1 keeps this definition from matching the first one by pointers.
    const int second = store.Define(u"0123456789012345678901234567890123456789", nullptr, nullptr, 3, 1, x + 1, y);
    EXPECT_EQ(NameOf(store.Find(first)), u"Data Set # 1");
    EXPECT_EQ(NameOf(store.Find(second)), u"0123456789012345678901234567890");
    // The 31-character name equals the stored cut name, so the existing handle comes back.
    EXPECT_EQ(store.Define(u"0123456789012345678901234567890", nullptr, nullptr, 3, 1, x + 1, y), second)
        << "names compare exactly";
}

TEST_F(Store, BlocksMustHoldTheCountForXAndY) {
    struct Case {
        std::size_t xValues, yValues;
        int32_t points, dim;
        bool stop;
        int32_t stored;  // 0: no data set
    };
    // Traced: an x block of 5 gives min(8, 5) = 5; a y block of 3 with dim 1 gives 3; dim 2 with 8
    // y values gives 8 / 2 = 4. With stop set, the handler answers 1 and no record is made.
    const Case cases[] = {
        {8, 8, 8, 1, false, 8},
        {5, 8, 8, 1, false, 5},   // x block short: the count it holds
        {8, 3, 8, 1, false, 3},   // y block short as well is caught
        {8, 8, 8, 2, false, 4},   // two values per point need twice the y block
        {5, 8, 8, 1, true, 0},    // the user stops
    };
    for (const Case& c : cases) {
        host.errors.clear();
        host.stopOnError = c.stop;
        // Fresh blocks in each case keep earlier records from matching by handles.
        const int h = store.Define(nullptr, host.HostBlock(c.xValues), host.HostBlock(c.yValues), c.points, c.dim,
                                   nullptr, nullptr);
        SCOPED_TRACE(testing::Message() << c.xValues << " x, " << c.yValues << " y, dim " << c.dim);
        if (c.stored == 0) {
            EXPECT_EQ(h, 0);
        } else {
            ASSERT_NE(h, 0);
            EXPECT_EQ(store.Find(h)->nPoints, c.stored);
        }
        // Error 58 is expected exactly when the count was cut or refused.
        EXPECT_EQ(host.errors, c.stored == c.points ? std::vector<int>{} : std::vector<int>{58});
    }
}

TEST_F(Store, DimensionMustBeAtLeastOneAndCountNotNegative) {
    // 40000 is beyond the 16-bit limit of 32767; each case here reports error 27 and gives 0.
    EXPECT_EQ(store.Define(nullptr, nullptr, nullptr, 3, 0, x, y), 0);
    EXPECT_EQ(store.Define(nullptr, nullptr, nullptr, 3, -2, x, y), 0);
    EXPECT_EQ(store.Define(nullptr, nullptr, nullptr, 3, 40000, x, y), 0);
    EXPECT_EQ(store.Define(nullptr, nullptr, nullptr, -1, 1, x, y), 0);
    EXPECT_EQ(host.errors, (std::vector<int>{27, 27, 27, 27}));
}

TEST_F(Store, TheTableHolds1799DataSetsAndReusesFreedSlots) {
    // Arrays and count are the same each time, so distinct names keep each definition from reusing
    // the previous handle.
    for (int i = 1; i < kDataSetSlots; ++i) {
        const std::string digits = std::to_string(i);
        const std::u16string name = u"set " + std::u16string(digits.begin(), digits.end());
        ASSERT_EQ(store.Define(name.c_str(), nullptr, nullptr, 8, 1, x, y), i);
    }
    // With slots 1..1799 full, the next definition reports error 59.
    EXPECT_EQ(store.Define(u"one more", nullptr, nullptr, 8, 1, x, y), 0);
    EXPECT_EQ(host.errors, std::vector<int>{59});
    // The record is on host pointers, so nothing is freed, and slot 700 becomes the lowest empty
    // one.
    store.Free(700, true);
    EXPECT_TRUE(host.freed.empty()) << "host pointers are never freed";
    EXPECT_EQ(store.Define(u"one more", nullptr, nullptr, 8, 1, x, y), 700);
}

TEST_F(Store, FreeingKeepsABlockThatAnotherDataSetShows) {
    double* bx = host.HostBlock(4);
    double* by = host.HostBlock(4);
    double* by2 = host.HostBlock(4);
    // Both records share the x block, so freeing a hands back only its own y block.
    const int a = store.Define(nullptr, bx, by, 4, 1, nullptr, nullptr);
    const int b = store.Define(nullptr, bx, by2, 4, 1, nullptr, nullptr);
    store.Free(a, true);
    EXPECT_EQ(host.freed, std::vector<void*>{by});
    store.Free(b, true);
    // With b the only user left, both its blocks are freed, x before y.
    EXPECT_EQ(host.freed, (std::vector<void*>{by, bx, by2}));
    store.Free(b, true);  // an empty slot: nothing
    // Handles 0 and 5000 lie outside the table and are ignored.
    store.Free(0, true);
    store.Free(5000, true);
    EXPECT_EQ(host.freed.size(), 3u);
}

TEST_F(Store, MarksExcludePointsInsideTheSetOnly) {
    const int h = store.Define(nullptr, nullptr, nullptr, 40, 1, x, y);  // only indices are read
    DataSetDesc& set = *store.Find(h);
    EXPECT_TRUE(store.IsGood(set, 5));
    EXPECT_TRUE(store.Mark(set, 5, true));
    // Index 39 sits in the second mark word.
    EXPECT_TRUE(store.Mark(set, 39, true));
    EXPECT_FALSE(store.IsGood(set, 5));
    EXPECT_FALSE(store.IsGood(set, 39));
    EXPECT_TRUE(store.IsGood(set, 6));
    EXPECT_TRUE(store.Mark(set, 5, false));
    EXPECT_TRUE(store.IsGood(set, 5));
    // 1 << 30 checks an index far beyond the list, which must not be read.
    for (int32_t outside : {-1, 40, 41, 1 << 30}) {
        EXPECT_FALSE(store.Mark(set, outside, true)) << outside;
        EXPECT_FALSE(store.IsGood(set, outside)) << outside;
    }
}

// The mark is stored, but IsGood ignores it because MarkedExcluded requires nDim of at most 1.
TEST_F(Store, GroupDataSetsIgnoreMarks) {
    const int h = store.Define(nullptr, nullptr, nullptr, 4, 2, x, y);
    DataSetDesc& set = *store.Find(h);
    EXPECT_TRUE(store.Mark(set, 1, true));
    EXPECT_TRUE(store.IsGood(set, 1));
}

TEST_F(Store, FreshBlocksThatCannotBeHadLeaveNothing) {
    // A budget of one lets the x block succeed and the y block fail, so AllocateBlocks must free
    // the x block; the empty size map shows it did.
    host.allocationsLeft = 1;
    DataSetStore::Blocks blocks;
    EXPECT_FALSE(store.AllocateBlocks(10, 2, blocks));
    EXPECT_EQ(host.errors, std::vector<int>{53});
    EXPECT_TRUE(host.sizes.empty());
}

}  // namespace
}  // namespace lmc32::data
