// Every GDI object and device context the library makes passes through
// Counted as it is made and Uncounted as it goes, so that what is live can
// be counted (live_resources.h):
//
//     HPEN pen = Counted(CreatePenIndirect(&logPen));
//     DeleteObject(Uncounted(pen));
//
// and the small owners below pair making and deleting, selecting and
// restoring, getting and releasing within one scope.
#pragma once
#include <windows.h>

#include <type_traits>
#include <utility>

#include "frame/win/live_resources.h"

namespace lmc32 {

template <class Handle>
constexpr ResourceKind KindOf() {
    if constexpr (std::is_same_v<Handle, HDC>) return ResourceKind::DeviceContext;
    else if constexpr (std::is_same_v<Handle, HENHMETAFILE> || std::is_same_v<Handle, HMETAFILE>)
        return ResourceKind::Metafile;
    else return ResourceKind::GdiObject;
}

// Registers what was just made (null is ignored) and hands it on.
template <class Handle>
Handle Counted(Handle made) {
    RegisterResource(KindOf<Handle>(), made);
    return made;
}

// Unregisters what is about to go and hands it on; a handle the library
// did not make (a stock object, a host's pen) passes unchanged.
template <class Handle>
Handle Uncounted(Handle going) {
    UnregisterResource(going);
    return going;
}

// A pen, brush, font, bitmap or region the library made, deleted at the
// end of the scope unless handed on with Release.
template <class Handle>
class OwnedGdi {
public:
    explicit OwnedGdi(Handle made) : handle_(Counted(made)) {}
    ~OwnedGdi() {
        if (handle_) DeleteObject(Uncounted(handle_));
    }
    OwnedGdi(const OwnedGdi&) = delete;
    OwnedGdi& operator=(const OwnedGdi&) = delete;

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    // Hands the object over to whoever takes it (a host): no longer the
    // library's to count or delete.
    Handle Release() { return Uncounted(std::exchange(handle_, nullptr)); }
    // Owns `made` instead (the one owned before is deleted); false for null.
    bool Reset(Handle made) {
        if (handle_) DeleteObject(Uncounted(handle_));
        handle_ = Counted(made);
        return handle_ != nullptr;
    }

private:
    Handle handle_;
};

// An object selected into a context for the scope; what the context held
// before is selected back at its end.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    ~SelectedObject() {
        if (previous_) SelectObject(dc_, previous_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// The context of a window (the screen for null) for the scope.
class WindowDC {
public:
    explicit WindowDC(HWND window) : window_(window), dc_(Counted(GetDC(window))) {}
    ~WindowDC() {
        if (dc_) ReleaseDC(window_, Uncounted(dc_));
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HWND window_;
    HDC dc_;
};

// A memory context compatible with `like`, deleted at the end of the scope.
class MemoryDC {
public:
    explicit MemoryDC(HDC like) : dc_(Counted(CreateCompatibleDC(like))) {}
    ~MemoryDC() {
        if (dc_) DeleteDC(Uncounted(dc_));
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;

    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HDC dc_;
};

}  // namespace lmc32
