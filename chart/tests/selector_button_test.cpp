// The selector button ("CusButton") as a host sees it: the class the loaded
// DLL registered, the commands its parent receives, the state it reports
// and the pixels it paints.
#include "frame/win/selector_button.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using lmc32::kLatchMessage;
using lmc32::kSelectorDefault;
using lmc32::kSelectorDisabled;
using lmc32::kSelectorFocused;
using lmc32::kSelectorLatched;

// The child ID that the parent sees in every WM_COMMAND.
constexpr int kButtonId = 900;
constexpr int kWidth = 60;
constexpr int kHeight = 48;
// The centre of the button, (30, 24), well inside the face.
constexpr LPARAM kOnTheFace = MAKELPARAM(kWidth / 2, kHeight / 2);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

struct Command {
    int id;
    int notification;
    HWND from;
    LRESULT stateWhenSent;  // BM_GETSTATE of the sender as the parent got it
};

// The parent of the buttons: a shown window that keeps the commands its
// children send.
class Parent {
public:
    Parent() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &Proc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"Lmc32SelectorParent";
        RegisterClassW(&windowClass);  // fails harmlessly for the next test
        window = CreateWindowW(windowClass.lpszClassName, L"selectors", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                               400, 300, nullptr, nullptr, windowClass.hInstance, nullptr);
        // The vector's address goes into the window's user data so the static Proc can reach it.
        // Messages that arrive earlier, during CreateWindowW, find null and go to DefWindowProcW.
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&commands));
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
    }
    ~Parent() { DestroyWindow(window); }
    // Copying is deleted because the window holds the address of this object's vector; a copy
    // would share the window but not the vector.
    Parent(const Parent&) = delete;
    Parent& operator=(const Parent&) = delete;

    HWND window = nullptr;
    std::vector<Command> commands;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* commands = reinterpret_cast<std::vector<Command>*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_COMMAND && commands) {
            const auto from = reinterpret_cast<HWND>(lParam);
            // The parent asks for the button's state while the button is still sending its
            // notification, so the recorded state is the one it had when the command went out.
            commands->push_back({LOWORD(wParam), HIWORD(wParam), from, SendMessageW(from, BM_GETSTATE, 0, 0)});
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
};

class SelectorButton : public ::testing::Test {
protected:
    // The class is the DLL's own (not a global one): it is found with the
    // DLL's instance.
    HWND Button(DWORD style = 0) {
        // The label is "12", and the ID travels as the menu handle, as it does for any child
        // window. The instance is the loaded lmc32.dll, because the class is registered under it.
        HWND button = CreateWindowW(L"CusButton", L"12", WS_CHILD | WS_VISIBLE | style, 20, 20, kWidth, kHeight,
                                    parent.window, reinterpret_cast<HMENU>(kButtonId),
                                    GetModuleHandleW(L"lmc32.dll"), nullptr);
        EXPECT_NE(button, nullptr);
        return button;
    }

    // The state word kept in the button's extra window bytes: a mask of the kSelector flags.
    static LONG_PTR State(HWND button) { return GetWindowLongPtrW(button, lmc32::kSelectorSlotState); }
    static LRESULT Latched(HWND button) { return SendMessageW(button, BM_GETSTATE, 0, 0); }

    Parent parent;
};

TEST_F(SelectorButton, ClickOnTheFaceLatchesTakesTheFocusAndTellsTheParentOnce) {
    HWND button = Button();
    ASSERT_NE(GetFocus(), button);
    EXPECT_EQ(Latched(button), 0);

    // A press on its own, with no release, is enough to latch the button and notify the parent.
    SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, kOnTheFace);

    EXPECT_EQ(Latched(button), 1);
    EXPECT_EQ(GetFocus(), button);
    EXPECT_EQ(State(button) & (kSelectorLatched | kSelectorFocused), kSelectorLatched | kSelectorFocused);
    ASSERT_EQ(parent.commands.size(), 1u);
    const Command& command = parent.commands[0];
    EXPECT_EQ(command.id, kButtonId);
    EXPECT_EQ(command.notification, BN_CLICKED);
    EXPECT_EQ(command.from, button);
    EXPECT_EQ(command.stateWhenSent, 1);  // the parent already sees it latched
}

TEST_F(SelectorButton, EveryClickIsCommandedAndADoubleClickAlsoAsSuch) {
    struct Step {
        UINT message;
        WPARAM wParam;
    };
    const Step press{WM_LBUTTONDOWN, MK_LBUTTON};
    const Step doubleClick{WM_LBUTTONDBLCLK, MK_LBUTTON};
    // The host's latch message with a nonzero wParam latches the button without a click.
    const Step latch{kLatchMessage, 1};
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> notifications;
        bool takesTheFocus;
    } cases[] = {
        {"double click", {doubleClick}, {BN_CLICKED, BN_DOUBLECLICKED}, true},
        {"press, then double click", {press, doubleClick}, {BN_CLICKED, BN_CLICKED, BN_DOUBLECLICKED}, true},
        {"press when latched by the host", {latch, press}, {BN_CLICKED}, false},
        {"double click when latched by the host", {latch, doubleClick}, {BN_CLICKED, BN_DOUBLECLICKED}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Focus starts on the parent, so takesTheFocus measures only what the steps did. Each
        // button is destroyed at the end of its case, so the next case starts unlatched.
        SetFocus(parent.window);
        parent.commands.clear();
        HWND button = Button();
        for (const Step& step : c.steps) SendMessageW(button, step.message, step.wParam, kOnTheFace);

        std::vector<int> notifications;
        for (const Command& command : parent.commands) {
            EXPECT_EQ(command.id, kButtonId);
            EXPECT_EQ(command.from, button);
            notifications.push_back(command.notification);
        }
        // A double click is reported as BN_CLICKED followed by BN_DOUBLECLICKED, and a press
        // before it adds its own BN_CLICKED. A button the host has latched still notifies but does
        // not take the focus.
        EXPECT_EQ(notifications, c.notifications);
        EXPECT_EQ(Latched(button), 1);
        EXPECT_EQ(GetFocus() == button, c.takesTheFocus);
        DestroyWindow(button);
    }
}

TEST_F(SelectorButton, ClicksOnTheOuterPixelRingAreIgnored) {
    const POINT ring[] = {{0, 0},          {kWidth - 1, 0},  {0, kHeight - 1},          {kWidth - 1, kHeight - 1},
                          {kWidth / 2, 0}, {0, kHeight / 2}, {kWidth / 2, kHeight - 1}, {kWidth - 1, kHeight / 2}};
    // Corners and edge midpoints of the outermost pixel ring are tried with both press and double
    // click; none may latch, focus or notify. parent.commands is not cleared in this loop, so one
    // stray command would fail every later point too.
    for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}) {
        for (const POINT& point : ring) {
            SCOPED_TRACE(testing::Message() << "message " << message << " at " << point.x << "," << point.y);
            SetFocus(parent.window);
            HWND button = Button();
            SendMessageW(button, message, MK_LBUTTON, MAKELPARAM(point.x, point.y));
            EXPECT_TRUE(parent.commands.empty());
            EXPECT_EQ(Latched(button), 0);
            EXPECT_NE(GetFocus(), button);
            DestroyWindow(button);
        }
    }
    // One pixel further in is the face.
    for (const POINT& point : {POINT{1, 1}, POINT{kWidth - 2, kHeight - 2}}) {
        SCOPED_TRACE(testing::Message() << "at " << point.x << "," << point.y);
        parent.commands.clear();
        HWND button = Button();
        SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        // Exactly one command per press, because the list is cleared for each point.
        EXPECT_EQ(parent.commands.size(), 1u);
        EXPECT_EQ(Latched(button), 1);
        DestroyWindow(button);
    }
}

TEST_F(SelectorButton, SpaceLatchesWithoutACommand) {
    HWND button = Button();
    // Return does nothing. A space key press latches, its release does not undo it, and neither
    // key sends a command.
    SendMessageW(button, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(Latched(button), 0);
    SendMessageW(button, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(Latched(button), 1);
    SendMessageW(button, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(Latched(button), 1);
    EXPECT_TRUE(parent.commands.empty());
}

TEST_F(SelectorButton, TheHostLatchesAndReleasesWithoutACommand) {
    HWND button = Button();
    SetFocus(parent.window);
    const struct {
        WPARAM latch;
        LRESULT state;
    } steps[] = {{1, 1}, {1, 1}, {0, 0}, {0, 0}, {7, 1}, {0, 0}};
    for (const auto& step : steps) {
        SendMessageW(button, kLatchMessage, step.latch, 0);
        EXPECT_EQ(Latched(button), step.state) << "after " << step.latch;
        EXPECT_EQ((State(button) & kSelectorLatched) != 0, step.state == 1);
    }
    EXPECT_TRUE(parent.commands.empty());
    // The host's latch never moves the focus to the button.
    EXPECT_NE(GetFocus(), button);
}

TEST_F(SelectorButton, StateWordAndDialogCodeFollowStylesFocusAndEnabling) {
    const struct {
        const char* name;
        DWORD style;
        LONG_PTR state;
        LRESULT dialogCode;
    } cases[] = {
        {"plain", 0, 0, DLGC_UNDEFPUSHBUTTON},
        {"default", BS_DEFPUSHBUTTON, kSelectorDefault, DLGC_DEFPUSHBUTTON},
        {"disabled", WS_DISABLED, kSelectorDisabled, DLGC_UNDEFPUSHBUTTON},
        {"default, disabled", BS_DEFPUSHBUTTON | WS_DISABLED, kSelectorDefault | kSelectorDisabled,
         DLGC_DEFPUSHBUTTON},
        // A check box kind carries the BS_DEFPUSHBUTTON bit but is no default button.
        {"auto check box", BS_AUTOCHECKBOX, 0, DLGC_UNDEFPUSHBUTTON},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND button = Button(c.style);
        // The default flag comes from BS_DEFPUSHBUTTON and the disabled flag from WS_DISABLED at
        // creation. The dialog code follows the default flag alone, so a disabled default button
        // still answers DLGC_DEFPUSHBUTTON.
        EXPECT_EQ(State(button), c.state);
        EXPECT_EQ(SendMessageW(button, WM_GETDLGCODE, 0, 0), c.dialogCode);

        // Enabling and disabling flip kSelectorDisabled, and gaining and losing focus flip
        // kSelectorFocused; kSelectorDefault stays as it was at creation.
        EnableWindow(button, TRUE);
        EXPECT_EQ(State(button) & kSelectorDisabled, 0);
        EnableWindow(button, FALSE);
        EXPECT_EQ(State(button) & kSelectorDisabled, kSelectorDisabled);
        EnableWindow(button, TRUE);
        SetFocus(button);
        EXPECT_EQ(State(button) & kSelectorFocused, kSelectorFocused);
        SetFocus(parent.window);
        EXPECT_EQ(State(button) & kSelectorFocused, 0);
        EXPECT_EQ(State(button) & kSelectorDefault, c.state & kSelectorDefault);  // fixed at creation
        DestroyWindow(button);
    }
}

TEST_F(SelectorButton, FacesAreTheLibrarysBitmapsAndGoWithTheButton) {
    HWND button = Button();
    // Two window slots hold the button's face bitmaps, one for the latched state and one for the
    // normal state.
    const int slots[] = {lmc32::kSelectorSlotLatchedBitmap, lmc32::kSelectorSlotNormalBitmap};
    std::vector<HGDIOBJ> faces;
    for (int slot : slots) {
        auto face = reinterpret_cast<HGDIOBJ>(GetWindowLongPtrW(button, slot));
        ASSERT_EQ(GetObjectType(face), DWORD{OBJ_BITMAP}) << "slot " << slot;
        BITMAP size{};
        GetObjectW(face, sizeof size, &size);
        EXPECT_EQ(size.bmWidth, 25);
        EXPECT_EQ(size.bmHeight, 25);
        faces.push_back(face);
    }
    EXPECT_NE(faces[0], faces[1]);
    DestroyWindow(button);
    // GetObjectType returns 0 for a handle that no longer names a GDI object, so destroying the
    // button deleted both faces.
    for (HGDIOBJ face : faces) EXPECT_EQ(GetObjectType(face), 0u);  // deleted
}

// What a button shows, read back from its window.
struct Picture {
    explicit Picture(HWND window) {
        RECT client;
        GetClientRect(window, &client);
        width = client.right;
        height = client.bottom;
        HDC screen = GetDC(window);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        HGDIOBJ old = SelectObject(memory, bitmap);
        // The client area is copied from the window's DC into a memory bitmap and read row by row
        // from the top. The top byte of each value is masked off so that only red, green and blue
        // are compared.
        BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(memory, x, y) & 0xFFFFFF);
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(window, screen);
    }

    // Pixels are stored row by row: pixel (x, y) is at y x width + x.
    COLORREF At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool OnTheRing(int x, int y) const { return x == 0 || y == 0 || x == width - 1 || y == height - 1; }

    // The smallest rectangle holding every pixel of `color` (empty when there is none).
    RECT Bounds(COLORREF color) const {
        // The rectangle starts inverted, with left = width and right = 0, so it stays empty for
        // IsRectEmpty when nothing matches. Ring pixels are skipped so the black frame does not
        // count as label ink.
        RECT bounds{width, height, 0, 0};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (!OnTheRing(x, y) && At(x, y) == color) {
                    bounds.left = std::min<LONG>(bounds.left, x);
                    bounds.top = std::min<LONG>(bounds.top, y);
                    bounds.right = std::max<LONG>(bounds.right, x + 1);
                    bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
                }
        return bounds;
    }

    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
};

bool Empty(const RECT& r) { return IsRectEmpty(&r) != FALSE; }

// The label: two characters whose top is 5/12 of the height above the
// middle, centred on it, entirely above the middle at this size.
void ExpectLabelIn(const RECT& ink, const Picture& picture) {
    // At 48 pixels the middle is row 24 and 5/12 of the height is 20, so the ink must lie within
    // rows 4 to 24 and be centred within 2 pixels of x = 30.
    const int middle = picture.height / 2;
    EXPECT_FALSE(Empty(ink));
    EXPECT_GE(ink.top, middle - 5 * picture.height / 12);
    EXPECT_LE(ink.bottom, middle);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, picture.width / 2.0, 2.0);
}

// White over the whole window: what the button leaves unpainted shows.
void Whiten(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(window, dc);
}

TEST_F(SelectorButton, PaintsAFrameTheFaceOfItsStateAndTheLabel) {
    HWND button = Button();
    // The first UpdateWindow finishes the creation paint so it cannot paint over the whitening.
    // The invalidation does not erase, so the picture shows only what the button's own WM_PAINT
    // draws.
    UpdateWindow(button);
    Whiten(button);
    InvalidateRect(button, nullptr, FALSE);
    UpdateWindow(button);
    const Picture normal(button);
    // No UpdateWindow from here on: every change of state repaints itself.
    Whiten(button);
    // The latch message repaints at once, so the picture taken right after shows the latched state
    // over the white.
    SendMessageW(button, kLatchMessage, 1, 0);
    const Picture latched(button);
    Whiten(button);
    SendMessageW(button, kLatchMessage, 0, 0);
    const Picture releasedAgain(button);

    // Both states draw a one-pixel black frame on the ring.
    for (const Picture* picture : {&normal, &latched}) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (picture->OnTheRing(x, y)) {
                    ASSERT_EQ(picture->At(x, y), kBlack) << x << "," << y;
                }
        // The frame is one pixel: the face begins right inside it.
        for (const POINT& inside : {POINT{1, kHeight / 2}, POINT{kWidth / 2, kHeight - 2}})
            EXPECT_NE(picture->At(inside.x, inside.y), kBlack) << inside.x << "," << inside.y;
    }
    // Below the label and on its edges the faces differ.
    for (const POINT& face : {POINT{kWidth / 2, kHeight - 8}, POINT{3, kHeight - 4}, POINT{kWidth - 3, 3}})
        EXPECT_NE(normal.At(face.x, face.y), latched.At(face.x, face.y)) << face.x << "," << face.y;

    // The normal face writes its label in black with no magenta; the latched face writes it in
    // magenta with no black, in the same place.
    EXPECT_TRUE(Empty(normal.Bounds(kMagenta)));
    ExpectLabelIn(normal.Bounds(kBlack), normal);
    ExpectLabelIn(latched.Bounds(kMagenta), latched);
    EXPECT_TRUE(Empty(latched.Bounds(kBlack)));

    // Releasing the button restores the normal picture pixel for pixel.
    EXPECT_EQ(releasedAgain.pixels, normal.pixels);
}

}  // namespace
