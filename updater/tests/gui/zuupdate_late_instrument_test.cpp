// ZuUpdate's automatic search and its warnings, in a private network
// (run-scan-e2e with late-instruments): one instrument is switched on only
// after two searches, another answers every search with a reply that does
// not begin with "TARGET".
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "gui_driver.h"
#include "resources/resource_ids.h"

namespace {

namespace fs = std::filesystem;
using guidriver::Application;

constexpr DWORD kWaitMs = 15000;
constexpr wchar_t kCaption[] = L"Brenmar Zu Update Tool";
constexpr wchar_t kMalformedWarning[] =
    L"Malformed response 'TARGXT:INSTRUMENT|ZU-P5|SN-3002|FIRMWARE 1.00.00 BOOT 1.00' from 10.77.1.3";
constexpr wchar_t kFoundDevice[] = L"KestoZu - URL: 10.77.1.2 SN: SN-3001";

class LateInstrument : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(guidriver::InIsolatedNetwork(&why)) << why;
        root_ = fs::temp_directory_path() / "zu_late_instrument";
        fs::remove_all(root_);
        fs::create_directories(root_ / "program");
        fs::copy_file(fs::path(guidriver::OwnFolder()) / "ZuUpdate.exe", root_ / "program" / "ZuUpdate.exe");
        std::ofstream(root_ / "program" / "ZuUpdate.ini") << "[SETTINGS]\r\nAutoSearchDevices=1\r\n";
        app_ = std::make_unique<Application>();
        guidriver::LaunchOptions options;
        options.program = (root_ / "program" / "ZuUpdate.exe").wstring();
        std::string error;
        ASSERT_TRUE(app_->Launch(options, &error)) << error;
        window_ = app_->WaitForMainWindow(kCaption, kWaitMs);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override {
        app_.reset();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    LRESULT DeviceCount() { return SendMessageW(GetDlgItem(window_, IDC_DEVICE_LIST), CB_GETCOUNT, 0, 0); }

    // Waits for the next warning of a search; checks it and returns it
    // unanswered, or null when none came.
    HWND NextWarning(DWORD timeoutMs) {
        HWND box = app_->WaitForDialog(window_, timeoutMs);
        if (!box) return nullptr;
        EXPECT_EQ(guidriver::Text(box), L"Network scan");
        EXPECT_EQ(guidriver::MessageBoxText(box), kMalformedWarning);
        return box;
    }

    static void Answer(HWND box) {
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        for (int i = 0; i < 100 && IsWindow(box); ++i) Sleep(50);
    }

    fs::path root_;
    std::unique_ptr<Application> app_;
    HWND window_ = nullptr;
};

TEST_F(LateInstrument, SearchRepeatsUntilAnInstrumentAnswersThenStops) {
    // Every search warns once about the malformed reply; the instrument
    // answers the third search, which ends the repetition.
    int searches = 0;
    const ULONGLONG deadline = GetTickCount64() + 120000;
    while (GetTickCount64() < deadline) {
        HWND box = NextWarning(1000);
        if (box) {
            ++searches;
            Answer(box);
        }
        if (DeviceCount() > 0 && guidriver::IsEnabled(window_, IDC_SCAN)) break;
    }
    EXPECT_EQ(searches, 3);
    ASSERT_EQ(DeviceCount(), 1);
    // Two seconds after a successful search no further search starts.
    EXPECT_EQ(NextWarning(5000), nullptr);
    EXPECT_EQ(app_->CloseAndWait(window_, kWaitMs), 0);
}

TEST_F(LateInstrument, WhileASearchWaitsForTheUserNothingElseStartsAndClosingWaitsForIt) {
    // The first automatic search stops at its warning.
    HWND box = NextWarning(kWaitMs);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(guidriver::IsEnabled(window_, IDC_SCAN));
    EXPECT_FALSE(guidriver::IsEnabled(window_, IDC_DEVICE_LIST));
    EXPECT_FALSE(guidriver::IsEnabled(window_, IDC_UPDATE_HMI));
    EXPECT_TRUE(guidriver::IsEnabled(window_, IDC_CANCEL));
    // A scan asked for by command does not start inside the running one (it
    // would clear the Devices page and search again).
    const std::wstring devicesPage = guidriver::Text(GetDlgItem(window_, IDC_MEMO_DEVICES));
    EXPECT_NE(devicesPage.find(L"Querying subnet 10.77.1.0..."), std::wstring::npos) << devicesPage;
    guidriver::ChooseCommand(window_, IDC_SCAN);
    Sleep(1500);
    EXPECT_EQ(guidriver::Text(GetDlgItem(window_, IDC_MEMO_DEVICES)), devicesPage);
    EXPECT_TRUE(IsWindow(box));
    // Closing is turned into cancel-then-close: the window stays until the
    // search has ended, then goes without a further question.
    PostMessageW(window_, WM_CLOSE, 0, 0);
    guidriver::Sync(window_);
    EXPECT_TRUE(IsWindow(window_));
    Answer(box);
    DWORD code = 1;
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, app_->ProcessId());
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(WaitForSingleObject(process, kWaitMs), WAIT_OBJECT_0);
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    EXPECT_EQ(code, 0u);
    // The settings were written at the end as at every normal close.
    std::ifstream ini(root_ / "program" / "ZuUpdate.ini");
    std::string text((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("AutoSearchDevices=1"), std::string::npos) << text;
}

}  // namespace
