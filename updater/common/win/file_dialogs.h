// The system's dialogs that ask for a file name.
#pragma once

#include <windows.h>

#include <string>

namespace zu {

// Asks for a file to save to; empty when the user cancels.
std::wstring AskSaveFileName(HWND owner, const std::wstring& initialFolder, const wchar_t* filter,
                             const wchar_t* defaultExtension);

// Asks for an existing file to open; the filter is written with "|" between
// its parts ("Firmware (*.bin)|*.bin|"). Empty when the user cancels.
std::wstring AskOpenFileName(HWND owner, const std::wstring& initialFolder, const std::wstring& pipeFilter,
                             const wchar_t* defaultExtension);

}  // namespace zu
