/*
 * Gives the upload logic a window interface over the main form. Text output, translation,
 * language, page choice and file choice pass through to form_; message boxes and the progress bar
 * use Win32 calls on the form's handles. A TUploadStatus worker updates the same bar between
 * StartProgressWorker and StopProgressWorker. Wait and ProcessMessages dispatch pending messages,
 * so the window stays responsive while the caller works on this thread.
 */
#include "app/win/form_upload_window.h"

#include <commctrl.h>

#include "app/win/message_pump.h"
#include "resources/resource_ids.h"

namespace zu {
namespace {

constexpr int kUpdatePage = 0;
constexpr int kLogPage = 2;
constexpr DWORD kWaitSliceMs = 50;

}  // namespace

// Stops the worker so that it never outlives the bar it updates.
FormUploadWindow::~FormUploadWindow() { StopProgressWorker(); }

void FormUploadWindow::WriteProtocol(const std::wstring& text, bool toTranscript, bool newLine) {
    form_.WriteProtocol(text, toTranscript, newLine);
}
void FormUploadWindow::WriteProgress(const std::wstring& text, bool toTranscript, bool newLine) {
    form_.WriteProgress(text, toTranscript, newLine);
}
void FormUploadWindow::ReplaceProtocolLine(const std::wstring& text, bool toTranscript) {
    form_.ReplaceProtocolLine(text, toTranscript);
}
void FormUploadWindow::ReplaceProgressLine(const std::wstring& text, bool toTranscript) {
    form_.ReplaceProgressLine(text, toTranscript);
}
std::wstring FormUploadWindow::Translate(const std::wstring& key) { return form_.Translate(key); }
LanguageId FormUploadWindow::Language() { return static_cast<LanguageId>(form_.m_Settings.Language); }

// Page indices of the form: 0 holds the update view and 2 the log.
void FormUploadWindow::ShowLogPage(bool logPage) { form_.ShowPage(logPage ? kLogPage : kUpdatePage); }
bool FormUploadWindow::AskYesNo(const std::wstring& text, const std::wstring& caption) {
    return MessageBoxW(form_.m_hWnd, text.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION | MB_TOPMOST) ==
           IDYES;
}
void FormUploadWindow::ShowError(const std::wstring& text, const std::wstring& caption) {
    MessageBoxW(form_.m_hWnd, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR | MB_TOPMOST);
}
std::optional<std::wstring> FormUploadWindow::ChooseFirmwareFile(int controller) {
    // Any result other than 1 counts as no choice.
    if (form_.SelectUploadFile(controller) != 1) return std::nullopt;
    return form_.m_SelectedUploadFile;
}

int FormUploadWindow::ProgressPosition() { return static_cast<int>(SendMessageW(Bar(), PBM_GETPOS, 0, 0)); }
void FormUploadWindow::SetProgressPosition(int position) {
    SendMessageW(Bar(), PBM_SETPOS, static_cast<WPARAM>(position), 0);
}
void FormUploadWindow::RepaintProgress() {
    InvalidateRect(Bar(), nullptr, FALSE);
    UpdateWindow(Bar());
}
// Writes through the reference that ProgressLimit returns.
void FormUploadWindow::SetProgressLimit(int limit) { ProgressLimit() = limit; }
void FormUploadWindow::StartProgressWorker() {
    worker_ = std::make_unique<TUploadStatus>();
    worker_->SetProgressBar(Bar());
    worker_->Start();
}
void FormUploadWindow::StopProgressWorker() {
    if (!worker_) return;
    worker_->Stop();
    // The worker's last request to the bar needs this thread's messages.
    while (worker_->GetState() == k_ThreadBase::Running) {
        ProcessPendingMessages();
        Sleep(1);
    }
    // The worker is destroyed only after it has stopped running.
    worker_.reset();
}

void FormUploadWindow::EnableCancel(bool enable) { EnableWindow(form_.Control(IDC_CANCEL), enable); }
bool FormUploadWindow::CancelRequested() { return form_.m_CancelRequest; }
void FormUploadWindow::ClearCancelRequest() { form_.m_CancelRequest = false; }

void FormUploadWindow::ProcessMessages() { ProcessPendingMessages(); }
// Sleeps in slices of at most 50 ms and dispatches messages after each, so 120 ms runs as 50, 50
// and 20; a wait of 0 returns at once.
void FormUploadWindow::Wait(std::uint32_t milliseconds) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        Sleep(static_cast<DWORD>(end - now < kWaitSliceMs ? end - now : kWaitSliceMs));
        ProcessPendingMessages();
    }
}
// Milliseconds from GetTickCount64, the same monotonic clock Wait uses.
std::uint64_t FormUploadWindow::NowMs() { return GetTickCount64(); }

HWND FormUploadWindow::Bar() const { return form_.Control(IDC_PROGRESS); }

}  // namespace zu
