// The settings file, read and written one key at a time. The text is the
// platform's settings-file format (8-bit text of the system code page, or
// UTF-16 after a byte-order mark), handled by our own code so that the
// file's path is not limited to MAX_PATH characters.
#pragma once

#include <string>

#include "common/profile_store.h"

namespace zu {

class PrivateProfileFile : public ProfileStore {
public:
    explicit PrivateProfileFile(std::wstring path) : path_(std::move(path)) {}
    std::wstring Read(const wchar_t* section, const wchar_t* key) override;
    bool Write(const wchar_t* section, const wchar_t* key, const std::wstring& value) override;

private:
    std::wstring path_;
};

}  // namespace zu
