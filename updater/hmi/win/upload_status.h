// The progress worker: a thread that keeps the progress bar moving while a
// flow waits in calls that report no progress of their own.
#pragma once

#include <windows.h>

#include <atomic>

namespace zu {

// How far the worker may move the bar; raised by the flows as they go.
std::atomic<int>& ProgressLimit();

// A thread made suspended that runs Run once. It is never freed by itself.
class k_ThreadBase {
public:
    enum State { Running = 1, Suspended = 2, Finished = 3, Other = 4 };

    k_ThreadBase();
    virtual ~k_ThreadBase();
    k_ThreadBase(const k_ThreadBase&) = delete;
    k_ThreadBase& operator=(const k_ThreadBase&) = delete;

    HANDLE Start();
    int GetState() const;

protected:
    virtual void Run() {}
    // Waits for the thread to end while letting its synchronous requests to
    // this (the user-interface) thread through; a thread never started ends
    // without running.
    void WaitForEnd();

private:
    static DWORD WINAPI Execute(void* self);

    HANDLE thread_ = nullptr;
    std::atomic<bool> started_{false}, running_{false}, finished_{false}, skipRun_{false};
};

class TUploadStatus : public k_ThreadBase {
public:
    // Made on the user-interface thread, which owns the bar.
    TUploadStatus();
    ~TUploadStatus() override;

    void SetProgressBar(HWND bar) { bar_.store(bar); }
    void Stop();

protected:
    void Run() override;

private:
    static LRESULT CALLBACK RelayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::atomic<HWND> bar_{nullptr};
    std::atomic<bool> stop_{false};
    HANDLE wake_ = nullptr;
    HWND relay_ = nullptr;  // runs the bar's step on the user-interface thread
};

}  // namespace zu
