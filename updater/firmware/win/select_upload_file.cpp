#include "firmware/win/select_upload_file.h"

#include "common/win/file_dialogs.h"

namespace zu {

int SelectUploadFile(HWND owner, const std::wstring& initialFolder, int controller, int deviceType,
                     const FileCheckOptions& options, std::wstring& chosen) {
    chosen.clear();
    const UploadDialogSettings settings = UploadDialogFor(controller);
    if (!settings.Supported) return 2;
    for (;;) {
        const std::wstring path = AskOpenFileName(owner, initialFolder, settings.Filter, settings.DefaultExtension);
        if (path.empty()) return 2;
        const std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
        if (UploadFileAccepted(controller, deviceType, name, options)) {
            chosen = path;
            return 1;
        }
        if (MessageBoxW(owner, L"Not a valid firmware file\nRetry file select?", L"TNZu Upload",
                        MB_YESNO | MB_TOPMOST) != IDYES) {
            return 2;
        }
    }
}

}  // namespace zu
