// The open-file dialog of an update and the name check of the chosen file,
// with the question whether to choose again.
#pragma once

#include <windows.h>

#include <string>

#include "firmware/upload_file_choice.h"

namespace zu {

// 1 and the chosen path when a file the controller takes was chosen; 2 and
// an empty path when the dialog was cancelled, the user declined to choose
// again, or the controller code is unknown.
int SelectUploadFile(HWND owner, const std::wstring& initialFolder, int controller, int deviceType,
                     const FileCheckOptions& options, std::wstring& chosen);

}  // namespace zu
