// Page creation, lookup and destruction.
#include <string>

#include "frame/fault_report.h"
#include "frame/page_geometry.h"
#include "frame/win/guarded_call.h"
#include "frame/win/page_commands.h"
#include "frame/win/page_store.h"
#include "frame/win/trace_log.h"
#include "frame/win/memory.h"

namespace lmc32 {
namespace {

constexpr char kTracePage[] = "LMC32_InitPage";
constexpr DWORD kDefaultPageStyle = 0x82CF0000;  // pop-up, clip children, overlapped window
// Marks an x, y, width or height the caller left unset; PagePlacement replaces it with a default
// in position mode 2.
constexpr int kUnsetPosition = static_cast<int>(0x80000000);


// Carries InitPage's arguments into BuildPage through the single pointer CallGuarded passes on.
// page is the result: it is reset to null on every path that gives a page up, so InitPage then
// returns null.
struct PageRequest {
    LPCWSTR name;
    HWND parent;
    LPCWSTR title;
    LPCWSTR menu;
    COLORREF color;
    int mapping;
    DWORD style;
    int positionMode;
    int x, y, width, height;
    void* builder;
    PgDesc* page;  // as far as it was created
};

// Copies each UTF-16 unit into a wchar_t. Windows wchar_t is also 16 bits, so the text stays the
// same.
std::wstring Wide(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }

// Names are unique among open pages (as stored, cut to 12 characters);
// pages without a name do not compete.
bool NameInUse(const std::wstring& name) {
    // Unnamed pages may exist in any number.
    if (name.empty()) return false;
    for (int n = 1; n <= kMaxPages; ++n) {
        const PgDesc* page = PageByNumber(n);
        if (page && name == page->szName) return true;
    }
    return false;
}

// Only the table entry and the magic value are cleared before freeing. nPages is left alone
// because a page is counted only once BuildPage finishes.
void ForgetPage(TopDesc* top, PgDesc* page) {
    top->hPgDesc[page->nPage] = nullptr;
    page->dwMagic = 0;
    BlockFree(page);
}

// The RECT holds left, top, width and height, not right and bottom, because CreateWindowExW takes
// a size.
RECT PagePlacement(const PageRequest& r, int positionMode, bool child) {
    const DevDesc& screen = *GetDevDesc();
    if (positionMode == 0 && r.parent) {
        RECT client{}, frame{};
        GetClientRect(r.parent, &client);
        if (child) return {0, 0, client.right, client.bottom};
        GetWindowRect(r.parent, &frame);
        // A top-level page covers the parent's client area. x moves in by the sizing frame, and y
        // moves down by the title and menu height (window height minus client height), less the
        // frame. Example: top 100, window height 500, client 440, frame 4 gives y = 100 - 4 + 60 =
        // 156.
        const int x = frame.left + GetSystemMetrics(SM_CXSIZEFRAME);
        const int y = frame.top - GetSystemMetrics(SM_CYSIZEFRAME) + ((frame.bottom - frame.top) - client.bottom);
        return {x, y, client.right, client.bottom};
    }
    if (positionMode == 2) {
        // Mode 2 takes the caller's values, with the corner at 0,0 and the screen size for any
        // that are unset.
        return {r.x == kUnsetPosition ? 0 : r.x, r.y == kUnsetPosition ? 0 : r.y,
                r.width == kUnsetPosition ? screen.nScreenWidth : r.width,
                r.height == kUnsetPosition ? screen.nScreenHeight : r.height};
    }
    // Every other case, including mode 0 without a parent, fills the screen.
    return {0, 0, screen.nScreenWidth, screen.nScreenHeight};
}

void BuildPage(void* context) {
    PageRequest& r = *static_cast<PageRequest*>(context);
    TopDesc* top = _TopDesc;

    // The name is cut to 12 characters before the clash test, so two names that differ only after
    // the twelfth character clash.
    const std::wstring name = r.name ? std::wstring(r.name).substr(0, 12) : std::wstring();
    if (NameInUse(name)) return;  // null, without a message
    int number = 0;
    // Takes the lowest free number; the loop stops at the first empty entry.
    for (int n = 1; n <= kMaxPages && number == 0; ++n)
        if (!PageByNumber(n)) number = n;
    if (number == 0) {
        ErrHdlr(Error::TooManyPages, 0, nullptr);
        return;
    }
    auto* page = static_cast<PgDesc*>(BlockAlloc(GPTR, sizeof(PgDesc)));
    if (!page) {
        ErrHdlr(Error::NoGlobalMemory, 0, nullptr);
        return;
    }
    // The page holds its number from here on. Each failure below clears the entry and frees the
    // page again.
    top->hPgDesc[number] = page;
    r.page = page;

    page->nPage = number;
    page->crBack = WGGetRGBColor(r.color);
    page->nMajorTick = 4;
    page->nMinorTick = 2;
    page->fScaleX = page->fScaleY = 1.0f;
    page->dwMagic = LMC32_PAGE_MAGIC;
    wcsncpy(page->szName, name.c_str(), 12);

    const PageMapping mapping = PageMappingFromArgument(r.mapping);
    page->nMapMode = mapping.mapMode;
    page->nKeepAspect = mapping.keepAspect;
    page->bFixedFonts = mapping.fixedFonts;

    const std::wstring title = r.title && *r.title ? std::wstring(r.title) : Wide(DefaultPageTitle(number));
    page->pBuilder = r.builder;
    page->pTop = top;

    // Without a parent there is nothing to place the page on, so mode 0 becomes mode 1.
    int positionMode = (!r.parent && r.positionMode == 0) ? 1 : r.positionMode;
    page->nPosMode = positionMode;
    DWORD style = r.style;
    HMENU menuOrId = nullptr;
    const bool child = (style & WS_CHILD) != 0;
    if (child) {
        // A child page fills its parent's client area, and its menu argument carries the page
        // number as its control id. A child without a parent cannot exist, so it becomes a pop-up.
        if (positionMode == 1) positionMode = 0;
        if (r.parent) {
            menuOrId = reinterpret_cast<HMENU>(static_cast<INT_PTR>(number));
        } else {
            style = (style & ~WS_CHILD) | WS_POPUP;
        }
    } else if (r.menu) {
        // Only a top-level page loads a menu. If window creation fails, that menu is destroyed.
        menuOrId = LoadMenuW(top->hInst, r.menu);
    }

    // A host window set aside as a form is used in place of a new window. Clearing it makes the
    // next page create its own window.
    HWND window = PendingFormPage();
    const bool formPage = window != nullptr;
    if (formPage) {
        SetFormPage(nullptr);  // one page per named form
        page->hWnd = window;
    } else {
        // A given style gets the two clipping flags; a zero style takes the default.
        style = style ? (style | WS_CLIPCHILDREN | WS_CLIPSIBLINGS) : kDefaultPageStyle;
        const RECT at = PagePlacement(r, positionMode, (style & WS_CHILD) != 0);
        window = CreateWindowExW(0, L"PgWin", title.c_str(), style, at.left, at.top, at.right, at.bottom,
                                 r.parent, menuOrId, top->hInst, page);
        if (!window) {
            // For a child, menuOrId is the page number and not a menu handle, so it is not
            // destroyed.
            if (menuOrId && !child) DestroyMenu(menuOrId);
            ErrHdlr(Error::CannotCreateWindow, 2, name.c_str());
            ForgetPage(top, page);
            r.page = nullptr;
            return;
        }
        // These window slots let the window's code reach the page and the top descriptor.
        SetWindowLongPtrW(window, kPageSlotPage, reinterpret_cast<LONG_PTR>(page));
        SetWindowLongPtrW(window, kPageSlotTop, reinterpret_cast<LONG_PTR>(top));
    }
    page->hWnd = window;
    page->hWndParent = r.parent;
    // A page with a menu of its own starts with its selector buttons, and
    // the menu says so.
    if (!formPage && menuOrId && !child) {
        page->bSelectors = TRUE;
        CheckMenuItem(GetSubMenu(menuOrId, kPageSubmenu), kSelectorsCommand, MF_BYCOMMAND | MF_CHECKED);
    }
    // A page asked for maximized opens maximized.
    if (!formPage) ShowWindow(window, (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);

    RECT client{};
    if (!GetClientRect(window, &client)) TracePlain("   LMC32_InitPage", "   ERROR GetClientRect");
    int cx = client.right, cy = client.bottom;
    // A zero client height means the window has no size yet. A form page is counted and given
    // isotropic mapping without sizes. Any other page takes the requested size when width and
    // height are both at least 1, and is dropped otherwise.
    if (cy == 0) {
        if (formPage) {
            ++top->nPages;
            page->nMapMode = kMapIsotropic;
            return;
        }
        if (r.width >= 1 && r.height >= 1) {
            cx = r.width;
            cy = r.height;
        } else {
            // The page goes without a trace: its window must not delete it again.
            SetWindowLongPtrW(window, kPageSlotPage, 0);
            DestroyWindow(window);
            ForgetPage(top, page);
            r.page = nullptr;
            return;
        }
    }
    // The Orig fields keep the first client size.
    page->cxClient = page->cxOrig = cx;
    page->cyClient = page->cyOrig = cy;
    const DevDesc& screen = *GetDevDesc();
    // The logical extent follows from the map mode, the client size and the screen size.
    const LogicalSize logical = PageLogicalSize(page->nMapMode, cx, cy, screen.nScreenWidth, screen.nScreenHeight);
    page->cxLog = logical.cx;
    page->cyLog = logical.cy;

    // A page is counted only here and on the form path above, that is, once it has succeeded.
    ++top->nPages;
    SendMessageW(window, WM_PAINT, 0, 0);  // the first paint runs the page's builder
}

}  // namespace
}  // namespace lmc32

using namespace lmc32;

extern "C" {

// Runs BuildPage under CallGuarded. It returns the new page, or null if the name is taken, no
// number is free, memory runs out or the window fails.
PgDesc* WINAPI InitPage(LPCWSTR name, HWND parent, LPCWSTR title, LPCWSTR menu, COLORREF color, int mapping,
                        DWORD style, int positionMode, int x, int y, int width, int height, void* builder) {
    TraceBegin(kTracePage, "");
    PageRequest request{name, parent, title, menu, color, mapping, style, positionMode, x, y, width, height,
                        builder, nullptr};
    CaughtFault fault{};
    // A caught fault is described, reported with its error code and ends the application, so
    // TraceEnd is not reached.
    if (!CallGuarded(&BuildPage, &request, &fault)) {
        const FaultReport report = DescribeFault(fault.exceptionCode, fault.address);
        const std::wstring text(report.text.begin(), report.text.end());
        ErrHdlr(report.errorCode, 2, text.c_str());
        ExitApplication(L"__except (ExpFilter (((GetExceptionInformation())->ExceptionRecord)))");
    }
    TraceEnd(kTracePage, "");
    return request.page;
}

// Takes InitPage's arguments in another order; the third argument is ignored.
PgDesc* WINAPI WGCreatePage(LPCWSTR name, HWND parent, int /*unused*/, LPCWSTR title, void* builder, LPCWSTR menu,
                            COLORREF color, int mapping, DWORD style, int positionMode, int x, int y, int width,
                            int height) {
    return InitPage(name, parent, title, menu, color, mapping, style, positionMode, x, y, width, height, builder);
}

// Deletes the graph in each occupied slot, then frees the page without touching its window, so a
// host's window outlives it.
void WINAPI KillGraphPage(int number) {
    PgDesc* page = PageByNumber(number);
    if (!page) return;
    for (int slot = 0; slot < kGraphSlots; ++slot)
        if (GrDesc* graph = GraphInSlot(page, slot)) DeleteGraph(graph);
    _TopDesc->hPgDesc[number] = nullptr;
    page->dwMagic = 0;
    BlockFree(page);
    --_TopDesc->nPages;
}

void WINAPI WGClosePage(PgDesc* page) {
    if (!IsOpenPage(page)) return;
    wchar_t className[8] = {};
    // The buffer holds 7 characters plus the terminator; a longer class name is cut and can never
    // equal the page class.
    GetClassNameW(page->hWnd, className, 8);
    if (wcscmp(className, L"PgWin") != 0) {
        // A host form lent to the page stays the host's.
        KillGraphPage(page->nPage);
        return;
    }
    DestroyWindow(page->hWnd);
}

PgDesc* WINAPI GetPgDescPtr(int number) { return PageByNumber(number); }

BOOL WINAPI WGIsPageDescValid(PgDesc* page) { return IsOpenPage(page); }

// Checks only that the first 20 bytes lie in committed, readable memory without a guard flag. It
// says nothing about what the bytes hold.
BOOL WINAPI WGIsDescValid(const void* pointer) {
    // Asked of the memory manager: probing by reading would fault.
    const auto* start = static_cast<const BYTE*>(pointer);
    const BYTE* end = start + 20;
    for (const BYTE* at = start; at < end;) {
        MEMORY_BASIC_INFORMATION info{};
        if (!VirtualQuery(at, &info, sizeof info) || info.State != MEM_COMMIT) return FALSE;
        const DWORD readable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                               PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
        if (!(info.Protect & readable) || (info.Protect & PAGE_GUARD)) return FALSE;
        // The next region starts where this one ends, so 20 bytes that cross a region boundary are
        // checked in both regions.
        at = static_cast<const BYTE*>(info.BaseAddress) + info.RegionSize;
    }
    return TRUE;
}

PgDesc* WINAPI WGGetPageDesc(HWND window) {
    if (!window) return nullptr;
    wchar_t className[8] = {};
    GetClassNameW(window, className, 8);
    // For a page-class window, the slot pointer is used only if it is an open page that names this
    // window. Otherwise the table search below also finds pages living in host forms.
    if (wcscmp(className, L"PgWin") == 0) {
        auto* page = reinterpret_cast<PgDesc*>(GetWindowLongPtrW(window, kPageSlotPage));
        if (IsOpenPage(page) && page->hWnd == window) return page;
    }
    for (int n = 1; n <= kMaxPages; ++n) {
        PgDesc* page = PageByNumber(n);
        if (page && page->hWnd == window) return page;
    }
    return nullptr;
}

// The pointer is not checked against the table.
HWND WINAPI WGGetPageWindow(PgDesc* page) { return page ? page->hWnd : nullptr; }

}  // extern "C"
