// Whole small files (settings, exclusion list) read and written in one go,
// with paths of any length the file system allows.
#pragma once

#include <optional>
#include <string>

namespace zu {

// The form of an absolute path that CreateFile takes beyond MAX_PATH
// characters ("\\?\C:\..." or "\\?\UNC\server\..."); shorter or relative
// paths as they are.
std::wstring LongPathForm(const std::wstring& path);

// Nothing when the file cannot be opened or read, or is larger than `limit`.
std::optional<std::string> ReadWholeFile(const std::wstring& path, std::size_t limit);
// Creates or replaces the file; false when any step fails.
bool WriteWholeFile(const std::wstring& path, const std::string& bytes);

}  // namespace zu
