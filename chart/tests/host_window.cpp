/*
 * Registers a window class that uses DefWindowProcW, then creates and shows an 1100 x 900
 * top-level window of it; the destructor destroys that window.
 */
#include "tests/host_window.h"

namespace lmc32_test {

HostWindow::HostWindow(const wchar_t* className) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    // Registering an existing class name fails, but CreateWindowW still finds the class registered
    // earlier.
    RegisterClassW(&windowClass);  // fails harmlessly for the next test
    // WS_CLIPCHILDREN keeps the host's own painting off the child pages.
    window = CreateWindowW(className, L"host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 1100, 900, nullptr,
                           nullptr, windowClass.hInstance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
}

HostWindow::~HostWindow() { DestroyWindow(window); }

}  // namespace lmc32_test
