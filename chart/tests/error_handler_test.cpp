/*
 * Exercises the DLL's error handler ErrHdlr, and ExitApplication, through a MessageBoxAnswerer
 * that records each box it is shown and answers with a fixed button. Before each handler test the
 * fixture calls WGInit, so the test starts with messages on and no stop chosen. The tests cover
 * the handler's cases: information boxes with OK only, serious errors that ask yes or no, codes
 * above 99 that are only recorded, and a No answer that latches a stop. They also cover an error
 * raised while a box is still open. WGGetLastError reports the latest code even when no box was
 * shown.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lmc32.h"
#include "tests/message_box_answerer.h"

namespace {

class ErrorHandler : public ::testing::Test {
protected:
    // A fresh top descriptor: messages on, no stop chosen.
    void SetUp() override { WGInit(GetModuleHandleW(nullptr), nullptr); }
};

TEST_F(ErrorHandler, InformationBoxHasOkOnlyAndGoesOnWhateverTheAnswer) {
    MessageBoxAnswerer answerer(IDNO);
    // Mode 2 puts the given text after the code's message, here "Cannot open file " plus the path,
    // and the handler returns 0 although the answerer pressed No.
    EXPECT_EQ(ErrHdlr(7, 2, L"C:\\data\\x.dat"), 0);
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    const SeenBox& box = answerer.Boxes()[0];
    EXPECT_EQ(box.caption, L"INFORMATION");
    EXPECT_EQ(box.text, L"Cannot open file C:\\data\\x.dat");
    EXPECT_FALSE(box.yesNo);
    EXPECT_EQ(box.icon, SystemIcon(IDI_INFORMATION));
    // A second box still comes up, so a No given to an information box sets no stop.
    EXPECT_EQ(ErrHdlr(7, 0, nullptr), 0);  // not stopped
    EXPECT_EQ(answerer.Boxes().size(), 2u);
}

TEST_F(ErrorHandler, SeriousErrorAnsweredYesGoesOn) {
    MessageBoxAnswerer answerer(IDYES);
    // Code 30's message takes the function name in mode 2, and Yes lets the program go on with
    // result 0.
    EXPECT_EQ(ErrHdlr(30, 2, L"WGSetLineStyle"), 0);
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    const SeenBox& box = answerer.Boxes()[0];
    EXPECT_EQ(box.caption, L"SERIOUS ERROR");
    EXPECT_EQ(box.text, L"Illegal parameter for WGSetLineStyle\nWould you like to continue ?");
    EXPECT_TRUE(box.yesNo);
    EXPECT_EQ(box.icon, SystemIcon(IDI_QUESTION));
    // Mode 0 with no text shows the bare message of code 56 with the question added.
    EXPECT_EQ(ErrHdlr(56, 0, nullptr), 0);
    EXPECT_EQ(answerer.Boxes().size(), 2u);
    EXPECT_EQ(answerer.Boxes()[1].text, L"Bad object handle\nWould you like to continue ?");
}

TEST_F(ErrorHandler, SeriousErrorAnsweredNoStopsForGood) {
    MessageBoxAnswerer answerer(IDNO);
    // No on a serious box returns 1 and latches the stop for the rest of the test.
    EXPECT_EQ(ErrHdlr(29, 2, L"AXIS"), 1);
    EXPECT_EQ(answerer.Boxes().at(0).text, L"Illegal editing function for AXIS\nWould you like to continue ?");
    // Stopped: every later error returns 1 at once, without a box, but is recorded.
    EXPECT_EQ(ErrHdlr(1, 0, nullptr), 1);
    EXPECT_EQ(ErrHdlr(56, 0, nullptr), 1);
    EXPECT_EQ(WGGetLastError(), 56);
    EXPECT_EQ(answerer.Boxes().size(), 1u);
}

TEST_F(ErrorHandler, KeysTypedBeforeStoppingAreDropped) {
    // A window of this thread gives the posted messages a queue to wait in until the box is
    // answered.
    HWND window = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // Queued behind the answer, so the box's own loop ends before reaching them.
    MessageBoxAnswerer answerer(IDNO, [&](const SeenBox&) {
        PostMessageW(window, WM_KEYDOWN, 'A', 0);
        PostMessageW(window, WM_CHAR, 'a', 0);
        PostMessageW(window, WM_APP, 0, 0);  // not a key message: stays
    });
    EXPECT_EQ(ErrHdlr(30, 0, nullptr), 1);
    MSG msg;
    // The key range is empty because after No the handler removed the WM_KEYDOWN and WM_CHAR left
    // in the queue, while the WM_APP message is kept.
    EXPECT_FALSE(PeekMessageW(&msg, window, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
    EXPECT_TRUE(PeekMessageW(&msg, window, WM_APP, WM_APP, PM_REMOVE));
    DestroyWindow(window);
}

TEST_F(ErrorHandler, CodesAbove99AreRecordedOnly) {
    MessageBoxAnswerer answerer(IDNO);
    // Code 150 returns 0 and shows nothing, even though the answer is No.
    EXPECT_EQ(ErrHdlr(150, 0, nullptr), 0);
    EXPECT_EQ(WGGetLastError(), 150);
    EXPECT_TRUE(answerer.Boxes().empty());
}

TEST_F(ErrorHandler, WithMessagesOffErrorsBelow48AreSilentAndDoNotBlockLaterBoxes) {
    MessageBoxAnswerer answerer(IDYES);
    WGEnableErrorMessages(FALSE);
    // Codes 5 to 47 cover both information and serious errors; with messages off each one returns
    // 0 and is still recorded.
    for (int code : {5, 16, 30, 47}) {
        EXPECT_EQ(ErrHdlr(code, 0, nullptr), 0);
        EXPECT_EQ(WGGetLastError(), code);
    }
    EXPECT_TRUE(answerer.Boxes().empty());
    WGEnableErrorMessages(TRUE);
    // Turning messages back on brings the box back, so the silent calls left no stop behind.
    EXPECT_EQ(ErrHdlr(30, 0, nullptr), 0);
    EXPECT_EQ(answerer.Boxes().size(), 1u);
}

TEST_F(ErrorHandler, TextPlacementByMode) {
    MessageBoxAnswerer answerer(IDYES);
    // Mode 1 puts the text before the message; mode 0 ignores the text, and mode 5 drops the
    // message as well, leaving only the question.
    ErrHdlr(24, 1, L"Save: ");
    ErrHdlr(24, 0, L"ignored");
    ErrHdlr(24, 5, L"ignored");
    ASSERT_EQ(answerer.Boxes().size(), 3u);
    EXPECT_EQ(answerer.Boxes()[0].text, L"Save: Cannot write file \nWould you like to continue ?");
    EXPECT_EQ(answerer.Boxes()[1].text, L"Cannot write file \nWould you like to continue ?");
    EXPECT_EQ(answerer.Boxes()[2].text, L"\nWould you like to continue ?");
}

TEST_F(ErrorHandler, OverlongTextIsShortenedAndKeepsTheQuestion) {
    MessageBoxAnswerer answerer(IDYES);
    // The box would hold 17 characters of message, 150 of name and the 29-character question, 196
    // in all. Only 100 are kept, so the message part is cut to 71 characters (17 plus 54 letters)
    // and the question stays whole.
    const std::wstring longName(150, L'n');
    ErrHdlr(23, 2, longName.c_str());
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    const std::wstring& text = answerer.Boxes()[0].text;
    const std::wstring question = L"\nWould you like to continue ?";
    EXPECT_EQ(text.size(), 100u);
    EXPECT_EQ(text.substr(0, 17), L"Cannot read file ");
    EXPECT_EQ(text.substr(text.size() - question.size()), question);
}

TEST_F(ErrorHandler, ErrorRaisedWhileABoxIsOpenIsRecordedWithoutASecondBox) {
    int nestedResult = -1;
    int lastErrorInside = 0;
    MessageBoxAnswerer answerer(IDYES, [&](const SeenBox&) {
        // Only the first box raises the nested error, so its effects are measured once.
        if (nestedResult == -1) {
            nestedResult = ErrHdlr(55, 0, nullptr);
            lastErrorInside = WGGetLastError();
        }
    });
    EXPECT_EQ(ErrHdlr(30, 0, nullptr), 0);
    // The nested call returns 0 and records 55 without opening a box of its own.
    EXPECT_EQ(nestedResult, 0);
    EXPECT_EQ(lastErrorInside, 55);
    EXPECT_EQ(answerer.Boxes().size(), 1u);
    // The busy flag is released: the next error has its box again.
    ErrHdlr(30, 0, nullptr);
    EXPECT_EQ(answerer.Boxes().size(), 2u);
}

TEST(ExitApplicationBox, ShowsTheTextBetweenTheFixedLines) {
    MessageBoxAnswerer answerer(IDOK);
    // ExitApplication runs here without WGInit, since this test uses no fixture; the argument goes
    // between two fixed lines under the caption "LMC32.dll".
    ExitApplication(L"Call from DRAWAPI: WGInit");
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].caption, L"LMC32.dll");
    EXPECT_EQ(answerer.Boxes()[0].text,
              L"Function ExitApplication\nCall from DRAWAPI: WGInit\nPlease close application and restart");
}

}  // namespace
