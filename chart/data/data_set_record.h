// A numbered data set as the table of the top descriptor holds it, and the
// services of the platform (memory blocks, readable-memory test, error
// handler) that the store needs. No Windows header here: the store is
// tested natively under the sanitizers.
#pragma once
#include <cstddef>
#include <cstdint>

#include "frame/error_codes.h"

namespace lmc32::data {

inline constexpr int kDataSetSlots = 1800;  // handles 1..1799; 0 names none
inline constexpr int kNameChars = 31;

struct DataSetDesc {
    int32_t nPoints;
    void* hX;  // memory blocks handed over by the host, or null for pointers
    void* hY;
    double* pX;  // nPoints values
    double* pY;  // nPoints * nDim values, those of one point side by side
    uint32_t* pMarks;  // bit i set: point i excluded; null until the first mark
    int32_t nDim;
    int32_t nUse;  // plots showing the data set
    char16_t szName[kNameChars + 1];
    int32_t nGridX, nGridY;
    int32_t bEvenGrid;
    int32_t nHandle;
};

// What the store asks of the platform. Memory blocks are what the host may
// hand over and get back (global memory on Windows).
class DataSetHost {
public:
    virtual ~DataSetHost() = default;
    // A zero-filled block and its handle; null when none can be had.
    virtual void* AllocateBlock(std::size_t bytes) = 0;
    // The address of a block's contents; null when it cannot be locked.
    virtual void* LockBlock(void* block) = 0;
    // Unlocks and frees a block.
    virtual void FreeBlock(void* block) = 0;
    virtual std::size_t BlockSize(void* block) = 0;
    // True when the first bytes at the address can be read.
    virtual bool IsReadable(const void* address) = 0;
    // The error handler: 0 = go on, 1 = the user chose to stop.
    virtual int Report(Error code, int mode, const char16_t* text) = 0;
};

}  // namespace lmc32::data
