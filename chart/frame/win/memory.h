// Every memory block of the library: made and freed here, so that what is
// live can be counted (live_resources.h).
#pragma once
#include <windows.h>

#include <new>
#include <utility>

#include "frame/win/live_resources.h"

namespace lmc32 {

// GlobalAlloc with its flags (GPTR for fixed zero-filled blocks, GHND for
// movable ones); null when memory runs out.
HGLOBAL BlockAlloc(UINT flags, SIZE_T bytes);
// GlobalFree of a block; null is ignored. A block the host handed over is
// freed the same way.
void BlockFree(HGLOBAL block);
// The same for a locked movable block named by its address.
void LockedBlockFree(const void* address);
// A block made for the host to keep and free (GlobalFree): not the
// library's, so not counted.
HGLOBAL HostBlockAlloc(UINT flags, SIZE_T bytes);

// An object of the library's own that outlives the call making it.
template <class T, class... Args>
T* NewCounted(Args&&... args) {
    T* made = new (std::nothrow) T(std::forward<Args>(args)...);
    RegisterResource(ResourceKind::MemoryBlock, made);
    return made;
}
// An object freed twice is not freed again: it is counted as a stray
// release instead of corrupting the heap.
template <class T>
void DeleteCounted(T* object) {
    if (!object) return;
    if (!UnregisterResource(object)) {
        NoteStrayRelease();
        return;
    }
    delete object;
}

}  // namespace lmc32
