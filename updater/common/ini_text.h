// The settings file's text, read and changed the way the platform's
// private-profile functions do it (sections and keys without regard to
// case, blanks around keys and values ignored, one pair of quotes
// around a value dropped), but on text we read and write ourselves, so that
// the file's path may be as long as the file system allows.
#pragma once

#include <optional>
#include <string>

namespace zu {

// The value of the key in the section, or nothing when either is missing.
std::optional<std::wstring> IniValue(const std::wstring& text, const std::wstring& section, const std::wstring& key);

// The text with the key set: its line is replaced in place, or added at the
// end of the section, or the section is added at the end of the text. Lines
// end in CR LF.
std::wstring IniWithValue(const std::wstring& text, const std::wstring& section, const std::wstring& key,
                          const std::wstring& value);

}  // namespace zu
