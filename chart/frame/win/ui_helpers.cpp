// Waiting, menu check marks and the dialog cursor option.
#include "frame/win/library_state.h"

namespace {
bool g_okCursor = true;
}

extern "C" {

// Spins on the 64-bit tick count until `milliseconds` have passed. When `pump` is set, each pass
// dispatches at most one message. It returns the low 32 bits of the tick count at the end; for 0
// milliseconds the loop never runs and that is the start tick.
DWORD WINAPI Delay(DWORD milliseconds, BOOL pump) {
    TopDesc* const entryTop = _TopDesc;
    const ULONGLONG start = GetTickCount64();
    ULONGLONG now = start;
    while (now - start < milliseconds) {
        if (pump) {
            MSG msg;
            if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
        now = GetTickCount64();
    }
    // A dispatched message may have run a companion module that switched it.
    _TopDesc = entryTop;
    return static_cast<DWORD>(now);
}

// Flips the check mark of a command item in submenu `submenu` of the page window's menu. Returns 1
// when the item is now checked, and 0 when it is now unchecked or there is no page or submenu.
int WINAPI WGMenuCheck(PgDesc* page, UINT item, int submenu) {
    if (!page) return 0;
    HMENU menu = GetSubMenu(GetMenu(page->hWnd), submenu);
    if (!menu) return 0;
    const bool checked = (GetMenuState(menu, item, MF_BYCOMMAND) & MF_CHECKED) != 0;
    CheckMenuItem(menu, item, MF_BYCOMMAND | (checked ? MF_UNCHECKED : MF_CHECKED));
    return checked ? 0 : 1;
}

void WINAPI WGToggleOKCursor(BOOL on) { g_okCursor = on != FALSE; }

void WINAPI WGSetOKCursor(HWND dialog) {
    if (!g_okCursor) return;
    HWND ok = GetDlgItem(dialog, IDOK);
    if (!ok) return;
    SetFocus(ok);
    RECT rc;
    // The cursor goes to the button's centre, in screen coordinates.
    if (GetWindowRect(ok, &rc)) SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

}  // extern "C"
