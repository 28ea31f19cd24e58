// The three firmware buttons of the main window: the controller firmware
// flow run against the window's log pages, boxes, progress bar and Cancel
// button, with the Windows network parts.
#include "app/win/main_window.h"

#include <commctrl.h>

#include <memory>

#include "app/win/message_pump.h"
#include "firmware/controller_update.h"
#include "firmware/win/windows_firmware_devices.h"
#include "hmi/win/upload_status.h"
#include "resources/resource_ids.h"

namespace zu {

namespace {

constexpr int kUpdatePage = 0;
constexpr int kLogPage = 2;
constexpr DWORD kWaitSliceMs = 50;

}  // namespace

class FormFirmwareWindow : public FirmwareWindow {
public:
    explicit FormFirmwareWindow(TSDIAppForm& form) : form_(form) {}
    ~FormFirmwareWindow() override { StopProgressWorker(); }

    void WriteProtocol(const std::wstring& text, bool toTranscript, bool newLine) override {
        form_.WriteProtocol(text, toTranscript, newLine);
    }
    void WriteProgress(const std::wstring& text, bool toTranscript, bool newLine) override {
        form_.WriteProgress(text, toTranscript, newLine);
    }
    void ReplaceProtocolLine(const std::wstring& text, bool toTranscript) override {
        form_.ReplaceProtocolLine(text, toTranscript);
    }
    void ReplaceProgressLine(const std::wstring& text, bool toTranscript) override {
        form_.ReplaceProgressLine(text, toTranscript);
    }
    std::wstring Translate(const std::wstring& key) override { return form_.Translate(key); }
    LanguageId Language() override { return static_cast<LanguageId>(form_.m_Settings.Language); }

    void ShowLogPage(bool logPage) override { form_.ShowPage(logPage ? kLogPage : kUpdatePage); }
    bool AskYesNo(const std::wstring& text, const std::wstring& caption) override {
        return MessageBoxW(form_.m_hWnd, text.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION | MB_TOPMOST) ==
               IDYES;
    }
    void ShowError(const std::wstring& text, const std::wstring& caption) override {
        MessageBoxW(form_.m_hWnd, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR | MB_TOPMOST);
    }
    std::optional<std::wstring> ChooseFirmwareFile(int controller) override {
        if (form_.SelectUploadFile(controller) != 1) return std::nullopt;
        return form_.m_SelectedUploadFile;
    }

    int ProgressPosition() override { return static_cast<int>(SendMessageW(Bar(), PBM_GETPOS, 0, 0)); }
    void SetProgressPosition(int position) override {
        SendMessageW(Bar(), PBM_SETPOS, static_cast<WPARAM>(position), 0);
    }
    void RepaintProgress() override {
        InvalidateRect(Bar(), nullptr, FALSE);
        UpdateWindow(Bar());
    }
    void SetProgressLimit(int limit) override { ProgressLimit() = limit; }
    void StartProgressWorker() override {
        worker_ = std::make_unique<TUploadStatus>();
        worker_->SetProgressBar(Bar());
        worker_->Start();
    }
    void StopProgressWorker() override {
        if (!worker_) return;
        worker_->Stop();
        // The worker's last request to the bar needs this thread's messages.
        while (worker_->GetState() == k_ThreadBase::Running) {
            ProcessPendingMessages();
            Sleep(1);
        }
        worker_.reset();
    }

    void EnableCancel(bool enable) override { EnableWindow(form_.Control(IDC_CANCEL), enable); }
    bool CancelRequested() override { return form_.m_CancelRequest; }
    void ClearCancelRequest() override { form_.m_CancelRequest = false; }

    void ProcessMessages() override { ProcessPendingMessages(); }
    void Wait(std::uint32_t milliseconds) override {
        const ULONGLONG end = GetTickCount64() + milliseconds;
        for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
            Sleep(static_cast<DWORD>(end - now < kWaitSliceMs ? end - now : kWaitSliceMs));
            ProcessPendingMessages();
        }
    }
    std::uint64_t NowMs() override { return GetTickCount64(); }

private:
    HWND Bar() const { return form_.Control(IDC_PROGRESS); }

    TSDIAppForm& form_;
    std::unique_ptr<TUploadStatus> worker_;
};

void TSDIAppForm::UpdateControllerFirmware(ControllerCode controller) {
    if (!BeginOperation()) return;
    BeginUploadLog(controller);

    ControllerUpdateRequest request;
    request.Controller = controller;
    request.DeviceAddress = SelectedDeviceAddress(m_DeviceList);
    request.DeviceType = SelectedDeviceType();
    request.FileTypeCode = SelectedUploadTarget(m_DeviceList, controller);
    request.TargetName = SelectedUploadFileName(m_DeviceList, controller);
    request.BlockSize = static_cast<std::size_t>(m_Settings.SendBufferSize);
    request.LogTab = m_Options.LogTab;
    request.TypeCheck = m_Options.TypeCheck;
    request.NoCheck = m_Options.NoCheck;

    AdapterSearchHooks search;
    search.WriteLine = [this](const std::wstring& line) { WriteProtocol(line, true, true); };
    search.Warn = [this](const std::wstring& text) { ShowNetworkScanWarning(text); };
    search.Pump = [] { ProcessPendingMessages(); };
    search.Translate = [this](const std::wstring& key) { return Translate(key); };
    WindowsFirmwareDevices devices(m_BootLoaderLibrary, std::move(search));
    {
        FormFirmwareWindow window(*this);
        zu::UpdateControllerFirmware(request, window, devices);
    }
    EndUploadLog();
    m_CancelRequest = false;
    EndOperation();
}

}  // namespace zu
