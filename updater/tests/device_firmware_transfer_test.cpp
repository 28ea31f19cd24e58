// Firmware streamed through the instrument over a scripted connection: the
// bytes on the wire, the status polling and its ends (success, failure, a
// status that never ends, Cancel), and the lines each leaves.
#include <gtest/gtest.h>

#include "firmware/device_firmware_transfer.h"
#include "tests/firmware_test_host.h"

namespace zu {
namespace {

using firmware_test::TestDevices;
using firmware_test::TestWindow;

// Only the file name part, without the directory, is used when no target name is set.
constexpr wchar_t kFile[] = L"C:\\fw\\KestoZu-V2_1.0.i00";

// The fixture streams 2500 bytes with 1000-byte blocks, which gives three blocks of 1000, 1000 and
// 500 bytes.
class DeviceFirmwareTransfer : public ::testing::Test {
protected:
    DeviceFirmwareTransfer() : window(clock), devices(clock) {
        content.resize(2500);
        // The bytes run 0 to 250 and repeat, so every block has different content.
        for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i % 251);
        devices.files[kFile] = content;
        job.Controller = 2;
        job.DeviceAddress = "10.77.1.2";
        job.FileTypeCode = 50;
        job.TargetName = "Firmware";
        job.File = kFile;
        job.BlockSize = 1000;
    }
    bool Run() { return UploadFirmwareViaDevice(job, window, devices); }
    static bool Contains(const std::wstring& text, const std::wstring& part) {
        return text.find(part) != std::wstring::npos;
    }

    channel_test::ManualClock clock;
    TestWindow window;
    TestDevices devices;
    DeviceFirmwareJob job;
    std::string content;
};

TEST_F(DeviceFirmwareTransfer, BlocksOfTheBufferSizeThenStartAndPollUntilSuccess) {
    devices.instrument.statusReplies = {"UM", "UM1"};  // two characters read as -1: still running
    devices.instrument.lastStatus = "UM2";
    ASSERT_TRUE(Run());
    EXPECT_EQ(devices.wire, "F WF Firmware.i00 50 0 2500\r\r" + content + "W BS\rR UM\rR UM\rR UM\r");
    // Each line gives the block size, the total, and the bytes done so far.
    EXPECT_TRUE(window.log.Showed(L"-> Send: 1000 Bytes | 2500 | 1000"));
    EXPECT_TRUE(window.log.Showed(L"-> Send: 1000 Bytes | 2500 | 2000"));
    EXPECT_TRUE(window.log.Showed(L"-> Send: 500 Bytes | 2500 | 2500"));
    EXPECT_TRUE(window.update.Showed(L"Status(0 s): -1  - 0 - UM"));
    EXPECT_TRUE(window.update.Showed(L"Status(0 s): 2  - 0 - UM2"));
    EXPECT_EQ(window.log.kept,
              L"Firmware upload binary: Start\r\nSendCommand: F WF Firmware.i00 50 0 2500\r\n"
              L"Upload: KestoZu-V2_1.0.i00 - 2500 Bytes\r\nDone: 2500 | 2500 Bytes\r\n"
              L"Transfer to \u00B5Processor -> OK\r\n...........\r\n"
              L"Firmware upload binary: OK\r\nFirmware upload binary: End");
    // Streaming fills at most half of the bar.
    EXPECT_EQ(window.positions, (std::vector<int>{0, 20, 40, 50}));
    EXPECT_EQ(window.limit, kFirmwareProgressMaximum);
    EXPECT_FALSE(window.cancelEnabled);
}

// Controller 4 announces file type 51, starts with W HB and polls R HU. "HU1" keeps it running and
// "HU0" ends it, which makes two queries.
TEST_F(DeviceFirmwareTransfer, Controller3AnnouncesItsOwnTypeAndEndsAtZero) {
    job.Controller = 4;
    job.FileTypeCode = 51;
    devices.instrument.statusReplies = {"HU1"};
    devices.instrument.lastStatus = "HU0";
    ASSERT_TRUE(Run());
    EXPECT_EQ(devices.wire, "F WF Firmware.i00 51 0 2500\r\r" + content + "W HB\rR HU\rR HU\r");
}

TEST_F(DeviceFirmwareTransfer, TheFilesOwnNameGoesOutWithoutATargetName) {
    job.TargetName.clear();
    devices.instrument.lastStatus = "UM2";
    ASSERT_TRUE(Run());
    // The first 40 bytes cover the 34-byte header, the empty "\r" line and the first five content
    // bytes.
    EXPECT_EQ(devices.wire.substr(0, 40), "F WF KestoZu-V2_1.0.i00 50 0 2500\r\r" + content.substr(0, 5));
}

// 3 is controller 2's failure value, so polling stops with NOTOK.
TEST_F(DeviceFirmwareTransfer, FailureValueEndsAsNotOk) {
    devices.instrument.statusReplies = {"UM1"};
    devices.instrument.lastStatus = "UM3";
    EXPECT_FALSE(Run());
    EXPECT_TRUE(Contains(window.log.kept, L"Transfer to \u00B5Processor -> NOTOK\r\n...........\r\n"
                                          L"Firmware upload binary: ERROR"));
}

TEST_F(DeviceFirmwareTransfer, AStatusThatNeverEndsAsksEveryThirtySeconds) {
    devices.instrument.lastStatus = "UM1";
    // The question is answered "go on" at the first interval and "abort" at the second.
    window.answers = {false, true};  // go on once, then give up
    const std::uint64_t start = clock.now;
    EXPECT_FALSE(Run());
    ASSERT_EQ(window.questions.size(), 2u);
    EXPECT_EQ(window.questions[0].text, L"Transfer abbrechen?");
    EXPECT_EQ(window.questions[0].caption, L"Transfer to \u00B5Processor");
    // Two questions thirty seconds apart, polling four times a second.
    EXPECT_GT(clock.now - start, 2 * kControllerQuestionMs);
    EXPECT_LT(clock.now - start, 2 * kControllerQuestionMs + 5000);
    EXPECT_TRUE(Contains(window.log.kept, L"Firmware upload binary: ERROR"));
}

// Once all the content has arrived, the hook moves the bar to its end; the flow is expected to set
// it back to 20 below the maximum.
TEST_F(DeviceFirmwareTransfer, TheBarIsPulledBackWhileTheControllerWorks) {
    devices.instrument.statusReplies = {"UM1", "UM1"};
    devices.instrument.lastStatus = "UM2";
    // The progress worker has run the bar to its end meanwhile.
    window.onMessages = [this] {
        if (devices.instrument.received.size() == content.size()) window.position = kFirmwareProgressMaximum;
    };
    ASSERT_TRUE(Run());
    EXPECT_NE(std::find(window.positions.begin(), window.positions.end(), kFirmwareProgressMaximum - 20),
              window.positions.end());
}

TEST_F(DeviceFirmwareTransfer, CancelDuringStreamingFinishesTheBlockAndStartsNothing) {
    devices.instrument.lastStatus = "UM2";
    // Cancel is set once the first block has been received, yet the second block still goes out in
    // full and no start command follows.
    window.onMessages = [this] {
        if (devices.instrument.received.size() >= 1000) window.cancel = true;
    };
    EXPECT_FALSE(Run());
    EXPECT_EQ(devices.wire, "F WF Firmware.i00 50 0 2500\r\r" + content.substr(0, 2000));
    EXPECT_TRUE(Contains(window.log.kept, L"-> Send: 1000 Bytes | CANCEL - Done 1000\r\n"
                                          L"Done: 2500 | 2000 Bytes\r\nCANCEL by User\r\n...........\r\n"
                                          L"Firmware upload binary: ERROR"));
    EXPECT_FALSE(window.cancel);  // used up
    EXPECT_FALSE(window.cancelEnabled);
}

// Each case fails before any status query, so "R UM" must never appear on the wire.
TEST_F(DeviceFirmwareTransfer, FailuresBeforeTheControllerStarts) {
    struct Case {
        const char* name;
        std::function<void(DeviceFirmwareJob&, TestDevices&)> arrange;
        std::wstring line;  // kept on the Log page
        std::string wireStart;
    };
    const Case cases[] = {
        {"no address", [](auto& j, auto&) { j.DeviceAddress.clear(); },
         L"Firmware upload binary: Start\r\nURL/IP address for device not available!", ""},
        {"no file type", [](auto& j, auto&) { j.FileTypeCode = 0; }, L"SendFileTyp ERROR", ""},
        {"not connected", [](auto&, auto& d) { d.connects = false; }, L"Firmware upload binary: ERROR", ""},
        {"header refused", [](auto&, auto& d) { d.instrument.refuseHeader = true; },
         L"Send >F WF Firmware.i00 50 0 2500<: ERROR - F002", "F WF Firmware.i00 50 0 2500\r\r"},
        {"block not acknowledged", [](auto&, auto& d) { d.instrument.acknowledgeBlocks = false; },
         L"-> Send: 1000 Bytes | ERROR - Done 1000", "F WF Firmware.i00 50 0 2500\r\r"},
        {"start refused", [](auto&, auto& d) { d.instrument.startReply = "F002"; },
         L"Transfer to \u00B5Processor -> NOTOK - W BS: F002", "F WF Firmware.i00 50 0 2500\r\r"},
        {"file gone", [](auto&, auto& d) { d.files.clear(); }, L"File OPEN -> ERROR", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own clock and copies of the files and job, so changes made by its
        // arrangement stay within it.
        channel_test::ManualClock ownClock;
        TestWindow w(ownClock);
        TestDevices d(ownClock);
        d.files = devices.files;
        DeviceFirmwareJob j = job;
        c.arrange(j, d);
        EXPECT_FALSE(UploadFirmwareViaDevice(j, w, d));
        EXPECT_TRUE(Contains(w.log.kept, c.line)) << std::string(w.log.kept.begin(), w.log.kept.end());
        // An empty wireStart compares zero bytes, so for those cases this check passes whatever
        // was sent.
        EXPECT_EQ(d.wire.substr(0, c.wireStart.size()), c.wireStart);
        EXPECT_EQ(d.wire.find("R UM"), std::string::npos);
    }
}

}  // namespace
}  // namespace zu
