// Which unpacked files of an HMI package the operator panel takes, and the
// file type code each travels with.
#pragma once

#include <string>

namespace zu {

struct UploadFileClass {
    bool Accepted = false;
    int TypeCode = 0;
    int SecondCode = 0;  // 0 for every accepted file
};

// By extension and base name, without regard to case: "lan*.bin",
// "*.bmp" and "devlan.ini" are type 4, "*.xbf" type 7; nothing else is sent.
UploadFileClass ClassifyUploadFile(const std::wstring& fileName);

}  // namespace zu
