// Data sets: definition, freeing, queries, marks and sorting.
#include <limits>

#include "frame/win/library_state.h"
#include "data/data_set_compress.h"
#include "data/data_set_queries.h"
#include "data/data_set_sort.h"
#include "data/win/data_set_access.h"

using namespace lmc32;
using lmc32::data::DataSetDesc;

namespace {

// Data set definition needs a library; without one the host is told so
// directly, the error handler having no state to work with.
bool LibraryReady() {
    // With a top descriptor, definition can go on. Otherwise library text 6 is shown; the buffer
    // has one element more than the 50 asked for and starts zero-filled.
    if (_TopDesc) return true;
    wchar_t text[51] = {};
    LoadLibraryText(6, text, 50);
    MessageBoxW(nullptr, text, nullptr, MB_OK | MB_ICONINFORMATION);
    return false;
}

// Gives null without any report when there is no top descriptor.
DataSetDesc* Checked(int handle) { return _TopDesc ? DataSets().Checked(handle) : nullptr; }

// Output pointers are optional, and a null one is skipped.
void Store(double* out, double value) {
    if (out) *out = value;
}

void StoreExtent(double* min, double* max, data::Extent e) {
    Store(min, e.min);
    Store(max, e.max);
}

}  // namespace

extern "C" {

// Each define entry point ends here: the library check comes first, then the store checks
// dimension and size and reports its own errors.
int WINAPI DefineAnyDataSet(LPCWSTR name, HGLOBAL hX, HGLOBAL hY, int points, int dim, double* pX, double* pY) {
    if (!LibraryReady()) return 0;
    return DataSets().Define(AsChar16(name), hX, hY, points, dim, pX, pY);
}

int WINAPI WGDefineDataSet(LPCWSTR name, HGLOBAL hX, HGLOBAL hY, int points) {
    return DefineAnyDataSet(name, hX, hY, points, 1, nullptr, nullptr);
}

int WINAPI WGDefineDataSetPtr(LPCWSTR name, double* pX, double* pY, int points) {
    return DefineAnyDataSet(name, nullptr, nullptr, points, 1, pX, pY);
}

// members becomes the dimension, so the y block must hold points * members values.
int WINAPI WGDefineGroupDataSet(LPCWSTR name, HGLOBAL hX, HGLOBAL hY, int points, int members) {
    return DefineAnyDataSet(name, hX, hY, points, members, nullptr, nullptr);
}

int WINAPI WGDefineGroupDataSetPtr(LPCWSTR name, double* pX, double* pY, int points, int members) {
    return DefineAnyDataSet(name, nullptr, nullptr, points, members, pX, pY);
}

// An unknown handle gives 0 without a report. Columns and rows are stored as given and not checked
// against the point count.
int WINAPI WGSetDataSetRegularGrid(int handle, int columns, int rows) {
    DataSetDesc* set = FindDataSet(handle);
    if (!set) return 0;
    set->nGridX = columns;
    set->nGridY = rows;
    set->bEvenGrid = 1;
    return 1;
}

int WINAPI WGDefineEvenGridDataSetPtr(LPCWSTR name, double* pX, double* pY, int columns, int rows) {
    // Checks the sizes before they are multiplied. Rows 0 passes with any columns and gives 0
    // points; rows 2 allows columns up to INT_MAX / 2.
    if (columns < 0 || rows < 0 || (rows && columns > std::numeric_limits<int>::max() / rows)) {
        ErrHdlr(Error::WrongDataSetSize, 2, name ? name : L"");
        return 0;
    }
    // Two y values per point; the grid fields are set only when the definition succeeded.
    const int handle = DefineAnyDataSet(name, nullptr, nullptr, columns * rows, 2, pX, pY);
    if (handle) WGSetDataSetRegularGrid(handle, columns, rows);
    return handle;
}

int WINAPI WGCreateEvenGridDataSetPtr(LPCWSTR name, const double* z, double x0, double y0, double dx, double dy,
                                      int columns, int rows) {
    if (!LibraryReady()) return 0;
    // The bound is halved so that the y index 2 * k + 1 below still fits in an int.
    if (columns < 0 || rows < 0 || (rows && columns > std::numeric_limits<int>::max() / 2 / rows) || !z) {
        ErrHdlr(Error::WrongDataSetSize, 2, name ? name : L"");
        return 0;
    }
    const int points = columns * rows;
    data::DataSetStore store = DataSets();
    data::DataSetStore::Blocks blocks;
    // AllocateBlocks reports the error and frees the blocks itself when it fails.
    if (!store.AllocateBlocks(points, 2, blocks)) return 0;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            // Row-major order. With x0 0, dx 0.5 and 3 columns, point k = 4 is i 1, j 1, so x is
            // 0.5, the first y value is y0 + dy, and the second is z[4].
            const int k = j * columns + i;
            blocks.x[k] = x0 + i * dx;
            blocks.y[2 * k] = y0 + j * dy;
            blocks.y[2 * k + 1] = z[k];
        }
    }
    // On blocks of its own, so that freeing the data set with its arrays
    // frees them: the host never saw them and cannot free them itself.
    const int handle = store.Define(AsChar16(name), blocks.hX, blocks.hY, points, 2, nullptr, nullptr);
    // A failed Define has already reported; no record holds the blocks, so they are released here.
    if (!handle) {
        store.ReleaseBlocks(blocks);
        return 0;
    }
    WGSetDataSetRegularGrid(handle, columns, rows);
    return handle;
}

void WINAPI WGFreeDataSet(int handle, BOOL freeArrays) {
    // Any nonzero BOOL counts as true.
    if (_TopDesc) DataSets().Free(handle, freeArrays != FALSE);
}

void WINAPI FreeAllDataSets(BOOL freeArrays) {
    if (_TopDesc) DataSets().FreeAll(freeArrays != FALSE);
}

// Writes the outputs even for an empty data set but then returns 0; the block handles are null for
// data sets on pointers.
int WINAPI WGGetDataSetArrays(int handle, HGLOBAL* hX, HGLOBAL* hY, int* points, int* dim) {
    const DataSetDesc* set = Checked(handle);
    if (!set) return 0;
    if (hX) *hX = set->hX;
    if (hY) *hY = set->hY;
    if (points) *points = set->nPoints;
    if (dim) *dim = set->nDim;
    return set->nPoints > 0 ? 1 : 0;
}

int WINAPI WGGetDataSetArraysPtr(int handle, double** pX, double** pY, int* points, int* dim) {
    const DataSetDesc* set = Checked(handle);
    if (!set) return 0;
    if (pX) *pX = set->pX;
    if (pY) *pY = set->pY;
    if (points) *points = set->nPoints;
    if (dim) *dim = set->nDim;
    // Unlike the block form, gives 1 even when there are no points.
    return 1;
}

int WINAPI WGGetMinMaxX(int handle, double* min, double* max) {
    const DataSetDesc* set = Checked(handle);
    if (!set) return 0;
    StoreExtent(min, max, data::ExtentX(*set));
    return 1;
}

int WINAPI WGGetMinMaxY(int handle, double* min, double* max) {
    const DataSetDesc* set = Checked(handle);
    if (!set) return 0;
    StoreExtent(min, max, data::ExtentY(*set, data::YExtentMode::AllMembers, 0));
    return 1;
}

int WINAPI WGGetMinMaxYGroup(int handle, int member, int mode, double* min, double* max) {
    const DataSetDesc* set = Checked(handle);
    if (!set) return 0;
    // A mode outside 0..2 leaves the outputs untouched yet returns 1.
    if (mode < 0 || mode > 2) return 1;
    StoreExtent(min, max, data::ExtentY(*set, static_cast<data::YExtentMode>(mode), member));
    return 1;
}

int WINAPI WGGetContourMinMaxXYZ(int handle, double* xMin, double* xMax, double* yMin, double* yMax, double* zMin,
                                 double* zMax) {
    const DataSetDesc* set = Checked(handle);
    if (!set) return 0;
    const data::GridExtent g = data::ExtentXYZ(*set);
    StoreExtent(xMin, xMax, g.x);
    StoreExtent(yMin, yMax, g.y);
    StoreExtent(zMin, zMax, g.z);
    return 1;
}

int WINAPI WGIsDataPointGood(int handle, int index) {
    const DataSetDesc* set = Checked(handle);
    // 0 for a bad handle after error 55, an index out of range, or an excluded point.
    return set && DataSets().IsGood(*set, index) ? 1 : 0;
}

int WINAPI WGMarkDataPoint(int handle, int index, BOOL exclude) {
    DataSetDesc* set = Checked(handle);
    // Also 0 when the mark list cannot be allocated.
    return set && DataSets().Mark(*set, index, exclude != FALSE) ? 1 : 0;
}

int WINAPI WGSortDataX(int handle, BOOL ascending) {
    DataSetDesc* set = Checked(handle);
    if (!set) return 0;
    // Sorting by x succeeds for any valid handle, whatever the dimension.
    data::SortByX(*set, ascending != FALSE);
    return 1;
}

int WINAPI WGSortDataY(int handle, BOOL ascending) {
    DataSetDesc* set = Checked(handle);
    // Also 0 when the data set has more than one value per point, which SortByY leaves unchanged.
    return set && data::SortByY(*set, ascending != FALSE) ? 1 : 0;
}

int WINAPI WGCompressData(int handle, int method, int factor, int first, int end, LPCWSTR name) {
    // Without a top descriptor there is no table, so 0 is returned before any store is built.
    if (!_TopDesc) return 0;
    data::DataSetStore store = DataSets();
    return data::CompressDataSet(store, handle, method, factor, first, end, AsChar16(name));
}

}  // extern "C"
