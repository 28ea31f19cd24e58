// Loading and unloading of the library: the DLL's entry point.
#include "frame/palette.h"
#include "frame/win/guarded_call.h"
#include "frame/win/library_state.h"
#include "frame/win/trace_log.h"
#include "annotation/win/fonts.h"
#include "frame/win/gdi_objects.h"
#include "frame/win/selector_button.h"

namespace lmc32 {
namespace {

// Process attach counts itself, records the module, loads the trace setting, registers the
// selector button and data table window classes and fills the shared screen device description,
// failing the load only when the table class cannot be registered. Process detach releases the
// table brush, the fault handler and the font table only when the attach count falls below one.
// The brush created during registration lives as the table class background until that final
// detach.
constexpr int kDataTableExtra = 10 * kWindowSlot;
constexpr int kDataTableBrushColor = 1;

int g_attachCount = 0;
HBRUSH g_dataTableBrush = nullptr;

// The data table window's procedure is still to come; until then its
// windows behave as plain windows.
bool RegisterLibraryClasses(HINSTANCE module) {
    WNDCLASSW button{};
    button.lpfnWndProc = SelectorButtonProc;
    button.cbWndExtra = kSelectorButtonExtra;
    button.hInstance = module;
    button.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    button.lpszClassName = L"CusButton";
    if (!RegisterClassW(&button)) return true;  // neither class, but the library still loads

    // The brush must exist before the class is registered, since the class keeps it as its
    // background for every table window.
    g_dataTableBrush = Counted(CreateSolidBrush(PaletteEntry(kDataTableBrushColor)));
    WNDCLASSW table{};
    table.style = CS_VREDRAW | CS_HREDRAW | CS_SAVEBITS;
    table.lpfnWndProc = DefWindowProcW;
    table.cbWndExtra = kDataTableExtra;
    table.hInstance = module;
    table.hIcon = LoadIconW(module, L"TableIcon");
    table.hCursor = LoadCursorW(nullptr, IDC_UPARROW);
    table.hbrBackground = g_dataTableBrush;
    table.lpszMenuName = L"DATAMENU";
    table.lpszClassName = L"DataTab";
    return RegisterClassW(&table) != 0;
}

void FillScreenDevice(HINSTANCE module) {
    DevDesc& screen = ScreenDevice();
    screen.nScreenWidth = GetSystemMetrics(SM_CXSCREEN);
    screen.nScreenHeight = GetSystemMetrics(SM_CYSCREEN);
    WindowDC dc(nullptr);
    // Without a screen DC the pixel densities and colour count keep whatever values they held
    // before.
    if (dc) {
        screen.nScreenPpiX = GetDeviceCaps(dc.get(), LOGPIXELSX);
        screen.nScreenPpiY = GetDeviceCaps(dc.get(), LOGPIXELSY);
        screen.nColors = GetDeviceCaps(dc.get(), NUMCOLORS);
    }
    screen.hModule = module;
}

BOOL OnProcessAttach(HINSTANCE module) {
    ++g_attachCount;
    SetLibraryModule(module);
    OutputDebugStringA("LMC32-DLL: DLL_PROCESS_ATTACH");
    LoadTraceSetting(module);
    if (!RegisterLibraryClasses(module)) return FALSE;
    FillScreenDevice(module);
    return TRUE;
}

void OnProcessDetach() {
    OutputDebugStringA("LMC32-DLL: DLL_PROCESS_DETACH Begin");
    // Only the last detach frees the shared resources; earlier ones just lower the count.
    if (--g_attachCount < 1) {
        if (g_dataTableBrush) DeleteObject(Uncounted(g_dataTableBrush));
        // Cleared after deletion so a second final detach never deletes the same brush again.
        g_dataTableBrush = nullptr;
        RemoveFaultHandler();
        FreeFontTable();
    }
    OutputDebugStringA("LMC32-DLL: DLL_PROCESS_DETACH End");
}

}  // namespace
}  // namespace lmc32

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    switch (reason) {
        case DLL_PROCESS_ATTACH: return lmc32::OnProcessAttach(module);
        case DLL_PROCESS_DETACH: lmc32::OnProcessDetach(); break;
        default: break;
    }
    // Thread attach and detach need no work and always report success.
    return TRUE;
}
