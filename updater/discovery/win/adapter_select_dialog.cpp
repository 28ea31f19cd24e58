/*
 * Runs the modal dialog in which the user checks the network adapters the device search leaves
 * out. RunAdapterSelectDialog passes a DialogState on its stack through DialogBoxParamW;
 * DialogProc stores it in DWLP_USER on WM_INITDIALOG and reads it back for each later message. The
 * owner-drawn list keeps each item's check state as its item data, CheckListProc toggles that
 * state from keys and clicks, and Confirm reads it back on Ok to rebuild the table. The font is
 * created on init and deleted on WM_DESTROY.
 */
#include "discovery/win/adapter_select_dialog.h"

#include <windowsx.h>
#include <commctrl.h>

#include "resources/resource_ids.h"

namespace zu {
namespace {

constexpr int kClientWidth = 570;
constexpr int kClientHeight = 314;
// Row height answered to WM_MEASUREITEM. The 13-pixel box sits at top + (18 - 13) / 2 = 2 and ends
// at (18 + 13) / 2 = 15, leaving 3 pixels below it.
constexpr int kItemHeight = 18;
constexpr int kCheckSize = 13;
constexpr int kCheckMargin = 2;

// Each list item's data is its check state, so the state travels with the
// item and can be read back from the list alone.
struct DialogState {
    const std::vector<AdapterChoice>* choices;
    ExclusionTable* exclusions;
    HFONT font = nullptr;
};

HWND List(HWND dialog) { return GetDlgItem(dialog, IDC_ADAPTER_LIST); }

// Any item data other than 1, including LB_ERR for a bad index, reads as unchecked.
bool ItemChecked(HWND list, int item) { return SendMessageW(list, LB_GETITEMDATA, item, 0) == 1; }

void ToggleItem(HWND list, int item) {
    // Catches the -1 that ListBox_GetCurSel gives when nothing is selected, and a miss from
    // LB_ITEMFROMPOINT.
    if (item < 0 || item >= ListBox_GetCount(list)) return;
    SendMessageW(list, LB_SETITEMDATA, item, ItemChecked(list, item) ? 0 : 1);
    RECT r;
    // Only the toggled row is invalidated, without erasing, because DrawCheckItem fills the whole
    // row itself.
    if (SendMessageW(list, LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&r)) != LB_ERR) InvalidateRect(list, &r, FALSE);
}

// Space and a click on the box toggle an item, as in a check list box.
LRESULT CALLBACK CheckListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    switch (message) {
        case WM_KEYDOWN:
            if (wParam == VK_SPACE) {
                ToggleItem(list, ListBox_GetCurSel(list));
                return 0;
            }
            break;
        case WM_CHAR:
            // The space's WM_CHAR is swallowed as well, so the list box's default character
            // handling never sees it.
            if (wParam == L' ') return 0;
            break;
        case WM_LBUTTONDOWN: {
            const LRESULT hit = SendMessageW(list, LB_ITEMFROMPOINT, 0, lParam);
            // The high word of LB_ITEMFROMPOINT is nonzero when the point lies outside every item.
            // Only clicks in the box column, x below 13 + 2 * 2 = 17, toggle the item; the click
            // still reaches the default procedure, which selects the item.
            if (HIWORD(hit) == 0 && GET_X_LPARAM(lParam) < kCheckSize + 2 * kCheckMargin) {
                ToggleItem(list, LOWORD(hit));
            }
            break;
        }
        case WM_LBUTTONDBLCLK: {
            const LRESULT hit = SendMessageW(list, LB_ITEMFROMPOINT, 0, lParam);
            if (HIWORD(hit) == 0) ToggleItem(list, LOWORD(hit));
            break;
        }
        default: break;
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

void DrawCheckItem(const DRAWITEMSTRUCT& item) {
    // itemID is -1 when an empty list gets the focus, and then there is no row to draw.
    if (item.itemID == static_cast<UINT>(-1)) return;
    const bool enabled = IsWindowEnabled(item.hwndItem) != FALSE;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    // The highlight shows only while the list is enabled; a disabled list paints every row in the
    // window colour.
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected && enabled ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    RECT box{item.rcItem.left + kCheckMargin, item.rcItem.top + (kItemHeight - kCheckSize) / 2,
             item.rcItem.left + kCheckMargin + kCheckSize, item.rcItem.top + (kItemHeight + kCheckSize) / 2};
    UINT state = DFCS_BUTTONCHECK | DFCS_FLAT;
    if (ItemChecked(item.hwndItem, static_cast<int>(item.itemID))) state |= DFCS_CHECKED;
    if (!enabled) state |= DFCS_INACTIVE;
    DrawFrameControl(item.hDC, &box, DFC_BUTTON, state);

    const int length = ListBox_GetTextLen(item.hwndItem, item.itemID);
    // The buffer has room for the terminator that ListBox_GetText writes and is then cut back to
    // the text length; on LB_ERR or an empty item the text stays empty.
    std::wstring text(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, L'\0');
    if (length > 0) ListBox_GetText(item.hwndItem, item.itemID, text.data());
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    RECT textRect = item.rcItem;
    textRect.left = box.right + 2 * kCheckMargin;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(!enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &textRect,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

void PlaceCentredOnOwner(HWND dialog) {
    RECT frame{0, 0, kClientWidth, kClientHeight};
    // Turns the fixed client size into a window size for the dialog's actual styles, so the client
    // area is 570 by 314 whatever the frame is.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    RECT owner{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // Without an owner, the dialog is centred on the primary screen.
    if (HWND parent = GetWindow(dialog, GW_OWNER)) GetWindowRect(parent, &owner);
    SetWindowPos(dialog, nullptr, owner.left + (owner.right - owner.left - width) / 2,
                 owner.top + (owner.bottom - owner.top - height) / 2, width, height, SWP_NOZORDER);
}

void InitDialog(HWND dialog, DialogState& state) {
    PlaceCentredOnOwner(dialog);
    // DialogState keeps the one font given to every child so that WM_DESTROY can delete it.
    state.font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
    }
    HWND list = List(dialog);
    SetWindowSubclass(list, CheckListProc, 1, 0);
    for (const AdapterChoice& choice : *state.choices) {
        const std::wstring text(choice.Text.begin(), choice.Text.end());
        // LB_ADDSTRING returns the new index or a negative error, so the check state is stored
        // only for an item that was added.
        const LRESULT item = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        if (item >= 0) SendMessageW(list, LB_SETITEMDATA, item, choice.Checked ? 1 : 0);
    }
    CheckDlgButton(dialog, IDC_ADAPTER_USE_ONLY, state.exclusions->ExcludeActive ? BST_CHECKED : BST_UNCHECKED);
    // The list can be used only while the box is checked; DialogProc applies the same rule on each
    // click of the box.
    EnableWindow(list, state.exclusions->ExcludeActive);
}

// The items' order is the list's; each keeps the service name it was made from.
void Confirm(HWND dialog, DialogState& state) {
    HWND list = List(dialog);
    // Index i of the list is read as choice i, so the list must hold the choices in the order they
    // were added.
    std::vector<AdapterChoice> shown = *state.choices;
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i].Checked = ItemChecked(list, static_cast<int>(i));
    *state.exclusions = ExclusionsFromChoices(shown, IsDlgButtonChecked(dialog, IDC_ADAPTER_USE_ONLY) == BST_CHECKED);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // The state pointer arrives only with WM_INITDIALOG; any message that comes before it finds
    // DWLP_USER still zero and is left to the default handling.
    if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!state) return FALSE;
    switch (message) {
        case WM_INITDIALOG:
            InitDialog(dialog, *state);
            return TRUE;
        case WM_MEASUREITEM:
            reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = kItemHeight;
            // A dialog procedure returns a message's result through DWLP_MSGRESULT; TRUE tells the
            // sender the item was handled.
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
            return TRUE;
        case WM_DRAWITEM:
            if (wParam == IDC_ADAPTER_LIST) {
                DrawCheckItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
                SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
                return TRUE;
            }
            return FALSE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_ADAPTER_USE_ONLY:
                    EnableWindow(List(dialog), IsDlgButtonChecked(dialog, IDC_ADAPTER_USE_ONLY) == BST_CHECKED);
                    return TRUE;
                case IDOK:
                    // Confirm runs before EndDialog, while the list still exists; Cancel skips it
                    // and leaves the caller's table as it was.
                    Confirm(dialog, *state);
                    EndDialog(dialog, IDOK);
                    return TRUE;
                case IDCANCEL:
                    EndDialog(dialog, IDCANCEL);
                    return TRUE;
                default: return FALSE;
            }
        case WM_DESTROY:
            // The single font shared by all the controls is deleted here, when the dialog and its
            // controls are torn down.
            if (state->font) DeleteObject(state->font);
            state->font = nullptr;
            return FALSE;
        default: return FALSE;
    }
}

}  // namespace

bool RunAdapterSelectDialog(HWND owner, const std::vector<AdapterChoice>& choices, ExclusionTable& exclusions) {
    DialogState state{&choices, &exclusions};
    // The state on the stack outlives every message, because DialogBoxParamW returns only after
    // the dialog is gone; a failure result (-1) also reads as false.
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ADAPTER_SELECT), owner, DialogProc,
                           reinterpret_cast<LPARAM>(&state)) == IDOK;
}

}  // namespace zu
