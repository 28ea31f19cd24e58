/*
 * Shows the system's open and save dialogs with a 32768-character name buffer and returns the
 * chosen path, or empty text.
 */
#include "common/win/file_dialogs.h"

#include <commdlg.h>

#include <vector>

namespace zu {

std::wstring AskSaveFileName(HWND owner, const std::wstring& initialFolder, const wchar_t* filter,
                             const wchar_t* defaultExtension) {
    // Long paths: the dialog fills at most this many characters.
    std::vector<wchar_t> file(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = initialFolder.c_str();
    dialog.lpstrDefExt = defaultExtension;
    // OFN_NOCHANGEDIR keeps browsing in the dialog from changing the process's current directory.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    // A false return covers both a cancel and a dialog failure. The zero-filled buffer ends the
    // returned text at its first NUL.
    if (!GetSaveFileNameW(&dialog)) return {};
    return file.data();
}

std::wstring AskOpenFileName(HWND owner, const std::wstring& initialFolder, const std::wstring& pipeFilter,
                             const wchar_t* defaultExtension) {
    // Each "|" becomes a NUL and one more NUL is appended, so "Firmware (*.bin)|*.bin|" ends in
    // the two NULs the dialog's filter list needs.
    std::wstring filter = pipeFilter;
    for (wchar_t& c : filter)
        if (c == L'|') c = L'\0';
    filter.push_back(L'\0');
    std::vector<wchar_t> file(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = initialFolder.c_str();
    // An empty extension is passed as nullptr, so the dialog appends none.
    dialog.lpstrDefExt = defaultExtension && *defaultExtension ? defaultExtension : nullptr;
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_ENABLESIZING |
                   OFN_NOCHANGEDIR;
    if (!GetOpenFileNameW(&dialog)) return {};
    return file.data();
}

}  // namespace zu
