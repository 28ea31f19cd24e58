#include "data/win/data_set_access.h"

#include "frame/win/library_state.h"
#include "frame/win/memory.h"

namespace lmc32 {
namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "names are UTF-16 on both sides");

// Blocks the host hands over may be movable: they are locked for the data
// set's life and unlocked before they are freed.
class GlobalMemoryHost final : public data::DataSetHost {
public:
    void* AllocateBlock(std::size_t bytes) override { return BlockAlloc(GHND, bytes ? bytes : 1); }
    void* LockBlock(void* block) override { return GlobalLock(block); }
    void FreeBlock(void* block) override {
        GlobalUnlock(block);
        BlockFree(block);
    }
    std::size_t BlockSize(void* block) override { return GlobalSize(block); }
    bool IsReadable(const void* address) override { return !IsBadReadPtr(address, sizeof(double)); }
    int Report(Error code, int mode, const char16_t* text) override { return ErrHdlr(code, mode, AsWide(text)); }
};

GlobalMemoryHost g_host;

}  // namespace

data::DataSetStore DataSets() { return data::DataSetStore(_TopDesc->pDataSet, g_host); }

data::DataSetDesc* FindDataSet(int handle) { return _TopDesc ? DataSets().Find(handle) : nullptr; }

}  // namespace lmc32
