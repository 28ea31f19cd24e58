/*
 * Implements the GUI driver for programs running under Wine. Launch first reads the Linux
 * interface list through /proc and refuses to start anything unless only loopback and test-network
 * adapters are present. It then starts the program with this process's environment plus overrides.
 * Windows are found by polling EnumWindows with a WindowSearch filter. Controls are driven with
 * messages whose sends time out, so a hung program cannot block the driver forever. Application
 * owns the child's process and thread handles, and its destructor kills a still-running child
 * unless Detach was called first.
 */
#include "gui_driver.h"

#include <algorithm>
#include <cctype>
#include <cwctype>
#include <filesystem>
#include <fstream>

#include "png_writer.h"

namespace guidriver {
namespace {

// Timeout for the text reads and writes and for Sync, so a hung window makes these calls give up
// after two seconds instead of blocking.
constexpr UINT kSendTimeoutMs = 2000;
constexpr int kFileNameCombo = 0x47C;  // cmb13 of the explorer-style file dialogs
constexpr int kMessageBoxText = 0xFFFF;

// Returns the whole file, or an empty string when the file cannot be opened, so an unopenable file
// and an empty file look the same to callers. A read error ends the loop and keeps whatever was
// already read.
std::string ReadWholeFile(const wchar_t* path) {
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string content;
    char buffer[4096];
    DWORD got = 0;
    // Files under /proc report size 0: read until the end instead.
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) content.append(buffer, got);
    CloseHandle(file);
    return content;
}

// Used only to turn environment variable names into case-insensitive map keys.
std::wstring Upper(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towupper(c); });
    return text;
}

// Builds a CREATE_UNICODE_ENVIRONMENT block of "Name=Value\0" entries, ordered by upper-case name,
// with at most one entry per name. For example, an inherited "Path=C:\x" and an override {"PATH",
// "D:\y"} both key to "PATH", so only "PATH=D:\y" remains.
std::vector<wchar_t> EnvironmentBlock(const std::map<std::wstring, std::wstring>& overrides) {
    std::map<std::wstring, std::wstring> entries;  // upper-case name → "Name=Value"
    wchar_t* current = GetEnvironmentStringsW();
    // The block returned by GetEnvironmentStringsW ends with an empty string, and each step skips
    // one entry plus its terminator.
    for (const wchar_t* entry = current; *entry; entry += wcslen(entry) + 1) {
        const std::wstring text = entry;
        // The search starts at index 1, so a leading '=' belongs to the name: "=C:=C:\dir" keys on
        // "=C:". An entry with no '=' gives npos, and substr then takes the whole text as the
        // name.
        const std::size_t equals = text.find(L'=', 1);  // names like "=C:" start with '='
        entries[Upper(text.substr(0, equals))] = text;
    }
    FreeEnvironmentStringsW(current);
    // An override replaces an inherited variable whatever the case of its name, and the block
    // keeps the caller's spelling.
    for (const auto& [name, value] : overrides) entries[Upper(name)] = name + L"=" + value;
    std::vector<wchar_t> block;
    for (const auto& [key, text] : entries) {
        block.insert(block.end(), text.begin(), text.end());
        block.push_back(L'\0');
    }
    // This extra terminator after the last entry ends the block.
    block.push_back(L'\0');
    return block;
}

// Filter and result for one EnumWindows pass. A processId of 0 accepts any process, `except` is
// skipped, and `found` receives the first match.
struct WindowSearch {
    DWORD processId;
    std::wstring captionPrefix;
    HWND except;
    bool dialogsOnly;
    HWND found;
};

// Returning TRUE continues the enumeration, and FALSE stops it at the first match. The caption
// test rfind(prefix, 0) == 0 means "starts with", so an empty prefix matches any caption.
BOOL CALLBACK MatchWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if ((search->processId && processId != search->processId) || window == search->except || !IsWindowVisible(window)) return TRUE;
    if (search->dialogsOnly) {
        wchar_t className[64] = {};
        GetClassNameW(window, className, 64);
        // "#32770" is the system dialog window class, which message boxes and the common file
        // dialogs also use.
        if (wcscmp(className, L"#32770") != 0) return TRUE;
    }
    if (Text(window).rfind(search->captionPrefix, 0) != 0) return TRUE;
    search->found = window;
    return FALSE;
}

// Takes the search by value and clears `found` before each pass, then polls every 50 ms. It always
// makes at least one pass, even with a timeout of 0, and a 10000 ms timeout allows about 200
// passes.
HWND WaitForWindow(WindowSearch search, DWORD timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    do {
        search.found = nullptr;
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found) return search.found;
        Sleep(50);
    } while (GetTickCount64() < deadline);
    return nullptr;
}

// The PC side of a tools/netlab network: "nl<hex id>p<link>", the peer of a
// veth pair that leads only into the test's own instrument namespaces.
bool IsTestNetworkAdapter(const std::string& name) {
    // Example: "nl1ap0" has the id "1a", then 'p', then the link "0", so it is accepted. "nlp0"
    // fails because the id is empty, and "nl1ap" fails because the link is empty.
    std::size_t at = 2;
    if (name.compare(0, at, "nl") != 0) return false;
    const std::size_t idStart = at;
    while (at < name.size() && std::isxdigit(static_cast<unsigned char>(name[at]))) ++at;
    // The id's hex digits may include 'b' to 'f' but never 'p'.
    if (at == idStart || at == name.size() || name[at] != 'p') return false;
    const std::size_t linkStart = ++at;
    while (at < name.size() && std::isdigit(static_cast<unsigned char>(name[at]))) ++at;
    // The link needs at least one digit, and nothing may follow it.
    return at > linkStart && at == name.size();
}

}  // namespace

bool InIsolatedNetwork(std::string* why) {
    // Wine's Z: drive maps the Unix root, so this reads the Linux /proc of the network namespace
    // this process runs in.
    const std::string devices = ReadWholeFile(L"Z:\\proc\\self\\net\\dev");
    if (devices.empty()) {
        if (why) *why = "cannot read /proc/self/net/dev";
        return false;
    }
    // Two header lines, then one "name: counters" line per interface.
    std::size_t at = 0;
    int line = 0;
    while (at < devices.size()) {
        std::size_t end = devices.find('\n', at);
        if (end == std::string::npos) end = devices.size();
        const std::string text = devices.substr(at, end - at);
        at = end + 1;
        // Lines are counted from zero, so the first two are skipped as headers. Lines without ':',
        // such as an empty last line, are also skipped.
        if (line++ < 2 || text.find(':') == std::string::npos) continue;
        std::string name = text.substr(0, text.find(':'));
        // Interface names are padded with leading spaces in this file.
        name.erase(0, name.find_first_not_of(' '));
        if (name != "lo" && !IsTestNetworkAdapter(name)) {
            if (why) *why = "network interface " + name + " is present: not an isolated network namespace";
            return false;
        }
    }
    return true;
}

// After Detach, hProcess is null and nothing happens. Otherwise a child that is still running is
// terminated with exit code 99 and waited on for up to 5 s before the handles are closed.
Application::~Application() {
    if (!process_.hProcess) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
}

bool Application::Launch(const LaunchOptions& options, std::string* error) {
    std::string why;
    if (!InIsolatedNetwork(&why)) {
        if (error) *error = "refusing to start the program: " + why;
        return false;
    }
    // The program path is quoted so that a path with spaces stays one argument, and the arguments
    // are appended verbatim.
    std::wstring commandLine = L"\"" + options.program + L"\"";
    if (!options.arguments.empty()) commandLine += L" " + options.arguments;
    std::vector<wchar_t> environment = EnvironmentBlock(options.environment);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The command line is passed as a writable buffer because CreateProcessW may modify it. The
    // environment vector lives until after the call returns.
    if (!CreateProcessW(options.program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_UNICODE_ENVIRONMENT, environment.data(), nullptr, &startup, &process_)) {
        if (error) *error = "CreateProcess failed: " + std::to_string(GetLastError());
        return false;
    }
    // The result of the wait is ignored, so a program that never becomes idle within 10 s still
    // counts as launched.
    WaitForInputIdle(process_.hProcess, 10000);
    return true;
}

HWND Application::WaitForMainWindow(const std::wstring& captionPrefix, DWORD timeoutMs) {
    return WaitForWindow({process_.dwProcessId, captionPrefix, nullptr, true, nullptr}, timeoutMs);
}

HWND Application::WaitForDialog(HWND except, DWORD timeoutMs) {
    return WaitForWindow({process_.dwProcessId, L"", except, true, nullptr}, timeoutMs);
}

// Zeroing process_ makes the destructor skip termination, so the program keeps running.
void Application::Detach() {
    if (process_.hProcess) CloseHandle(process_.hProcess);
    if (process_.hThread) CloseHandle(process_.hThread);
    process_ = {};
}

// Doubles the buffer while GetModuleFileNameW fills it completely, which signals a truncated path.
// For example, a 300-character path fills the 260-character buffer and triggers a retry with 520.
// Returns the text before the last slash or backslash, or empty on failure.
std::wstring OwnFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L"\\/"));
}

// Searches every process and any window class.
HWND FindTopWindow(const std::wstring& captionPrefix, DWORD timeoutMs) {
    return WaitForWindow({0, captionPrefix, nullptr, false, nullptr}, timeoutMs);
}

HWND FindOtherDialog(HWND window, DWORD timeoutMs) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return WaitForWindow({processId, L"", window, true, nullptr}, timeoutMs);
}

// WM_CLOSE is posted, so this does not wait for the close handler itself. On timeout it returns -1
// while the process may still be running; the destructor later terminates it.
int Application::CloseAndWait(HWND window, DWORD timeoutMs) {
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, timeoutMs) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<int>(code);
}

// Makes two round trips: first the length, then the text into a buffer one longer for the
// terminator. The result is cut to the count that WM_GETTEXT reports copying, so a timeout in
// either step gives an empty or shorter text.
std::wstring Text(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &length)) return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                        kSendTimeoutMs, &copied);
    text.resize(copied);
    return text;
}

// Whether the text was accepted, or the send timed out, is not reported.
void SetText(HWND window, const std::wstring& text) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG,
                        kSendTimeoutMs, &ignored);
}

bool IsEnabled(HWND dialog, int controlId) {
    HWND control = GetDlgItem(dialog, controlId);
    return control && IsWindowEnabled(control);
}

bool IsVisible(HWND dialog, int controlId) {
    HWND control = GetDlgItem(dialog, controlId);
    return control && IsWindowVisible(control);
}

// Sends BN_CLICKED to the parent with the control's handle, as a real click notifies it. The 500
// ms timeout lets the call return while a handler sits in a modal loop, and true means only that
// the message was sent.
bool ClickButton(HWND dialog, int controlId) {
    HWND control = GetDlgItem(dialog, controlId);
    if (!control || !IsWindowEnabled(control)) return false;
    DWORD_PTR ignored = 0;
    // Waits for the handler unless it opens a modal window.
    SendMessageTimeoutW(dialog, WM_COMMAND, MAKEWPARAM(controlId, BN_CLICKED), reinterpret_cast<LPARAM>(control),
                        SMTO_NORMAL, 500, &ignored);
    return true;
}

// CB_FINDSTRING with -1 searches from the first item. CBN_SELCHANGE is sent by hand because
// CB_SETCURSEL does not notify the parent.
bool SelectComboItem(HWND dialog, int comboId, const std::wstring& prefix) {
    HWND combo = GetDlgItem(dialog, comboId);
    if (!combo) return false;
    const LRESULT index =
        SendMessageW(combo, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(prefix.c_str()));
    if (index == CB_ERR) return false;
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(dialog, WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo),
                        SMTO_NORMAL, 500, &ignored);
    return true;
}

// A high word of 0 and an lParam of 0 mark the WM_COMMAND as coming from a menu.
void ChooseCommand(HWND window, int commandId) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, WM_COMMAND, MAKEWPARAM(commandId, 0), 0, SMTO_NORMAL, 500, &ignored);
}

// The reply to WM_NULL comes only after the window's thread reaches it. The timeout bounds the
// wait if the thread is busy.
void Sync(HWND window) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kSendTimeoutMs, &ignored);
}

std::wstring MessageBoxText(HWND box) { return Text(GetDlgItem(box, kMessageBoxText)); }

// The OK click is posted rather than sent, so this call does not wait for the dialog to process
// it.
void AnswerFileDialog(HWND dialog, const std::wstring& path) {
    SetText(GetDlgItem(dialog, kFileNameCombo), path);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

// Captures the virtual screen, whose origin can be negative with several monitors, into a top-down
// 32-bit DIB. It converts the pixels to packed RGB for EncodePng and writes the file. Returns
// false if any step fails.
bool SaveScreenshot(const std::wstring& path) {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (width <= 0 || height <= 0) return false;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool copied = false;
    std::vector<std::uint8_t> rgb;
    if (bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        copied = BitBlt(memory, 0, 0, width, height, screen, left, top, SRCCOPY) != FALSE;
        // Makes GDI finish the BitBlt before the DIB bits are read.
        GdiFlush();
        const auto* pixels = static_cast<const std::uint8_t*>(bits);  // blue, green, red, unused
        rgb.reserve(static_cast<std::size_t>(width) * height * 3);
        // Example: stored bytes {10, 20, 30, 0} become the RGB triple {30, 20, 10}.
        for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
            rgb.insert(rgb.end(), {pixels[4 * i + 2], pixels[4 * i + 1], pixels[4 * i]});
        }
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    // This check comes after the GDI objects are released, so a failed copy still frees them.
    if (!copied) return false;
    const std::vector<std::uint8_t> png = EncodePng(width, height, rgb);
    if (png.empty()) return false;
    std::ofstream out(std::filesystem::path(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // good() is false if the file could not be opened or the write failed.
    return out.good();
}

}  // namespace guidriver
