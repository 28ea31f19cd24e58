// Memory blocks and bad values. Every block of the library is made and
// freed here.
#include "frame/win/memory.h"

#include <cstring>

#include "frame/bad_value.h"
#include "frame/win/library_state.h"

namespace lmc32 {

HGLOBAL BlockAlloc(UINT flags, SIZE_T bytes) {
    HGLOBAL block = GlobalAlloc(flags, bytes);
    RegisterResource(ResourceKind::MemoryBlock, block);
    return block;
}

void BlockFree(HGLOBAL block) {
    if (!block) return;
    UnregisterResource(block);
    GlobalFree(block);
}

HGLOBAL HostBlockAlloc(UINT flags, SIZE_T bytes) { return GlobalAlloc(flags, bytes); }

void LockedBlockFree(const void* address) {
    if (!address) return;
    HGLOBAL block = GlobalHandle(address);
    GlobalUnlock(block);
    BlockFree(block);
}

}  // namespace lmc32

using namespace lmc32;

extern "C" {

HGLOBAL WINAPI WGCopyMem(HGLOBAL block) {
    const SIZE_T size = GlobalSize(block);
    const void* source = GlobalLock(block);
    if (!source) return nullptr;
    HGLOBAL copy = BlockAlloc(GPTR, size);
    if (copy) std::memcpy(copy, source, size);
    GlobalUnlock(block);
    return copy;
}

HGLOBAL WINAPI LMRealloc(HGLOBAL block, DWORD oldSize, DWORD newSize, void** newAddress) {
    HGLOBAL grown = BlockAlloc(GPTR, newSize);
    if (!grown) return nullptr;
    if (block) {
        const void* source = GlobalLock(block);
        if (source) std::memcpy(grown, source, oldSize < newSize ? oldSize : newSize);
        GlobalUnlock(block);
        BlockFree(block);
    }
    if (newAddress) *newAddress = grown;
    return grown;
}

int WINAPI WGBadValueCheck(double* value) {
    const double maxValue = _TopDesc ? _TopDesc->dMaxVal : kMaxGoodValue;
    const double minValue = _TopDesc ? _TopDesc->dMinVal : kMinGoodValue;
    if (!IsBadValue(*value, maxValue, minValue)) return 0;
    *value = _TopDesc ? _TopDesc->dBadVal : kBadValueMarker;
    return 1;
}

}  // extern "C"
