/*
 * Checks the library's utility exports one at a time: the bad-value marker, the colour helpers,
 * reallocating and copying global memory blocks, the pen and brush selection helpers, the
 * message-pumping delay, menu checks and the OK-button cursor. For the selection helpers, it
 * checks which replaced objects get deleted. Each test runs after WGInit with no host window and
 * builds whatever GDI objects, windows or descriptors it needs. BlockWith fills a fresh global
 * block, and MemoryContext owns a memory context for one test. SwitchingProc changes the library's
 * current descriptor from inside a window message, so the delay test can see it restored.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "lmc32.h"
#include "tests/message_box_answerer.h"

namespace {

class Utilities : public ::testing::Test {
protected:
    void SetUp() override { WGInit(GetModuleHandleW(nullptr), nullptr); }
};

// Values from 9.9999e19 in magnitude, NaN and infinity return 1 and are overwritten with 1e20.
// 9.9998e19 and ordinary values return 0 and are left as they were.
TEST_F(Utilities, BadValuesAreReplacedByTheMarker) {
    const struct {
        double value;
        bool bad;
    } cases[] = {
        {9.9999e19, true},  {-9.9999e19, true}, {1e300, true},
        {std::numeric_limits<double>::quiet_NaN(), true},
        {std::numeric_limits<double>::infinity(), true},
        {9.9998e19, false}, {-9.9998e19, false}, {0.0, false}, {-1.5, false},
    };
    for (const auto& c : cases) {
        double value = c.value;
        EXPECT_EQ(WGBadValueCheck(&value), c.bad ? 1 : 0) << c.value;
        if (c.bad) {
            EXPECT_EQ(value, 1e20);
        } else {
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST_F(Utilities, ColoursThroughTheInterface) {
    // Index 19 gives a colour from a table, while 20 comes back as the number itself.
    EXPECT_EQ(WGGetRGBColor(19), COLORREF{0xF0FBFF});
    EXPECT_EQ(WGGetRGBColor(20), COLORREF{20});
    // Shading 0x808080 gives 0x3F3F3F in every channel. Lightening turns 0x80 in the low byte, the
    // red channel, into 0xFF.
    EXPECT_EQ(WGCreateShadeColor(0x808080), COLORREF{0x3F3F3F});
    EXPECT_EQ(CreateLighterColor(0x000080), COLORREF{0x0000FF});
    // A true-colour screen shows every colour as it is.
    EXPECT_EQ(WGGetNearestRGBColor(0x123456), COLORREF{0x123456});
    EXPECT_EQ(WGGetPureColor(0x0000F0), 12);  // light red
    EXPECT_EQ(WGGetPureColor(0x808000), 3);   // cyan, exactly
}

// GPTR memory is fixed and zeroed, so the handle is also the block's address and can be written
// through directly.
HGLOBAL BlockWith(const char* bytes, SIZE_T size) {
    HGLOBAL block = GlobalAlloc(GPTR, size);
    std::memcpy(block, bytes, size);
    return block;
}

TEST_F(Utilities, ReallocCopiesTheSmallerSizeAndZeroesTheRest) {
    HGLOBAL block = BlockWith("abcdef", 6);
    void* address = nullptr;
    // Growing from 6 to 10 bytes keeps the six bytes and zeroes the four new ones; the address
    // out-parameter equals the handle because the block is fixed.
    HGLOBAL grown = LMRealloc(block, 6, 10, &address);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(address, static_cast<void*>(grown));
    EXPECT_EQ(std::memcmp(grown, "abcdef\0\0\0\0", 10), 0);
    EXPECT_EQ(GlobalSize(grown), 10u);

    // Shrinking keeps the first three bytes, and the address out-parameter may be null.
    HGLOBAL shrunk = LMRealloc(grown, 10, 3, nullptr);
    ASSERT_NE(shrunk, nullptr);
    EXPECT_EQ(std::memcmp(shrunk, "abc", 3), 0);
    GlobalFree(shrunk);
}

TEST_F(Utilities, CopyMemGivesAnEqualIndependentBlock) {
    HGLOBAL block = BlockWith("xyz", 3);
    HGLOBAL copy = WGCopyMem(block);
    ASSERT_NE(copy, nullptr);
    // Writing to the original afterwards leaves the copy's first byte as 'x', so the two blocks
    // share no memory.
    EXPECT_NE(copy, block);
    EXPECT_EQ(GlobalSize(copy), GlobalSize(block));
    EXPECT_EQ(std::memcmp(copy, "xyz", 3), 0);
    static_cast<char*>(block)[0] = 'q';
    EXPECT_EQ(static_cast<char*>(copy)[0], 'x');
    GlobalFree(block);
    GlobalFree(copy);
}

struct MemoryContext {
    // A memory context compatible with the screen, deleted when the test ends.
    HDC dc = CreateCompatibleDC(nullptr);
    ~MemoryContext() { DeleteDC(dc); }
};

TEST_F(Utilities, CleanGdiSelectsStockObjectsAndDeletesTheOldOnes) {
    MemoryContext context;
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    SelectObject(context.dc, pen);
    SelectObject(context.dc, brush);
    // CleanGDI puts back the black stock pen and white stock brush and deletes the pen and brush
    // that were selected. GetObjectType returning 0 shows each handle is gone.
    CleanGDI(context.dc);
    EXPECT_EQ(GetCurrentObject(context.dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(context.dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_EQ(GetObjectType(brush), 0u);
}

TEST_F(Utilities, SelectPenIndirectReplacesAndDeletesThePreviousPen) {
    MemoryContext context;
    LOGPEN first{PS_DASH, {0, 0}, RGB(255, 0, 0)};
    LOGPEN second{PS_SOLID, {4, 4}, RGB(0, 0, 255)};
    // With no graph, the previous pen is deleted when the next one is selected. The selected pen
    // keeps the requested width and colour.
    HPEN firstPen = SelectPenIndirect(nullptr, context.dc, &first);
    ASSERT_NE(firstPen, nullptr);
    HPEN secondPen = SelectPenIndirect(nullptr, context.dc, &second);
    EXPECT_EQ(GetCurrentObject(context.dc, OBJ_PEN), secondPen);
    EXPECT_EQ(GetObjectType(firstPen), 0u);
    LOGPEN selected{};
    GetObjectW(secondPen, sizeof selected, &selected);
    EXPECT_EQ(selected.lopnWidth.x, 4);
    EXPECT_EQ(selected.lopnColor, COLORREF{RGB(0, 0, 255)});
    // CleanGDI at the end also deletes the last pen.
    CleanGDI(context.dc);
}

TEST_F(Utilities, SelectSolidBrushKeepsThePreviousBrushWhileRecordingAMetafile) {
    MemoryContext context;
    GrDesc screenGraph{};
    GrDesc metafileGraph{};
    metafileGraph.hMetaDC = context.dc;

    // A graph whose hMetaDC is null deletes each replaced brush. Once hMetaDC is set, the replaced
    // brush survives, so the test deletes it itself.
    HBRUSH first = SelectSolidBrush(&screenGraph, context.dc, RGB(1, 1, 1));
    HBRUSH second = SelectSolidBrush(&screenGraph, context.dc, RGB(2, 2, 2));
    EXPECT_EQ(GetObjectType(first), 0u);  // deleted
    HBRUSH third = SelectSolidBrush(&metafileGraph, context.dc, RGB(3, 3, 3));
    EXPECT_EQ(GetObjectType(second), DWORD{OBJ_BRUSH});  // left to the metafile's owner
    EXPECT_EQ(GetCurrentObject(context.dc, OBJ_BRUSH), third);
    DeleteObject(second);
    CleanGDI(context.dc);
}

// A window whose message switches the current descriptor, as a companion
// module's window would.
TopDesc* g_switchTo = nullptr;
// Set by SwitchingProc, so the test knows the posted message was handled inside Delay.
bool g_messageSeen = false;
// On WM_APP the window makes g_switchTo current through InitDll, as a companion module would from
// its own window procedure.
LRESULT CALLBACK SwitchingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP) {
        g_messageSeen = true;
        InitDll(g_switchTo);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(Utilities, DelayWaitsPumpsAndRestoresTheDescriptor) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = SwitchingProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"Lmc32DelayTest";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(L"Lmc32DelayTest", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                windowClass.hInstance, nullptr);
    // A descriptor with error messages off; the window switches to it while Delay pumps messages.
    TopDesc silent{};
    silent.bErrMsg = FALSE;
    g_switchTo = &silent;
    PostMessageW(window, WM_APP, 0, 0);

    const ULONGLONG before = GetTickCount64();
    // Delay must wait at least 60 milliseconds and dispatch the posted message meanwhile.
    const DWORD last = Delay(60, TRUE);
    const ULONGLONG after = GetTickCount64();
    EXPECT_TRUE(g_messageSeen);
    EXPECT_GE(after - before, 60u);
    EXPECT_GE(static_cast<DWORD>(after) - last, 0u);

    // The library's descriptor (messages on) is current again, not the silent one.
    MessageBoxAnswerer answerer(IDYES);
    // If the silent descriptor were still current, ErrHdlr would raise no box; exactly one box
    // shows that messages are on again.
    ErrHdlr(30, 0, nullptr);
    EXPECT_EQ(answerer.Boxes().size(), 1u);
    DestroyWindow(window);
}

TEST_F(Utilities, MenuCheckTogglesTheItemOfTheSubmenu) {
    HMENU bar = CreateMenu();
    HMENU first = CreatePopupMenu();
    HMENU second = CreatePopupMenu();
    AppendMenuW(second, MF_STRING, 60, L"Selectors");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(first), L"A");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(second), L"B");
    HWND window = CreateWindowW(L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, bar, nullptr, nullptr);
    PgDesc page{};
    page.hWnd = window;
    // The item is found by its command, 60, in the second submenu. The first call checks it and
    // returns 1; the second clears it and returns 0.
    EXPECT_EQ(WGMenuCheck(&page, 60, 1), 1);
    EXPECT_TRUE(GetMenuState(second, 60, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(WGMenuCheck(&page, 60, 1), 0);
    EXPECT_FALSE(GetMenuState(second, 60, MF_BYCOMMAND) & MF_CHECKED);
    DestroyWindow(window);
}

TEST_F(Utilities, OkCursorFocusesTheOkButtonWhenSwitchedOn) {
    HWND dialog = CreateWindowW(L"STATIC", L"", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr, nullptr, nullptr);
    HWND ok = CreateWindowW(L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE, 50, 60, 80, 20, dialog,
                            reinterpret_cast<HMENU>(IDOK), nullptr, nullptr);
    SetForegroundWindow(dialog);
    // While switched off, WGSetOKCursor leaves the focus where it was.
    WGToggleOKCursor(FALSE);
    SetFocus(dialog);
    WGSetOKCursor(dialog);
    EXPECT_NE(GetFocus(), ok);
    // Once switched on, it focuses the child with the IDOK identifier and moves the cursor to that
    // button's centre in screen coordinates.
    WGToggleOKCursor(TRUE);
    WGSetOKCursor(dialog);
    EXPECT_EQ(GetFocus(), ok);
    RECT rc;
    GetWindowRect(ok, &rc);
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, (rc.left + rc.right) / 2);
    EXPECT_EQ(cursor.y, (rc.top + rc.bottom) / 2);
    DestroyWindow(dialog);
}

}  // namespace
