/*
 * Window procedure of the selector buttons, a custom push button. Its state bits (latched,
 * focused, disabled, default) live in one window slot, and the plain and latched face bitmaps,
 * loaded at creation, live in two more. A click on the face latches the button and sends
 * WM_COMMAND to the parent. Unlatching comes only through kLatchMessage with a zero wParam. Every
 * state change repaints at once: frame, stretched face, then label. The bitmaps are freed on
 * WM_NCDESTROY.
 */
#include "frame/win/selector_button.h"

#include <windowsx.h>

#include "frame/win/gdi_objects.h"

namespace lmc32 {
namespace {

// Bitmap resource ids in the library module.
constexpr int kNormalBitmapId = 1;
constexpr int kLatchedBitmapId = 2;
constexpr COLORREF kLabelColor = RGB(0, 0, 0);
// Label colour of a latched button.
constexpr COLORREF kLatchedLabelColor = RGB(255, 0, 255);
// A selector shows a short tag ("X1", "B "), never more than two characters.
constexpr int kLabelLength = 2;

LONG_PTR State(HWND button) { return GetWindowLongPtrW(button, kSelectorSlotState); }

bool IsLatched(HWND button) { return (State(button) & kSelectorLatched) != 0; }

// When the bits do not change nothing is stored or repainted.
void SetStateBits(HWND button, LONG_PTR bits, bool on) {
    const LONG_PTR before = State(button);
    const LONG_PTR after = on ? before | bits : before & ~bits;
    if (after == before) return;
    SetWindowLongPtrW(button, kSelectorSlotState, after);
    // The face covers all inside the frame: erasing first would only flicker.
    InvalidateRect(button, nullptr, FALSE);
    // Painting now shows the latched look before the parent handles the command sent after it.
    UpdateWindow(button);
}

HBITMAP Bitmap(HWND button, int slot) { return reinterpret_cast<HBITMAP>(GetWindowLongPtrW(button, slot)); }

void LoadFace(HWND button, int slot, int id) {
    HBITMAP face = Counted(LoadBitmapW(LibraryModule(), MAKEINTRESOURCEW(id)));
    SetWindowLongPtrW(button, slot, reinterpret_cast<LONG_PTR>(face));
}

void DeleteFace(HWND button, int slot) {
    if (HBITMAP face = Bitmap(button, slot)) DeleteObject(Uncounted(face));
    // The slot is zeroed, so a second call finds no bitmap.
    SetWindowLongPtrW(button, slot, 0);
}

void OnCreate(HWND button, const CREATESTRUCTW& create) {
    LoadFace(button, kSelectorSlotNormalBitmap, kNormalBitmapId);
    LoadFace(button, kSelectorSlotLatchedBitmap, kLatchedBitmapId);
    LONG_PTR state = 0;
    // The button kinds are numbers, not bits: BS_AUTOCHECKBOX also has the
    // BS_DEFPUSHBUTTON bit.
    if ((create.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) state |= kSelectorDefault;
    if (create.style & WS_DISABLED) state |= kSelectorDisabled;
    SetWindowLongPtrW(button, kSelectorSlotState, state);
}

void SendCommand(HWND button, WORD notification) {
    // Control id in the low word, notification code in the high word.
    const WPARAM idAndCode = MAKEWPARAM(GetDlgCtrlID(button), notification);
    SendMessageW(GetParent(button), WM_COMMAND, idAndCode, reinterpret_cast<LPARAM>(button));
}

// Only the face inside the frame is the button: a click on the frame, which
// neighbouring buttons of a row touch, selects nothing.
bool OnFace(HWND button, LPARAM position) {
    RECT face;
    GetClientRect(button, &face);
    // Takes off the 1-pixel frame drawn by Paint: a 20 by 16 client gives a face of (1,1) to
    // (19,15).
    InflateRect(&face, -1, -1);
    const POINT point{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    return PtInRect(&face, point) != FALSE;
}

// The host hears of every click, also one on the button already latched:
// choosing the same again may mean something to it.
void OnClick(HWND button, LPARAM position, bool doubleClick) {
    if (!OnFace(button, position)) return;
    // A button that is already latched keeps its state and focus but still reports the click.
    if (!IsLatched(button)) {
        SetFocus(button);
        SetStateBits(button, kSelectorLatched, true);
    }
    SendCommand(button, BN_CLICKED);
    if (doubleClick) SendCommand(button, BN_DOUBLECLICKED);
}

void DrawFace(HDC dc, const RECT& client, HBITMAP face) {
    // The face fills the inside of the frame: a 24 by 20 client gives 22 by 18 at (1,1). A client
    // of 2 pixels or less draws none.
    const int width = client.right - 2;
    const int height = client.bottom - 2;
    if (!face || width <= 0 || height <= 0) return;
    BITMAP size{};
    GetObjectW(face, sizeof size, &size);
    MemoryDC memory(dc);
    if (!memory) return;
    SelectedObject selected(memory.get(), face);
    // COLORONCOLOR drops rows and columns instead of blending them.
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, 1, 1, width, height, memory.get(), 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
}

void DrawLabel(HWND button, HDC dc, const RECT& client, bool latched) {
    wchar_t label[kLabelLength + 1] = {};
    // Reads at most two characters plus the terminator, so longer text is cut.
    const int length = GetWindowTextW(button, label, kLabelLength + 1);
    if (length <= 0) return;
    auto font = reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0));
    // Without a font set on the button, the default GUI font is used.
    if (!font) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SelectedObject selected(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, latched ? kLatchedLabelColor : kLabelColor);
    SetTextAlign(dc, TA_CENTER | TA_TOP);
    const int height = client.bottom;
    // The text is centred across the button, with its top at h/2 - 5h/12: for a height of 24 that
    // is 12 - 10 = 2.
    TextOutW(dc, client.right / 2, height / 2 - 5 * height / 12, label, length);
}

void Paint(HWND button) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(button, &paint);
    RECT client;
    GetClientRect(button, &client);
    FrameRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const bool latched = IsLatched(button);
    // The latched state picks both the face and the label colour.
    DrawFace(dc, client, Bitmap(button, latched ? kSelectorSlotLatchedBitmap : kSelectorSlotNormalBitmap));
    DrawLabel(button, dc, client, latched);
    EndPaint(button, &paint);
}

}  // namespace

LRESULT CALLBACK SelectorButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: OnCreate(button, *reinterpret_cast<const CREATESTRUCTW*>(lParam)); return 0;
        case WM_SETFOCUS: SetStateBits(button, kSelectorFocused, true); return 0;
        case WM_KILLFOCUS: SetStateBits(button, kSelectorFocused, false); return 0;
        // A zero wParam means the window is being disabled.
        case WM_ENABLE: SetStateBits(button, kSelectorDisabled, wParam == FALSE); return 0;
        case WM_LBUTTONDOWN: OnClick(button, lParam, false); return 0;
        case WM_LBUTTONDBLCLK: OnClick(button, lParam, true); return 0;
        case WM_KEYDOWN:
            // Space latches the button but sends no command, and key-up does nothing.
            if (wParam != VK_SPACE) break;
            SetStateBits(button, kSelectorLatched, true);
            return 0;
        case WM_KEYUP: return 0;
        case kLatchMessage: SetStateBits(button, kSelectorLatched, wParam != 0); return 0;
        // 1 means latched; no other state is reported.
        case BM_GETSTATE: return IsLatched(button) ? 1 : 0;
        case WM_GETDLGCODE:
            // The default flag set at creation decides which push-button code dialogs see.
            return (State(button) & kSelectorDefault) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON;
        // Reports the background as erased without erasing it.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(button); return 0;
        case WM_NCDESTROY:
            // Both bitmaps go with the window, and default processing still runs.
            DeleteFace(button, kSelectorSlotNormalBitmap);
            DeleteFace(button, kSelectorSlotLatchedBitmap);
            break;
        default: break;
    }
    return DefWindowProcW(button, message, wParam, lParam);
}

}  // namespace lmc32
