// Data sets through the library's interface: global memory blocks, the
// clipboard, and the checks on what a host hands over.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lmc32.h"
#include "tests/message_box_answerer.h"

namespace {

// Copies the values into a zero-filled global block that is returned unlocked. extraBytes adds
// zero padding after the values, and {1,2,3} with no padding makes a 24-byte block.
HGLOBAL Block(const std::vector<double>& values, SIZE_T extraBytes = 0) {
    HGLOBAL block = GlobalAlloc(GHND, values.size() * sizeof(double) + extraBytes);
    auto* address = static_cast<double*>(GlobalLock(block));
    std::memcpy(address, values.data(), values.size() * sizeof(double));
    GlobalUnlock(block);
    return block;
}

// Each test starts with the library initialised on the test executable's module. TearDown frees
// every data set that is left, blocks included.
class DataSets : public ::testing::Test {
protected:
    void SetUp() override {
        WGInit(GetModuleHandleW(nullptr), nullptr);
    }
    void TearDown() override { FreeAllDataSets(TRUE); }

    // Every error box is answered "go on".
    MessageBoxAnswerer answerer{IDYES};

    // Copies n x values read through the pointer query. Y copies n*dim values because y holds dim
    // values for each point.
    std::vector<double> X(int handle) {
        double *x = nullptr, *y = nullptr;
        int n = 0, dim = 0;
        WGGetDataSetArraysPtr(handle, &x, &y, &n, &dim);
        return std::vector<double>(x, x + n);
    }
    std::vector<double> Y(int handle) {
        double *x = nullptr, *y = nullptr;
        int n = 0, dim = 0;
        WGGetDataSetArraysPtr(handle, &x, &y, &n, &dim);
        return std::vector<double>(y, y + static_cast<size_t>(n) * dim);
    }
};

TEST_F(DataSets, BlocksAreLockedInPlaceAndReportedBack) {
    HGLOBAL hx = Block({1, 2, 3});
    HGLOBAL hy = Block({4, 5, 6});
    const int h = WGDefineDataSet(L"blocks", hx, hy, 3);
    ASSERT_NE(h, 0);
    // Defining again over the same two blocks without a name is expected to return the existing
    // handle, not a new data set.
    EXPECT_EQ(WGDefineDataSet(nullptr, hx, hy, 3), h);
    HGLOBAL gx = nullptr, gy = nullptr;
    int n = 0, dim = 0;
    EXPECT_EQ(WGGetDataSetArrays(h, &gx, &gy, &n, &dim), 1);
    EXPECT_EQ(gx, hx);
    EXPECT_EQ(gy, hy);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(dim, 1);
    EXPECT_EQ(Y(h), (std::vector<double>{4, 5, 6}));
    WGFreeDataSet(h, TRUE);
    // A freed global handle reports size 0, which shows the library released the block when the
    // set was freed with TRUE.
    EXPECT_EQ(GlobalSize(hx), 0u) << "the block was the library's to free";
}

TEST_F(DataSets, AYBlockTooSmallForTheCountIsCaught) {
    // Three points, two values each, in a y block of four values: only two
    // points fit, and the library must not read the fifth and sixth.
    const int h = WGDefineGroupDataSet(nullptr, Block({1, 2, 3}), Block({1, 2, 3, 4}), 3, 2);
    // Four values at two per point leave two points. The count is cut to 2 and the error is set.
    EXPECT_EQ(WGGetLastError(), 58);
    int n = 0, dim = 0;
    WGGetDataSetArraysPtr(h, nullptr, nullptr, &n, &dim);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(dim, 2);
    double x[2] = {1, 2}, y[2] = {3, 4};
    // A dimension of 0 is expected to be refused with a zero handle and error 27.
    EXPECT_EQ(DefineAnyDataSet(nullptr, nullptr, nullptr, 2, 0, x, y), 0);
    EXPECT_EQ(WGGetLastError(), 27);
}

TEST_F(DataSets, MarksAndExtents) {
    double x[] = {0, 1, 2, 3, 4, 5, 6};
    double y[] = {5, 3, 8, 1, 7, 9, 2};
    const int h = WGDefineDataSetPtr(nullptr, x, y, 7);
    EXPECT_EQ(WGMarkDataPoint(h, 5, TRUE), 1);
    EXPECT_EQ(WGIsDataPointGood(h, 5), 0);
    EXPECT_EQ(WGIsDataPointGood(h, 4), 1);
    double min = 0, max = 0;
    // With point 5 (y 9) marked, the highest y left is 8 (point 2) and the lowest is 1 (point 3).
    WGGetMinMaxY(h, &min, &max);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, 8) << "point 5 is excluded";
    WGGetMinMaxX(h, &min, &max);
    EXPECT_EQ(max, 6);
    // Indices below 0 or at and past the count are refused both by marking and by the good-point
    // query.
    for (int outside : {-1, 7, 100000}) {
        EXPECT_EQ(WGMarkDataPoint(h, outside, TRUE), 0) << outside;
        EXPECT_EQ(WGIsDataPointGood(h, outside), 0) << outside;
    }
    // 1799 and 0 are not data set handles, and both queries are expected to fail with error 55.
    EXPECT_EQ(WGGetMinMaxX(1799, &min, &max), 0);
    EXPECT_EQ(WGGetLastError(), 55);
    EXPECT_EQ(WGIsDataPointGood(0, 1), 0);
    EXPECT_EQ(WGGetLastError(), 55);
    const int empty = WGDefineDataSetPtr(nullptr, x, y, 0);
    WGGetMinMaxX(empty, &min, &max);
    // An empty set keeps the starting values of the scan: minimum 1e21 and maximum -1e21.
    EXPECT_EQ(min, 1e21);
    EXPECT_EQ(max, -1e21);
}

TEST_F(DataSets, SortAndCompress) {
    double x[] = {3, 1, 2};
    double y[] = {30, 10, 20};
    const int h = WGDefineDataSetPtr(nullptr, x, y, 3);
    // Sorting by x carries each point's y along: x {3,1,2} with y {30,10,20} becomes {1,2,3} with
    // {10,20,30}.
    EXPECT_EQ(WGSortDataX(h, TRUE), 1);
    EXPECT_EQ(X(h), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Y(h), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(WGSortDataY(h, FALSE), 1);
    EXPECT_EQ(Y(h), (std::vector<double>{30, 20, 10}));

    double cx[] = {0, 1, 2, 3, 4, 5, 6};
    double cy[] = {1, 5, 3, 4, 8, 0, 7};
    const int source = WGDefineDataSetPtr(nullptr, cx, cy, 7);
    // Groups of 3 averaged: {0,1,2} gives x 1 and y (1+5+3)/3 = 3, {3,4,5} gives 4 and (4+8+0)/3 =
    // 4, and the leftover {6} gives 6 and 7.
    const int made = WGCompressData(source, 1, 3, 0, 0, L"means");
    EXPECT_EQ(X(made), (std::vector<double>{1, 4, 6}));
    EXPECT_EQ(Y(made), (std::vector<double>{3, 4, 7}));
    // In groups of 2 over points 4 to 6, the first group {4,5} yields x 4, not the mean 4.5, and
    // the leftover point 6 yields 6.
    const int tail = WGCompressData(source, 0, 2, 4, 7, nullptr);
    EXPECT_EQ(X(tail), (std::vector<double>{4, 6})) << "the last point is kept";
    HGLOBAL hx = nullptr;
    WGGetDataSetArrays(made, &hx, nullptr, nullptr, nullptr);
    EXPECT_NE(GlobalSize(hx), 0u) << "a new data set on blocks of its own";
}

TEST_F(DataSets, GridDataSets) {
    const double z[] = {1, 2, 3, 4, 5, 6};
    // Three columns from x 10 in steps of 0.5 and two rows from y 20 in steps of 2 give six
    // points. Each point stores its row's y and its z value as two values.
    const int h = WGCreateEvenGridDataSetPtr(L"grid", z, 10, 20, 0.5, 2, 3, 2);
    ASSERT_NE(h, 0);
    EXPECT_EQ(X(h), (std::vector<double>{10, 10.5, 11, 10, 10.5, 11}));
    EXPECT_EQ(Y(h), (std::vector<double>{20, 1, 20, 2, 20, 3, 22, 4, 22, 5, 22, 6}));
    double v[6] = {};
    // The six outputs are the x, y and z minimum and maximum, here 10..11, 20..22 and 1..6.
    EXPECT_EQ(WGGetContourMinMaxXYZ(h, v, v + 1, v + 2, v + 3, v + 4, v + 5), 1);
    EXPECT_EQ(std::vector<double>(v, v + 6), (std::vector<double>{10, 11, 20, 22, 1, 6}));
}

// Replaces the clipboard with a moveable block of UTF-16 text. Once SetClipboardData accepts the
// block, the system owns it. An ASSERT failure returns only from this helper.
void PutClipboardText(const void* bytes, SIZE_T size) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

TEST_F(DataSets, PasteReadsTheClipboardTable) {
    const std::wstring text = L"1 2 3\r\n4 .5 6\r\n";
    // The size includes the terminating zero character.
    PutClipboardText(text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    const int h = WGPasteDataSet(L"pasted");
    ASSERT_NE(h, 0);
    int n = 0, dim = 0;
    WGGetDataSetArraysPtr(h, nullptr, nullptr, &n, &dim);
    // Two lines with three numbers each give two points. The first column is x and the other two
    // are y, so dim is 2 and ".5" reads as 0.5.
    EXPECT_EQ(n, 2);
    EXPECT_EQ(dim, 2);
    EXPECT_EQ(X(h), (std::vector<double>{1, 4}));
    EXPECT_EQ(Y(h), (std::vector<double>{2, 3, 0.5, 6}));
}

TEST_F(DataSets, PasteRejectsTextWithoutATable) {
    // A line with no line end, a line without numbers, and single-column rows are each expected to
    // be refused with error 5.
    for (const std::wstring text : {L"1 2", L"no numbers at all\r\n", L"1\r\n2\r\n3\r\n"}) {
        PutClipboardText(text.c_str(), (text.size() + 1) * sizeof(wchar_t));
        EXPECT_EQ(WGPasteDataSet(nullptr), 0);
        EXPECT_EQ(WGGetLastError(), 5);
    }
}

TEST_F(DataSets, FreeingAllFreesTheBlocksButNotHostArrays) {
    double x[] = {1}, y[] = {2};
    const int pointers = WGDefineDataSetPtr(nullptr, x, y, 1);
    HGLOBAL hx = Block({1, 2});
    const int blocks = WGDefineDataSet(nullptr, hx, Block({3, 4}), 2);
    ASSERT_NE(blocks, 0);
    FreeAllDataSets(TRUE);
    EXPECT_EQ(GlobalSize(hx), 0u);
    // The set defined on host arrays leaves those arrays untouched when freed.
    EXPECT_EQ(x[0], 1);
    double min = 0, max = 0;
    // After FreeAllDataSets the old handle is no longer valid and fails with error 55.
    EXPECT_EQ(WGGetMinMaxX(pointers, &min, &max), 0);
    EXPECT_EQ(WGGetLastError(), 55);
}

}  // namespace
