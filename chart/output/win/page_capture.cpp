// Pictures of page and graph windows as the screen shows them.
#include <algorithm>

#include "frame/win/page_store.h"
#include "frame/win/gdi_objects.h"

namespace lmc32 {
namespace {

constexpr int kWholeWindow = 1;
constexpr int kClientArea = 2;

// Pages and graphs both keep their window in the second field; only
// descriptors the library holds open are read.
HWND WindowOfDescriptor(const void* pageOrGraph) {
    const auto* page = static_cast<const PgDesc*>(pageOrGraph);
    if (IsOpenPage(page)) return page->hWnd;
    const auto* graph = static_cast<const GrDesc*>(pageOrGraph);
    if (IsOpenGraph(graph)) return graph->hWnd;
    return nullptr;
}

HBITMAP CopyArea(HDC source, int x, int y, int cx, int cy) {
    if (cx <= 0 || cy <= 0) return nullptr;
    OwnedGdi<HBITMAP> bitmap(CreateCompatibleBitmap(source, cx, cy));
    MemoryDC memory(source);
    if (!bitmap || !memory) return nullptr;
    {
        SelectedObject selected(memory.get(), bitmap.get());
        BitBlt(memory.get(), 0, 0, cx, cy, source, x, y, SRCCOPY | CAPTUREBLT);
    }
    return bitmap.Release();  // the caller's
}

}  // namespace
}  // namespace lmc32

using namespace lmc32;

extern "C" {

HBITMAP WINAPI WGGetPageBitmapHandle(const void* pageOrGraph, int mode) {
    HWND window = WindowOfDescriptor(pageOrGraph);
    if (!window || (mode != kWholeWindow && mode != kClientArea)) return nullptr;
    // What is pending must be on the screen before it is copied.
    UpdateWindow(window);
    HBITMAP bitmap = nullptr;
    if (mode == kWholeWindow) {
        RECT frame{};
        GetWindowRect(window, &frame);
        const int left = std::max<LONG>(frame.left, 0), top = std::max<LONG>(frame.top, 0);
        WindowDC screen(nullptr);
        const int right = std::min<LONG>(frame.right, GetDeviceCaps(screen.get(), HORZRES));
        const int bottom = std::min<LONG>(frame.bottom, GetDeviceCaps(screen.get(), VERTRES));
        bitmap = CopyArea(screen.get(), left, top, right - left, bottom - top);
    } else {
        RECT client{};
        GetClientRect(window, &client);
        WindowDC dc(window);
        bitmap = CopyArea(dc.get(), 0, 0, client.right, client.bottom);
    }
    return bitmap;
}

}  // extern "C"
