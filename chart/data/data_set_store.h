// The data set table: definition, lookup, freeing and the exclusion marks.
#pragma once
#include "data/data_set_record.h"

namespace lmc32::data {

class DataSetStore {
public:
    // `slots` is the table of kDataSetSlots record pointers (entry 0 unused).
    DataSetStore(void** slots, DataSetHost& host) : slots_(slots), host_(host) {}

    // A data set on blocks (hX, hY) or on pointers (pX, pY); its handle, or
    // 0 after the error was reported. The same arrays with the same count
    // (and no name or the same name) give the data set already defined.
    int Define(const char16_t* name, void* hX, void* hY, int32_t points, int32_t dim, double* pX, double* pY);

    // Frees the record; with freeArrays also the blocks it was handed (not
    // host pointers, and not a block another data set still uses).
    void Free(int handle, bool freeArrays);
    void FreeAll(bool freeArrays);

    // The record, or null for a bad handle (no message).
    DataSetDesc* Find(int handle) const;
    // The record, or null after error 55.
    DataSetDesc* Checked(int handle) const;

    // Exclusion marks; only data sets of at most one value per point keep
    // them. An index outside 0..points-1 is never good and never marked.
    bool IsGood(const DataSetDesc& set, int32_t index) const;
    // False when the index is out of range or the list cannot be allocated.
    bool Mark(DataSetDesc& set, int32_t index, bool exclude);

    // Makes a data set on two fresh blocks of the store's host; the blocks
    // belong to it. On failure nothing is left allocated.
    struct Blocks {
        void* hX = nullptr;
        void* hY = nullptr;
        double* x = nullptr;
        double* y = nullptr;
    };
    bool AllocateBlocks(int32_t points, int32_t dim, Blocks& blocks);
    void ReleaseBlocks(Blocks& blocks);

    DataSetHost& Host() const { return host_; }

private:
    void** slots_;
    DataSetHost& host_;
};

// True when a mark excludes point `index` (which must be in range).
inline bool MarkedExcluded(const DataSetDesc& set, int32_t index) {
    return set.pMarks && set.nDim <= 1 && ((set.pMarks[index / 32] >> (index % 32)) & 1u);
}

}  // namespace lmc32::data
