// The main window as the update flows see it: its log pages, boxes,
// progress bar, progress worker and Cancel button, and waits that keep it
// alive.
#pragma once

#include <memory>

#include "app/win/main_window.h"
#include "firmware/firmware_flow_host.h"
#include "hmi/win/upload_status.h"

namespace zu {

// Adapts the main form to the FirmwareWindow interface that the update flows call, so a flow can
// write to the progress and log pages, ask questions, choose a firmware file, drive the progress
// bar and its worker, watch the Cancel button and pump messages while it waits, all without
// knowing the form. It holds only a reference to the form, so the form must outlive every
// instance; the HMI upload creates one on the stack for the length of a single upload call. The
// progress worker, when present, is owned solely through worker_.
class FormUploadWindow : public FirmwareWindow {
public:
    explicit FormUploadWindow(TSDIAppForm& form) : form_(form) {}
    ~FormUploadWindow() override;

    void WriteProtocol(const std::wstring& text, bool toTranscript, bool newLine) override;
    void WriteProgress(const std::wstring& text, bool toTranscript, bool newLine) override;
    void ReplaceProtocolLine(const std::wstring& text, bool toTranscript) override;
    void ReplaceProgressLine(const std::wstring& text, bool toTranscript) override;
    std::wstring Translate(const std::wstring& key) override;
    LanguageId Language() override;

    void ShowLogPage(bool logPage) override;
    bool AskYesNo(const std::wstring& text, const std::wstring& caption) override;
    void ShowError(const std::wstring& text, const std::wstring& caption) override;
    std::optional<std::wstring> ChooseFirmwareFile(int controller) override;

    int ProgressPosition() override;
    void SetProgressPosition(int position) override;
    void RepaintProgress() override;
    void SetProgressLimit(int limit) override;
    void StartProgressWorker() override;
    void StopProgressWorker() override;

    void EnableCancel(bool enable) override;
    bool CancelRequested() override;
    void ClearCancelRequest() override;

    void ProcessMessages() override;
    void Wait(std::uint32_t milliseconds) override;
    std::uint64_t NowMs() override;

private:
    HWND Bar() const;

    TSDIAppForm& form_;
    std::unique_ptr<TUploadStatus> worker_;
};

}  // namespace zu
