// A settings file seen one key at a time.
#pragma once

#include <string>

namespace zu {

// Read gives an empty text for a missing key; Write reports whether the
// value reached the file.
class ProfileStore {
public:
    virtual ~ProfileStore() = default;
    virtual std::wstring Read(const wchar_t* section, const wchar_t* key) = 0;
    virtual bool Write(const wchar_t* section, const wchar_t* key, const std::wstring& value) = 0;
};

}  // namespace zu
