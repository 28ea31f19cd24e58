// The HMI package upload over real sockets against simulated instruments in
// a private network (run-scan-e2e with hmi-instruments): the files each
// instrument stored, byte for byte, the headers and acknowledgements on the
// wire from the simulator's record, and the log lines of each outcome.
#include <gtest/gtest.h>
#include <winsock2.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "channel/win/tcp_connector.h"
#include "channel/win/windows_transfer_files.h"
#include "gui_driver.h"
#include "hmi/hmi_upload.h"
#include "hmi/win/package_folder.h"
#include "tests/channel_e2e/simulator_log.h"
#include "tests/real_time_window.h"

namespace zu {
namespace {

namespace fs = std::filesystem;

// The instruments of hmi-instruments.
constexpr char kType3[] = "10.77.1.2";          // P5, two "still running" answers to R TS
constexpr char kType1[] = "10.77.1.3";          // P4: never asked R TS
constexpr char kRefusesSecond[] = "10.77.1.4";  // refuses the second file header
constexpr char kBlocks1500[] = "10.77.1.5";     // takes 1500-byte blocks
constexpr char kFails[] = "10.77.1.6";          // R TS: 3
constexpr char kUnknown[] = "10.77.1.7";        // R TS: F001
constexpr char kNoSecondAck[] = "10.77.1.8";    // no acknowledgement from a file's second block on
constexpr char kNeverDone[] = "10.77.1.9";      // R TS: running for ever

// An empty name gives the netlab folder itself, under which the packages, the simulator log
// sim-1.log and the instruments' store-1 tree are all resolved.
fs::path NetlabDir() { return channel_e2e::NetlabFile(""); }

// Reads the whole file as raw bytes. A path that does not exist yields an empty string, which is
// how the tests detect a file the instrument never stored.
std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What one upload left behind, copied out of the window before it goes out of scope.
struct UploadRun {
    HmiUploadTotals totals;
    std::vector<std::wstring> log;
    std::vector<std::wstring> progress;
    int lastPercent = -1;
};

class HmiUploadE2e : public ::testing::Test {
protected:
    // Every test needs the isolated network with the simulated instruments, and the assertion
    // stops the test before any socket is opened otherwise. Winsock 2.2 is started for each test
    // and released again in TearDown.
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(guidriver::InIsolatedNetwork(&why)) << why;
        WSADATA winsock;
        ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &winsock), 0);
    }
    void TearDown() override { WSACleanup(); }

    // Runs one full upload against the instrument at address, sending the named netlab package
    // over a real TCP connection to port 2010. With cancelAtFirstPoll the window reports a cancel
    // from the start, so the very first check already sees the request. UploadHmiPackage is
    // expected to return true even when the upload fails: failure shows only in totals.Failed and
    // in the log.
    static UploadRun Upload(const char* address, const char* package, int deviceType, std::size_t blockSize,
                            bool cancelAtFirstPoll = false) {
        UploadRun run;
        RealTimeWindow window;
        window.cancel = cancelAtFirstPoll;
        HmiUploadJob job;
        job.Package = (NetlabDir() / "packages" / package).wstring();
        job.DeviceType = deviceType;
        job.BlockSize = blockSize;
        WindowsTransferFiles files;
        WindowsPackageFolder folder;
        // The address is widened one character at a time, which is enough for these ASCII dotted
        // addresses.
        k_TCPConnector connection(std::wstring(address, address + std::strlen(address)), 2010);
        EXPECT_EQ(connection.Connect(), k_BaseConnector::StateConnected) << address;
        EXPECT_TRUE(UploadHmiPackage(job, connection, window, files, folder, run.totals));
        connection.Disconnect();
        run.log = window.log;
        run.progress = window.progress;
        run.lastPercent = window.lastPercent;
        return run;
    }

    // What the instrument received on its (only) connection, once closed.
    static std::string Received(const char* address) {
        // The log is re-read every 50 ms, up to 100 times (about 5 s), until the last connection
        // shows a close. Exactly one connection is expected, and with none an empty string is
        // returned after the failed expectation.
        std::vector<channel_e2e::SimulatedConnection> connections;
        for (int i = 0; i < 100; ++i) {
            connections = channel_e2e::ConnectionsTo((NetlabDir() / "sim-1.log").string(), address);
            if (!connections.empty() && !connections.back().closed.empty()) break;
            Sleep(50);
        }
        EXPECT_EQ(connections.size(), 1u) << address;
        return connections.empty() ? std::string() : connections.back().received;
    }
    // Counts each "$\r" the simulator wrote, over all connections to the address, as one block
    // acknowledgement. The log is read once, without the polling that Received does.
    static int Acknowledgements(const char* address) {
        const auto connections = channel_e2e::ConnectionsTo((NetlabDir() / "sim-1.log").string(), address);
        int count = 0;
        for (const auto& connection : connections)
            count += static_cast<int>(std::count(connection.sentWrites.begin(), connection.sentWrites.end(), "$\r"));
        return count;
    }
    // The simulator keeps what each instrument stored in a folder of its own, named by its
    // address.
    static std::string Stored(const char* address, const char* name) {
        return FileBytes(NetlabDir() / "store-1" / address / name);
    }
    static std::string Expected(const char* name) { return FileBytes(NetlabDir() / "packages" / "expected" / name); }

    // The file names in the order their headers went out.
    static std::vector<std::string> HeaderOrder(const std::string& received) {
        std::vector<std::string> names;
        // A header reads "F WF <name> <type> 0 <size>", so the name runs from five characters past
        // the match up to the next space. For "F WF logo.bmp 4 0 2500" that gives "logo.bmp". Each
        // new search starts one past the last match.
        for (std::size_t at = received.find("F WF "); at != std::string::npos; at = received.find("F WF ", at + 1)) {
            names.push_back(received.substr(at + 5, received.find(' ', at + 5) - at - 5));
        }
        return names;
    }

    static bool Contains(const std::vector<std::wstring>& lines, const std::wstring& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(HmiUploadE2e, EveryPanelFileArrivesWholeWithItsHeaderAndStatus) {
    const UploadRun run = Upload(kType3, "big.zip", 3, 1000);
    EXPECT_FALSE(run.totals.Failed);
    EXPECT_EQ(run.totals.FilesToUpload, 4);
    EXPECT_EQ(run.totals.FilesDone, 4);
    for (const char* name : {"lan_main.bin", "logo.bmp", "devlan.ini", "screen.xbf"}) {
        EXPECT_EQ(Stored(kType3, name), Expected(name)) << name;
    }
    // notes.txt must never reach the instrument, so its stored copy reads as empty.
    EXPECT_TRUE(Stored(kType3, "notes.txt").empty());
    const std::string received = Received(kType3);
    for (const char* header : {"F WF lan_main.bin 4 0 2097275\r\r", "F WF logo.bmp 4 0 2500\r\r",
                               "F WF devlan.ini 4 0 2000\r\r", "F WF screen.xbf 7 0 0\r\r"}) {
        EXPECT_NE(received.find(header), std::string::npos) << header;
    }
    // 2098 blocks of the large file, 3 of logo.bmp, 2 of devlan.ini, none of the empty one.
    EXPECT_EQ(Acknowledgements(kType3), 2098 + 3 + 2);
    EXPECT_EQ(std::count(run.log.begin(), run.log.end(), L"Transfer -> OK"), 4);
    // 2101775 = 2097275 + 2500 + 2000 + 0. In blocks of 1000 the large file needs 2097 full blocks
    // and one block of 275, which gives the 2098 acknowledgements above.
    EXPECT_TRUE(Contains(run.log, L"4 Files to upload (Total size: 2101775 Bytes)"));
    EXPECT_TRUE(Contains(run.log, L"4 Files done (Upload size: 2101775 Bytes)"));
    EXPECT_TRUE(Contains(run.log, L"Upload: lan_main.bin - 2097275 Bytes"));
    EXPECT_TRUE(Contains(run.log, L"To send | Done: 2097275 | 2097275 Bytes"));
    EXPECT_EQ(run.lastPercent, 100);
    // Removing the temporary folder is the last thing the upload logs, even after the totals.
    EXPECT_EQ(run.log.back(), L"Temp directory removed");
}

TEST_F(HmiUploadE2e, BlocksFollowTheConfiguredSize) {
    // With 1500-byte blocks, logo.bmp (2500 bytes) and devlan.ini (2000 bytes) each take two
    // blocks, and the empty screen.xbf takes none.
    const UploadRun run = Upload(kBlocks1500, "small.zip", 4, 1500);
    EXPECT_EQ(run.totals.FilesDone, 3);
    EXPECT_EQ(Stored(kBlocks1500, "logo.bmp"), Expected("logo.bmp"));
    EXPECT_EQ(Acknowledgements(kBlocks1500), 2 + 2);  // 1500 + 1000, 1500 + 500
}

TEST_F(HmiUploadE2e, FirstFamilyInstrumentsAreNotAskedForTheTransferStatus) {
    // Device type 1 skips the status query, so R TS never appears on the wire and "Check
    // Transferstatus" never appears in the log, yet all three files still count as done.
    const UploadRun run = Upload(kType1, "small.zip", 1, 1000);
    EXPECT_EQ(run.totals.FilesDone, 3);
    EXPECT_EQ(Received(kType1).find("R TS"), std::string::npos);
    EXPECT_FALSE(Contains(run.log, L"Check Transferstatus"));
}

TEST_F(HmiUploadE2e, ARefusedHeaderStopsTheUploadAtThatFile) {
    // The instrument answers the second header with F002, so the upload stops there with only the
    // first file stored.
    const UploadRun run = Upload(kRefusesSecond, "small.zip", 3, 1000);
    EXPECT_TRUE(run.totals.Failed);
    EXPECT_EQ(run.totals.FilesDone, 1);
    const std::vector<std::string> headers = HeaderOrder(Received(kRefusesSecond));
    ASSERT_EQ(headers.size(), 2u);  // the third file is never announced
    const std::wstring second(headers[1].begin(), headers[1].end());
    EXPECT_TRUE(Contains(run.log, L"ERROR send file number: 2 - " + second));
    EXPECT_TRUE(Contains(run.progress, L"ERROR send file number: 2 - " + second));
    // The log line for the refused header starts with the command sent and ends with the
    // instrument's answer.
    const auto refused = std::find_if(run.log.begin(), run.log.end(), [](const std::wstring& line) {
        return line.rfind(L"Send >F WF ", 0) == 0;
    });
    ASSERT_NE(refused, run.log.end());
    EXPECT_NE(refused->find(L"<: ERROR - F002"), std::wstring::npos) << *refused;
    // The upload size counts only the first file, so it equals the size of that file's expected
    // copy.
    EXPECT_TRUE(Contains(run.log, L"1 Files done (Upload size: " +
                                      std::to_wstring(Expected(headers[0].c_str()).size()) + L" Bytes)"));
}

TEST_F(HmiUploadE2e, EachTransferStatusGivesItsLine) {
    struct Case {
        const char* address;
        int deviceType;
        bool cancel;
        const wchar_t* line;
        int filesDone;
    };
    // kFails reports status 3, which fails the first file. kUnknown answers R TS with F001, which
    // is logged while all three files still count. kType3, with cancel set from the start, fails
    // at its first status check.
    const Case cases[] = {
        {kFails, 5, false, L"Transfer -> ERROR", 0},
        {kUnknown, 6, false, L"R TS -> F001 (Command unknown)", 3},
        {kType3, 3, true, L"Transfer -> Canceled by user", 0},
    };
    for (const Case& c : cases) {
        const UploadRun run = Upload(c.address, "small.zip", c.deviceType, 1000, c.cancel);
        EXPECT_TRUE(Contains(run.log, c.line)) << c.address;
        EXPECT_EQ(run.totals.FilesDone, c.filesDone) << c.address;
    }
}

TEST_F(HmiUploadE2e, AMissingAcknowledgementFailsTheFile) {
    // The instrument acknowledges only the first 1000-byte block, so the file fails right after
    // that block and the bar never reaches 100.
    const UploadRun run = Upload(kNoSecondAck, "small.zip", 3, 1000);
    EXPECT_TRUE(run.totals.Failed);
    const bool blockLine = std::any_of(run.log.begin(), run.log.end(), [](const std::wstring& line) {
        return line == L"-> Send: 1000 Bytes | ERROR - Done 1000";
    });
    EXPECT_TRUE(blockLine);
    EXPECT_LT(run.lastPercent, 100);
}

TEST_F(HmiUploadE2e, AnInstrumentThatNeverFinishesTimesOut) {
    // The instrument keeps reporting the file as not yet stored, so the status polling ends in a
    // timeout and the first file is not counted.
    const UploadRun run = Upload(kNeverDone, "small.zip", 3, 1000);
    EXPECT_TRUE(Contains(run.log, L"Transfer -> Timeout"));
    EXPECT_EQ(run.totals.FilesDone, 0);
}

}  // namespace
}  // namespace zu
