/*
 * Captures and answers the message boxes a thread shows while a MessageBoxAnswerer lives. Its
 * constructor makes it the active answerer and hooks window creation and activation on the current
 * thread. When a dialog-class window is activated, a one-millisecond timer is set on it, so the
 * box is read later from its own message loop. Reading the box records its caption, icon and first
 * text, then posts a click on the wanted button. The destructor unhooks and clears the active
 * answerer.
 */
#include "tests/message_box_answerer.h"

namespace {

// The answerer the hook and the timer report to. A newer answerer replaces it, and destroying any
// answerer sets it back to null.
MessageBoxAnswerer* g_active = nullptr;

std::wstring WindowText(HWND window) {
    wchar_t buffer[512] = {};
    // Longer texts are cut to 511 characters.
    GetWindowTextW(window, buffer, 512);
    return buffer;
}

}  // namespace

HICON SystemIcon(LPCWSTR id) { return LoadIconW(nullptr, id); }

MessageBoxAnswerer::MessageBoxAnswerer(int answer, std::function<void(const SeenBox&)> onBox)
    : answer_(answer), onBox_(std::move(onBox)) {
    g_active = this;
    // Passing no module is allowed here because the hook covers only this thread, whose code is in
    // this process.
    hook_ = SetWindowsHookExW(WH_CBT, &Hook, nullptr, GetCurrentThreadId());
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    UnhookWindowsHookEx(hook_);
    g_active = nullptr;
}

// The box is activated before its dialog initialisation has set the text
// and hidden the unused buttons: it is read from its own message loop.
constexpr UINT_PTR kReadBoxTimer = 0x4C4D;

void CALLBACK ReadBox(HWND box, UINT, UINT_PTR timer, DWORD) {
    // The timer is killed first so that each box is read only once.
    KillTimer(box, timer);
    if (g_active) g_active->Answer(box);
}

LRESULT CALLBACK MessageBoxAnswerer::Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && g_active) {
        HWND window = reinterpret_cast<HWND>(wParam);
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        // "#32770" is the system dialog class, which message boxes use. Other activated windows
        // are left alone.
        if (std::wstring(className) == L"#32770") SetTimer(window, kReadBoxTimer, 1, &ReadBox);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void MessageBoxAnswerer::Answer(HWND box) {
    SeenBox seen;
    seen.caption = WindowText(box);
    // Control identifiers differ between systems, and unused buttons may
    // exist hidden: the controls are told apart by class and style.
    bool hasYes = false, hasNo = false, hasWanted = false;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16] = {};
        GetClassNameW(child, className, 16);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        const int id = GetDlgCtrlID(child);
        if (_wcsicmp(className, L"Static") == 0) {
            if ((style & SS_TYPEMASK) == SS_ICON) {
                seen.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
            } else if (seen.text.empty()) {
                seen.text = WindowText(child);
            }
        } else if (_wcsicmp(className, L"Button") == 0 && (style & WS_VISIBLE)) {
            hasYes |= id == IDYES;
            hasNo |= id == IDNO;
            hasWanted |= id == answer_;
        }
    }
    seen.yesNo = hasYes && hasNo;
    boxes_.push_back(seen);
    // When the wanted button is not visible, IDOK is clicked instead.
    const int button = hasWanted ? answer_ : IDOK;
    // The click is posted with the button's handle, so the box handles it as a real click from its
    // own loop after this function returns.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
    if (onBox_) onBox_(seen);
}
