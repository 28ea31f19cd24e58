#include "hmi/win/upload_status.h"

#include <commctrl.h>

#include "hmi/progress_step.h"

namespace zu {
namespace {

constexpr DWORD kCycleMs = 500;
constexpr UINT kStepMessage = WM_APP + 1;
constexpr wchar_t kRelayClass[] = L"ZuUploadStatusRelay";

// Reads, steps and sets the bar in one go on the thread that owns it, so a
// flow setting the bar between the worker's reads cannot be overwritten
// with a stale position.
void StepBar(HWND bar) {
    if (!bar || !IsWindow(bar)) return;
    const int maximum = static_cast<int>(SendMessageW(bar, PBM_GETRANGE, FALSE, 0));
    const int position = static_cast<int>(SendMessageW(bar, PBM_GETPOS, 0, 0));
    if (const std::optional<int> next = NextProgressPosition(position, maximum, ProgressLimit().load())) {
        SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(*next), 0);
    }
    UpdateWindow(bar);
}

}  // namespace

std::atomic<int>& ProgressLimit() {
    static std::atomic<int> limit{0};
    return limit;
}

k_ThreadBase::k_ThreadBase() {
    thread_ = CreateThread(nullptr, 0, &Execute, this, CREATE_SUSPENDED, nullptr);
}

k_ThreadBase::~k_ThreadBase() {
    WaitForEnd();
    if (thread_) CloseHandle(thread_);
}

HANDLE k_ThreadBase::Start() {
    if (thread_ && !started_.exchange(true)) ResumeThread(thread_);
    return thread_;
}

int k_ThreadBase::GetState() const {
    if (finished_) return Finished;
    if (running_) return Running;
    if (thread_ && !started_) return Suspended;
    return Other;
}

void k_ThreadBase::WaitForEnd() {
    if (!thread_) return;
    if (!started_.exchange(true)) {
        skipRun_ = true;
        ResumeThread(thread_);
    }
    for (;;) {
        const DWORD woken = MsgWaitForMultipleObjects(1, &thread_, FALSE, INFINITE, QS_SENDMESSAGE);
        if (woken != WAIT_OBJECT_0 + 1) break;
        // Only messages sent by other threads are handled here; posted ones
        // wait for the caller's own loop.
        MSG ignored;
        PeekMessageW(&ignored, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    finished_ = true;
}

DWORD WINAPI k_ThreadBase::Execute(void* self) {
    auto* thread = static_cast<k_ThreadBase*>(self);
    if (!thread->skipRun_) {
        thread->running_ = true;
        thread->Run();
        thread->running_ = false;
    }
    thread->finished_ = true;
    return 0;
}

TUploadStatus::TUploadStatus() {
    wake_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    WNDCLASSW relayClass{};
    relayClass.lpfnWndProc = &RelayProc;
    relayClass.hInstance = GetModuleHandleW(nullptr);
    relayClass.lpszClassName = kRelayClass;
    RegisterClassW(&relayClass);  // fails harmlessly when already registered
    relay_ = CreateWindowExW(0, kRelayClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, relayClass.hInstance, nullptr);
}

TUploadStatus::~TUploadStatus() {
    // Stopped and joined here, while this object is still whole.
    Stop();
    WaitForEnd();
    if (relay_) DestroyWindow(relay_);
    if (wake_) CloseHandle(wake_);
}

void TUploadStatus::Stop() {
    stop_ = true;
    if (wake_) SetEvent(wake_);
}

void TUploadStatus::Run() {
    while (!stop_) {
        DWORD_PTR ignored = 0;
        // Synchronous, with a time limit: a user-interface thread that is
        // busy elsewhere only delays the bar.
        SendMessageTimeoutW(relay_, kStepMessage, reinterpret_cast<WPARAM>(bar_.load()), 0, SMTO_NORMAL, kCycleMs,
                            &ignored);
        WaitForSingleObject(wake_, kCycleMs);
    }
}

LRESULT CALLBACK TUploadStatus::RelayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kStepMessage) {
        StepBar(reinterpret_cast<HWND>(wParam));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zu
