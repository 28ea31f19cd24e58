/*
 * Runs the updater's main dialog: it loads settings, builds and lays out the window, scans each
 * network adapter for devices, switches the language, runs the HMI upload and writes the progress,
 * log and device pages. The constructor reads the INI file, Create builds the modeless dialog,
 * WM_INITDIALOG runs FormCreate, and the first WM_SHOWWINDOW runs FirstShowLayout and may start
 * the scan timer. Scans and uploads run between BeginOperation and EndOperation, which use m_Busy
 * to refuse a second operation and to hand the buttons back. m_DeviceList mirrors the device combo
 * box entry for entry. A close goes FormCloseQuery, then DestroyWindow, then FormDestroy, which
 * saves the settings.
 */
#include "app/win/main_window.h"

#include <commctrl.h>

#include "app/caption.h"
#include "app/save_log.h"
#include "app/win/form_upload_window.h"
#include "app/win/message_pump.h"
#include "channel/device_commands.h"
#include "channel/not_connected_line.h"
#include "channel/win/tcp_connector.h"
#include "channel/win/windows_transfer_files.h"
#include "common/language_table.h"
#include "common/win/file_dialogs.h"
#include "common/win/profile_file.h"
#include "common/win/system_paths.h"
#include "common/win/text_convert.h"
#include "discovery/discovery_reply.h"
#include "discovery/scan_reply.h"
#include "discovery/win/adapter_exchange.h"
#include "discovery/win/adapter_select_dialog.h"
#include "discovery/win/exclusion_file.h"
#include "discovery/win/find_adapter.h"
#include "discovery/win/network_adapters.h"
#include "firmware/upload_file_choice.h"
#include "firmware/win/select_upload_file.h"
#include "hmi/hmi_upload.h"
#include "hmi/win/package_folder.h"
#include "hmi/win/upload_status.h"
#include "resources/resource_ids.h"

namespace zu {
namespace {

// Client size in pixels that FormCreate wraps the window frame around; FirstShowLayout pins the
// button panel, kButtonPanelWidth wide, to the right edge of this area.
constexpr int kClientWidth = 664;
constexpr int kClientHeight = 336;
constexpr int kButtonPanelWidth = 140;
// The first scan runs 1 s after the first show when auto search is on; after that the timer comes
// back every 2 s for as long as a scan finds no device.
constexpr UINT kFirstScanDelayMs = 1000;
constexpr UINT kRescanDelayMs = 2000;
// Progress bar range is 0..kProgressMaximum; HMI uploads use the full range as their limit, while
// BeginUploadLog sets the limit to half of it (50).
constexpr int kProgressMaximum = 100;

// Links a MainControl to its dialog control ID so ApplyControlStates can enable controls named by
// MainControl.
struct ControlId {
    MainControl control;
    int id;
};
// ApplyControlStates looks controls up only here; a MainControl with no entry is skipped without
// an error.
constexpr ControlId kControlIds[] = {
    {MainControl::Scan, IDC_SCAN},
    {MainControl::DeviceList, IDC_DEVICE_LIST},
    {MainControl::AdapterSelect, IDC_ADAPTER_SELECT},
    {MainControl::UpdateUc1, IDC_UPDATE_UC1},
    {MainControl::UpdateUc2, IDC_UPDATE_UC2},
    {MainControl::UpdateUc3, IDC_UPDATE_UC3},
    {MainControl::UpdateHmi, IDC_UPDATE_HMI},
    {MainControl::Cancel, IDC_CANCEL},
};

// Page index → the controls shown on it. Page 3 ("Settings") has no tab.
struct PageControls {
    // An unused slot holds 0, and ShowPage skips it.
    int ids[2];
};
// The index is the page number: 0..2 match the tab order of kTabCaptions, and 3 is kSettingsPage.
constexpr PageControls kPages[] = {
    {{IDC_MEMO_PROGRESS, 0}},
    {{IDC_MEMO_DEVICES, 0}},
    {{IDC_MEMO_LOG, 0}},
    {{IDC_AUTO_SEARCH, IDC_ADAPTER_SELECT}},
};
// Inserted once in FormCreate; ApplyLanguage re-translates only the "Devices" tab, so the other
// two keep these texts.
constexpr const wchar_t* kTabCaptions[] = {L"Update", L"Devices", L"Log"};
constexpr int kSettingsPage = 3;

struct TranslatedCaption {
    int id;
    const wchar_t* key;
};
// Keys are the English captions; ApplyLanguage sets each control's text to Translate(key) on every
// language change.
constexpr TranslatedCaption kTranslatedCaptions[] = {
    {IDC_SCAN, L"Scan devices"},
    {IDC_UPDATE_UC1, L"Update \u00B5C1"},
    {IDC_UPDATE_UC2, L"Update \u00B5C2"},
    {IDC_UPDATE_UC3, L"Update \u00B5C3"},
};

// ApplyLanguage and m_pPopupLanguagePopup index these with language - 1 for languages in the
// English..French range and with 0 otherwise, so both arrays follow that order.
constexpr const wchar_t* kLanguageLabels[] = {L"EN", L"DE", L"FR"};
constexpr int kLanguageCommands[] = {IDM_LANG_ENGLISH, IDM_LANG_GERMAN, IDM_LANG_FRANCAIS};
// Registered in FormCreate; the window broadcasts it with lParam 0 when it is created and with
// lParam 1 when it closes.
constexpr const wchar_t kBroadcastMessageName[] = L"BMBroadCastReceiverActive";

// Stamps the settings file and the upload transcript headers with the local wall-clock time.
LocalTime Now() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
}

// Returns the product version from a file's version resource, or an empty string if any step
// fails. The buffer is a wstring that holds size bytes rounded up: for example, 1001 bytes gives
// 1001 / 2 + 1 = 501 wide chars, which is 1002 bytes.
std::wstring ProductVersion(const std::wstring& file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) return {};
    std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
    if (!GetFileVersionInfoW(file.c_str(), 0, size, data.data())) return {};
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    // The root block "\\" yields the fixed VS_FIXEDFILEINFO, whose product version comes in two
    // DWORDs (MS and LS).
    if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&info), &length) || !info) return {};
    return FormatVersion(info->dwProductVersionMS, info->dwProductVersionLS);
}

// Lets the system allocate the message text; if FormatMessageW fails, text stays null and the
// result is empty.
std::wstring SystemErrorText(DWORD error) {
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring result = text ? text : L"";
    LocalFree(text);
    return result;
}

// A false newLine continues the memo's last line rather than starting a new one.
MemoWrite LineMode(bool newLine) { return newLine ? MemoWrite::NewLine : MemoWrite::AppendToLastLine; }

// GetWindowRect gives screen coordinates; mapping the rect as two POINTs (top-left and
// bottom-right) gives the child's position in the parent's client area.
RECT ChildRect(HWND parent, HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

}  // namespace

// Settings are read before the window exists so that FormCreate can use the language and
// auto-search values. The boot loader path is only built here; FormCreate loads the library.
TSDIAppForm::TSDIAppForm(const StartupOptions& options) : m_Options(options) {
    m_ProgramFolder = ProgramFolder();
    m_BootLoaderPath = m_ProgramFolder + L"netflash.dll";
    ReadSettingsFile();
}

// The form pointer goes in as the init parameter, and DialogProc receives it with WM_INITDIALOG.
// That message is handled inside CreateDialogParamW, so FormCreate has already run by the time
// this call returns.
bool TSDIAppForm::Create(HINSTANCE instance) {
    m_hWnd = CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr, DialogProc,
                                reinterpret_cast<LPARAM>(this));
    if (!m_hWnd) return false;
    SetMessagePumpDialog(m_hWnd);
    ShowWindow(m_hWnd, SW_SHOW);
    return true;
}

std::wstring TSDIAppForm::Translate(const std::wstring& key) const {
    return zu::Translate(m_Settings.Language, key);
}

// Writing the last-access stamp tests whether the INI file in the program folder can be written.
// If it cannot, the file in the temporary folder is used instead, and the settings are read from
// whichever path was kept.
void TSDIAppForm::ReadSettingsFile() {
    m_Settings.IniPath = m_ProgramFolder + L"ZuUpdate.ini";
    PrivateProfileFile inProgramFolder(m_Settings.IniPath);
    if (!WriteLastAccess(inProgramFolder, Now())) {
        // The program folder is not writable: keep the settings per user.
        m_Settings.IniPath = TemporaryFolder() + L"TNZuUpdate.ini";
        PrivateProfileFile fallback(m_Settings.IniPath);
        WriteLastAccess(fallback, Now());
    }
    PrivateProfileFile file(m_Settings.IniPath);
    ReadSettings(file, m_Settings);
}

// Messages that arrive before WM_INITDIALOG find no stored pointer and return FALSE, which leaves
// them to the default dialog handling. m_hWnd is set here because FormCreate runs before
// CreateDialogParamW returns.
INT_PTR CALLBACK TSDIAppForm::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* form = reinterpret_cast<TSDIAppForm*>(lParam);
        form->m_hWnd = window;
        SetWindowLongPtrW(window, DWLP_USER, lParam);
    }
    auto* form = reinterpret_cast<TSDIAppForm*>(GetWindowLongPtrW(window, DWLP_USER));
    return form ? form->HandleMessage(message, wParam, lParam) : FALSE;
}

// Replaces each memo's own context menu with the log popup, shown for the main window; data is the
// form pointer given to SetWindowSubclass. Every other message goes on to the memo's normal
// handling.
LRESULT CALLBACK TSDIAppForm::MemoSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                               UINT_PTR, DWORD_PTR data) {
    if (message == WM_CONTEXTMENU) {
        auto* form = reinterpret_cast<TSDIAppForm*>(data);
        ShowPopupAtCursor(GetSubMenu(form->m_hPopups, POPUP_LOG), form->m_hWnd, TPM_LEFTALIGN);
        return 0;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// For a dialog procedure, TRUE means the message was handled. Returning TRUE for WM_CLOSE keeps
// the default handling away, so FormCloseQuery alone decides whether and when the window is
// destroyed.
INT_PTR TSDIAppForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            FormCreate();
            return TRUE;
        case WM_SHOWWINDOW:
            // lParam is 0 only when ShowWindow caused the message, so restoring from minimized or
            // uncovering the window does not run FormShow again.
            if (wParam && lParam == 0) FormShow();  // shown by ShowWindow, not restored
            return FALSE;
        case WM_TIMER:
            if (wParam == ZU_TIMER_SCAN) m_pScanTimerTimer();
            return TRUE;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // Tab index i maps straight to kPages[i]; the settings page has no tab and is never
            // reached this way.
            if (header->idFrom == IDC_PAGES && header->code == TCN_SELCHANGE) {
                ShowPage(static_cast<int>(SendMessageW(Control(IDC_PAGES), TCM_GETCURSEL, 0, 0)));
            }
            return FALSE;
        }
        case WM_CONTEXTMENU:
            OnContextMenu(reinterpret_cast<HWND>(wParam));
            return TRUE;
        case WM_CLOSE:
            FormCloseQuery();
            return TRUE;
        case WM_DESTROY:
            FormDestroy();
            // Ends the application's message loop once the main window is gone.
            PostQuitMessage(0);
            return TRUE;
        default:
            return FALSE;
    }
}

// Buttons and popup menu items share handlers. The language label reacts only to a click
// notification, and the device list only to a selection change, so other notifications from these
// controls are ignored.
void TSDIAppForm::OnCommand(int id, int code) {
    switch (id) {
        case IDC_SCAN: ScanNetwork(); break;
        case IDC_CANCEL: m_pButtonCancelClick(); break;
        case IDC_UPDATE_HMI: m_pUpdateHMIClick(); break;
        case IDC_UPDATE_UC1: UpdateControllerFirmware(ControllerUc1); break;
        case IDC_UPDATE_UC2: UpdateControllerFirmware(ControllerUc2); break;
        case IDC_UPDATE_UC3: UpdateControllerFirmware(ControllerUc3); break;
        case IDC_SAVE_LOG:
        case IDM_SAVE_PROTOCOL: m_SaveProtocolClick(); break;
        case IDC_LANGUAGE:
            if (code == STN_CLICKED) m_pLabelLanguageClick();
            break;
        case IDC_AUTO_SEARCH: m_pBoxAutoSearchClick(); break;
        case IDC_ADAPTER_SELECT:
        case IDM_ADAPTER_SELECT: m_pAdapterselectClick(); break;
        case IDC_DEVICE_LIST:
            if (code == CBN_SELCHANGE) m_pComboBoxIPListChange();
            break;
        case IDM_LANG_ENGLISH: SelectLanguage(LanguageEnglish); break;
        case IDM_LANG_GERMAN: SelectLanguage(LanguageGerman); break;
        case IDM_LANG_FRANCAIS: SelectLanguage(LanguageFrench); break;
        default: break;  // IDCANCEL (Escape) must not close the window
    }
}

// Right-clicking the language label does the same as a left click; right-clicking the device list
// opens the devices popup.
void TSDIAppForm::OnContextMenu(HWND control) {
    if (control == Control(IDC_LANGUAGE)) {
        m_pLabelLanguageClick();
    } else if (control == Control(IDC_DEVICE_LIST)) {
        ShowPopupAtCursor(GetSubMenu(m_hPopups, POPUP_DEVICES), m_hWnd, TPM_LEFTALIGN);
    }
}

void TSDIAppForm::FormCreate() {
    m_hPopups = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDM_POPUPS));
    m_hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_ZUUPDATE));
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    m_hSaveIcon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_SAVELOG), IMAGE_ICON, 24, 24, 0));
    SendMessageW(Control(IDC_SAVE_LOG), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(m_hSaveIcon));
    m_hFont = CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial");
    // Every direct child gets the normal font first; the language label is then given its own bold
    // font, which replaces this one.
    for (HWND child = GetWindow(m_hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), FALSE);
    }
    m_hLanguageFont = CreateFontW(-11, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial");
    SendMessageW(Control(IDC_LANGUAGE), WM_SETFONT, reinterpret_cast<WPARAM>(m_hLanguageFont), FALSE);
    m_Hints.Create(m_hWnd);

    // Subclass ID 1 with the form as reference data, which is how MemoSubclassProc finds the
    // popups.
    for (int memo : {IDC_MEMO_PROGRESS, IDC_MEMO_DEVICES, IDC_MEMO_LOG}) {
        PrepareMemo(Control(memo));
        SetWindowSubclass(Control(memo), MemoSubclassProc, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    HWND pages = Control(IDC_PAGES);
    // Only the first three pages get a tab; the settings page (3) is shown without one.
    for (int i = 0; i < 3; ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(kTabCaptions[i]);
        SendMessageW(pages, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    }
    SendMessageW(Control(IDC_PROGRESS), PBM_SETRANGE32, 0, kProgressMaximum);
    SendMessageW(Control(IDC_PROGRESS), PBM_SETPOS, 0, 0);
    // The progress limit is a separate value from the bar's range; uploads reset it, to the full
    // range or to half of it.
    ProgressLimit() = kProgressMaximum;

    // The client area has a fixed size in pixels whatever the dialog units come to.
    RECT frame{0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(m_hWnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)));
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    // Centers the window on the primary screen.
    SetWindowPos(m_hWnd, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);

    SetWindowTextW(m_hWnd, BuildCaption(ProductVersion(ModuleFileName()), m_Options).c_str());

    m_BroadcastMessageId = RegisterWindowMessageW(kBroadcastMessageName);
    // If registering the message fails the ID is 0, and nothing is broadcast now or at close.
    if (m_BroadcastMessageId) PostMessageW(HWND_BROADCAST, m_BroadcastMessageId, 0, 0);
    ApplyLanguage();
    // Only a stored value of exactly 1 counts as auto search on.
    CheckDlgButton(m_hWnd, IDC_AUTO_SEARCH, m_Settings.AutoSearchDevices == 1 ? BST_CHECKED : BST_UNCHECKED);
    if (!m_BootLoaderLibrary) m_BootLoaderLibrary = LoadLibraryW(m_BootLoaderPath.c_str());
    ShowPage(0);
    ClearDeviceList();
    // The adapters the user kept out of the search in an earlier run stay out.
    m_Exclusions = LoadExclusions(ExclusionFilePath(m_ProgramFolder));
}

// Runs once, on the first show, after the dialog template has placed the controls. The shift moves
// the panel's buttons by as much as the panel moves: with client.right = 664 and the panel's left
// edge at 500, the target is 524 and every button moves 24 pixels right. Then the tab control
// takes the device list's width, the progress bar sits under it 10 pixels high, and all three
// memos fill the tab's display area.
void TSDIAppForm::FirstShowLayout() {
    RECT client;
    GetClientRect(m_hWnd, &client);
    // The button panel keeps to the right edge; its buttons move with it.
    HWND panel = Control(IDC_BUTTON_PANEL);
    const RECT panelRect = ChildRect(m_hWnd, panel);
    const int shift = (client.right - kButtonPanelWidth) - panelRect.left;
    for (int id : {IDC_SCAN, IDC_UPDATE_UC1, IDC_UPDATE_UC2, IDC_UPDATE_UC3, IDC_UPDATE_HMI, IDC_CANCEL,
                   IDC_SAVE_LOG, IDC_LANGUAGE}) {
        const RECT r = ChildRect(m_hWnd, Control(id));
        SetWindowPos(Control(id), nullptr, r.left + shift, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    SetWindowPos(panel, nullptr, client.right - kButtonPanelWidth, 0, kButtonPanelWidth, client.bottom,
                 SWP_NOZORDER);

    const RECT combo = ChildRect(m_hWnd, Control(IDC_DEVICE_LIST));
    HWND pages = Control(IDC_PAGES);
    RECT pageRect = ChildRect(m_hWnd, pages);
    SetWindowPos(pages, nullptr, combo.left, pageRect.top, combo.right - combo.left,
                 pageRect.bottom - pageRect.top, SWP_NOZORDER);
    // The tab rect is read again because the SetWindowPos call just above changed its width.
    pageRect = ChildRect(m_hWnd, pages);
    const RECT bar = ChildRect(m_hWnd, Control(IDC_PROGRESS));
    SetWindowPos(Control(IDC_PROGRESS), nullptr, pageRect.left, bar.top, pageRect.right - pageRect.left, 10,
                 SWP_NOZORDER);

    RECT display = pageRect;
    // With FALSE, TCM_ADJUSTRECT turns the tab control's window rect into its display area below
    // the tabs.
    SendMessageW(pages, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    for (int id : {IDC_MEMO_PROGRESS, IDC_MEMO_DEVICES, IDC_MEMO_LOG}) {
        SetWindowPos(Control(id), nullptr, display.left, display.top, display.right - display.left,
                     display.bottom - display.top, SWP_NOZORDER);
    }
}

void TSDIAppForm::FormShow() {
    // No effect while an operation is busy; otherwise the action buttons are disabled until a scan
    // or a selection enables them.
    SetEnableButtons(false);
    if (!m_FirstShowDone) {
        m_FirstShowDone = true;
        FirstShowLayout();
        // The scan timer is started only on this first show, so later shows never start automatic
        // scanning.
        if (m_Settings.AutoSearchDevices == 1) SetTimer(m_hWnd, ZU_TIMER_SCAN, kFirstScanDelayMs, nullptr);
    }
    MemoSetText(Control(IDC_MEMO_PROGRESS), L"");
    MemoSetText(Control(IDC_MEMO_LOG), L"");
    SetForegroundWindow(m_hWnd);
}

// The timer is killed first so it acts as a one-shot. A scan that finds no device re-arms it. A
// scan refused because another operation is busy returns the current count, so it also re-arms
// when that count is 0.
void TSDIAppForm::m_pScanTimerTimer() {
    KillTimer(m_hWnd, ZU_TIMER_SCAN);
    if (ScanNetwork() == 0) SetTimer(m_hWnd, ZU_TIMER_SCAN, kRescanDelayMs, nullptr);
}

void TSDIAppForm::m_pBoxAutoSearchClick() {
    // Only the setting changes; the timer is not started or stopped here.
    m_Settings.AutoSearchDevices = IsDlgButtonChecked(m_hWnd, IDC_AUTO_SEARCH) == BST_CHECKED ? 1 : 0;
}

void TSDIAppForm::m_pAdapterselectClick() {
    // The automatic search stays off from here on: the user is choosing
    // where to search.
    KillTimer(m_hWnd, ZU_TIMER_SCAN);
    if (m_Busy.Busy()) return;
    // Copies each UTF-16 unit between u16string and wstring in both directions so ConnectionName
    // can take and return wide strings.
    const auto connectionName = [](const std::u16string& service) {
        const std::wstring name = ConnectionName(std::wstring(service.begin(), service.end()));
        return std::u16string(name.begin(), name.end());
    };
    const std::vector<AdapterChoice> choices = AdapterChoices(NetworkCards(), connectionName, m_Exclusions);
    // The exclusion file is written only when the dialog reports a change to m_Exclusions.
    if (RunAdapterSelectDialog(m_hWnd, choices, m_Exclusions)) {
        SaveExclusions(ExclusionFilePath(m_ProgramFolder), m_Exclusions);
    }
}

void TSDIAppForm::FormCloseQuery() {
    // Pumping messages below can deliver another WM_CLOSE; this flag keeps that call from running
    // the close sequence twice.
    if (m_Closing) return;
    if (m_Busy.RequestClose() == BusyState::CloseDecision::CancelThenClose) {
        // The running operation sees the cancel at its next step; the window
        // closes when it has ended.
        m_CancelRequest = true;
        return;
    }
    m_Closing = true;
    if (m_BroadcastMessageId) PostMessageW(HWND_BROADCAST, m_BroadcastMessageId, 0, 1);
    // Give the receivers a moment to answer while the window still exists.
    for (int i = 0; i < 30; ++i) {
        ProcessPendingMessages();
        Sleep(20);
    }
    DestroyWindow(m_hWnd);
}

// Saves the settings only when ReadSettingsFile chose a path, then empties the device list and
// releases the menus, fonts and save icon made in FormCreate, and finally unregisters the dialog
// from the message pump.
void TSDIAppForm::FormDestroy() {
    KillTimer(m_hWnd, ZU_TIMER_SCAN);
    if (!m_Settings.IniPath.empty()) {
        PrivateProfileFile file(m_Settings.IniPath);
        WriteSettings(file, m_Settings, Now());
    }
    ClearDeviceList();
    if (m_hPopups) DestroyMenu(m_hPopups);
    if (m_hLanguageFont) DeleteObject(m_hLanguageFont);
    if (m_hFont) DeleteObject(m_hFont);
    if (m_hSaveIcon) DestroyIcon(m_hSaveIcon);
    SetMessagePumpDialog(nullptr);
}

// Shows only the controls of the given page and hides those of the other three pages; an index
// outside 0..3 hides them all. The settings page sets the tab selection to -1, so no tab is
// highlighted.
void TSDIAppForm::ShowPage(int page) {
    for (int p = 0; p < 4; ++p) {
        for (int id : kPages[p].ids) {
            if (id) ShowWindow(Control(id), p == page ? SW_SHOW : SW_HIDE);
        }
    }
    SendMessageW(Control(IDC_PAGES), TCM_SETCURSEL, page == kSettingsPage ? -1 : page, 0);
}

// Each state is matched against kControlIds. If a control appears more than once in states, the
// last entry wins.
void TSDIAppForm::ApplyControlStates(const std::vector<ControlEnable>& states) {
    for (const ControlEnable& state : states) {
        for (const ControlId& entry : kControlIds) {
            if (entry.control == state.control) EnableWindow(Control(entry.id), state.enabled);
        }
    }
}

std::size_t TSDIAppForm::DeviceCount() const {
    const LRESULT count = SendMessageW(Control(IDC_DEVICE_LIST), CB_GETCOUNT, 0, 0);
    // CB_GETCOUNT gives CB_ERR (-1) on error, which is reported here as no devices.
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

int TSDIAppForm::SelectedDeviceType() const { return zu::SelectedDeviceType(m_DeviceList); }

void TSDIAppForm::SetEnableButtons(bool enable) {
    // During an operation the busy state owns the buttons (Cancel stays
    // live); EndOperation applies this rule again.
    if (m_Busy.Busy()) return;
    // Picks the first device when there are devices but none is selected, so that
    // ActionButtonStates sees a selected device type.
    if (enable && DeviceCount() > 0 && SendMessageW(Control(IDC_DEVICE_LIST), CB_GETCURSEL, 0, 0) == CB_ERR) {
        SelectDevice(0);
    }
    ApplyControlStates(ActionButtonStates(enable, DeviceCount(), SelectedDeviceType()));
}

bool TSDIAppForm::BeginOperation() {
    // Fails when an operation is already running. Otherwise the cancel flag is cleared so a cancel
    // left from before cannot stop the new operation.
    if (!m_Busy.TryBegin()) return false;
    m_CancelRequest = false;
    ApplyControlStates(BusyControlStates());
    return true;
}

void TSDIAppForm::EndOperation() {
    // End reports whether a close was asked for during the operation. The idle states are applied
    // first and then refined by SetEnableButtons, and WM_CLOSE is posted rather than sent so the
    // operation's handler returns before the close runs.
    const bool closeDue = m_Busy.End();
    ApplyControlStates(IdleControlStates());
    SetEnableButtons(true);
    if (closeDue) PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

// Returns the number of entries in the device combo box. When another operation is running, it
// returns the current count without scanning.
std::size_t TSDIAppForm::ScanNetwork() {
    if (!BeginOperation()) return DeviceCount();
    ShowPage(1);
    SendMessageW(Control(IDC_PROGRESS), PBM_SETPOS, 0, 0);
    MemoSetText(Control(IDC_MEMO_DEVICES), L"");
    ClearDeviceList();
    // Lets the cleared list and memo repaint before the adapter scans, which keep the thread busy.
    ProcessPendingMessages();
    for (const NetworkAdapter& adapter : GetAdapterList()) ScanAdapter(adapter);
    if (m_DeviceList.Count() > 0) SelectDevice(0);
    EndOperation();
    return DeviceCount();
}

// Each adapter gets a fresh discovery socket. If the socket cannot be opened, the adapter is
// skipped without a line on the devices page. Excluded adapters are only named, and an adapter
// with network 0 gets no query.
void TSDIAppForm::ScanAdapter(const NetworkAdapter& adapter) {
    DiscoverySocket socket;
    if (!socket.IsOpen()) return;
    const std::wstring serviceName = FromSystemCodePage(adapter.AdapterName);
    const std::wstring displayName = AdapterDisplayName(serviceName);
    if (m_Exclusions.ExcludeActive &&
        IsAdapterExcluded(m_Exclusions, std::u16string(serviceName.begin(), serviceName.end()))) {
        WriteDevices(L"Exclude from scan - " + displayName, true);
        return;
    }
    if (!displayName.empty()) WriteDevices(displayName, true);
    const std::uint32_t network = AdapterNetwork(adapter);
    if (network == 0) return;
    in_addr networkAddress{};
    networkAddress.s_addr = network;
    WriteDevices(("Querying subnet " + std::string(inet_ntoa(networkAddress)) + "...").c_str(), true);

    // Translated once per adapter and converted to the system code page, the same form as the
    // device texts HandleScanReply builds.
    const std::string available = ToSystemCodePage(Translate(L"available"));
    ExchangeHandlers handlers;
    handlers.OnReadError = [this](int error) { ShowNetworkScanWarning(L"Socket error " + std::to_wstring(error)); };
    // Runs for each reply datagram. Only the entries this reply added to m_DeviceList go into the
    // combo box: with before = 2 and one new entry, only index 2 is added, which keeps the combo
    // box aligned with m_DeviceList.
    handlers.OnDatagram = [&](const ReceivedDatagram& datagram) {
        const std::size_t before = m_DeviceList.Count();
        const ScanReplyEffect effect =
            HandleScanReply(datagram.Bytes.data(), datagram.Bytes.size(), datagram.SenderAddress,
                            m_Options.DeviceTypeFilter, available, m_DeviceList);
        if (!effect.WarningMessage.empty()) ShowNetworkScanWarning(FromSystemCodePage(effect.WarningMessage));
        if (!effect.DevicesLine.empty()) WriteDevices(effect.DevicesLine.c_str(), true);
        for (std::size_t i = before; i < m_DeviceList.Count(); ++i) {
            SendMessageW(Control(IDC_DEVICE_LIST), CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(FromSystemCodePage(m_DeviceList.Entry(i).Text).c_str()));
        }
    };
    // One adapter that cannot take part must not hide the devices behind
    // the others: say why and go on with the next.
    const std::string failure =
        ExchangeFailureLine(RunDiscoveryExchange(socket, adapter.Address, handlers), adapter.Address);
    if (!failure.empty()) WriteDevices(failure.c_str(), true);
}

std::uint32_t TSDIAppForm::FindAdapterForDevice(const char* deviceAddress, std::string* adapterAddress) {
    AdapterSearchHooks hooks;
    // Lines about the adapter search go to the log page and its transcript, warnings go to a
    // message box, and messages keep being pumped while it searches.
    hooks.WriteLine = [this](const std::wstring& line) { WriteProtocol(line, true, true); };
    hooks.Warn = [this](const std::wstring& text) { ShowNetworkScanWarning(text); };
    hooks.Pump = [] { ProcessPendingMessages(); };
    hooks.Translate = [this](const std::wstring& key) { return Translate(key); };
    return zu::FindAdapterForDevice(deviceAddress, adapterAddress, hooks);
}

void TSDIAppForm::ShowNetworkScanWarning(const std::wstring& text) {
    // A modal, topmost box; the scan waits until the user closes it.
    MessageBoxW(m_hWnd, text.c_str(), L"Network scan", MB_ICONWARNING | MB_TOPMOST);
}

// The combo box and m_DeviceList are always cleared together, so combo index i keeps referring to
// device entry i.
void TSDIAppForm::ClearDeviceList() {
    SendMessageW(Control(IDC_DEVICE_LIST), CB_RESETCONTENT, 0, 0);
    m_DeviceList.Clear();
}

void TSDIAppForm::SelectDevice(int index) {
    // Sets the selection in both the combo box and m_DeviceList so they cannot differ.
    SendMessageW(Control(IDC_DEVICE_LIST), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    m_DeviceList.Select(index);
}

void TSDIAppForm::ApplyLanguage() {
    const int language = m_Settings.Language;
    const bool known = language >= LanguageEnglish && language <= LanguageFrench;
    // A language outside English..French shows the first label.
    SetDlgItemTextW(m_hWnd, IDC_LANGUAGE, kLanguageLabels[known ? language - 1 : 0]);
    for (const TranslatedCaption& caption : kTranslatedCaptions) {
        SetDlgItemTextW(m_hWnd, caption.id, Translate(caption.key).c_str());
    }
    std::wstring devices = Translate(L"Devices");
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = devices.data();
    // Only tab 1 ("Devices") is re-translated; the "Update" and "Log" tabs keep their text from
    // FormCreate.
    SendMessageW(Control(IDC_PAGES), TCM_SETITEMW, 1, reinterpret_cast<LPARAM>(&item));

    const std::wstring saveLog = Translate(L"Save log");
    ModifyMenuW(m_hPopups, IDM_SAVE_PROTOCOL, MF_BYCOMMAND | MF_STRING, IDM_SAVE_PROTOCOL, saveLog.c_str());
    m_Hints.Set(Control(IDC_SAVE_LOG), saveLog);

    std::wstring languageHint = Translate(L"Click to change language");
    // For German and French the hint also carries the English text on a second line.
    if (m_Settings.Language == LanguageGerman || m_Settings.Language == LanguageFrench) {
        languageHint += L"\r\nClick to change language";
    }
    m_Hints.Set(Control(IDC_LANGUAGE), languageHint);
}

void TSDIAppForm::m_pLabelLanguageClick() {
    // Marks the current language in the popup before the popup is shown.
    m_pPopupLanguagePopup();
    ShowPopupAtCursor(GetSubMenu(m_hPopups, POPUP_LANGUAGE), m_hWnd, TPM_RIGHTALIGN);
}

void TSDIAppForm::m_pPopupLanguagePopup() {
    const int language = m_Settings.Language;
    const int checked = language >= LanguageEnglish && language <= LanguageFrench ? language - 1 : 0;
    // The radio group runs from IDM_LANG_ENGLISH to IDM_LANG_FRANCAIS by command ID, so those IDs
    // bound the group.
    CheckMenuRadioItem(GetSubMenu(m_hPopups, POPUP_LANGUAGE), IDM_LANG_ENGLISH, IDM_LANG_FRANCAIS, kLanguageCommands[checked], MF_BYCOMMAND);
}

void TSDIAppForm::SelectLanguage(LanguageId language) {
    m_Settings.Language = language;
    ApplyLanguage();
}

// Only sets the flag; the running operation reads it at its own pace and nothing is stopped here.
void TSDIAppForm::m_pButtonCancelClick() { m_CancelRequest = true; }

// The chosen path is stored in m_SelectedUploadFile; m_pUpdateHMIClick goes on with the upload
// only when the result is 1.
int TSDIAppForm::SelectUploadFile(int controller) {
    return zu::SelectUploadFile(m_hWnd, m_ProgramFolder, controller, SelectedDeviceType(),
                                {m_Options.TypeCheck, m_Options.NoCheck}, m_SelectedUploadFile);
}

void TSDIAppForm::m_pUpdateHMIClick() {
    if (!BeginOperation()) return;
    // A cancel request left from before belongs to no upload.
    m_CancelRequest = false;
    ShowPage(0);
    MemoSetText(Control(IDC_MEMO_PROGRESS), L"");
    MemoSetText(Control(IDC_MEMO_LOG), L"");
    m_ProtocolTranscript.clear();
    m_ProgressTranscript.clear();
    SendMessageW(Control(IDC_PROGRESS), PBM_SETPOS, 0, 0);
    ProgressLimit() = kProgressMaximum;
    // Lets the cleared memos and progress bar repaint before connecting.
    ProcessPendingMessages();

    // An empty address means no usable device is selected; the upload ends after one log line.
    const std::string address = SelectedDeviceAddress(m_DeviceList);
    if (address.empty()) {
        WriteProtocol(Translate(L"URL/IP address for device not available!") + kLineSeparator +
                          Translate(L"Please scan device"),
                      true, true);
        EndOperation();
        return;
    }
    static const UploadLogTitle kHmiTitle{L"-------- Upload_HMI ------------------------------------", 56};
    m_ProtocolTranscript = BeginUploadTranscript(kHmiTitle, WindowText(m_hWnd), Now());
    // Both transcripts begin with the same header; the progress transcript then takes its own
    // lines.
    m_ProgressTranscript = m_ProtocolTranscript;
    MemoSetText(Control(IDC_MEMO_LOG), m_ProtocolTranscript);
    MemoSetText(Control(IDC_MEMO_PROGRESS), m_ProgressTranscript);
    WriteProtocol(Translate(L"HMI upload begin"), true, true);
    WriteProgress(Translate(L"HMI upload begin"), true, true);

    const std::wstring wideAddress = FromSystemCodePage(address);
    {
        k_TCPConnector connection(wideAddress, 2010);
        if (connection.Connect() == k_BaseConnector::StateConnected) {
            WriteProtocol(Translate(L"Device connected") + L": " + wideAddress, true, true);
            char reply[kReplyBufferSize] = {};
            // The device's reply is logged only when Exchange returns 0.
            if (connection.Exchange(kReadTypeCommand, reply, sizeof reply, 0, false, kDeviceCommandFormat) == 0) {
                WriteProtocol(Translate(L"Send") + L" R TP: " + FromSystemCodePage(reply), true, true);
            }
            if (SelectUploadFile(ControllerHmi) == 1) {
                HmiUploadJob job;
                job.Package = m_SelectedUploadFile;
                job.DeviceType = SelectedDeviceType();
                job.BlockSize = static_cast<std::size_t>(m_Settings.SendBufferSize);
                // The window adapter refers to this form and lives only for the UploadHmiPackage
                // call.
                FormUploadWindow window(*this);
                WindowsTransferFiles files;
                WindowsPackageFolder folder;
                HmiUploadTotals totals;
                UploadHmiPackage(job, connection, window, files, folder, totals);
            }
        } else {
            WriteProtocol(DeviceNotConnectedLine(m_Settings.Language, wideAddress), true, true);
            // The progress transcript is replaced by the protocol one, so both carry the
            // not-connected line.
            m_ProgressTranscript = m_ProtocolTranscript;
        }
        connection.Disconnect();
    }
    WriteProtocol(Translate(L"HMI upload end"), true, true);
    WriteProgress(Translate(L"HMI upload end"), true, true);
    CloseUploadTranscript(m_ProtocolTranscript);
    CloseUploadTranscript(m_ProgressTranscript);
    MemoSetText(Control(IDC_MEMO_LOG), m_ProtocolTranscript);
    MemoSetText(Control(IDC_MEMO_PROGRESS), m_ProgressTranscript);
    // A Cancel pressed during the upload is dropped so that it cannot reach the next operation.
    m_CancelRequest = false;
    EndOperation();
}

void TSDIAppForm::m_pComboBoxIPListChange() {
    const LRESULT selected = SendMessageW(Control(IDC_DEVICE_LIST), CB_GETCURSEL, 0, 0);
    // CB_ERR means no selection, which is passed on as -1.
    m_DeviceList.Select(selected == CB_ERR ? -1 : static_cast<int>(selected));
    SetEnableButtons(true);
}

void TSDIAppForm::m_SaveProtocolClick() {
    // The filter string is a list ended by two nulls: its last \0 comes from the literal's own
    // terminator.
    const std::wstring path =
        AskSaveFileName(m_hWnd, m_ProgramFolder, L"Logfile (*.log)\0*.log\0", L"log");
    if (path.empty()) return;
    // Saves what the log memo shows, not the transcript, converted to the system code page and
    // appended to the chosen file.
    const std::string bytes = ToSystemCodePage(WindowText(Control(IDC_MEMO_LOG)));
    const SaveLogResult result = AppendLogFile(std::filesystem::path(path), bytes);
    if (result == SaveLogResult::Saved) return;
    // The error is read straight after the failed append, before the calls below can change the
    // thread's last error.
    const DWORD error = GetLastError();
    const std::wstring text = Translate(L"Save log") + L": " + path + L"\r\n" + SystemErrorText(error);
    MessageBoxW(m_hWnd, text.c_str(), Translate(L"Error").c_str(), MB_OK | MB_ICONERROR);
}

// The transcript, when given, is updated before the memo; the devices page passes none and is
// never copied into a transcript.
void TSDIAppForm::WriteLog(HWND memo, std::wstring* transcript, MemoWrite mode, const std::wstring& text,
                           bool toTranscript, bool newLine) {
    if (transcript) AppendToTranscript(*transcript, text, toTranscript, newLine);
    MemoWriteText(memo, mode, text);
}

void TSDIAppForm::WriteProgress(const std::wstring& text, bool toTranscript, bool newLine) {
    WriteLog(Control(IDC_MEMO_PROGRESS), &m_ProgressTranscript, LineMode(newLine), text, toTranscript, newLine);
}

void TSDIAppForm::WriteProtocol(const std::wstring& text, bool toTranscript, bool newLine) {
    WriteLog(Control(IDC_MEMO_LOG), &m_ProtocolTranscript, LineMode(newLine), text, toTranscript, newLine);
}

void TSDIAppForm::WriteDevices(const std::wstring& text, bool newLine) {
    WriteLog(Control(IDC_MEMO_DEVICES), nullptr, LineMode(newLine), text, false, newLine);
}

// Replaces the memo's last line; for the transcript the text counts as its own line (newLine
// true).
void TSDIAppForm::ReplaceProgressLine(const std::wstring& text, bool toTranscript) {
    WriteLog(Control(IDC_MEMO_PROGRESS), &m_ProgressTranscript, MemoWrite::ReplaceLastLine, text, toTranscript,
             true);
}

void TSDIAppForm::ReplaceProtocolLine(const std::wstring& text, bool toTranscript) {
    WriteLog(Control(IDC_MEMO_LOG), &m_ProtocolTranscript, MemoWrite::ReplaceLastLine, text, toTranscript, true);
}

// The char overloads take text in the system code page and convert it to wide text before writing.
void TSDIAppForm::WriteProgress(const char* text, bool toTranscript, bool newLine) {
    WriteProgress(FromSystemCodePage(text), toTranscript, newLine);
}

void TSDIAppForm::WriteProtocol(const char* text, bool toTranscript, bool newLine) {
    WriteProtocol(FromSystemCodePage(text), toTranscript, newLine);
}

void TSDIAppForm::WriteDevices(const char* text, bool newLine) { WriteDevices(FromSystemCodePage(text), newLine); }

// Does nothing for a controller without a log title. Otherwise it clears both memos and the bar,
// sets the progress limit to half the range (50), and starts both transcripts with the title
// header.
void TSDIAppForm::BeginUploadLog(ControllerCode controller) {
    const UploadLogTitle* title = UploadLogTitleFor(controller);
    if (!title) return;
    MemoSetText(Control(IDC_MEMO_LOG), L"");
    MemoSetText(Control(IDC_MEMO_PROGRESS), L"");
    SendMessageW(Control(IDC_PROGRESS), PBM_SETPOS, 0, 0);
    ProgressLimit() = kProgressMaximum / 2;
    ProcessPendingMessages();
    m_ProtocolTranscript = BeginUploadTranscript(*title, WindowText(m_hWnd), Now());
    m_ProgressTranscript = m_ProtocolTranscript;
    // Has no effect while an operation holds m_Busy.
    SetEnableButtons(false);
}

void TSDIAppForm::EndUploadLog() {
    // The buttons are enabled again only when there is a device to act on.
    if (DeviceCount() > 0) SetEnableButtons(true);
    // An empty transcript means no upload log was started, so the memos are left as they are.
    if (m_ProtocolTranscript.empty()) return;
    CloseUploadTranscript(m_ProtocolTranscript);
    CloseUploadTranscript(m_ProgressTranscript);
    MemoSetText(Control(IDC_MEMO_LOG), m_ProtocolTranscript);
    MemoSetText(Control(IDC_MEMO_PROGRESS), m_ProgressTranscript);
}

}  // namespace zu
