// ZuUpdate.exe driven from outside through the GUI driver, as a user would.
// Runs only inside an isolated network namespace (tools/gui-driver/run-isolated):
// the program broadcasts on every network adapter.
#include <gtest/gtest.h>
#include <zlib.h>
#include <windows.h>
#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "gui_driver.h"
#include "resources/resource_ids.h"

namespace {

namespace fs = std::filesystem;
using guidriver::Application;

// Shared limit for waiting on the main window, on dialogs and on the program's exit.
constexpr DWORD kWaitMs = 15000;
constexpr wchar_t kCaption[] = L"Brenmar Zu Update Tool";

// Returns the whole file as raw bytes with no newline conversion; a file that cannot be opened
// gives an empty string, so the find checks below then fail instead of throwing.
std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ZuUpdateGui : public ::testing::Test {
protected:
    // The isolation check comes first, so no copy of the program is started on a real network.
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(guidriver::InIsolatedNetwork(&why)) << why;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Each test gets its own root named after the test, so settings files written by one test
        // never reach another; remove_all clears whatever an earlier run left there.
        root_ = fs::temp_directory_path() / (std::string("zu_gui_") + test->name());
        fs::remove_all(root_);
        programFolder_ = root_ / "program";
        tempFolder_ = root_ / "temp";
        fs::create_directories(programFolder_);
        fs::create_directories(tempFolder_);
        // The program runs from its own copy in programFolder_, which is where its ZuUpdate.ini is
        // expected to appear.
        fs::copy_file(fs::path(guidriver::OwnFolder()) / "ZuUpdate.exe", programFolder_ / "ZuUpdate.exe");
    }
    // app_ is released before the folders are removed; removal errors go to an error_code, so
    // teardown itself never fails a test.
    void TearDown() override {
        app_.reset();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // Starts the program copy and waits for its main window.
    HWND Start(const std::wstring& arguments = L"") {
        // Each call replaces app_, so a test that restarts the program drives a fresh Application
        // each time.
        app_ = std::make_unique<Application>();
        guidriver::LaunchOptions options;
        options.program = (programFolder_ / "ZuUpdate.exe").wstring();
        options.arguments = arguments;
        // TEMP and TMP both point into the test root, so the fallback settings file and saved logs
        // stay inside it.
        options.environment = {{L"TEMP", tempFolder_.wstring()}, {L"TMP", tempFolder_.wstring()}};
        std::string error;
        // EXPECT rather than ASSERT, because this helper returns a value; callers ASSERT_NE on the
        // returned window.
        EXPECT_TRUE(app_->Launch(options, &error)) << error;
        HWND window = app_->WaitForMainWindow(kCaption, kWaitMs);
        EXPECT_NE(window, nullptr);
        if (window) guidriver::Sync(window);
        return window;
    }

    // A normal close must end the process with exit code 0.
    void Close(HWND window) { EXPECT_EQ(app_->CloseAndWait(window, kWaitMs), 0); }

    std::wstring ControlText(HWND window, int id) { return guidriver::Text(GetDlgItem(window, id)); }

    fs::path root_, programFolder_, tempFolder_;
    std::unique_ptr<Application> app_;
};

TEST_F(ZuUpdateGui, StartsWithVersionCaptionAndOnlyScanEnabled) {
    HWND window = Start();
    ASSERT_NE(window, nullptr);
    // Four spaces separate the caption from the version.
    EXPECT_EQ(guidriver::Text(window), L"Brenmar Zu Update Tool    1.0.0.1");
    EXPECT_EQ(ControlText(window, IDC_SCAN), L"Scan devices");
    EXPECT_EQ(ControlText(window, IDC_UPDATE_UC1), L"Update \u00B5C1");
    EXPECT_EQ(ControlText(window, IDC_LANGUAGE), L"EN");
    EXPECT_TRUE(guidriver::IsEnabled(window, IDC_SCAN));
    for (int id : {IDC_UPDATE_UC1, IDC_UPDATE_UC2, IDC_UPDATE_UC3, IDC_UPDATE_HMI, IDC_CANCEL}) {
        EXPECT_FALSE(guidriver::IsEnabled(window, id)) << id;
    }
    // The Update page shows; the Settings page has no tab and stays hidden.
    EXPECT_TRUE(guidriver::IsVisible(window, IDC_MEMO_PROGRESS));
    EXPECT_FALSE(guidriver::IsVisible(window, IDC_MEMO_LOG));
    EXPECT_FALSE(guidriver::IsVisible(window, IDC_AUTO_SEARCH));
    // Three tabs exist even though the Settings page has none; its controls stay hidden.
    EXPECT_EQ(SendMessageW(GetDlgItem(window, IDC_PAGES), TCM_GETITEMCOUNT, 0, 0), 3);

    // Without discovery nothing answers: the scan must list nothing.
    ASSERT_TRUE(guidriver::ClickButton(window, IDC_SCAN));
    guidriver::Sync(window);
    // With nothing answering, the device combo box holds no entries and HMI upload stays disabled.
    EXPECT_EQ(SendMessageW(GetDlgItem(window, IDC_DEVICE_LIST), CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(ControlText(window, IDC_MEMO_DEVICES), L"");
    EXPECT_FALSE(guidriver::IsEnabled(window, IDC_UPDATE_HMI));
    EXPECT_TRUE(guidriver::IsEnabled(window, IDC_SCAN));

    Close(window);
    // The settings file is read only after the program has exited, which is when the test expects
    // it to have been written.
    const std::string ini = FileBytes(programFolder_ / "ZuUpdate.ini");
    EXPECT_NE(ini.find("[SETTINGS]"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Last access="), std::string::npos) << ini;
    EXPECT_NE(ini.find("AutoSearchDevices=1"), std::string::npos) << ini;
}

TEST_F(ZuUpdateGui, RelaxedChecksAreMarkedInTheCaption) {
    // The lower-case switch is also recognised; /Devicetyp:5 adds nothing to the caption, only the
    // two relaxed checks are marked.
    HWND window = Start(L"/notypecheck /NOCHECK /Devicetyp:5");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(guidriver::Text(window),
              L"Brenmar Zu Update Tool    1.0.0.1   >> NOTYPECHECK <<   >> NOCHECK <<");
    Close(window);
}

TEST_F(ZuUpdateGui, ChosenLanguageAppliesAndIsSavedAtExit) {
    HWND window = Start();
    ASSERT_NE(window, nullptr);
    guidriver::ChooseCommand(window, IDM_LANG_GERMAN);
    EXPECT_EQ(ControlText(window, IDC_LANGUAGE), L"DE");
    EXPECT_EQ(ControlText(window, IDC_SCAN), L"Ger\u00E4te suchen");
    EXPECT_EQ(ControlText(window, IDC_UPDATE_UC2), L"Update \u00B5C2");
    // This button keeps its English text in German.
    EXPECT_EQ(ControlText(window, IDC_UPDATE_HMI), L"HMI upload");  // not translated
    Close(window);
    EXPECT_NE(FileBytes(programFolder_ / "ZuUpdate.ini").find("Language=Deutsch"), std::string::npos);

    window = Start();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ControlText(window, IDC_LANGUAGE), L"DE");
    guidriver::ChooseCommand(window, IDM_LANG_FRANCAIS);
    EXPECT_EQ(ControlText(window, IDC_SCAN), L"Chercher instrument");
    Close(window);

    window = Start();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ControlText(window, IDC_LANGUAGE), L"FR");
    guidriver::ChooseCommand(window, IDM_LANG_ENGLISH);
    Close(window);
    const std::string ini = FileBytes(programFolder_ / "ZuUpdate.ini");
    // English is stored as an empty Language value directly followed by CRLF.
    EXPECT_NE(ini.find("Language=\r\n"), std::string::npos) << ini;
}

TEST_F(ZuUpdateGui, SettingsFileValuesAreTakenWithinRange) {
    // The lower-case "deutsch" must still select German; 4294967796 is 500 more than 2^32, so it
    // does not fit in 32 bits.
    std::ofstream(programFolder_ / "ZuUpdate.ini", std::ios::binary)
        << "[SETTINGS]\r\nLanguage=deutsch\r\nAutoSearchDevices=0\r\n[HMI]\r\nSendBufferSize=4294967796\r\n";
    HWND window = Start();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ControlText(window, IDC_LANGUAGE), L"DE");
    EXPECT_EQ(SendMessageW(GetDlgItem(window, IDC_AUTO_SEARCH), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    Close(window);
    const std::string ini = FileBytes(programFolder_ / "ZuUpdate.ini");
    EXPECT_NE(ini.find("AutoSearchDevices=0"), std::string::npos) << ini;
    // The out-of-range value must survive the save unchanged, so the program writes back only the
    // keys it manages.
    EXPECT_NE(ini.find("SendBufferSize=4294967796"), std::string::npos) << ini;  // never rewritten
}

TEST_F(ZuUpdateGui, UnwritableProgramFolderUsesTheTemporaryFolder) {
    // A directory under the settings file's name makes that file impossible to create.
    fs::create_directory(programFolder_ / "ZuUpdate.ini");  // no file can be written there
    HWND window = Start();
    ASSERT_NE(window, nullptr);
    guidriver::ChooseCommand(window, IDM_LANG_GERMAN);
    Close(window);
    EXPECT_TRUE(fs::is_directory(programFolder_ / "ZuUpdate.ini"));
    // The fallback file in the temporary folder carries a different name, TNZuUpdate.ini.
    const std::string ini = FileBytes(tempFolder_ / "TNZuUpdate.ini");
    EXPECT_NE(ini.find("Last access="), std::string::npos) << ini;
    EXPECT_NE(ini.find("Language=Deutsch"), std::string::npos) << ini;

    // On the second start the language must come from the fallback file, since the program folder
    // is still blocked.
    window = Start();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ControlText(window, IDC_LANGUAGE), L"DE");
    Close(window);
}

TEST_F(ZuUpdateGui, SettingsFallBackToATemporaryFolderWhosePathIsLongerThan256Characters) {
    // Wine starts no program from a path that long, so the long path is the
    // user's temporary folder, which the settings fall back to.
    fs::path deep = tempFolder_;
    while (deep.wstring().size() <= 300) deep /= "a folder with a long name for the service tools";
    // The segment is appended until the path is longer than 300 characters; the first start then
    // both writes and reads the fallback file at that depth.
    fs::create_directories(deep);
    tempFolder_ = deep;
    fs::create_directory(programFolder_ / "ZuUpdate.ini");  // no file can be written there
    HWND window = Start();
    ASSERT_NE(window, nullptr);
    guidriver::ChooseCommand(window, IDM_LANG_GERMAN);
    Close(window);
    ASSERT_GT((tempFolder_ / "TNZuUpdate.ini").wstring().size(), 300u);
    EXPECT_NE(FileBytes(tempFolder_ / "TNZuUpdate.ini").find("Language=Deutsch"), std::string::npos);
    window = Start();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ControlText(window, IDC_LANGUAGE), L"DE");
    Close(window);
}

// The log holds 25 bytes once saved: "first line\r\n" is 12, "second line " is 12, and the ç is
// written as the single byte 0xE7.
TEST_F(ZuUpdateGui, SavingTheLogTwiceAppendsItsExactText) {
    HWND window = Start();
    ASSERT_NE(window, nullptr);
    const std::wstring log = L"first line\r\nsecond line \u00E7";
    // The log memo's text is set directly, so what is saved is exactly this text.
    guidriver::SetText(GetDlgItem(window, IDC_MEMO_LOG), log);
    const fs::path saved = tempFolder_ / "saved.log";
    for (int round = 1; round <= 2; ++round) {
        guidriver::ChooseCommand(window, IDM_SAVE_PROTOCOL);
        HWND dialog = app_->WaitForDialog(window, kWaitMs);
        ASSERT_NE(dialog, nullptr);
        guidriver::AnswerFileDialog(dialog, saved.wstring());
        // Waits up to 100 × 50 ms = 5 s for the file dialog to disappear before checking the file.
        for (int i = 0; i < 100 && IsWindow(dialog); ++i) Sleep(50);
        guidriver::Sync(window);
        // The file grows by 25 bytes each round, 25 then 50, so the second save appends rather
        // than overwrites.
        EXPECT_EQ(FileBytes(saved).size(), round * 25u) << round;
    }
    EXPECT_EQ(FileBytes(saved), "first line\r\nsecond line \xE7" "first line\r\nsecond line \xE7");
    Close(window);
}

TEST_F(ZuUpdateGui, LogThatCannotBeSavedIsReported) {
    HWND window = Start();
    ASSERT_NE(window, nullptr);
    guidriver::SetText(GetDlgItem(window, IDC_MEMO_LOG), L"some log");
    // Held open without sharing: the program cannot open it to append.
    const fs::path locked = tempFolder_ / "locked.log";
    // Share mode 0 denies every other open, so the program's attempt to append fails while holder
    // stays open.
    HANDLE holder = CreateFileW(locked.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    guidriver::ClickButton(window, IDC_SAVE_LOG);
    HWND dialog = app_->WaitForDialog(window, kWaitMs);
    ASSERT_NE(dialog, nullptr);
    guidriver::AnswerFileDialog(dialog, locked.wstring());
    for (int i = 0; i < 100 && IsWindow(dialog); ++i) Sleep(50);
    // After the file dialog, the next dialog of the window is expected to be the error box.
    HWND box = app_->WaitForDialog(window, kWaitMs);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(guidriver::Text(box), L"Error");
    // rfind(..., 0) == 0 checks that the message starts with this prefix; anything after it is not
    // checked.
    EXPECT_EQ(guidriver::MessageBoxText(box).rfind(L"Save log: " + locked.wstring(), 0), 0u)
        << guidriver::MessageBoxText(box);
    // The box is dismissed with a posted OK, and only then is the lock released, so the program
    // cannot retry successfully in between.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    CloseHandle(holder);
    // The file created by CREATE_ALWAYS must still be empty: nothing was written to it.
    EXPECT_EQ(fs::file_size(locked), 0u);
    Close(window);
}

// The popup menu's window of the program, once it is open.
HWND WaitForPopupMenu(DWORD processId) {
    // "#32768" is the system class of popup menus; all of them are scanned every 25 ms, for up to
    // 200 × 25 ms = 5 s, keeping only a visible one owned by the program's process.
    for (int i = 0; i < 200; ++i) {
        for (HWND w = FindWindowW(L"#32768", nullptr); w; w = FindWindowExW(nullptr, w, L"#32768", nullptr)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            if (owner == processId && IsWindowVisible(w)) return w;
        }
        Sleep(25);
    }
    return nullptr;
}

// lParam 1 is a repeat count of 1; 0xC0000001 also sets the previous-state and transition bits
// that a key release carries.
void PressKey(HWND window, WPARAM key) {
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

TEST_F(ZuUpdateGui, LanguageLabelOpensTheLanguageMenuOnLeftAndRightClick) {
    HWND window = Start();
    ASSERT_NE(window, nullptr);
    HWND label = GetDlgItem(window, IDC_LANGUAGE);

    // Left click, then the second item, "Deutsch".
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_LANGUAGE, STN_CLICKED), reinterpret_cast<LPARAM>(label));
    HWND menu = WaitForPopupMenu(app_->ProcessId());
    ASSERT_NE(menu, nullptr);
    // With no item highlighted, the first VK_DOWN selects the first item and the second selects
    // the second.
    PressKey(menu, VK_DOWN);
    PressKey(menu, VK_DOWN);
    PressKey(menu, VK_RETURN);
    // Polls up to 100 × 25 ms = 2.5 s, since the posted keys are handled asynchronously.
    for (int i = 0; i < 100 && guidriver::Text(label) != L"DE"; ++i) Sleep(25);
    EXPECT_EQ(guidriver::Text(label), L"DE");

    // Right click, then the third item, "Français".
    PostMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(label), MAKELPARAM(10, 10));
    menu = WaitForPopupMenu(app_->ProcessId());
    ASSERT_NE(menu, nullptr);
    // With no item highlighted, one VK_UP selects the last item, which this test takes to be the
    // third.
    PressKey(menu, VK_UP);
    PressKey(menu, VK_RETURN);
    for (int i = 0; i < 100 && guidriver::Text(label) != L"FR"; ++i) Sleep(25);
    EXPECT_EQ(guidriver::Text(label), L"FR");
    EXPECT_EQ(ControlText(window, IDC_SCAN), L"Chercher instrument");
    Close(window);
}

// A top-level window of the test that records the program's announcements.
struct BroadcastListener {
    // Static, because the window procedure is static and has no pointer to the listener object.
    static inline std::vector<std::pair<WPARAM, LPARAM>> received;
    // Stays 0 until a listener is constructed, and Procedure records nothing while it is 0.
    static inline UINT message = 0;
    HWND window = nullptr;

    static LRESULT CALLBACK Procedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
        if (m == message && message != 0) received.emplace_back(wp, lp);
        return DefWindowProcW(w, m, wp, lp);
    }
    BroadcastListener() {
        // The same string yields the same message number in every process, so this matches the
        // number the program announces with.
        message = RegisterWindowMessageW(L"BMBroadCastReceiverActive");
        WNDCLASSW c{};
        c.lpfnWndProc = Procedure;
        c.hInstance = GetModuleHandleW(nullptr);
        c.lpszClassName = L"ZuBroadcastListener";
        // A second listener in this process finds the class already registered; the result is not
        // checked, and CreateWindowW uses the existing class.
        RegisterClassW(&c);
        window = CreateWindowW(L"ZuBroadcastListener", L"listener", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                               c.hInstance, nullptr);
        // Cleared at construction, so messages recorded for an earlier test are not counted.
        received.clear();
    }
    ~BroadcastListener() { DestroyWindow(window); }
    // Messages reach this window only while its thread pumps, so each check below first pumps for
    // a set time, dispatching everything queued and sleeping 20 ms between passes.
    void PumpFor(DWORD ms) {
        const ULONGLONG end = GetTickCount64() + ms;
        MSG m;
        while (GetTickCount64() < end) {
            while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
            Sleep(20);
        }
    }
};

TEST_F(ZuUpdateGui, AnnouncesItselfAtStartAndAtClose) {
    BroadcastListener listener;
    HWND window = Start();
    ASSERT_NE(window, nullptr);
    listener.PumpFor(500);
    ASSERT_EQ(listener.received.size(), 1u);
    // The start announcement carries (0, 0).
    EXPECT_EQ(listener.received[0], (std::pair<WPARAM, LPARAM>(0, 0)));
    // The close is posted so the listener can pump while the program shuts down; that announcement
    // carries (0, 1).
    PostMessageW(window, WM_CLOSE, 0, 0);
    listener.PumpFor(1500);
    ASSERT_EQ(listener.received.size(), 2u);
    EXPECT_EQ(listener.received[1], (std::pair<WPARAM, LPARAM>(0, 1)));
    Close(window);
}

// Reads four bytes as a big-endian number; the caller must ensure at + 4 does not exceed the
// string's size.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    return (std::uint32_t(std::uint8_t(bytes[at])) << 24) | (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) | std::uint8_t(bytes[at + 3]);
}

TEST_F(ZuUpdateGui, ScreenshotIsAValidPngShowingTheWindow) {
    HWND window = Start();
    ASSERT_NE(window, nullptr);
    Sleep(300);  // let it paint
    const fs::path file = tempFolder_ / "screen.png";
    ASSERT_TRUE(guidriver::SaveScreenshot(file.wstring()));
    const std::string png = FileBytes(file);
    // 33 bytes are the 8-byte signature plus a full IHDR chunk: 4 length, 4 type, 13 data and 4
    // CRC; width and height sit at offsets 16 and 20.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    EXPECT_EQ(BigEndian(png, 16), static_cast<std::uint32_t>(width));
    EXPECT_EQ(BigEndian(png, 20), static_cast<std::uint32_t>(height));

    // Walk the chunks, checking every CRC, and gather the image data.
    std::string packed;
    // Each chunk adds 12 bytes to its data: length, type and CRC, and the CRC covers type plus
    // data, hence 4 + length.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = BigEndian(png, at);
        ASSERT_LE(at + 12 + length, png.size());
        const auto* typeAndData = reinterpret_cast<const Bytef*>(png.data() + at + 4);
        EXPECT_EQ(crc32(0, typeAndData, 4 + length), BigEndian(png, at + 8 + length));
        // Image data may span several IDAT chunks and is joined in file order before inflating.
        if (png.compare(at + 4, 4, "IDAT") == 0) packed += png.substr(at + 8, length);
        at += 12 + length;
    }
    // Each row is one filter byte followed by 3 bytes per pixel; a 1024-pixel-wide screen gives 1
    // + 3072 = 3073 bytes per row.
    const std::size_t stride = 1 + 3 * static_cast<std::size_t>(width);
    std::string raw(stride * height, '\0');
    uLongf rawSize = static_cast<uLongf>(raw.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawSize,
                         reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size())),
              Z_OK);
    // The inflated size must equal exactly height rows of stride bytes.
    ASSERT_EQ(rawSize, raw.size());

    // The window's area holds text, controls and frames: many colours.
    RECT r;
    GetWindowRect(window, &r);
    std::set<std::uint32_t> colours;
    // The window's rectangle is clipped to the image and sampled at every second pixel in both
    // directions.
    for (int y = std::max<LONG>(r.top, 0); y < std::min<LONG>(r.bottom, height); y += 2) {
        for (int x = std::max<LONG>(r.left, 0); x < std::min<LONG>(r.right, width); x += 2) {
            const char* p = raw.data() + y * stride + 1 + 3 * x;
            colours.insert((std::uint8_t(p[0]) << 16) | (std::uint8_t(p[1]) << 8) | std::uint8_t(p[2]));
        }
    }
    // At least three distinct colours must appear, so a blank or single-colour capture fails.
    EXPECT_GE(colours.size(), 3u);
    Close(window);
}

}  // namespace
