// The library's own count of what it holds: memory blocks and GDI objects
// it made and has not freed. Every allocation and every GDI object goes
// through the memory module (memory.h) and the GDI wrappers
// (gdi_objects.h), which register it here when it is made and unregister
// it when it goes, so a test can tell that deleting objects, graphs and
// pages and Cleanup leave nothing behind. Handles the library did not
// register (a host's block it frees, a stock object) are not counted.
#pragma once

namespace lmc32 {

enum class ResourceKind { MemoryBlock, GdiObject, DeviceContext, Metafile };

void RegisterResource(ResourceKind kind, const void* handle);
// False when the handle was not registered (nothing changes then).
bool UnregisterResource(const void* handle);

struct LiveResources {
    long memoryBlocks = 0;
    long gdiObjects = 0;      // pens, brushes, fonts, bitmaps, regions
    long deviceContexts = 0;  // memory and metafile contexts, window contexts not yet released
    long metafiles = 0;
    long strayReleases = 0;   // since the library was loaded
    bool operator==(const LiveResources&) const = default;
};
LiveResources CountLiveResources();

// Something was freed that was not live (freed twice, or never made):
// refused, and counted, so that a test sees it.
void NoteStrayRelease();

}  // namespace lmc32
