/*
 * Finds the program's path and folder, the temporary folder and a window's text. Each buffer is
 * sized or grown from the length the system call reports, so paths longer than MAX_PATH are not
 * cut.
 */
#include "common/win/system_paths.h"

namespace zu {

std::wstring ModuleFileName() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A result equal to the buffer size means the name was cut: a 300-character path first
        // returns 260, then returns 300 with 520 characters of room.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);  // truncated: try a larger buffer
    }
    return path;
}

std::wstring ProgramFolder() {
    const std::wstring path = ModuleFileName();
    // The trailing separator is kept. A path without one, or an empty path, gives empty text,
    // because npos plus one is 0.
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

namespace {

std::wstring EnvironmentValue(const wchar_t* name) {
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) return {};
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(name, value.data(), size);
    // If the variable grew between the two calls, the second call returns the needed size rather
    // than the length, and the value is dropped.
    value.resize(length < size ? length : 0);
    return value;
}

std::wstring FullPath(const std::wstring& path) {
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return path;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    full.resize(length < size ? length : 0);
    return full.empty() ? path : full;
}

}  // namespace

// GetTempPath's choice (TMP, TEMP, USERPROFILE, the Windows folder) made
// here, because GetTempPath gives up on folders longer than MAX_PATH.
std::wstring TemporaryFolder() {
    std::wstring folder;
    for (const wchar_t* name : {L"TMP", L"TEMP", L"USERPROFILE"}) {
        folder = EnvironmentValue(name);
        if (!folder.empty()) break;
    }
    if (folder.empty()) {
        const UINT size = GetWindowsDirectoryW(nullptr, 0);
        folder.assign(size, L'\0');
        const UINT length = GetWindowsDirectoryW(folder.data(), size);
        folder.resize(length < size ? length : 0);
    }
    if (folder.empty()) return {};
    folder = FullPath(folder);
    // Folders end in a backslash so that callers can append a name directly.
    if (folder.back() != L'\\') folder += L'\\';
    return folder;
}

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    // A failed copy gives empty text rather than a string of NULs.
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

}  // namespace zu
