// The firmware buttons' flow against a recording window and scripted
// devices: what reaches the instrument and the library on each path, the
// log each outcome leaves, and where the flow stops.
#include <gtest/gtest.h>

#include "firmware/controller_update.h"
#include "firmware/upload_result_text.h"
#include "tests/firmware_test_host.h"

namespace zu {
namespace {

using firmware_test::TestDevices;
using firmware_test::TestWindow;

// The file name part appears in the logs; its bytes are scripted through devices.files.
constexpr wchar_t kFile[] = L"C:\\fw\\KestoZu-V2_1.0.i00";
// Packed with the first octet in the lowest byte: 10 + 77·256 + 1·65536 + 2·16777216 = 33639690,
// the number the parameter log prints in parentheses.
constexpr std::uint32_t kDeviceValue = 10u | 77u << 8 | 1u << 16 | 2u << 24;  // 10.77.1.2

// Byte i is i * 7 + 3 truncated to char (3, 10, 17, ...), so a dropped or reordered byte changes
// the wire comparison.
std::string Content(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    return bytes;
}

class ControllerUpdateFlow : public ::testing::Test {
protected:
    // The window and the devices share the fixture clock. A 2500-byte file is registered and is
    // chosen by default.
    ControllerUpdateFlow() : window(clock), devices(clock) {
        devices.files[kFile] = Content(2500);
        window.chosenFile = kFile;
    }

    // On the library path the file type is 0 and the target name is empty. Through the instrument,
    // controller 2 gets 50 and the others 51: Request(2, 3) gives 50 with "Firmware", and
    // Request(4, 4) gives 51.
    ControllerUpdateRequest Request(int controller, int deviceType) {
        ControllerUpdateRequest request;
        request.Controller = controller;
        request.DeviceAddress = "10.77.1.2";
        request.DeviceType = deviceType;
        const bool through = FirmwareGoesThroughInstrument(controller, deviceType);
        request.FileTypeCode = !through ? 0 : controller == 2 ? 50 : 51;
        request.TargetName = through ? "Firmware" : "";
        return request;
    }
    std::optional<int> Run(const ControllerUpdateRequest& request) {
        return UpdateControllerFirmware(request, window, devices);
    }
    static bool Contains(const std::wstring& text, const std::wstring& part) {
        return text.find(part) != std::wstring::npos;
    }

    channel_test::ManualClock clock;
    TestWindow window;
    TestDevices devices;
};

TEST_F(ControllerUpdateFlow, LibraryPathSwitchesTheControllerAndCallsTheLibrary) {
    // Each controller gets a fresh window and fresh devices so the records of one run do not leak
    // into the next; only the clock carries over.
    for (int controller : {1, 2}) {
        TestWindow fresh(clock);
        fresh.chosenFile = kFile;
        TestDevices library(clock);
        ASSERT_EQ(UpdateControllerFirmware(Request(controller, 1), fresh, library), 0);

        // Controller 1's switch command has no argument, while controller 2's carries the adapter
        // value in decimal.
        const std::string switchCommand = controller == 1 ? "W_BL" : "W_BD " + std::to_string(library.adapter);
        EXPECT_EQ(library.commands, std::vector<std::string>{"10.77.1.2 " + switchCommand});
        ASSERT_EQ(library.libraryCalls.size(), 1u);
        const auto& call = library.libraryCalls[0];
        EXPECT_EQ(call.file, kFile);
        EXPECT_EQ(call.device, kDeviceValue);
        EXPECT_EQ(call.adapter, library.adapter);
        EXPECT_EQ(call.mac, *library.mac);
        EXPECT_EQ(call.controller, controller);
        // A connection count of zero shows that the library path never opened a stream to the
        // instrument.
        EXPECT_EQ(library.connections, 0);  // nothing streamed through the instrument
        EXPECT_EQ(fresh.position, kFirmwareProgressMaximum);
        EXPECT_EQ(fresh.workerStarts, 1);
        EXPECT_FALSE(fresh.workerRunning);
        EXPECT_EQ(fresh.limit, 66);
        EXPECT_EQ(fresh.shownPage, L"Update");

        // The parameter block is compared verbatim, including the MAC text and the adapter number
        // that come from the TestDevices defaults.
        const std::wstring parameters =
            L"Parameter SendFirmware ---------\r\n" + std::wstring(kFile) +
            L"\r\nDevice IP: 10.77.1.2 (" + std::to_wstring(kDeviceValue) + L")\r\nNetwork adapter IP: 10.77.0.1 (" +
            std::to_wstring(library.adapter) + L")\r\nMAC address: 02:00:0A:4D:01:02:\r\nController: \u00B5C" +
            (controller == 1 ? L"1 (1)" : L"2 (2)") + L"\r\n-------------------";
        EXPECT_TRUE(Contains(fresh.log.kept, L"Function SendFirmware connected\r\n"));
        EXPECT_TRUE(Contains(fresh.log.kept, parameters));
        // The block goes to the Log page only, while the result block goes to the Update page.
        EXPECT_FALSE(Contains(fresh.update.kept, parameters));  // kept on the Log page only
        EXPECT_TRUE(Contains(fresh.log.kept,
                             L"Send firmware? Yes\r\nSwitch to upload mode\r\nOpen device\r\nSend command: " +
                                 std::wstring(switchCommand.begin(), switchCommand.end()) +
                                 L"\r\nSwitch to upload mode: Ok\r\nWaiting time: 3 sec ...\r\nExecute SendFirmware"));
        EXPECT_TRUE(fresh.update.Showed(kFile));
        EXPECT_TRUE(Contains(fresh.update.kept,
                             L"######   Result SendFirmware   ######\r\nNoError\r\nTransmission successful"));
    }
}

// Code 42 has no text of its own and is used below to pin the fallback text.
TEST_F(ControllerUpdateFlow, LibraryResultsAreReportedInTheUsersLanguage) {
    const struct {
        int code;
        LanguageId language;
    } cases[] = {{7, LanguageFrench}, {42, LanguageEnglish}, {2, LanguageGerman}, {12, LanguageFrench}};
    for (const auto& c : cases) {
        TestWindow fresh(clock);
        fresh.language = c.language;
        TestDevices library(clock);
        library.libraryResult = c.code;
        EXPECT_EQ(UpdateControllerFirmware(Request(1, 2), fresh, library), c.code);
        EXPECT_TRUE(Contains(fresh.log.kept, UploadResultText(c.code, c.language))) << c.code;
        // Only a transfer without error fills the bar before the end.
        EXPECT_EQ(fresh.highestPosition, kFirmwareProgressMaximum);
        // Reaching the maximum exactly once shows that the bar is filled a single time whatever
        // code the library returns.
        EXPECT_EQ(std::count(fresh.positions.begin(), fresh.positions.end(), kFirmwareProgressMaximum), 1);
    }
    EXPECT_EQ(UploadResultText(42, LanguageEnglish), L"Result unknown");
}

TEST_F(ControllerUpdateFlow, Controller2ThroughTheInstrumentStreamsStartsAndCountsDown) {
    // Two running replies are followed by the final "UM2", so the wire carries three status
    // queries.
    devices.instrument.statusReplies = {"UM1", "UM1"};
    devices.instrument.lastStatus = "UM2";
    ControllerUpdateRequest request = Request(2, 3);
    request.LogTab = true;
    ASSERT_EQ(Run(request), 0);

    EXPECT_EQ(window.shownPage, L"Log");
    EXPECT_EQ(devices.commands, std::vector<std::string>{"10.77.1.2 W_BD " + std::to_string(devices.adapter)});
    EXPECT_TRUE(devices.libraryCalls.empty());
    const std::string content = Content(2500);
    // The header is followed by an empty "\r" line, then the raw content, the start command, and
    // one query per status reply.
    EXPECT_EQ(devices.wire, "F WF Firmware.i00 50 0 2500\r\r" + content + "W BS\rR UM\rR UM\rR UM\r");
    EXPECT_EQ(devices.instrument.received, content);
    EXPECT_EQ(devices.disconnects, 1);

    EXPECT_TRUE(Contains(window.log.kept, L"SendFirmware binary\r\n"));
    EXPECT_TRUE(Contains(window.update.kept, L"Function SendFirmware connected\r\n"));
    // The countdown runs from 0 to 8 seconds in half-second steps, shown only.
    std::vector<std::wstring> countdown;
    for (const std::wstring& line : window.update.history) {
        // The prefix test (rfind at position 0) collects only the countdown lines and leaves out
        // the fixed 3-second wait line logged earlier.
        if (line.rfind(L"Waiting time: ", 0) == 0 && line != L"Waiting time: 3 sec ...") countdown.push_back(line);
    }
    ASSERT_EQ(countdown.size(), 16u);
    EXPECT_EQ(countdown.front(), L"Waiting time: 0 / 8 sec");
    EXPECT_EQ(countdown.back(), L"Waiting time: 8 / 8 sec");
    // The countdown lines are shown but never kept, so none of them appears in the kept text.
    EXPECT_FALSE(Contains(window.update.kept, L"/ 8 sec"));
    EXPECT_TRUE(Contains(window.update.kept,
                         L"Send firmware: done\r\nTransfer finished\r\n######   Result SendFirmware   ######\r\n"
                         L"NoError\r\nTransmission successful"));
    EXPECT_TRUE(Contains(window.log.kept, L"Transfer to \u00B5Processor -> OK\r\n...........\r\n"
                                          L"Firmware upload binary: OK\r\nFirmware upload binary: End"));
    EXPECT_EQ(window.position, kFirmwareProgressMaximum);
}

// Controller 4 switches with W_BH and polls with R HU. The first answer, "HU0", already carries
// the success value 0, so only one query goes out.
TEST_F(ControllerUpdateFlow, Controller3ThroughTheInstrumentHasNoCountdown) {
    devices.instrument.lastStatus = "HU0";
    ASSERT_EQ(Run(Request(4, 4)), 0);
    EXPECT_EQ(devices.commands, std::vector<std::string>{"10.77.1.2 W_BH " + std::to_string(devices.adapter)});
    EXPECT_EQ(devices.wire, "F WF Firmware.i00 51 0 2500\r\r" + Content(2500) + "W HB\rR HU\r");
    EXPECT_FALSE(Contains(window.update.kept, L"Transfer finished"));
    EXPECT_FALSE(window.update.Showed(L"Waiting time: 0 / 8 sec"));
    EXPECT_TRUE(Contains(window.log.kept, L"NoError"));
}

TEST_F(ControllerUpdateFlow, AFailedTransferThroughTheInstrumentReportsResultUnknownWithoutCountdown) {
    devices.connects = false;
    // -1 rather than nullopt: the flow reached the transfer, which then failed, so a result is
    // returned.
    ASSERT_EQ(Run(Request(2, 3)), -1);
    EXPECT_TRUE(Contains(window.log.kept, L"Firmware upload binary: ERROR\r\nFirmware upload binary: End"));
    EXPECT_FALSE(window.update.Showed(L"Waiting time: 0 / 8 sec"));
    EXPECT_TRUE(Contains(window.log.kept, L"######   Result SendFirmware   ######\r\nResult unknown"));
}

// Where the flow stops early: what it says, whether it ever reached the
// instrument, and where it leaves the bar.
TEST_F(ControllerUpdateFlow, EarlyExitsSendNothing) {
    // barToMaximum says whether the exit moves the bar to its end; commandSent marks the one case
    // in which the switch command is recorded.
    struct Case {
        const char* name;
        std::function<void(ControllerUpdateRequest&, TestWindow&, TestDevices&)> arrange;
        std::wstring logLine;       // kept on the Log page
        bool barToMaximum;
        std::wstring errorBox;      // empty: none
        bool commandSent = false;
    };
    const Case cases[] = {
        {"no device address", [](auto& r, auto&, auto&) { r.DeviceAddress.clear(); },
         L"URL/IP address for device not available!\r\nPlease scan device", false, L""},
        {"no library", [](auto&, auto&, auto& d) { d.bootLoader = false; },
         L"Error: Function SendFirmware not available", false, L""},
        {"no adapter", [](auto&, auto&, auto& d) { d.adapter = 0; },
         L"Device/adapter not found\r\nPlease scan interface", false, L""},
        {"adapter address all ones", [](auto&, auto&, auto& d) { d.adapter = 0xFFFFFFFFu; },
         L"Network adapter IP: 10.77.0.1 (4294967295)", false, L"Error ulPCIpAddr"},
        {"no file chosen", [](auto&, auto& w, auto&) { w.fileChosen = false; }, L"Cancel select file", true, L""},
        {"device address all ones", [](auto& r, auto&, auto&) { r.DeviceAddress = "255.255.255.255"; },
         L"Identify network adapter", false, L"Error ulStellarisIpAddr"},
        {"no Ethernet address", [](auto&, auto&, auto& d) { d.mac.reset(); },
         L"Error: MAC address (SendARP)", false, L""},
        {"answer No", [](auto&, auto& w, auto&) { w.answers = {false}; }, L"Send firmware? No", true, L""},
        {"switch command not sent", [](auto&, auto&, auto& d) { d.commandGoesOut = false; },
         L"Switch to upload mode: Error\r\nError: Switch to upload mode", true, L"", true},
    };
    for (const Case& c : cases) {
        // Every exit is tried on both the library path (type 1) and the instrument path (type 3).
        for (int deviceType : {1, 3}) {
            SCOPED_TRACE(std::string(c.name) + ", device type " + std::to_string(deviceType));
            // Each run gets its own clock and records, so the cases cannot see each other's time
            // or traffic.
            channel_test::ManualClock ownClock;
            TestWindow w(ownClock);
            w.chosenFile = kFile;
            // The bar starts at 40 so that exits which leave it alone can be told apart from those
            // that move it to the maximum.
            w.position = 40;
            TestDevices d(ownClock);
            d.files[kFile] = Content(10);
            ControllerUpdateRequest request = Request(2, deviceType);
            c.arrange(request, w, d);
            if (deviceType == 3 && !d.bootLoader) continue;  // the instrument path needs no library
            // Every early exit returns nullopt, unlike the 0 or -1 returned once a transfer has
            // run.
            EXPECT_EQ(UpdateControllerFirmware(request, w, d), std::nullopt);
            EXPECT_TRUE(Contains(w.log.kept, c.logLine)) << std::string(w.log.kept.begin(), w.log.kept.end());
            EXPECT_EQ(d.commands.size(), c.commandSent ? 1u : 0u);
            EXPECT_EQ(d.connections, 0);
            EXPECT_TRUE(d.libraryCalls.empty());
            EXPECT_EQ(w.position, c.barToMaximum ? kFirmwareProgressMaximum : 40);
            // The worker is started and stopped exactly once on every early exit.
            EXPECT_EQ(w.workerStarts, 1);
            EXPECT_EQ(w.workerStops, 1);
            ASSERT_EQ(w.errors.size(), c.errorBox.empty() ? 0u : 1u);
            if (!c.errorBox.empty()) {
                EXPECT_EQ(w.errors[0].text, c.errorBox);
                EXPECT_EQ(w.errors[0].caption, L"TDevFirmwareDlg::SetupWindow");
            }
        }
    }
}

// The question is asked in German while its caption stays fixed. The options are logged before the
// question, and the answer No stops the flow after one choice for controller 1.
TEST_F(ControllerUpdateFlow, TheConfirmationNamesTheUploadAndItsOptionsAreLogged) {
    ControllerUpdateRequest request = Request(1, 1);
    request.TypeCheck = false;
    request.NoCheck = true;
    window.language = LanguageGerman;
    window.answers = {false};
    Run(request);
    ASSERT_EQ(window.questions.size(), 1u);
    EXPECT_EQ(window.questions[0].text, L"Firmware senden?");
    EXPECT_EQ(window.questions[0].caption, L"StartUpload");
    EXPECT_TRUE(Contains(window.update.kept, L"Check device type: OFF\r\nNOCHECK-Option: ON"));
    EXPECT_EQ(window.chooseCalls, std::vector<int>{1});
}

}  // namespace
}  // namespace zu
