// Page and graph window procedures. Each message first makes the
// descriptor made by WGInit current again: a companion module may have
// switched it.
#include "frame/win/window_procs.h"

#include "frame/page_layout.h"
#include "frame/win/highlight.h"
#include "frame/win/page_commands.h"
#include "frame/win/page_interaction.h"
#include "frame/win/page_store.h"

namespace lmc32 {
namespace {

// When InitTopDesc gives null, the current descriptor is left as it is.
void ReselectLibraryDescriptor() {
    if (InitTopDesc()) _TopDesc = InitTopDesc();
}

// The key message's arguments, read by the receiver of a posted message.
LPARAM KeyPair(WPARAM wParam, LPARAM lParam) {
    // The array is static, so its address outlives this call; each key message overwrites the same
    // two slots.
    static LONG_PTR pair[2];
    pair[0] = static_cast<LONG_PTR>(wParam);
    pair[1] = lParam;
    return reinterpret_cast<LPARAM>(pair);
}

bool IsGraphMouseMessage(UINT message) {
    // The range covers the move message and the left, right and middle button messages; the
    // context-menu message is added to it.
    return (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) || message == WM_CONTEXTMENU;
}

// Coordinates are sign-extended, so a captured mouse left of or above the window gives negative
// values. The pair sent carries wParam and a pointer to x, y and wParam. Stack arrays are enough
// here because SendMessageW returns only after the receiver is done with them.
void ForwardMouse(PgDesc* page, UINT message, WPARAM wParam, LPARAM lParam) {
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    DevDesc* device = GetDevDesc();
    device->xMouse = x;
    device->yMouse = y;
    LONG_PTR position[3] = {x, y, static_cast<LONG_PTR>(wParam)};
    LONG_PTR pair[2] = {static_cast<LONG_PTR>(wParam), reinterpret_cast<LONG_PTR>(position)};
    if (page) SendMessageW(page->hWndParent, MouseMessage(), message, reinterpret_cast<LPARAM>(pair));
}

}  // namespace

LRESULT CALLBACK PageWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ReselectLibraryDescriptor();
    // This is null before WM_CREATE stores the page and after WM_DESTROY clears it; such messages
    // fall through to DefWindowProcW.
    auto* page = reinterpret_cast<PgDesc*>(GetWindowLongPtrW(window, kPageSlotPage));
    switch (message) {
        case WM_CREATE: {
            // The page arrives as the creation parameter, and the window also records the library
            // descriptor current at creation.
            page = static_cast<PgDesc*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            page->hWnd = window;
            SetWindowLongPtrW(window, kPageSlotPage, reinterpret_cast<LONG_PTR>(page));
            SetWindowLongPtrW(window, kPageSlotTop, reinterpret_cast<LONG_PTR>(_TopDesc));
            return 0;
        }
        case WM_PAINT:
            if (!page) break;
            PaintPage(window, page);
            return 0;
        case WM_ERASEBKGND:
            // Reports the background as erased so the system never erases it.
            return 1;
        case WM_DESTROY:
            if (page) {
                // The slot is cleared before KillGraphPage, so later messages to this window find
                // no page.
                SetWindowLongPtrW(window, kPageSlotPage, 0);
                KillGraphPage(page->nPage);
            }
            return 0;
        case WM_SIZE:
            ResizePage(window, LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_COMMAND: {
            if (!page) break;
            const int id = LOWORD(wParam);
            // Selector buttons and page commands end here; any other id goes on to DefWindowProcW.
            if (IsSelectorId(id)) {
                SelectorClicked(page, id);
                return 0;
            }
            if (RunPageCommand(page, id)) return 0;
            break;
        }
        case WM_KEYDOWN:
        case WM_KEYUP:
            // Keys are posted rather than sent to the host's parent, with their arguments in
            // KeyPair's static pair.
            if (page) PostMessageW(page->hWndParent, KeyMessage(), message, KeyPair(wParam, lParam));
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK GraphWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ReselectLibraryDescriptor();
    auto* graph = reinterpret_cast<GrDesc*>(GetWindowLongPtrW(window, kGraphSlotGraph));
    switch (message) {
        case WM_CREATE: {
            graph = static_cast<GrDesc*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            graph->hWnd = window;
            SetWindowLongPtrW(window, kGraphSlotGraph, reinterpret_cast<LONG_PTR>(graph));
            SetWindowLongPtrW(window, kGraphSlotTop, reinterpret_cast<LONG_PTR>(_TopDesc));
            SetWindowLongPtrW(window, kGraphSlotPage, reinterpret_cast<LONG_PTR>(graph->pPage));
            return 0;
        }
        case WM_PAINT:
            if (!graph) break;
            PaintGraph(window, graph);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (graph && graph->pPage)
                PostMessageW(graph->pPage->hWndParent, KeyMessage(), message, KeyPair(wParam, lParam));
            break;
        case WM_CHAR:
            return 0;
        default:
            if (graph && IsGraphMouseMessage(message)) {
                // A left or right press selects the graph first. A right press or left double
                // click then highlights its selected object. Each graph mouse message goes to the
                // page's parent and stops here.
                if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) WGSelectGraph(graph);
                if (message == WM_RBUTTONDOWN || message == WM_LBUTTONDBLCLK) HighlightObj(graph, graph->nSelObj);
                ForwardMouse(graph->pPage, message, wParam, lParam);
                return 0;
            }
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace lmc32
