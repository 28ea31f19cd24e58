/*
 * Tests the library's setup. InitTop fills a host's TopDesc with defaults and registers the page
 * and graph window classes from the host instance, and Cleanup frees what InitTop made. Other
 * tests cover the classes lmc32.dll registers when it loads and the screen device description.
 * InitDll makes a descriptor current, and the error handler, the hook setters and GetDevDesc all
 * read from the current descriptor. The fixture makes a library descriptor current again after
 * each test, so a descriptor freed by a test is never left current.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>

#include "lmc32.h"
#include "tests/message_box_answerer.h"

namespace {

// Window extra bytes are counted in pointer-sized slots: 4 bytes in 32-bit builds, 8 in 64-bit
// builds.
constexpr int kSlot = sizeof(LONG_PTR);

// The two hooks return different values, so the linker cannot fold them into one function, and
// their addresses stay distinct.
INT_PTR WINAPI SaveHook() { return 1; }
INT_PTR WINAPI RestoreHook() { return 2; }

std::unique_ptr<TopDesc> FreshTop() {
    auto top = std::make_unique<TopDesc>();
    top->hInst = GetModuleHandleW(nullptr);
    top->nRealSize = 8;
    return top;
}

// Tests switch the current descriptor to ones they own; afterwards a
// descriptor of the library is made current again.
class Init : public ::testing::Test {
protected:
    void TearDown() override { WGInit(GetModuleHandleW(nullptr), nullptr); }
};

TEST_F(Init, InitTopWritesTheDefaults) {
    auto top = FreshTop();
    // A nonzero page handle and a hook are planted so the test can see that InitTop clears both.
    top->hPgDesc[5] = reinterpret_cast<HGLOBAL>(0x1234);
    top->pfnSaveDynObj = &SaveHook;
    ASSERT_TRUE(InitTop(top.get(), DefWindowProcW, DefWindowProcW, CS_DBLCLKS | CS_PARENTDC));
    EXPECT_TRUE(top->bInit);
    EXPECT_TRUE(top->bErrMsg);
    EXPECT_FALSE(top->bTerm);
    EXPECT_EQ(top->DefText.nSize, 10);
    EXPECT_EQ(top->DefText.crColor, 0);
    // The default style has an installed face, the one at its font index.
    LONG faces = 0;
    const WCHAR* names = WGGetFontList(&faces);
    // This is the same as nFontIndex >= 0; with the next check, the index must fall inside the
    // installed face list.
    ASSERT_GT(top->DefText.nFontIndex + 1, 0);
    ASSERT_LT(top->DefText.nFontIndex, faces);
    // WGGetFontList packs face names into slots of 32 WCHARs, so face i starts at names + 32 * i.
    EXPECT_STREQ(top->DefText.lf.lfFaceName, names + 32 * top->DefText.nFontIndex);
    EXPECT_EQ(top->DefText.lf.lfWeight, FW_NORMAL);
    EXPECT_TRUE(top->PrintOpts.bScaleLineWidths);
    EXPECT_TRUE(top->PrintOpts.bPrintKeepAspect);
    EXPECT_EQ(top->dMaxVal, 9.9999e19);
    EXPECT_EQ(top->dMinVal, -9.9999e19);
    EXPECT_EQ(top->dBadVal, 1e20);
    EXPECT_EQ(top->nNextUserID, 1);
    EXPECT_FALSE(top->bNoAutoUserID);
    EXPECT_EQ(top->hPgDesc[5], nullptr);
    EXPECT_EQ(top->pfnSaveDynObj, nullptr);
    EXPECT_EQ(top->pDevDesc, GetDevDesc());
    RECT clip;
    ASSERT_NE(top->hClipRgn, nullptr);
    // The clip region is one rectangle reaching to 30000 on both axes.
    EXPECT_EQ(GetRgnBox(top->hClipRgn, &clip), SIMPLEREGION);
    EXPECT_EQ(clip.right, 30000);
    EXPECT_EQ(clip.bottom, 30000);
    Cleanup(top.get(), TRUE);
}

TEST_F(Init, InitTopKeepsPrintOptionsTheHostSet) {
    auto top = FreshTop();
    // With bPrintOptsSet true, InitTop must keep the host's print style and aspect setting.
    top->PrintOpts.bPrintOptsSet = TRUE;
    top->PrintOpts.nPrintStyle = 2;
    top->PrintOpts.bPrintKeepAspect = FALSE;
    ASSERT_TRUE(InitTop(top.get(), DefWindowProcW, DefWindowProcW, 0));
    EXPECT_EQ(top->PrintOpts.nPrintStyle, 2);
    EXPECT_FALSE(top->PrintOpts.bPrintKeepAspect);
    Cleanup(top.get(), TRUE);
}

TEST_F(Init, PageAndGraphClassesAreRegisteredFromTheHostInstanceAgainAndAgain) {
    // The second round checks that setup and class lookup still work after the first descriptor
    // has been cleaned up.
    for (int round = 0; round < 2; ++round) {
        auto top = FreshTop();
        ASSERT_TRUE(InitTop(top.get(), DefWindowProcW, DefWindowProcW, CS_DBLCLKS | CS_PARENTDC)) << round;
        WNDCLASSW page{}, graph{};
        ASSERT_TRUE(GetClassInfoW(top->hInst, L"PgWin", &page));
        // The page class keeps its own fixed style, while the graph class takes the style passed
        // to InitTop.
        EXPECT_EQ(page.style, UINT{CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS});
        EXPECT_EQ(page.cbWndExtra, 5 * kSlot);
        EXPECT_EQ(page.hbrBackground, nullptr);
        ASSERT_TRUE(GetClassInfoW(top->hInst, L"GrWin", &graph));
        EXPECT_EQ(graph.style, UINT{CS_DBLCLKS | CS_PARENTDC});
        EXPECT_EQ(graph.cbWndExtra, 4 * kSlot);
        // This host has no "chartcur" cursor: the arrow is used.
        EXPECT_EQ(top->hGraphCursor, nullptr);
        EXPECT_EQ(graph.hCursor, LoadCursorW(nullptr, IDC_ARROW));
        Cleanup(top.get(), TRUE);
    }
}

TEST_F(Init, LibraryClassesAreRegisteredWhenLoaded) {
    HINSTANCE library = GetModuleHandleW(L"lmc32.dll");
    ASSERT_NE(library, nullptr);
    WNDCLASSW button{}, table{};
    ASSERT_TRUE(GetClassInfoW(library, L"CusButton", &button));
    EXPECT_EQ(button.style, 0u);
    EXPECT_EQ(button.cbWndExtra, 4 * kSlot);
    ASSERT_TRUE(GetClassInfoW(library, L"DataTab", &table));
    EXPECT_EQ(table.style, UINT{CS_VREDRAW | CS_HREDRAW | CS_SAVEBITS});
    EXPECT_EQ(table.cbWndExtra, 10 * kSlot);
    EXPECT_EQ(std::wstring(table.lpszMenuName), L"DATAMENU");
    ASSERT_NE(table.hbrBackground, nullptr);
    LOGBRUSH brush{};
    GetObjectW(table.hbrBackground, sizeof brush, &brush);
    // COLORREF stores its bytes as 0x00BBGGRR, so 0x800000 is blue at 0x80 with no red or green.
    EXPECT_EQ(brush.lbColor, COLORREF{0x800000});
}

TEST_F(Init, CleanupReleasesOnceAndKeepsTheDescriptor) {
    auto top = FreshTop();
    ASSERT_TRUE(InitTop(top.get(), DefWindowProcW, DefWindowProcW, 0));
    HRGN clip = top->hClipRgn;
    EXPECT_TRUE(Cleanup(top.get(), FALSE));
    EXPECT_FALSE(top->bInit);
    EXPECT_EQ(top->hClipRgn, nullptr);
    // GetObjectType returns 0 for a handle that no longer names an object.
    EXPECT_EQ(GetObjectType(clip), 0u);  // deleted
    // bInit is already false, so a second Cleanup does nothing and reports failure.
    EXPECT_FALSE(Cleanup(top.get(), FALSE));
}

TEST_F(Init, DeviceDescriptionDescribesTheScreen) {
    WGInit(GetModuleHandleW(nullptr), nullptr);
    const DevDesc* device = GetDevDesc();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->nScreenWidth, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(device->nScreenHeight, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_GT(device->nScreenPpiX, 0);
    EXPECT_EQ(device->hModule, GetModuleHandleW(L"lmc32.dll"));

    // A companion's descriptor with a device of its own.
    auto top = FreshTop();
    DevDesc printer{};
    top->pDevDesc = &printer;
    // While top is current, GetDevDesc returns its device; once pDevDesc is null, it falls back to
    // the library's screen device.
    InitDll(top.get());
    EXPECT_EQ(GetDevDesc(), &printer);
    top->pDevDesc = nullptr;
    EXPECT_EQ(GetDevDesc(), device);
}

TEST_F(Init, InitDllSwitchesTheDescriptorTheHandlerUses) {
    auto quiet = FreshTop();
    quiet->bErrMsg = FALSE;
    auto loud = FreshTop();
    loud->bErrMsg = TRUE;
    // The answerer records each message box and answers it with IDYES, so the test never blocks.
    MessageBoxAnswerer answerer(IDYES);
    InitDll(quiet.get());
    ErrHdlr(30, 0, nullptr);
    EXPECT_TRUE(answerer.Boxes().empty());
    InitDll(loud.get());
    ErrHdlr(30, 0, nullptr);
    EXPECT_EQ(answerer.Boxes().size(), 1u);
    // This call writes to the current descriptor, which is loud.
    WGEnableErrorMessages(FALSE);
    EXPECT_FALSE(loud->bErrMsg);
}

TEST_F(Init, HooksOfACompanionAreStoredInTheCurrentDescriptor) {
    auto top = FreshTop();
    InitDll(top.get());
    LMHOOKPROC save = &SaveHook;
    LMHOOKPROC restore = &RestoreHook;
    SetRemoteSaveRestDynObj(save, restore);
    EXPECT_EQ(top->pfnSaveDynObj, save);
    EXPECT_EQ(top->pfnRestoreDynObj, restore);
    EXPECT_EQ(SetRemoteRecalc(save), save);
    HWND form = reinterpret_cast<HWND>(0x10);
    EXPECT_EQ(SetFormPage(form), form);
    // Clears the form page so that later tests do not see this one.
    SetFormPage(nullptr);
}

TEST_F(Init, VersionAndBuildDate) {
    int minor = -1;
    EXPECT_EQ(WGGetVersion(&minor), 3);
    EXPECT_EQ(minor, 0);
    const std::wstring date = WGGetDate();
    // The date uses the compiler's __DATE__ layout: month abbreviation, a day padded with a space,
    // then a four-digit year.
    EXPECT_TRUE(std::regex_match(std::string(date.begin(), date.end()),
                                 std::regex("(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 123][0-9] [0-9]{4}")))
        << std::string(date.begin(), date.end());
}

}  // namespace
