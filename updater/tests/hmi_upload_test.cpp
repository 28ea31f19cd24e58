// The HMI package upload against a recording window, a scripted instrument
// and a package folder in memory: the bytes on the wire, the lines of both
// pages, the pauses, and where the upload stops on each kind of failure.
#include "hmi/hmi_upload.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/firmware_test_host.h"

namespace zu {
namespace {

using firmware_test::TestDevices;
using firmware_test::TestWindow;

// Both paths are only compared and recorded, never opened, because the folder and device doubles
// work in memory.
constexpr wchar_t kPackage[] = L"C:\\hmi\\panel.zip";
constexpr wchar_t kFolder[] = L"C:\\Temp\\RHW1234";

// Each byte follows from its index and the seed. Files made with different seeds therefore differ,
// and a block that is dropped, repeated or out of place changes the compared string.
std::string Content(std::size_t size, int seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + seed + i / 253);
    return bytes;
}

// The unpacked package: its files are listed as given and read from the
// devices' files.
class MemoryPackageFolder : public HmiPackageFolder {
public:
    // Records the package path and writes the same lines as a real unpack. When unzips is false it
    // logs the failure and returns a default outcome, which the upload treats as not unpacked; no
    // folder is removed in that case.
    UnzipOutcome Unzip(const std::wstring& packagePath, const PackageLog& log) override {
        unzipped.push_back(packagePath);
        log.WriteLine(log.Translate(L"Unzip upload files"));
        if (!unzips) {
            log.WriteLine(log.Translate(L"Error unzip upload files") + L" - " + log.Translate(L"Not a ZIP file"));
            return {};
        }
        log.WriteLine(log.Translate(L"Unzip upload files done"));
        return {true, kFolder};
    }
    // Hands back the listed files as they stand, after checking that the upload asks for the
    // folder Unzip returned.
    std::vector<UploadFile> Inventory(const std::wstring& folder) override {
        EXPECT_EQ(folder, kFolder);
        return files;
    }
    // Removals are only recorded, so tests can check which files were deleted and in what order.
    void RemoveFile(const std::wstring& path) override { removedFiles.push_back(path); }
    void RemoveFolder(const std::wstring& folder, const PackageLog& log) override {
        removedFolders.push_back(folder);
        log.WriteLine(log.Translate(L"Temp directory removed"));
    }

    // unzips chooses whether Unzip succeeds, files is the inventory, and the three lists record
    // the calls made.
    bool unzips = true;
    std::vector<UploadFile> files;
    std::vector<std::wstring> unzipped, removedFiles, removedFolders;
};

// One upload: a package of three panel files (one of them empty) for a
// device type that reports the transfer status, sent in blocks of 1000.
struct Upload {
    // The window and the devices run on the same manual clock.
    Upload() : window(clock), devices(clock) {
        Add(L"logo.bmp", 4, Content(2500, 1));
        Add(L"devlan.ini", 4, Content(2000, 2));
        Add(L"screen.xbf", 7, "");
        job.Package = kPackage;
        job.DeviceType = 3;
        job.BlockSize = 1000;
    }
    // Lists the file in the inventory with its size and panel type code. It also stores the
    // content under the same path among the devices' files, which is where the upload reads it
    // from.
    void Add(const std::wstring& name, int typeCode, const std::string& content) {
        folder.files.push_back({PathOf(name), name, content.size(), typeCode, 0});
        devices.files[PathOf(name)] = content;
    }
    static std::wstring PathOf(const std::wstring& name) { return std::wstring(kFolder) + L"\\" + name; }
    // operator[] inserts an empty string for a name that was never added.
    const std::string& ContentOf(const std::wstring& name) { return devices.files[PathOf(name)]; }

    // The connection is kept as a member, so it stays alive as long as the Upload.
    bool Run() {
        connection = devices.Connect("10.77.1.2");
        return UploadHmiPackage(job, *connection, window, devices, folder, totals);
    }

    channel_test::ManualClock clock;
    TestWindow window;
    TestDevices devices;
    MemoryPackageFolder folder;
    HmiUploadJob job;
    HmiUploadTotals totals;
    std::unique_ptr<k_BaseConnector> connection;
};

bool Contains(const std::vector<std::wstring>& lines, const std::wstring& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(HmiUpload, EveryFileGoesOutWithItsHeaderBlocksAndStatusQuery) {
    Upload u;
    ASSERT_TRUE(u.Run());
    // Each file sends its header ending in two carriage returns, then its bytes, then one status
    // query. The empty file gets a header and a query with nothing between them.
    EXPECT_EQ(u.devices.wire, "F WF logo.bmp 4 0 2500\r\r" + u.ContentOf(L"logo.bmp") + "R TS\r" +
                                  "F WF devlan.ini 4 0 2000\r\r" + u.ContentOf(L"devlan.ini") + "R TS\r" +
                                  "F WF screen.xbf 7 0 0\r\rR TS\r");
    EXPECT_EQ(u.window.log.shown, (std::vector<std::wstring>{
                                      L"Unzip upload files",
                                      L"Unzip upload files done",
                                      L"3 Files to upload (Total size: 4500 Bytes)",
                                      L"...........",
                                      L"Upload: logo.bmp - 2500 Bytes",
                                      L"To send | Done: 2500 | 2500 Bytes",
                                      L"Check Transferstatus",
                                      L"Transfer -> OK",
                                      L"...........",
                                      L"Upload: devlan.ini - 2000 Bytes",
                                      L"To send | Done: 2000 | 2000 Bytes",
                                      L"Check Transferstatus",
                                      L"Transfer -> OK",
                                      L"...........",
                                      L"Upload: screen.xbf - 0 Bytes",
                                      L"To send | Done: 0 | 0 Bytes",
                                      L"Check Transferstatus",
                                      L"Transfer -> OK",
                                      L"...........",
                                      L"3 Files to upload (Total size: 4500 Bytes)",
                                      L"3 Files done (Upload size: 4500 Bytes)",
                                      L"Temp directory removed",
                                  }));
    // The Update page shows the file under way in place of its last line.
    EXPECT_EQ(u.window.update.shown, (std::vector<std::wstring>{
                                         L"3 Files to upload (Total size: 4500 Bytes)",
                                         L"Upload: screen.xbf - 0 Bytes",
                                         L" ",
                                         L"3 Files to upload (Total size: 4500 Bytes)",
                                         L"3 Files done (Upload size: 4500 Bytes)",
                                     }));
    // Although later replaced on the page, logo.bmp's line must have been shown at least once.
    EXPECT_TRUE(u.window.update.Showed(L"Upload: logo.bmp - 2500 Bytes"));
    // The bar follows the bytes of the whole package.
    EXPECT_EQ(u.window.positions, (std::vector<int>{0, 22, 44, 55, 77, 100}));
    EXPECT_TRUE(u.window.cancelEnabled);
    EXPECT_EQ(u.folder.unzipped, std::vector<std::wstring>{kPackage});
    // Each stored file is deleted in upload order, and only then is the folder itself removed.
    EXPECT_EQ(u.folder.removedFiles, (std::vector<std::wstring>{Upload::PathOf(L"logo.bmp"),
                                                                Upload::PathOf(L"devlan.ini"),
                                                                Upload::PathOf(L"screen.xbf")}));
    EXPECT_EQ(u.folder.removedFolders, std::vector<std::wstring>{kFolder});
    EXPECT_EQ(u.totals.FilesToUpload, 3);
    EXPECT_EQ(u.totals.FilesDone, 3);
    EXPECT_EQ(u.totals.DoneBytes, 4500);
    EXPECT_FALSE(u.totals.Failed);
}

TEST(HmiUpload, PausesBeforeHeaderAndContentAfterEachBlockAndBeforeEachStatusQuery) {
    struct Case {
        const char* name;
        int deviceType;
        std::deque<std::string> statusReplies;
        std::vector<std::uint32_t> waits;
    };
    // Each list has 50 before the header and 50 before the content, then 10 after each of
    // logo.bmp's three blocks. After that comes 50 before every status query: none for type 1, one
    // for type 6, and three for type 3.
    const Case cases[] = {
        // The first family's older instruments are never asked for the status.
        {"type 1", 1, {}, {50, 50, 10, 10, 10}},
        {"type 6, stored at once", 6, {}, {50, 50, 10, 10, 10, 50}},
        {"type 3, stored at the third query", 3, {"TS 1", "TS 0"}, {50, 50, 10, 10, 10, 50, 50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Upload u;
        u.folder.files.resize(1);  // logo.bmp: 2500 bytes
        u.job.DeviceType = c.deviceType;
        u.devices.instrument.transferStatusReplies = c.statusReplies;
        ASSERT_TRUE(u.Run());
        EXPECT_EQ(u.totals.FilesDone, 1);
        EXPECT_EQ(u.window.waits, c.waits);
    }
}

TEST(HmiUpload, AFailedFileEndsTheUploadThere) {
    struct Case {
        const char* name;
        std::function<void(Upload&)> arrange;
        std::wstring line;  // on the Log page
        std::string wire;   // all the instrument received: the next file is never announced
        int uploadSize;     // the bytes handed to the connection, a refused block included
    };
    // Every case sends the header first, even the file that cannot be opened, since the header has
    // already gone out before the open fails.
    const std::string header = "F WF logo.bmp 4 0 2500\r\r";
    const std::string logo = Content(2500, 1);
    // uploadSize counts the bytes handed over: 1000 for the unacknowledged first block, 1500 for
    // the shortened file, and the full 2500 when only the status fails.
    const Case cases[] = {
        {"header refused", [](Upload& u) { u.devices.instrument.refuseHeader = true; },
         L"Send >F WF logo.bmp 4 0 2500\r<: ERROR - F002", header, 0},
        {"file cannot be opened", [](Upload& u) { u.devices.files.erase(Upload::PathOf(L"logo.bmp")); },
         L"File OPEN -> ERROR", header, 0},
        {"block not acknowledged", [](Upload& u) { u.devices.instrument.acknowledgeBlocks = false; },
         L"-> Send: 1000 Bytes | ERROR - Done 1000", header + logo.substr(0, 1000), 1000},
        {"file shorter than listed", [](Upload& u) { u.devices.files[Upload::PathOf(L"logo.bmp")].resize(1500); },
         L"To send | Done: 2500 | 1500 Bytes", header + logo.substr(0, 1500), 1500},
        {"instrument could not store it", [](Upload& u) { u.devices.instrument.lastTransferStatus = "TS 3"; },
         L"Transfer -> ERROR", header + logo + "R TS\r", 2500},
    };
    // The error banner naming the failed file must appear as three consecutive lines on both the
    // Log page and the Update page.
    const std::vector<std::wstring> errorBlock = {
        L"ERROR ---------------------------------------------",
        L"ERROR send file number: 1 - logo.bmp",
        L"ERROR ---------------------------------------------",
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Upload u;
        c.arrange(u);
        ASSERT_TRUE(u.Run());
        EXPECT_TRUE(Contains(u.window.log.shown, c.line));
        EXPECT_EQ(u.devices.wire, c.wire);
        for (const firmware_test::Page* page : {&u.window.log, &u.window.update}) {
            EXPECT_NE(std::search(page->shown.begin(), page->shown.end(), errorBlock.begin(), errorBlock.end()),
                      page->shown.end());
        }
        EXPECT_TRUE(Contains(u.window.log.shown,
                             L"0 Files done (Upload size: " + std::to_wstring(c.uploadSize) + L" Bytes)"));
        EXPECT_TRUE(u.totals.Failed);
        EXPECT_EQ(u.totals.FilesDone, 0);
        // Only files the panel has are removed one by one; the folder goes anyway.
        EXPECT_TRUE(u.folder.removedFiles.empty());
        EXPECT_EQ(u.folder.removedFolders, std::vector<std::wstring>{kFolder});
    }
}

TEST(HmiUpload, FilesStoredBeforeAFailureAreCountedAndRemoved) {
    Upload u;
    // The instrument refuses every header once the first file is stored.
    u.window.onMessages = [&u] {
        // The hook is called from the window during the upload. Once logo.bmp has been removed as
        // stored, it makes the next header be refused.
        if (!u.folder.removedFiles.empty()) u.devices.instrument.refuseHeader = true;
    };
    ASSERT_TRUE(u.Run());
    // The wire ends at devlan.ini's header, while logo.bmp's 2500 bytes still count as uploaded.
    EXPECT_EQ(u.devices.wire, "F WF logo.bmp 4 0 2500\r\r" + u.ContentOf(L"logo.bmp") + "R TS\r" +
                                  "F WF devlan.ini 4 0 2000\r\r");
    EXPECT_TRUE(Contains(u.window.log.shown, L"ERROR send file number: 2 - devlan.ini"));
    EXPECT_TRUE(Contains(u.window.log.shown, L"1 Files done (Upload size: 2500 Bytes)"));
    EXPECT_EQ(u.folder.removedFiles, std::vector<std::wstring>{Upload::PathOf(L"logo.bmp")});
    EXPECT_EQ(u.totals.FilesDone, 1);
    EXPECT_TRUE(u.totals.Failed);
}

TEST(HmiUpload, CancelIsAnsweredAtTheTransferStatusOnly) {
    struct Case {
        int deviceType;
        int filesDone;
        bool requestLeft;  // the request was not used up
    };
    // Cancel pressed during the first file's blocks: they all go out, and
    // for the instruments that report a status the file then fails.
    const Case cases[] = {{3, 0, false}, {1, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deviceType);
        Upload u;
        u.job.DeviceType = c.deviceType;
        u.devices.instrument.lastTransferStatus = "TS 1";  // still storing, for ever
        u.window.onMessages = [&u] {
            // Cancel is requested once the first 1000-byte block has arrived, in the middle of
            // logo.bmp's three blocks.
            if (u.devices.instrument.received.size() == 1000) u.window.cancel = true;
        };
        ASSERT_TRUE(u.Run());
        EXPECT_EQ(u.devices.instrument.received.substr(0, 2500), u.ContentOf(L"logo.bmp"));
        EXPECT_EQ(u.totals.FilesDone, c.filesDone);
        // For type 3 the status check picks up the request and clears it. Type 1 never checks, so
        // cancel stays set and all three files are stored.
        EXPECT_EQ(Contains(u.window.log.shown, L"Transfer -> Canceled by user"), c.filesDone == 0);
        EXPECT_EQ(u.window.cancel, c.requestLeft);
    }
}

TEST(HmiUpload, NothingIsSentWithoutFilesToSend) {
    struct Case {
        const char* name;
        bool unzips;
        bool result;
        std::vector<std::wstring> log;
        std::vector<std::wstring> removedFolders;
    };
    const Case cases[] = {
        // The folder of a package that could not be unpacked is gone already.
        {"not unpacked", false, false, {L"Unzip upload files", L"Error unzip upload files - Not a ZIP file"}, {}},
        {"no panel files", true, true,
         {L"Unzip upload files", L"Unzip upload files done", L"Temp directory removed"}, {kFolder}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Upload u;
        u.folder.unzips = c.unzips;
        u.folder.files.clear();
        // Run returns false only when the package could not be unpacked. An empty inventory counts
        // as a successful upload of nothing.
        EXPECT_EQ(u.Run(), c.result);
        EXPECT_EQ(u.devices.wire, "");
        EXPECT_EQ(u.window.log.shown, c.log);
        EXPECT_TRUE(u.window.update.shown.empty());
        // The cancel button is never enabled, since no file transfer starts.
        EXPECT_FALSE(u.window.cancelEnabled);
        EXPECT_EQ(u.folder.removedFolders, c.removedFolders);
    }
}

}  // namespace
}  // namespace zu
