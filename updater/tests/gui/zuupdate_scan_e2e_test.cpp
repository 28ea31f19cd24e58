// ZuUpdate's network scan against simulated instruments: runs in the PC
// namespace of a tools/netlab network (run-scan-e2e), with its own Wine
// session, and drives the program through its window.
#include <gtest/gtest.h>
#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "discovery/win/find_adapter.h"
#include "firmware/win/ethernet_address.h"
#include "gui_driver.h"
#include "resources/resource_ids.h"

namespace {

namespace fs = std::filesystem;
using guidriver::Application;

constexpr DWORD kWaitMs = 15000;
constexpr DWORD kScanWaitMs = 60000;
constexpr wchar_t kCaption[] = L"Brenmar Zu Update Tool";
constexpr wchar_t kCardsKey[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards";
constexpr wchar_t kConnectionsKey[] =
    L"SYSTEM\\CurrentControlSet\\Control\\Network\\{4D36E972-E325-11CE-BFC1-08002BE10318}";

std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The adapter selection dialog's list: each item's text and check state.
struct ChoiceItem {
    std::wstring text;
    bool checked;
    bool operator==(const ChoiceItem&) const = default;
};

std::vector<ChoiceItem> ChoiceItems(HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_ADAPTER_LIST);
    std::vector<ChoiceItem> items;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
        text.resize(text.size() - 1);
        items.push_back({text, SendMessageW(list, LB_GETITEMDATA, i, 0) == 1});
    }
    return items;
}

// What a user does: a click on the box (it toggles itself) ...
void ClickCheckBox(HWND dialog, int id) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(GetDlgItem(dialog, id), BM_CLICK, 0, 0, SMTO_NORMAL, 5000, &ignored);
}

// Answers a dialog with a button and waits until it is gone, so that the
// next dialog looked for is a new one.
void CloseWith(HWND dialog, int button) {
    ASSERT_TRUE(guidriver::ClickButton(dialog, button));
    for (int i = 0; i < 100 && IsWindow(dialog); ++i) Sleep(50);
    ASSERT_FALSE(IsWindow(dialog));
}

// ... and the space bar on a list item.
void ToggleChoice(HWND dialog, int item) {
    HWND list = GetDlgItem(dialog, IDC_ADAPTER_LIST);
    SendMessageW(list, LB_SETCURSEL, item, 0);
    PostMessageW(list, WM_KEYDOWN, VK_SPACE, 0);
    guidriver::Sync(list);
}

struct Adapter {
    std::string address;
    std::wstring serviceName;
};

// The PC adapters in the order the system lists them, which is the order of
// the scan.
std::vector<Adapter> PcAdapters() {
    ULONG size = 0;
    GetAdaptersInfo(nullptr, &size);
    std::vector<unsigned char> buffer(size);
    std::vector<Adapter> adapters;
    auto* first = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data());
    if (size == 0 || GetAdaptersInfo(first, &size) != ERROR_SUCCESS) return adapters;
    for (const IP_ADAPTER_INFO* info = first; info; info = info->Next) {
        adapters.push_back({info->IpAddressList.IpAddress.String, Widen(info->AdapterName)});
    }
    return adapters;
}

void SetRegistryText(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle,
                              nullptr),
              ERROR_SUCCESS)
        << std::string(key.begin(), key.end());
    RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
}

class ScanE2e : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(guidriver::InIsolatedNetwork(&why)) << why;
        adapters_ = PcAdapters();
        ASSERT_EQ(adapters_.size(), 2u);
        for (const Adapter& adapter : adapters_) names_[adapter.address] = adapter.serviceName;
        ASSERT_EQ(names_.count("10.77.1.1"), 1u);
        ASSERT_EQ(names_.count("10.77.2.1"), 1u);
        // The names the user would see: one card per adapter, one of them
        // with a connection name.
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, kCardsKey);
        SetRegistryText(std::wstring(kCardsKey) + L"\\1", L"ServiceName", names_["10.77.1.1"]);
        SetRegistryText(std::wstring(kCardsKey) + L"\\1", L"Description", L"Lab card A");
        SetRegistryText(std::wstring(kCardsKey) + L"\\2", L"ServiceName", names_["10.77.2.1"]);
        SetRegistryText(std::wstring(kCardsKey) + L"\\2", L"Description", L"Lab card B");
        SetRegistryText(std::wstring(kConnectionsKey) + L"\\" + names_["10.77.2.1"] + L"\\Connection",
                        L"Name", L"Instruments");

        root_ = fs::temp_directory_path() / "zu_scan_e2e";
        fs::remove_all(root_);
        fs::create_directories(root_ / "program");
        fs::create_directories(root_ / "temp");
        fs::copy_file(fs::path(guidriver::OwnFolder()) / "ZuUpdate.exe", root_ / "program" / "ZuUpdate.exe");
        // The test starts each scan itself.
        std::ofstream(root_ / "program" / "ZuUpdate.ini") << "[SETTINGS]\r\nAutoSearchDevices=0\r\n";
    }
    void TearDown() override {
        app_.reset();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    HWND Start(const std::wstring& arguments) {
        app_ = std::make_unique<Application>();
        guidriver::LaunchOptions options;
        options.program = (root_ / "program" / "ZuUpdate.exe").wstring();
        options.arguments = arguments;
        const std::wstring temp = (root_ / "temp").wstring();
        options.environment = {{L"TEMP", temp}, {L"TMP", temp}};
        std::string error;
        EXPECT_TRUE(app_->Launch(options, &error)) << error;
        HWND window = app_->WaitForMainWindow(kCaption, kWaitMs);
        if (window) guidriver::Sync(window);
        return window;
    }

    // Clicks "Scan devices" and waits until the scan has given the buttons back.
    void Scan(HWND window) {
        ASSERT_TRUE(guidriver::ClickButton(window, IDC_SCAN));
        const ULONGLONG deadline = GetTickCount64() + kScanWaitMs;
        while (!guidriver::IsEnabled(window, IDC_SCAN) && GetTickCount64() < deadline) Sleep(100);
        guidriver::Sync(window);
        ASSERT_TRUE(guidriver::IsEnabled(window, IDC_SCAN)) << "scan did not end";
        // No warning may be waiting for the user.
        EXPECT_EQ(guidriver::FindOtherDialog(window, 0), nullptr);
    }

    std::vector<std::wstring> DeviceList(HWND window) {
        HWND list = GetDlgItem(window, IDC_DEVICE_LIST);
        std::vector<std::wstring> texts;
        const LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            std::wstring text(static_cast<std::size_t>(SendMessageW(list, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
            SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
            text.resize(text.size() - 1);
            texts.push_back(text);
        }
        return texts;
    }

    // The Devices page in adapter order, whichever order the system lists them in.
    std::wstring ExpectedDevicesPage(const std::map<std::string, std::wstring>& blocks) {
        std::wstring page;
        for (const Adapter& adapter : adapters_) {
            const auto block = blocks.find(adapter.address);
            if (block == blocks.end()) continue;
            page += (page.empty() ? L"" : L"\r\n") + block->second;
        }
        return page;
    }

    std::vector<Adapter> adapters_;
    std::map<std::string, std::wstring> names_;  // service names by adapter address
    fs::path root_;
    std::unique_ptr<Application> app_;
};

const std::map<std::string, std::wstring> kDevicesPageBlocks = {
    {"10.77.1.1",
     L"Lab card A\r\n"
     L"Querying subnet 10.77.1.0...\r\n"
     L"Brenmar Kesto Zu Air: 10.77.1.2 - SN:SN-1001\tavailable\r\n"
     L"Brenmar Tornel Zu Air (2): 10.77.1.3 - SN:SN-1002\tavailable\r\n"
     L"Brenmar Tornel Zu: 10.77.1.4 - SN:\tavailable"},
    {"10.77.2.1",
     L"Instruments - Lab card B\r\n"
     L"Querying subnet 10.77.2.0...\r\n"
     L"Brenmar Tornel Zu Air: 10.77.2.2 - SN:SN-2001\tavailable\r\n"
     L"Brenmar Tornel Zu (2): 10.77.2.3 - SN:SN-2002\tavailable\r\n"
     L"Brenmar Kesto Zu: 10.77.2.4 - SN:SN-2003\tavailable"},
};

TEST_F(ScanE2e, ListsEveryKnownInstrumentOnEveryAdapter) {
    HWND window = Start(L"");
    ASSERT_NE(window, nullptr);
    Scan(window);
    EXPECT_EQ(guidriver::Text(GetDlgItem(window, IDC_MEMO_DEVICES)), ExpectedDevicesPage(kDevicesPageBlocks));
    // Sorted, since the adapters come in the system's order.
    std::vector<std::wstring> listed = DeviceList(window);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::wstring>{
                          L"KestoZu - URL: 10.77.2.4 SN: SN-2003",
                          L"KestoZuAir - URL: 10.77.1.2 SN: SN-1001",
                          L"TNZu (3) - URL: 10.77.2.3 SN: SN-2002",
                          L"TNZu - URL: 10.77.1.4 SN: ",
                          L"TNZuAir (2) - URL: 10.77.1.3 SN: SN-1002",
                          L"TNZuAir - URL: 10.77.2.2 SN: SN-2001",
                      }));
    // The first entry is selected, so the actions for it are offered.
    EXPECT_EQ(SendMessageW(GetDlgItem(window, IDC_DEVICE_LIST), CB_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(guidriver::IsEnabled(window, IDC_UPDATE_HMI));
    EXPECT_EQ(app_->CloseAndWait(window, kWaitMs), 0);
}

TEST_F(ScanE2e, TypeFilterKeepsOtherKestoDevicesOffTheList) {
    HWND window = Start(L"/Devicetyp:6");
    ASSERT_NE(window, nullptr);
    Scan(window);
    EXPECT_EQ(guidriver::Text(GetDlgItem(window, IDC_MEMO_DEVICES)), ExpectedDevicesPage(kDevicesPageBlocks));
    std::vector<std::wstring> listed = DeviceList(window);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), L"KestoZu - URL: 10.77.2.4 SN: SN-2003"), 0);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), L"KestoZuAir - URL: 10.77.1.2 SN: SN-1001"), 1);
    EXPECT_EQ(listed.size(), 5u);
    EXPECT_EQ(app_->CloseAndWait(window, kWaitMs), 0);
}

TEST_F(ScanE2e, AdapterThatCannotBeBoundIsNamedAndTheScanGoesOn) {
    // Holding the discovery port on the first adapter makes ZuUpdate's bind
    // there fail, as another discovery tool on the PC would.
    WSADATA winsock;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &winsock), 0);
    SOCKET holder = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(2000);
    local.sin_addr.s_addr = inet_addr("10.77.1.1");
    ASSERT_EQ(bind(holder, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0) << WSAGetLastError();

    HWND window = Start(L"");
    ASSERT_NE(window, nullptr);
    Scan(window);
    std::map<std::string, std::wstring> blocks = kDevicesPageBlocks;
    blocks["10.77.1.1"] =
        L"Lab card A\r\n"
        L"Querying subnet 10.77.1.0...\r\n"
        L"Cannot use adapter 10.77.1.1 (bind): socket error 10048";
    EXPECT_EQ(guidriver::Text(GetDlgItem(window, IDC_MEMO_DEVICES)), ExpectedDevicesPage(blocks));
    std::vector<std::wstring> listed = DeviceList(window);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::wstring>{
                          L"KestoZu - URL: 10.77.2.4 SN: SN-2003",
                          L"TNZu (3) - URL: 10.77.2.3 SN: SN-2002",
                          L"TNZuAir - URL: 10.77.2.2 SN: SN-2001",
                      }));
    EXPECT_EQ(app_->CloseAndWait(window, kWaitMs), 0);
    closesocket(holder);
    WSACleanup();
}

TEST_F(ScanE2e, ExclusionFileNextToTheProgramKeepsAnAdapterOutFromTheStart) {
    // Written by an earlier run: the first adapter's name in upper case
    // (names match without regard to case), exclusion switched on.
    std::string file(6600, '\0');
    std::wstring name = names_["10.77.1.1"];
    for (wchar_t& c : name) c = static_cast<wchar_t>(towupper(c));
    for (std::size_t i = 0; i < name.size(); ++i) file[2 * i] = static_cast<char>(name[i]);
    file[6000] = '1';
    fs::create_directories(root_ / "program" / "DRIVERS");
    std::ofstream(root_ / "program" / "DRIVERS" / "Adapters.use", std::ios::binary) << file;

    HWND window = Start(L"");
    ASSERT_NE(window, nullptr);
    Scan(window);
    std::map<std::string, std::wstring> blocks = kDevicesPageBlocks;
    blocks["10.77.1.1"] = L"Exclude from scan - Lab card A";
    EXPECT_EQ(guidriver::Text(GetDlgItem(window, IDC_MEMO_DEVICES)), ExpectedDevicesPage(blocks));
    EXPECT_EQ(DeviceList(window).size(), 3u);
    EXPECT_EQ(app_->CloseAndWait(window, kWaitMs), 0);
}

TEST_F(ScanE2e, AdapterSelectionKeepsTheCheckedCardOutOfTheSearchAndStoresTheChoice) {
    // The choice is stored next to the program, in the folder a service
    // installation provides.
    fs::create_directories(root_ / "program" / "DRIVERS");
    const fs::path file = root_ / "program" / "DRIVERS" / "Adapters.use";
    HWND window = Start(L"");
    ASSERT_NE(window, nullptr);

    guidriver::ChooseCommand(window, IDM_ADAPTER_SELECT);
    HWND dialog = app_->WaitForDialog(window, kWaitMs);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(guidriver::Text(dialog), L"Select Lan Adpater");
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, 570);
    EXPECT_EQ(client.bottom, 314);
    // Sorted by text: the card without a connection name starts with " - ".
    EXPECT_EQ(ChoiceItems(dialog), (std::vector<ChoiceItem>{{L" - Lab card A", false},
                                                           {L"Instruments - Lab card B", false}}));
    EXPECT_FALSE(guidriver::IsEnabled(dialog, IDC_ADAPTER_LIST));
    ClickCheckBox(dialog, IDC_ADAPTER_USE_ONLY);
    EXPECT_TRUE(guidriver::IsEnabled(dialog, IDC_ADAPTER_LIST));
    ToggleChoice(dialog, 0);
    EXPECT_EQ(ChoiceItems(dialog), (std::vector<ChoiceItem>{{L" - Lab card A", true},
                                                           {L"Instruments - Lab card B", false}}));
    CloseWith(dialog, IDOK);
    guidriver::Sync(window);

    std::string expected(6600, '\0');
    const std::wstring name = names_["10.77.1.1"];
    for (std::size_t i = 0; i < name.size(); ++i) expected[2 * i] = static_cast<char>(name[i]);
    expected[6000] = '1';
    EXPECT_EQ(FileBytes(file), expected);

    Scan(window);
    std::map<std::string, std::wstring> blocks = kDevicesPageBlocks;
    blocks["10.77.1.1"] = L"Exclude from scan - Lab card A";
    EXPECT_EQ(guidriver::Text(GetDlgItem(window, IDC_MEMO_DEVICES)), ExpectedDevicesPage(blocks));
    EXPECT_EQ(DeviceList(window).size(), 3u);

    // Opened again it shows the stored choice; Cancel keeps it.
    guidriver::ChooseCommand(window, IDM_ADAPTER_SELECT);
    dialog = app_->WaitForDialog(window, kWaitMs);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_ADAPTER_USE_ONLY), BST_CHECKED);
    EXPECT_EQ(ChoiceItems(dialog)[0], (ChoiceItem{L" - Lab card A", true}));
    ToggleChoice(dialog, 0);
    ClickCheckBox(dialog, IDC_ADAPTER_USE_ONLY);
    CloseWith(dialog, IDCANCEL);
    guidriver::Sync(window);
    EXPECT_EQ(FileBytes(file), expected);

    // Switched off, the checked card is kept in the file but searched again.
    guidriver::ChooseCommand(window, IDM_ADAPTER_SELECT);
    dialog = app_->WaitForDialog(window, kWaitMs);
    ASSERT_NE(dialog, nullptr);
    ClickCheckBox(dialog, IDC_ADAPTER_USE_ONLY);
    CloseWith(dialog, IDOK);
    guidriver::Sync(window);
    expected[6000] = '\0';
    EXPECT_EQ(FileBytes(file), expected);
    Scan(window);
    EXPECT_EQ(guidriver::Text(GetDlgItem(window, IDC_MEMO_DEVICES)), ExpectedDevicesPage(kDevicesPageBlocks));
    EXPECT_EQ(app_->CloseAndWait(window, kWaitMs), 0);
}

TEST_F(ScanE2e, HmiUploadSendsThePanelFilesOfThePackageToTheSelectedInstrument) {
    HWND window = Start(L"");
    ASSERT_NE(window, nullptr);
    Scan(window);
    const std::vector<std::wstring> listed = DeviceList(window);
    ASSERT_FALSE(listed.empty());
    // "KestoZuAir - URL: 10.77.1.2 SN: SN-1001": the address after "URL: ".
    const std::wstring selected = listed[0];
    const std::size_t from = selected.find(L"URL: ") + 5;
    const std::string address(selected.begin() + static_cast<std::ptrdiff_t>(from),
                              selected.begin() + static_cast<std::ptrdiff_t>(selected.find(L' ', from)));

    ASSERT_TRUE(guidriver::ClickButton(window, IDC_UPDATE_HMI));
    HWND dialog = app_->WaitForDialog(window, kWaitMs);
    ASSERT_NE(dialog, nullptr);
    const fs::path package = fs::path(ZU_UPDATER_TEST_DATA) / "zip" / "package.zip";
    guidriver::AnswerFileDialog(dialog, fs::absolute(package).wstring());
    // The upload has ended when the buttons are given back.
    const ULONGLONG deadline = GetTickCount64() + kScanWaitMs;
    Sleep(500);
    while (!guidriver::IsEnabled(window, IDC_UPDATE_HMI) && GetTickCount64() < deadline) Sleep(200);
    guidriver::Sync(window);

    const std::wstring log = guidriver::Text(GetDlgItem(window, IDC_MEMO_LOG));
    EXPECT_EQ(log.rfind(L"-------- Upload_HMI ------------------------------------\r\nBrenmar Zu Update Tool", 0), 0u)
        << log;
    for (const wchar_t* line : {L"HMI upload begin", L"Device connected: ", L"Unzip upload files done",
                                L"6 Files to upload (Total size: 306331 Bytes)",
                                L"6 Files done (Upload size: 306331 Bytes)", L"Temp directory removed",
                                L"HMI upload end"}) {
        EXPECT_NE(log.find(line), std::wstring::npos) << line;
    }
    EXPECT_EQ(log.substr(log.size() - 58), L"\r\n--------------------------------------------------------");
    // Stored by the instrument as sent.
    const char* link = address.rfind("10.77.1.", 0) == 0 ? "store-1" : "store-2";
    const char* dir = std::getenv("NETLAB_DIR");
    std::string store = std::string("Z:") + (dir ? dir : "") + "/" + link + "/" + address;
    std::replace(store.begin(), store.end(), '/', '\\');
    EXPECT_EQ(FileBytes(fs::path(store) / "devlan.ini"), "[LAN]\r\nIP=10.77.1.2\r\n");
    EXPECT_EQ(fs::file_size(fs::path(store) / "screen.xbf"), 300000u);
    EXPECT_FALSE(fs::exists(fs::path(store) / "main.bin"));
    EXPECT_EQ(app_->CloseAndWait(window, kWaitMs), 0);
}

// The adapter search the firmware update uses, run from this process in the
// same network as ZuUpdate would run it.
TEST_F(ScanE2e, AdapterSearchNamesTheAdapterThatReachesTheDevice) {
    WSADATA winsock;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &winsock), 0);
    struct Case {
        const char* device;
        std::uint32_t adapter;  // dotted text below, 0 for none
        const char* adapterText;
    };
    const Case cases[] = {
        {"10.77.2.3", inet_addr("10.77.2.1"), "10.77.2.1"},
        {"10.77.1.2", inet_addr("10.77.1.1"), "10.77.1.1"},
        // No device named: the first adapter in the system's order with one.
        {nullptr, inet_addr(adapters_[0].address.c_str()), adapters_[0].address.c_str()},
        // Answers that count for no device (codes too short) and an address nobody has.
        {"10.77.1.5", 0, ""},
        {"10.77.9.9", 0, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::wstring> lines, warnings;
        zu::AdapterSearchHooks hooks;
        hooks.WriteLine = [&](const std::wstring& line) { lines.push_back(line); };
        hooks.Warn = [&](const std::wstring& text) { warnings.push_back(text); };
        hooks.Pump = [] {};
        hooks.Translate = [](const std::wstring& key) { return key; };
        std::string found;
        EXPECT_EQ(zu::FindAdapterForDevice(c.device, &found, hooks), c.adapter) << (c.device ? c.device : "null");
        EXPECT_EQ(found, c.adapterText);
        // The tool's own request coming back is no malformed reply.
        EXPECT_TRUE(warnings.empty());
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], L"Searching for network adapters...");
        const std::size_t searched = c.adapter == 0 ? 2 : c.adapterText == adapters_[0].address ? 1 : 2;
        EXPECT_EQ(lines.size(), 1 + searched);
    }
    WSACleanup();
}

// The Ethernet address the firmware update hands to the boot loader: where
// SendARP is not available (as under Wine), from the system's ARP table.
TEST_F(ScanE2e, InstrumentsEthernetAddressIsTheOneOfItsInterface) {
    for (int link : {1, 2}) {
        const std::string pc = "10.77." + std::to_string(link) + ".1";
        const std::string instrument = "10.77." + std::to_string(link) + ".3";
        const std::optional<zu::EthernetAddress> address =
            zu::InstrumentEthernetAddress(inet_addr(instrument.c_str()), inet_addr(pc.c_str()));
        ASSERT_TRUE(address.has_value()) << instrument;
        std::wstring expected = Widen(std::getenv(("NETLAB_INST_MAC_" + std::to_string(link)).c_str()));
        for (wchar_t& c : expected) c = static_cast<wchar_t>(towupper(c));
        EXPECT_EQ(zu::EthernetAddressText(*address), expected + L":") << instrument;
    }
    // Nobody has this address: no answer, no made-up Ethernet address.
    EXPECT_EQ(zu::InstrumentEthernetAddress(inet_addr("10.77.1.200"), inet_addr("10.77.1.1")), std::nullopt);
}

}  // namespace
