// The controller firmware flow over real sockets against simulated
// instruments in a private network (run-scan-e2e with firmware-instruments),
// and with the stand-in boot-loader library: the bytes each instrument
// received on both connections, the library's recorded arguments, and the
// log of each outcome. The window is a recording one whose clock only moves
// when the flow waits, so the countdowns and the 30-second question pass at
// once.
#include <gtest/gtest.h>
#include <winsock2.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/win/text_convert.h"
#include "discovery/win/find_adapter.h"
#include "firmware/controller_update.h"
#include "firmware/upload_result_text.h"
#include "firmware/win/windows_firmware_devices.h"
#include "gui_driver.h"
#include "resources/resource_ids.h"
#include "tests/channel_e2e/simulator_log.h"
#include "tests/firmware_test_host.h"

namespace zu {
namespace {

namespace fs = std::filesystem;
using firmware_test::TestWindow;

// The instruments of firmware-instruments.
constexpr char kP5[] = "10.77.1.2";          // "R UM": running twice, then finished
constexpr char kP5A[] = "10.77.1.3";         // "R HU": running once, then finished
constexpr char kP4[] = "10.77.1.4";          // its controllers take the library's way
constexpr char kP5Fails[] = "10.77.1.5";     // "R UM": failed
constexpr char kP5NeverDone[] = "10.77.1.6"; // "R UM": running for ever
constexpr char kP5Slow[] = "10.77.1.7";      // for Cancel during a long file
constexpr char kP5ForTheWindow[] = "10.77.1.8";  // updated through ZuUpdate's own window

// Builds deterministic bytes where byte i is (i * 31 + i / 7) kept to 8 bits, e.g. i = 8 gives 248
// + 1 = 249; a byte never depends on the size, so Pattern(300000).substr(0, k) equals Pattern(k),
// and the i / 7 term makes a run shifted by 256 bytes differ.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 31 + i / 7) & 0xFF);
    return bytes;
}

// Each test drives the real flow against the simulated instruments, so every test depends on the
// isolated network and the loaded library that SetUp checks.
class FirmwareE2e : public ::testing::Test {
protected:
    // Stops at once with the reason when not inside the isolated network, before starting Winsock
    // 2.2, rebuilding the file folder and loading the library from the test program's own folder.
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(guidriver::InIsolatedNetwork(&why)) << why;
        WSADATA winsock;
        ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &winsock), 0);
        folder_ = fs::temp_directory_path() / "zu_firmware_e2e";
        // Removing the folder first means no file left by an earlier run survives into this one.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        smallFile_ = folder_ / "KestoZu-V2_1.0.i00";
        largeFile_ = folder_ / "KestoZu-V2_2.0.i00";
        // With the block size of 1000 used by Request, the 2500-byte file goes as blocks of 1000,
        // 1000 and 500.
        std::ofstream(smallFile_, std::ios::binary) << Pattern(2500);
        // At 300000 bytes the file is 300 blocks long, long enough for Cancel to arrive while it
        // streams.
        std::ofstream(largeFile_, std::ios::binary) << Pattern(300000);
        libraryLog_ = folder_ / "netflash.log";
        // The library writes one line per call with its arguments to this file; the P4 test reads
        // it, and the P5 tests expect it never to be created.
        SetEnvironmentVariableA("NETFLASH_DOUBLE_LOG", libraryLog_.string().c_str());
        // Passing nullptr deletes the variable, so a result code set by an earlier test does not
        // carry into the next one in the same process.
        SetEnvironmentVariableA("NETFLASH_DOUBLE_RESULT", nullptr);
        library_ = LoadLibraryW((fs::path(guidriver::OwnFolder()) / "netflash.dll").wstring().c_str());
        ASSERT_NE(library_, nullptr);
    }
    // WSACleanup balances the WSAStartup of SetUp, and the error_code overload keeps a file still
    // held open from throwing during teardown.
    void TearDown() override {
        WSACleanup();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The clock is declared before the window so it is built first and the window can hold a
    // reference to it; both sit behind unique_ptr so that reference stays valid when a Run is
    // returned or moved.
    struct Run {
        std::optional<int> result;
        std::unique_ptr<channel_test::ManualClock> clock = std::make_unique<channel_test::ManualClock>();
        std::unique_ptr<TestWindow> window = std::make_unique<TestWindow>(*clock);
    };

    // Whether the firmware goes through the instrument picks the fields: if it does, the file type
    // is 50 for controller 2 and 51 for any other controller, with target "Firmware"; otherwise
    // the code is 0 and the target empty. Request(4, kP5A, 4) thus sends "F WF Firmware.i00 51
    // ...".
    static ControllerUpdateRequest Request(int controller, const char* address, int deviceType) {
        ControllerUpdateRequest request;
        request.Controller = controller;
        request.DeviceAddress = address;
        request.DeviceType = deviceType;
        const bool through = FirmwareGoesThroughInstrument(controller, deviceType);
        request.FileTypeCode = !through ? 0 : controller == 2 ? 50 : 51;
        request.TargetName = through ? "Firmware" : "";
        request.BlockSize = 1000;
        return request;
    }

    // Runs the whole flow synchronously on the test thread; arrange sets the window up first
    // (language, answers, a cancel trigger). The adapter search is real, but it writes nothing,
    // does not pump, translates keys as themselves and fails the test on any warning.
    Run Update(const ControllerUpdateRequest& request, const fs::path& file,
               const std::function<void(TestWindow&)>& arrange = {}) {
        Run run;
        run.window->chosenFile = file.wstring();
        if (arrange) arrange(*run.window);
        AdapterSearchHooks search;
        search.WriteLine = [](const std::wstring&) {};
        search.Warn = [](const std::wstring& text) { ADD_FAILURE() << ToSystemCodePage(text); };
        search.Pump = [] {};
        search.Translate = [](const std::wstring& key) { return key; };
        // Capturing search by reference is valid because devices and the flow both end before
        // Update returns.
        WindowsFirmwareDevices devices(library_, [&search](const std::string& device, std::string& adapterText) {
            return FindAdapterForDevice(device.c_str(), &adapterText, search);
        });
        run.result = UpdateControllerFirmware(request, *run.window, devices);
        return run;
    }

    // What the instrument received on each connection, once all are closed.
    static std::vector<std::string> Received(const char* address, std::size_t connections) {
        std::vector<channel_e2e::SimulatedConnection> found;
        for (int i = 0; i < 100; ++i) {
            found = channel_e2e::ConnectionsTo(channel_e2e::NetlabFile("sim-1.log"), address);
            if (found.size() >= connections &&
                std::all_of(found.begin(), found.end(), [](const auto& c) { return !c.closed.empty(); })) {
                break;
            }
            Sleep(50);
        }
        EXPECT_EQ(found.size(), connections) << address;
        std::vector<std::string> received;
        for (const auto& connection : found) received.push_back(connection.received);
        return received;
    }

    // inet_addr gives the address as the 32-bit value the instrument receives in decimal after
    // W_BD or W_BH, so the expected text is built the same way.
    static std::string AdapterValue() { return std::to_string(inet_addr("10.77.1.1")); }
    // Empty when the variable is unset; upper-cased to match how the log and the library record
    // show the MAC address.
    static std::string InstrumentMac() {
        std::string mac = std::getenv("NETLAB_INST_MAC_1") ? std::getenv("NETLAB_INST_MAC_1") : "";
        for (char& c : mac) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return mac;
    }
    static bool Contains(const std::wstring& text, const std::wstring& part) {
        return text.find(part) != std::wstring::npos;
    }

    fs::path folder_, smallFile_, largeFile_, libraryLog_;
    HMODULE library_ = nullptr;
};

// The first connection carries the query and the adapter command, the second the header, the file,
// the start command and the status queries. The instrument reports running twice and then
// finished, so exactly three R UM go out. The countdown from 0 to 8 seconds passes at once on the
// manual clock, and no library log means the library was never called.
TEST_F(FirmwareE2e, Controller2OfAP5GoesThroughTheInstrument) {
    const Run run = Update(Request(2, kP5, 3), smallFile_);
    EXPECT_EQ(run.result, 0);
    const auto received = Received(kP5, 2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], "R TP\rW_BD " + AdapterValue() + "\r");
    // The header carries name, type code 50, 0 and the size 2500, followed by an empty line before
    // the raw content.
    EXPECT_EQ(received[1], "F WF Firmware.i00 50 0 2500\r\r" + Pattern(2500) + "W BS\rR UM\rR UM\rR UM\r");
    const TestWindow& window = *run.window;
    EXPECT_TRUE(window.update.Showed(L"Waiting time: 0 / 8 sec"));
    EXPECT_TRUE(window.update.Showed(L"Waiting time: 8 / 8 sec"));
    EXPECT_TRUE(Contains(window.update.kept, L"Send firmware: done\r\nTransfer finished\r\n"
                                             L"######   Result SendFirmware   ######\r\n"
                                             L"NoError\r\nTransmission successful"));
    const std::string mac = InstrumentMac();
    EXPECT_TRUE(Contains(window.log.kept, L"MAC address: " + std::wstring(mac.begin(), mac.end()) + L":"));
    EXPECT_FALSE(fs::exists(libraryLog_));
}

// The same path with W HB and R HU: running once then finished gives two status queries, and this
// path writes no "Transfer finished" to the update page.
TEST_F(FirmwareE2e, Controller3OfAP5AGoesThroughTheInstrument) {
    const Run run = Update(Request(4, kP5A, 4), smallFile_);
    EXPECT_EQ(run.result, 0);
    const auto received = Received(kP5A, 2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], "R TP\rW_BH " + AdapterValue() + "\r");
    EXPECT_EQ(received[1], "F WF Firmware.i00 51 0 2500\r\r" + Pattern(2500) + "W HB\rR HU\rR HU\r");
    EXPECT_FALSE(Contains(run.window->update.kept, L"Transfer finished"));
}

// Both controllers of the P4 take the library, yet each run still opens one connection: controller
// 1 gets W_BL with no address, controller 2 gets W_BD with the adapter value. The library log then
// holds one line per run, in call order.
TEST_F(FirmwareE2e, ControllersOfAP4GoThroughTheLibrary) {
    for (int controller : {1, 2}) {
        const Run run = Update(Request(controller, kP4, 1), smallFile_);
        EXPECT_EQ(run.result, 0);
        EXPECT_TRUE(Contains(run.window->log.kept, L"NoError\r\nTransmission successful"));
    }
    const auto received = Received(kP4, 2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], "R TP\rW_BL\r");
    EXPECT_EQ(received[1], "R TP\rW_BD " + AdapterValue() + "\r");
    std::ifstream calls(libraryLog_);
    std::string line;
    for (int controller : {1, 2}) {
        ASSERT_TRUE(std::getline(calls, line));
        EXPECT_EQ(line, "file=" + ToSystemCodePage(smallFile_.wstring()) + "|device=" + kP4 +
                            "|adapter=10.77.1.1|mac=" + InstrumentMac() + "|controller=" + std::to_string(controller));
    }
}

// The environment variable makes the library return each code; for every language the flow must
// return that code and write its translated result text to the log. The variable stays set until
// the next SetUp deletes it.
TEST_F(FirmwareE2e, EveryLibraryResultInEachLanguage) {
    for (const char* code : {"3", "12", "99"}) {
        SetEnvironmentVariableA("NETFLASH_DOUBLE_RESULT", code);
        for (LanguageId language : {LanguageEnglish, LanguageGerman, LanguageFrench}) {
            const Run run = Update(Request(1, kP4, 1), smallFile_, [&](TestWindow& w) { w.language = language; });
            EXPECT_EQ(run.result, std::atoi(code));
            EXPECT_TRUE(Contains(run.window->log.kept, UploadResultText(std::atoi(code), language))) << code;
            // A failed call does not fill the bar before the flow's end does.
            const auto& positions = run.window->positions;
            EXPECT_EQ(std::count(positions.begin(), positions.end(), kFirmwareProgressMaximum), 1);
        }
    }
}

// A failed status ends the flow with -1 and "Result unknown", and no countdown starts, since "0 /
// 8" is never shown.
TEST_F(FirmwareE2e, AFailingStatusReportsResultUnknown) {
    const Run run = Update(Request(2, kP5Fails, 3), smallFile_);
    EXPECT_EQ(run.result, -1);
    EXPECT_TRUE(Contains(run.window->log.kept, L"Transfer to \u00B5Processor -> NOTOK"));
    EXPECT_TRUE(Contains(run.window->log.kept, L"Firmware upload binary: ERROR"));
    EXPECT_TRUE(Contains(run.window->log.kept, L"######   Result SendFirmware   ######\r\nResult unknown"));
    EXPECT_FALSE(run.window->update.Showed(L"Waiting time: 0 / 8 sec"));
}

// The two answers are Yes to "Send firmware?" and Yes to the question asked once the status has
// stayed running for 30 seconds of manual clock.
TEST_F(FirmwareE2e, AStatusThatNeverEndsIsGivenUpAtTheQuestion) {
    const Run run = Update(Request(2, kP5NeverDone, 3), smallFile_, [](TestWindow& w) { w.answers = {true, true}; });
    EXPECT_EQ(run.result, -1);
    ASSERT_EQ(run.window->questions.size(), 2u);  // "Send firmware?", then the status question
    EXPECT_EQ(run.window->questions[1].text, L"Transfer abbrechen?");
    EXPECT_EQ(run.window->questions[1].caption, L"Transfer to \u00B5Processor");
    const auto received = Received(kP5NeverDone, 2);
    ASSERT_EQ(received.size(), 2u);
    // Four queries a second for the thirty seconds before the question.
    EXPECT_GE(std::count(received[1].begin(), received[1].end(), 'U'), 120);
}

// onMessages runs after each pause; once the bar has moved four times it requests Cancel. The
// lambda holds w by reference, which stays valid because the window lives on the heap inside the
// Run.
TEST_F(FirmwareE2e, CancelDuringStreamingStartsNothing) {
    const Run run = Update(Request(2, kP5Slow, 3), largeFile_, [](TestWindow& w) {
        w.onMessages = [&w] {
            if (w.positions.size() >= 4) w.cancel = true;
        };
    });
    EXPECT_EQ(run.result, -1);
    const auto received = Received(kP5Slow, 2);
    ASSERT_EQ(received.size(), 2u);
    const std::string header = "F WF Firmware.i00 50 0 300000\r\r";
    ASSERT_EQ(received[1].substr(0, header.size()), header);
    const std::string content = received[1].substr(header.size());
    // A whole number of 1000-byte blocks shows that Cancel took effect between blocks, and the
    // prefix check shows the blocks went in order.
    EXPECT_EQ(content.size() % 1000, 0u);
    EXPECT_LT(content.size(), 300000u);
    EXPECT_EQ(content, Pattern(300000).substr(0, content.size()));
    EXPECT_TRUE(Contains(run.window->log.kept, L"CANCEL by User"));
}

// The same update started from ZuUpdate's button: the file dialog, the
// confirmation, the worker and the countdown in real time, and the pages
// refilled from their texts at the end.
TEST_F(FirmwareE2e, TheWindowsButtonRunsTheWholeUpdate) {
    // The program and library are copied into a fresh folder under the test folder, so TearDown
    // removes them with everything else.
    const fs::path program = folder_ / "program";
    fs::create_directories(program);
    for (const char* name : {"ZuUpdate.exe", "netflash.dll"}) {
        fs::copy_file(fs::path(guidriver::OwnFolder()) / name, program / name);
    }
    guidriver::Application app;
    guidriver::LaunchOptions options;
    options.program = (program / "ZuUpdate.exe").wstring();
    std::string error;
    ASSERT_TRUE(app.Launch(options, &error)) << error;
    HWND window = app.WaitForMainWindow(L"Brenmar Zu Update Tool", 15000);
    ASSERT_NE(window, nullptr);
    // The buttons come back when the scan has ended; then the list is final.
    bool selected = false;
    // Up to three scans: click Scan, wait up to 20 s for the update buttons to come back, then try
    // to select the instrument; if its entry is not yet listed, scan again.
    for (int attempt = 0; attempt < 3 && !selected; ++attempt) {
        ASSERT_TRUE(guidriver::ClickButton(window, IDC_SCAN));
        Sleep(500);
        for (int i = 0; i < 200 && !guidriver::IsEnabled(window, IDC_UPDATE_UC1); ++i) Sleep(100);
        // The entry text is matched exactly, trailing space included.
        selected = guidriver::SelectComboItem(window, IDC_DEVICE_LIST, L"KestoZu - URL: 10.77.1.8 ");
    }
    ASSERT_TRUE(selected);

    ASSERT_TRUE(guidriver::ClickButton(window, IDC_UPDATE_UC2));
    HWND dialog = app.WaitForDialog(window, 15000);
    ASSERT_NE(dialog, nullptr);
    guidriver::AnswerFileDialog(dialog, smallFile_.wstring());
    HWND box = nullptr;
    // Polls for up to 15 s and ignores any box whose text is not "Send firmware?".
    for (int i = 0; i < 150 && !box; ++i) {
        Sleep(100);
        box = guidriver::FindOtherDialog(window, 0);
        if (box && guidriver::MessageBoxText(box) != L"Send firmware?") box = nullptr;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(guidriver::Text(box), L"StartUpload");
    // Posting the Yes click instead of sending it keeps the test from blocking while the box
    // closes and the worker starts.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);

    // Watch the Update page until the buttons come back.
    std::vector<std::wstring> countdown;
    bool finished = false;
    // Samples the update page every 100 ms for up to 60 s, keeping each new countdown line, until
    // the second update button is enabled again.
    for (int i = 0; i < 600 && !finished; ++i) {
        Sleep(100);
        const std::wstring update = guidriver::Text(GetDlgItem(window, IDC_MEMO_PROGRESS));
        const std::size_t at = update.rfind(L"Waiting time: ");
        if (at != std::wstring::npos && update.find(L"/ 8 sec", at) != std::wstring::npos) {
            // Cuts from "Waiting time: " to the end of "sec", e.g. "Waiting time: 3 / 8 sec".
            const std::wstring line = update.substr(at, update.find(L"sec", at) + 3 - at);
            if (countdown.empty() || countdown.back() != line) countdown.push_back(line);
        }
        finished = guidriver::IsEnabled(window, IDC_UPDATE_UC2);
    }
    ASSERT_TRUE(finished);
    ASSERT_FALSE(countdown.empty());
    EXPECT_EQ(countdown.back(), L"Waiting time: 8 / 8 sec");
    // The countdown runs in real time here, so sampling every 100 ms should catch at least five of
    // its values.
    EXPECT_GE(countdown.size(), 5u);

    const std::wstring log = guidriver::Text(GetDlgItem(window, IDC_MEMO_LOG));
    const std::wstring update = guidriver::Text(GetDlgItem(window, IDC_MEMO_PROGRESS));
    // rfind starting at 0 only matches at the very start, so this checks that the log begins with
    // the heading.
    EXPECT_EQ(log.rfind(L"-------- Upload_\u00B5C2 --------------", 0), 0u);
    EXPECT_TRUE(Contains(log, L"SendFirmware binary"));
    EXPECT_TRUE(Contains(update, L"Send firmware: done\r\nTransfer finished\r\n"
                                 L"######   Result SendFirmware   ######\r\nNoError\r\nTransmission successful"));
    EXPECT_FALSE(Contains(update, L"/ 8 sec"));  // shown only while it counted
    EXPECT_EQ(SendMessageW(GetDlgItem(window, IDC_PROGRESS), PBM_GETPOS, 0, 0), kFirmwareProgressMaximum);
    const auto received = Received(kP5ForTheWindow, 2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], "R TP\rW_BD " + AdapterValue() + "\r");
    EXPECT_EQ(received[1], "F WF Firmware.i00 50 0 2500\r\r" + Pattern(2500) + "W BS\rR UM\rR UM\rR UM\rR UM\r");
    // Closing must end the program with exit code 0.
    EXPECT_EQ(app.CloseAndWait(window, 15000), 0);
}

}  // namespace
}  // namespace zu
