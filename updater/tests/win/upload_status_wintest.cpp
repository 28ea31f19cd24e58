// The progress worker against a real progress bar owned by this thread.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <memory>

#include "hmi/win/upload_status.h"

namespace zu {
namespace {

class UploadStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&controls);
        bar_ = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 20, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(bar_, nullptr);
        SendMessageW(bar_, PBM_SETRANGE32, 0, 100);
    }
    void TearDown() override { DestroyWindow(bar_); }

    int Position() { return static_cast<int>(SendMessageW(bar_, PBM_GETPOS, 0, 0)); }

    // Lets the worker's requests through for a while, as the flows do.
    static void Pump(DWORD milliseconds) {
        const ULONGLONG end = GetTickCount64() + milliseconds;
        while (GetTickCount64() < end) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
            Sleep(10);
        }
    }

    // Pumps until the bar shows `position`; false when it never does.
    bool PumpUntil(int position, DWORD timeoutMs) {
        const ULONGLONG end = GetTickCount64() + timeoutMs;
        while (GetTickCount64() < end) {
            if (Position() == position) return true;
            Pump(20);
        }
        return Position() == position;
    }

    HWND bar_ = nullptr;
};

TEST_F(UploadStatusTest, BarClimbsToTheLimitThenStaysAndClimbsAgainWhenSetBack) {
    ProgressLimit() = 66;
    SendMessageW(bar_, PBM_SETPOS, 60, 0);
    TUploadStatus worker;
    worker.SetProgressBar(bar_);
    EXPECT_EQ(worker.GetState(), k_ThreadBase::Suspended);
    worker.Start();
    EXPECT_TRUE(PumpUntil(70, 3000));
    Pump(1200);  // two more cycles
    EXPECT_EQ(Position(), 70);

    ProgressLimit() = 100;
    EXPECT_TRUE(PumpUntil(100, 5000));
    SendMessageW(bar_, PBM_SETPOS, 30, 0);  // the flow sets the bar back
    EXPECT_TRUE(PumpUntil(40, 3000));
    worker.Stop();
    const ULONGLONG end = GetTickCount64() + 3000;
    while (worker.GetState() == k_ThreadBase::Running && GetTickCount64() < end) Pump(20);
    EXPECT_EQ(worker.GetState(), k_ThreadBase::Finished);
}

TEST_F(UploadStatusTest, DestroyingARunningOrNeverStartedWorkerEndsIt) {
    ProgressLimit() = 100;
    {
        // Destroyed while it may be waiting for this thread to take its
        // request: the destructor lets the request through instead of
        // waiting forever.
        auto worker = std::make_unique<TUploadStatus>();
        worker->SetProgressBar(bar_);
        worker->Start();
        Sleep(200);
        worker.reset();
    }
    {
        TUploadStatus never;
        never.SetProgressBar(bar_);
    }
    const int position = Position();
    Pump(1200);
    EXPECT_EQ(Position(), position);  // no worker is left to move the bar
}

}  // namespace
}  // namespace zu
