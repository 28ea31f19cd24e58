// The host program's main window that test pages are made children of.
#pragma once

#include <windows.h>

namespace lmc32_test {

struct HostWindow {
    // A shown, overlapped window of 1100 x 900 pixels of its own class.
    explicit HostWindow(const wchar_t* className);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND window = nullptr;
};

}  // namespace lmc32_test
