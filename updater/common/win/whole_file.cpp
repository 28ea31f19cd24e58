/*
 * Reads and writes small files in one call each, passing every path through LongPathForm first so
 * that long absolute paths get the prefix CreateFileW needs. ReadWholeFile refuses files above the
 * caller's limit before it allocates. WriteWholeFile replaces any existing file. After a
 * successful open, both close the handle on every path.
 */
#include "common/win/whole_file.h"

#include <windows.h>

namespace zu {

std::wstring LongPathForm(const std::wstring& path) {
    if (path.size() < MAX_PATH || path.rfind(L"\\\\?\\", 0) == 0) return path;
    // A drive path of MAX_PATH characters or more, such as "C:\...", becomes "\\?\C:\..."; paths
    // that are shorter or already prefixed were returned above, so the prefix is never doubled.
    if (path.size() > 2 && path[1] == L':' && path[2] == L'\\') return L"\\\\?\\" + path;
    // "\\server\share\..." loses its two leading backslashes and becomes
    // "\\?\UNC\server\share\..."; any other long path, such as a relative one, is returned
    // unchanged.
    if (path.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + path.substr(2);
    return path;
}

std::optional<std::string> ReadWholeFile(const std::wstring& path, std::size_t limit) {
    HANDLE file = CreateFileW(LongPathForm(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<std::string> result;
    LARGE_INTEGER size{};
    // The size is checked against the limit before the buffer is made, so an oversized file costs
    // no allocation.
    if (GetFileSizeEx(file, &size) && size.QuadPart >= 0 && static_cast<unsigned long long>(size.QuadPart) <= limit) {
        std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
        DWORD read = 0;
        // An empty file skips ReadFile and gives an empty string rather than nothing; a short read
        // gives nothing.
        if (bytes.empty() || (ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) &&
                              read == bytes.size())) {
            result = std::move(bytes);
        }
    }
    CloseHandle(file);
    return result;
}

bool WriteWholeFile(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(LongPathForm(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL ok = bytes.empty() || WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    const BOOL closed = CloseHandle(file);
    // Success needs the write, the close and a full byte count; for empty bytes, written stays 0
    // and still matches.
    return ok && closed && written == bytes.size();
}

}  // namespace zu
