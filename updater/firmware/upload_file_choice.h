// The file the user picks for an update: the open-file dialog's settings
// per controller and the name rules a firmware file must meet for the
// selected instrument.
#pragma once

#include <string>

#include "common/controller_code.h"

namespace zu {

struct UploadDialogSettings {
    bool Supported = false;
    const wchar_t* Filter = L"";            // "|"-separated pairs, as written
    const wchar_t* DefaultExtension = L"";  // without the dot; empty: none
};

UploadDialogSettings UploadDialogFor(int controller);

struct FileCheckOptions {
    bool TypeCheck = true;  // off with "/NOTYPECHECK"
    bool NoCheck = false;   // on with "/NOCHECK"
};

// Whether the chosen file (its name with extension, no folder) fits the
// controller and the selected device type (0: none selected). Case is
// ignored; the HMI package takes any file.
bool UploadFileAccepted(int controller, int deviceType, const std::wstring& fileName, const FileCheckOptions& options);

}  // namespace zu
