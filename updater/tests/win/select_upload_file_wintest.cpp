// The update's file choice with real dialogs: a second thread plays the
// user, choosing files in the open-file dialog and answering the question
// whether to choose again.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "firmware/win/select_upload_file.h"
#include "gui_driver.h"

namespace zu {
namespace {

namespace fs = std::filesystem;

// One step of the user: a file to choose (empty: cancel the dialog), or the
// answer to the question.
struct UserStep {
    std::wstring file;
    bool cancel = false;
    int answer = 0;  // IDYES or IDNO for the question
};

// A visible dialog window of this process.
BOOL CALLBACK FindOwnDialog(HWND window, LPARAM found) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (process != GetCurrentProcessId() || !IsWindowVisible(window) || std::wstring(name) != L"#32770") return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

HWND WaitForOwnDialog(DWORD timeoutMs) {
    HWND found = nullptr;
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (!found && GetTickCount64() < end) {
        EnumWindows(&FindOwnDialog, reinterpret_cast<LPARAM>(&found));
        if (!found) Sleep(50);
    }
    return found;
}

struct Outcome {
    int result = 0;
    std::wstring chosen;
    std::vector<std::wstring> questions;  // texts of the question boxes seen
};

Outcome Choose(int controller, int deviceType, FileCheckOptions options, std::vector<UserStep> steps) {
    Outcome outcome;
    std::thread user([&] {
        for (const UserStep& step : steps) {
            HWND dialog = WaitForOwnDialog(10000);
            if (!dialog) return;
            if (step.answer) {
                outcome.questions.push_back(guidriver::Text(dialog) + L": " + guidriver::MessageBoxText(dialog));
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(step.answer, BN_CLICKED), 0);
            } else if (step.cancel) {
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            } else {
                guidriver::AnswerFileDialog(dialog, step.file);
            }
            for (int i = 0; i < 100 && IsWindow(dialog); ++i) Sleep(50);
        }
    });
    outcome.result = SelectUploadFile(nullptr, fs::temp_directory_path().wstring(), controller, deviceType, options,
                                      outcome.chosen);
    user.join();
    return outcome;
}

class SelectUploadFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / "zu_select_upload_file";
        fs::create_directories(folder_);
        for (const char* name : {"TNZu-V1_3.12.bin", "TNZuR-V1_3.12.bin", "panel.zip"}) {
            std::ofstream(folder_ / name) << "firmware";
        }
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::wstring File(const char* name) { return (folder_ / name).wstring(); }

    fs::path folder_;
};

const wchar_t kQuestion[] = L"TNZu Upload: Not a valid firmware file\nRetry file select?";

TEST_F(SelectUploadFileTest, ARejectedNameAsksToChooseAgain) {
    const Outcome retried = Choose(1, 1, {true, false},
                                   {{File("TNZuR-V1_3.12.bin")}, {L"", false, IDYES}, {File("TNZu-V1_3.12.bin")}});
    EXPECT_EQ(retried.result, 1);
    EXPECT_EQ(retried.chosen, File("TNZu-V1_3.12.bin"));
    EXPECT_EQ(retried.questions, std::vector<std::wstring>{kQuestion});

    const Outcome declined = Choose(1, 1, {true, false}, {{File("TNZuR-V1_3.12.bin")}, {L"", false, IDNO}});
    EXPECT_EQ(declined.result, 2);
    EXPECT_TRUE(declined.chosen.empty());
    EXPECT_EQ(declined.questions.size(), 1u);
}

TEST_F(SelectUploadFileTest, RelaxedChecksCancelAndPackages) {
    // Without the type check the name of another device type's µC1 is taken.
    EXPECT_EQ(Choose(1, 1, {false, false}, {{File("TNZuR-V1_3.12.bin")}}).result, 1);
    const Outcome cancelled = Choose(2, 3, {true, false}, {{L"", true}});
    EXPECT_EQ(cancelled.result, 2);
    EXPECT_TRUE(cancelled.questions.empty());
    // The HMI package takes any file; an unknown controller shows no dialog.
    EXPECT_EQ(Choose(3, 0, {true, false}, {{File("panel.zip")}}).chosen, File("panel.zip"));
    EXPECT_EQ(Choose(7, 1, {true, true}, {}).result, 2);
}

}  // namespace
}  // namespace zu
