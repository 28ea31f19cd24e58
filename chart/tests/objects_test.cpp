/*
 * Exercises the library's per-graph object store. Add allocates objects the way the creating
 * functions do: it calls AllocObjDesc, sets a drawing callback and bumps nCurObj. The objects are
 * then found by handle, numbered, deleted, duplicated into the temporary handle, committed,
 * hidden, flashed and redrawn. The drawing callbacks record user IDs in g_drawn and the highlight
 * and enabled states in g_flash, so a test compares what ObjectInterpreter or a window message
 * drew against an expected sequence. Each test gets a fresh page holding one full-size graph, and
 * error boxes are answered and captured by MessageBoxAnswerer.
 */
#include "frame/win/objects.h"

#include "frame/object_types.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "lmc32.h"
#include "tests/message_box_answerer.h"

namespace lmc32 {
namespace {

// Global, so SetUp clears it, and tests clear it again before a drawing pass so it holds that pass
// only.
std::vector<int> g_drawn;  // user IDs of the objects drawn, in order

// Reads the user ID of the object the graph marks as current, which tells which object this
// drawing call belongs to.
void WINAPI RecordDrawing(GrDesc* graph, HDC) { g_drawn.push_back(static_cast<ObjDesc*>(graph->pCurObj)->nUserID); }

// What a flash drew: the highlight state and whether the windows took input.
struct FlashStep {
    BOOL highlighted;
    BOOL graphEnabled;
    BOOL pageEnabled;
    // The defaulted comparison lets a whole recorded sequence be checked with one EXPECT_EQ.
    bool operator==(const FlashStep&) const = default;
};
std::vector<FlashStep> g_flash;

// At each draw, records the object's highlight flag and whether the graph and page windows take
// input. A flash shows up as alternating highlighted and plain entries.
void WINAPI RecordFlash(GrDesc* graph, HDC) {
    g_flash.push_back({static_cast<ObjDesc*>(graph->pCurObj)->bHighlight, IsWindowEnabled(graph->hWnd),
                       IsWindowEnabled(graph->pPage->hWnd)});
}

class Objects : public ::testing::Test {
protected:
    void SetUp() override {
        WGInit(GetModuleHandleW(nullptr), nullptr);
        page = WGCreatePage(nullptr, nullptr, 0, L"objects", nullptr, nullptr, 15, 8, WS_POPUP, 2, 0, 0, 400, 300);
        ASSERT_NE(page, nullptr);
        graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 1.0, 1.0, 15, -1, 0);
        ASSERT_NE(graph, nullptr);
        g_drawn.clear();
    }
    // Closing the page takes its graphs and their objects with it.
    void TearDown() override { WGClosePage(page); }

    // What a creating function does around AllocObjDesc.
    int Add(int type, GrDesc* into = nullptr) {
        GrDesc* target = into ? into : graph;
        // Null when creation is refused (an unknown type, a graph already built, or a stop), so
        // Add returns 0 as a failed creating function would.
        ObjDesc* object = AllocObjDesc(target, type, 0);
        if (!object) return 0;
        object->pfnDraw = &RecordDrawing;
        // The handle is the new object count, so the first object in a graph is handle 1.
        return ++target->nCurObj;
    }

    PgDesc* page = nullptr;
    GrDesc* graph = nullptr;
};

TEST_F(Objects, TwentyFirstObjectGrowsTheArrayAndKeepsEarlierOnes) {
    for (int i = 1; i <= 20; ++i) ASSERT_EQ(Add(ObjectType::Line), i);
    ObjDesc* first = GetObjDesc(graph, 1, nullptr);
    // The slot array starts at 20 entries. The 21st object doubles it to 40, and the first
    // descriptor keeps its address.
    EXPECT_EQ(graph->nObjSlots, 20);
    EXPECT_EQ(Add(ObjectType::Line), 21);
    EXPECT_EQ(graph->nObjSlots, 40);
    EXPECT_EQ(GetObjDesc(graph, 1, nullptr), first);
    EXPECT_NE(GetObjDesc(graph, 21, nullptr), nullptr);
    // A handle past nCurObj finds nothing, even though a slot exists for it.
    EXPECT_EQ(GetObjDesc(graph, 22, nullptr), nullptr);
}

TEST_F(Objects, NewObjectsCarryTheGraphPenAndNumberedUserIds) {
    // The graph's current pen, which new objects copy.
    graph->CurLine = {PS_DASH, 0, 0, 0x123456, 1, -2, nullptr};
    const int h = Add(ObjectType::Rect);
    const ObjDesc* object = GetObjDesc(graph, h, nullptr);
    EXPECT_EQ(object->nType, ObjectType::Rect);
    EXPECT_TRUE(object->bVisible);
    EXPECT_EQ(object->Line.nStyle, PS_DASH);
    EXPECT_EQ(object->Line.cr, COLORREF{0x123456});
    // The window handle comes from the graph, not from the pen's null.
    EXPECT_EQ(object->Line.hWnd, graph->hWnd);
    EXPECT_EQ(object->nUserID, 1);
    // Each descriptor is a global memory block, and 144 bytes is its size as GlobalSize reports
    // it.
    EXPECT_EQ(GlobalSize(GetObjDesc(graph, h, nullptr)), 144u);

    // The numbering runs across graphs.
    GrDesc* other = WGCreateGraph(page, nullptr, 0.0, 0.0, 0.5, 0.5, 15, -1, 0);
    // User IDs count across all graphs of the library: 1 in the first graph, 2 in the other graph,
    // 3 back in the first.
    EXPECT_EQ(GetObjDesc(other, Add(ObjectType::Line, other), nullptr)->nUserID, 2);
    EXPECT_EQ(GetObjDesc(graph, Add(ObjectType::Axis), nullptr)->nUserID, 3);
    // With automatic numbering off, new objects get user ID 0.
    page->pTop->bNoAutoUserID = TRUE;
    EXPECT_EQ(GetObjDesc(graph, Add(ObjectType::Axis), nullptr)->nUserID, 0);
}

TEST_F(Objects, CreationIsRefusedAfterBuildingForUnknownTypesAndAfterStop) {
    MessageBoxAnswerer answerer(IDYES);
    // Type 6 is refused with the same message as a bad handle.
    EXPECT_EQ(Add(6), 0);  // no such type
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, L"Bad object handle\nWould you like to continue ?");

    // Once the page is updated, the graph counts as built and adding is refused with its own
    // message.
    WGUpdatePage(page);
    EXPECT_EQ(Add(ObjectType::Line), 0);
    ASSERT_EQ(answerer.Boxes().size(), 2u);
    EXPECT_EQ(answerer.Boxes()[1].text,
              L"Attempt to add a graphical object after the graph was created!\nWould you like to continue ?");
}

TEST_F(Objects, AfterStopNothingIsCreatedOrFound) {
    const int h = Add(ObjectType::Line);
    WGSetObjUserID(graph, h, 77);
    // With the stop flag set, allocation and lookups by user ID both fail. Clearing the flag makes
    // the object findable again.
    page->pTop->bTerm = TRUE;
    EXPECT_EQ(AllocObjDesc(graph, ObjectType::Line, 0), nullptr);
    EXPECT_EQ(WGGetUserIDObj(graph, 77), 0);
    page->pTop->bTerm = FALSE;
    EXPECT_EQ(WGGetUserIDObj(graph, 77), h);
}

TEST_F(Objects, DeletingLeavesOtherHandlesInPlace) {
    for (int i = 0; i < 5; ++i) Add(i == 2 ? ObjectType::Text : ObjectType::Line);
    ObjDesc* fourth = GetObjDesc(graph, 4, nullptr);
    // Deletion only empties the slot, so later handles do not shift.
    WGDeleteObject(graph, 3);
    EXPECT_EQ(GetObjDesc(graph, 3, nullptr), nullptr);
    EXPECT_EQ(GetObjDesc(graph, 4, nullptr), fourth);
    EXPECT_EQ(WGGetObjectType(graph, 3), 0);
    EXPECT_EQ(WGGetObjectType(graph, 5), ObjectType::Line);
    int subType = -1;
    // Finds the third Line: handle 3 is gone, so that is handle 4. There is no fifth Line, and the
    // only Text was deleted.
    EXPECT_EQ(WGGetGraphObject(graph, ObjectType::Line, 3, &subType), 4);
    EXPECT_EQ(subType, 0);
    EXPECT_EQ(WGGetGraphObject(graph, ObjectType::Line, 5, &subType), 0);
    EXPECT_EQ(WGGetGraphObject(graph, ObjectType::Text, 1, &subType), 0);
    EXPECT_EQ(GetObjHandle(graph, fourth), 4);
    WGDeleteObject(graph, 3);  // already gone: ignored

    WGUpdatePage(page);
    g_drawn.clear();
    HDC memory = CreateCompatibleDC(nullptr);
    ObjectInterpreter(graph, memory);
    DeleteDC(memory);
    // The deleted handle is skipped silently; no answerer is active in this test.
    EXPECT_EQ(g_drawn, (std::vector<int>{1, 2, 4, 5}));  // slot order, the gap skipped
}

TEST_F(Objects, HiddenObjectsAreNotDrawn) {
    Add(ObjectType::Line);
    Add(ObjectType::Rect);
    WGUpdatePage(page);
    // Returns non-null for an existing handle and null for handle 9, which does not exist.
    EXPECT_NE(WGShowObject(graph, 1, FALSE), nullptr);
    EXPECT_EQ(WGShowObject(graph, 9, FALSE), nullptr);
    g_drawn.clear();
    HDC memory = CreateCompatibleDC(nullptr);
    ObjectInterpreter(graph, memory);
    DeleteDC(memory);
    EXPECT_EQ(g_drawn, (std::vector<int>{2}));
}

TEST_F(Objects, DuplicateChangeAndCommitTheTemporaryObject) {
    const int h = Add(ObjectType::Line);
    WGChangeLineColor(graph, h, 1, 0);
    // The temporary copy always gets handle 32001.
    EXPECT_EQ(WGDuplicateObject(graph, h), 32001);
    EXPECT_TRUE(WGChangeLineColor(graph, 32001, 4, 0));
    EXPECT_EQ(WGGetLineColor(graph, h, 0), 1);  // the original is untouched so far
    // Committing copies the temporary object's settings into the original, frees the copy and
    // clears hTempObj.
    EXPECT_TRUE(WGObjUpdate(graph, h, 32001));
    EXPECT_EQ(WGGetLineColor(graph, h, 0), 4);
    EXPECT_EQ(WGGetLineColorRGB(graph, h, 0), COLORREF{0x000080});
    EXPECT_EQ(GetObjDesc(graph, 32001, nullptr), nullptr);
    EXPECT_EQ(graph->hTempObj, nullptr);

    MessageBoxAnswerer answerer(IDYES);
    // With no temporary object left, the commit fails with error 56.
    EXPECT_FALSE(WGObjUpdate(graph, h, 32001));  // nothing to commit
    EXPECT_EQ(WGGetLastError(), 56);
}

TEST_F(Objects, UserIdsAndMissingObjects) {
    const int h = Add(ObjectType::Ellipse);
    EXPECT_TRUE(WGSetObjUserID(graph, h, 4711));
    EXPECT_EQ(WGGetObjUserID(graph, h), 4711);
    EXPECT_EQ(WGGetUserIDObj(graph, 4711), h);
    EXPECT_EQ(WGGetUserIDObj(graph, 4712), 0);
    EXPECT_EQ(WGGetObjSize(graph, h), 144);

    MessageBoxAnswerer answerer(IDYES);
    // Each of these three failing calls shows the bad-handle box.
    EXPECT_FALSE(WGSetObjUserID(graph, 15, 1));
    EXPECT_EQ(WGGetObjUserID(graph, 0), 0);
    EXPECT_EQ(WGGetObjSize(graph, 15), 0);
    EXPECT_EQ(answerer.Boxes().size(), 3u);
    for (const SeenBox& box : answerer.Boxes()) EXPECT_EQ(box.text, L"Bad object handle\nWould you like to continue ?");
    // These queries fail quietly, returning 0 and -1.
    EXPECT_EQ(WGGetObjectType(graph, 15), 0);  // without a message
    EXPECT_EQ(WGGetLineStyle(graph, 15, 0), -1);
    EXPECT_EQ(answerer.Boxes().size(), 3u);
}

TEST_F(Objects, IllegalFunctionNamesTheType) {
    const int axis = Add(ObjectType::Axis);
    MessageBoxAnswerer answerer(IDYES);
    // Returns 0 and names the object's type in capitals.
    EXPECT_EQ(ReportIllFunc(GetObjDesc(graph, axis, nullptr)), 0);
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, L"Illegal editing function for AXIS\nWould you like to continue ?");
}

TEST_F(Objects, PenWidthIsConvertedWithTheGraphMapping) {
    const int h = Add(ObjectType::Line);
    // cxLog logical units over cxPix pixels: 13000 / 400 gives 32 in integer division. The pen
    // width uses the exact 32.5, so 2 pixels become 65 units.
    ASSERT_EQ(graph->cxLog / graph->cxPix, 32);  // 13000 units over 400 pixels, truncated
    EXPECT_TRUE(WGChangeLineWidth(graph, h, 2, 0));
    EXPECT_EQ(WGGetLineWidth(graph, h, 0), 2);
    const LineDesc* line = GetLineDesc(graph, h, 0);
    EXPECT_EQ(line->nWidthX, 65);  // 2 pixels of 32.5 units
    EXPECT_TRUE(WGChangeLineStyle(graph, h, PS_DOT, 0));
    EXPECT_TRUE(WGChangeLineWidth(graph, h, 3, 0));
    // After switching to a dotted pen, a new width gives 0 logical units.
    EXPECT_EQ(line->nWidthX, 0);  // only solid and inside-frame pens have a logical width
    EXPECT_EQ(WGGetLineStyle(graph, h, 0), PS_DOT);
    EXPECT_TRUE(WGChangeLineColorRGB(graph, h, 0xABCDEF, 0));
    // An RGB value set directly reads back as colour index -2.
    EXPECT_EQ(WGGetLineColor(graph, h, 0), -2);
}

TEST_F(Objects, APaintWhileBuildingKeepsTheNextSlot) {
    Add(ObjectType::Line);
    ObjDesc* first = GetObjDesc(graph, 1, nullptr);
    ASSERT_EQ(Add(ObjectType::Line), 2);
    // A paint while the graph is still being built must not disturb nCurObj or the slots: the next
    // Add still gets handle 3.
    SendMessageW(graph->hWnd, WM_PAINT, 0, 0);
    EXPECT_EQ(Add(ObjectType::Rect), 3);
    EXPECT_EQ(GetObjDesc(graph, 1, nullptr), first);
    EXPECT_EQ(WGGetObjectType(graph, 1), ObjectType::Line);
}

TEST_F(Objects, DeletingAnAxisClearsReferencesToIt) {
    const int xAxis = Add(ObjectType::Axis);
    const int yAxis = Add(ObjectType::Axis);
    const int line = Add(ObjectType::Line);
    const int rect = Add(ObjectType::Rect);
    // Axis handles are set by hand, as the axis-creating functions would set them.
    graph->hXAxis = xAxis;
    graph->hYAxis = yAxis;
    for (int h : {line, rect}) {
        GetObjDesc(graph, h, nullptr)->hXAxisObj = xAxis;
        GetObjDesc(graph, h, nullptr)->hYAxisObj = yAxis;
    }
    // Deleting an axis zeroes the graph's x-axis handle and every object's reference equal to it;
    // y references stay.
    WGDeleteObject(graph, xAxis);
    EXPECT_EQ(graph->hXAxis, 0);
    EXPECT_EQ(graph->hYAxis, yAxis);
    for (int h : {line, rect}) {
        EXPECT_EQ(GetObjDesc(graph, h, nullptr)->hXAxisObj, 0) << h;
        EXPECT_EQ(GetObjDesc(graph, h, nullptr)->hYAxisObj, yAxis) << h;
    }
    // Deleting another type with the same handle value elsewhere clears nothing.
    WGDeleteObject(graph, line);
    EXPECT_EQ(graph->hYAxis, yAxis);
    EXPECT_EQ(GetObjDesc(graph, rect, nullptr)->hYAxisObj, yAxis);
}

TEST_F(Objects, CommitNeedsAnObjectOfTheSameType) {
    const int line = Add(ObjectType::Line);
    const int rect = Add(ObjectType::Rect);
    ASSERT_EQ(WGDuplicateObject(graph, line), 32001);
    MessageBoxAnswerer answerer(IDYES);
    // A Line copy cannot be committed into a Rect. The call fails with error 56, and the Rect and
    // the copy both stay.
    EXPECT_FALSE(WGObjUpdate(graph, rect, 32001));
    EXPECT_EQ(WGGetLastError(), 56);
    EXPECT_EQ(WGGetObjectType(graph, rect), ObjectType::Rect);
    EXPECT_NE(GetObjDesc(graph, 32001, nullptr), nullptr);  // still there to commit
    // The temporary handle is accepted in either position. Committing removes it.
    EXPECT_TRUE(WGObjUpdate(graph, 32001, line));
    EXPECT_EQ(GetObjDesc(graph, 32001, nullptr), nullptr);
}

TEST_F(Objects, TheSelectedObjectFlashesTwiceWithTheWindowsDisabled) {
    const int rect = Add(ObjectType::Rect);
    const int curve = Add(ObjectType::Curve);
    const int text = Add(ObjectType::Text);
    // These objects draw through RecordFlash instead of RecordDrawing.
    for (int h : {rect, curve, text}) GetObjDesc(graph, h, nullptr)->pfnDraw = &RecordFlash;
    WGUpdatePage(page);
    struct Case {
        int handle;
        UINT message;
        bool flashes;
    };
    const Case cases[] = {
        {text, WM_LBUTTONDBLCLK, true},
        {rect, WM_RBUTTONDOWN, true},
        {curve, WM_LBUTTONDBLCLK, false},  // a plot is not flashed
        {text, WM_LBUTTONDOWN, false},     // a single click only selects
    };
    // A flash is highlight on, off, on, off with both windows disabled throughout. Afterwards both
    // are enabled again and the highlight is cleared.
    const FlashStep on{TRUE, FALSE, FALSE}, off{FALSE, FALSE, FALSE};
    for (const Case& c : cases) {
        g_flash.clear();
        WGSelObject(graph, c.handle);
        // The object is selected first, so the message acts on it.
        SendMessageW(graph->hWnd, c.message, 0, MAKELPARAM(5, 5));
        const std::vector<FlashStep> expected =
            c.flashes ? std::vector<FlashStep>{on, off, on, off} : std::vector<FlashStep>();
        EXPECT_EQ(g_flash, expected)
            << "object " << c.handle << " message " << c.message;
        EXPECT_TRUE(IsWindowEnabled(graph->hWnd));
        EXPECT_TRUE(IsWindowEnabled(page->hWnd));
        EXPECT_FALSE(GetObjDesc(graph, c.handle, nullptr)->bHighlight);
    }
}

TEST_F(Objects, RedrawingOneObjectDrawsAxesAndIdlePlotsAtOnceAndInvalidatesTheRest) {
    const int axis = Add(ObjectType::Axis);
    const int curve = Add(ObjectType::Curve);
    const int line = Add(ObjectType::Line);
    ObjDesc* lineObject = GetObjDesc(graph, line, nullptr);
    // 1300 / 32.5 = 40 and 2600 / 32.5 = 80 pixels.
    lineObject->rcObj = {1300, 1300, 2600, 2600};  // 40 to 80 pixels at 32.5 logical units a pixel
    for (int h : {axis, curve, line}) GetObjDesc(graph, h, nullptr)->nUserID = h;

    WGRedrawObject(graph, axis, FALSE, FALSE);
    EXPECT_TRUE(g_drawn.empty());  // nothing while the graph is being built

    WGUpdatePage(page);
    // Paints what is pending, so GetUpdateRect later sees only what WGRedrawObject invalidates.
    UpdateWindow(graph->hWnd);  // nothing left to paint
    g_drawn.clear();
    WGRedrawObject(graph, axis, FALSE, FALSE);
    WGRedrawObject(graph, curve, FALSE, FALSE);
    // Axes and idle plots are drawn straight into the window, in the order asked.
    EXPECT_EQ(g_drawn, (std::vector<int>{axis, curve}));
    EXPECT_FALSE(GetUpdateRect(graph->hWnd, nullptr, FALSE));

    // Other objects: their area grown by 4 pixels, for the next paint.
    WGRedrawObject(graph, line, FALSE, FALSE);
    EXPECT_EQ(g_drawn.size(), 2u);
    RECT pending;
    ASSERT_TRUE(GetUpdateRect(graph->hWnd, &pending, FALSE));
    // 40 - 4 = 36 on the left and top, 80 + 4 = 84 on the right and bottom.
    EXPECT_EQ(pending.left, 36);
    EXPECT_EQ(pending.top, 36);
    EXPECT_EQ(pending.right, 84);
    EXPECT_EQ(pending.bottom, 84);

    // A plot is not drawn over a pending paint, when forced or recomputed.
    WGRedrawObject(graph, curve, FALSE, FALSE);
    WGRedrawObject(graph, curve, FALSE, TRUE);
    // This paint draws the pending area, and g_drawn is cleared after it.
    UpdateWindow(graph->hWnd);
    g_drawn.clear();
    graph->rcPlot = {3250, 3250, 6500, 6500};  // 100 to 200 pixels
    // Forced, the plot is not drawn; the plot area, 3250 / 32.5 = 100 to 200 pixels, is
    // invalidated instead.
    WGRedrawObject(graph, curve, TRUE, FALSE);
    EXPECT_TRUE(g_drawn.empty());
    ASSERT_TRUE(GetUpdateRect(graph->hWnd, &pending, FALSE));
    EXPECT_EQ(pending.left, 100);
    EXPECT_EQ(pending.bottom, 200);

    MessageBoxAnswerer answerer(IDYES);
    // An unknown handle sets error 56 and shows a box.
    WGRedrawObject(graph, 99, FALSE, FALSE);
    EXPECT_EQ(WGGetLastError(), 56);
}

TEST_F(Objects, TheSelectionIsReadBackWithItsPoint) {
    const int line = Add(ObjectType::Line);
    int point = -1, member = -1;
    // Nothing is selected yet.
    EXPECT_EQ(WGGetSelObject(graph, &point, &member), 0);
    WGSelObject(graph, line);
    EXPECT_EQ(WGGetSelObject(graph, &point, &member), line);
    // Selecting a whole object reads back point 0 and member 0.
    EXPECT_EQ(point, 0);
    EXPECT_EQ(member, 0);
    EXPECT_EQ(WGGetSelObject(graph, nullptr, nullptr), line);
    // A null graph gives 0.
    EXPECT_EQ(WGGetSelObject(nullptr, &point, &member), 0);
}

}  // namespace
}  // namespace lmc32
