#include "frame/win/live_resources.h"

#include <windows.h>

#include <unordered_map>

namespace lmc32 {
namespace {

// Hosts may draw from more than one thread; the registry is small and
// its lock is held only for a lookup.
struct Registry {
    Registry() { InitializeCriticalSection(&lock); }
    CRITICAL_SECTION lock;
    std::unordered_map<const void*, ResourceKind> live;
    long strayReleases = 0;
};

Registry& TheRegistry() {
    // Never destroyed: blocks may still be freed while the DLL unloads.
    static Registry* registry = new Registry;
    return *registry;
}

class Locked {
public:
    explicit Locked(Registry& registry) : registry_(registry) { EnterCriticalSection(&registry_.lock); }
    ~Locked() { LeaveCriticalSection(&registry_.lock); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    Registry& registry_;
};

}  // namespace

void RegisterResource(ResourceKind kind, const void* handle) {
    if (!handle) return;
    Registry& registry = TheRegistry();
    Locked locked(registry);
    registry.live[handle] = kind;
}

bool UnregisterResource(const void* handle) {
    if (!handle) return false;
    Registry& registry = TheRegistry();
    Locked locked(registry);
    return registry.live.erase(handle) != 0;
}

void NoteStrayRelease() {
    Registry& registry = TheRegistry();
    Locked locked(registry);
    ++registry.strayReleases;
}

LiveResources CountLiveResources() {
    Registry& registry = TheRegistry();
    Locked locked(registry);
    LiveResources counts;
    counts.strayReleases = registry.strayReleases;
    for (const auto& [handle, kind] : registry.live) {
        switch (kind) {
            case ResourceKind::MemoryBlock: ++counts.memoryBlocks; break;
            case ResourceKind::GdiObject: ++counts.gdiObjects; break;
            case ResourceKind::DeviceContext: ++counts.deviceContexts; break;
            case ResourceKind::Metafile: ++counts.metafiles; break;
        }
    }
    return counts;
}

}  // namespace lmc32
