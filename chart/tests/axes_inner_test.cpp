// The axis pieces plots build on, without the DLL around them: attaching
// plots to the axes they were made against, and axes drawn again over a
// filled plot.
#include "axes/win/axes.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "frame/object_types.h"
#include "frame/win/objects.h"
#include "tests/emf_shapes.h"
#include "lmc32.h"

namespace lmc32 {
namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kFill = RGB(10, 120, 200);

// A plot that covers the whole plot area and then lets the axes draw over
// it, as a bar plot or a filled line does.
void WINAPI DrawFilledPlot(GrDesc* graph, HDC dc) {
    HBRUSH brush = CreateSolidBrush(kFill);
    FillRect(dc, &graph->rcPlot, brush);
    DeleteObject(brush);
    DrawAxesOverPlot(graph, dc);
}

class AxesInner : public ::testing::Test {
protected:
    void SetUp() override {
        WGInit(GetModuleHandleW(nullptr), nullptr);
        page = WGCreatePage(L"inner", nullptr, 0, nullptr, nullptr, nullptr, 15, 8, WS_POPUP, 2, 0, 0, 1000, 800);
        ASSERT_NE(page, nullptr);
        graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 0.5, 0.5, kWhite, -1, 0);
        ASSERT_NE(graph, nullptr);
        ASSERT_TRUE(WGSetPlotArea(graph, nullptr, 0.1, 0.1, 0.9, 0.9, static_cast<int>(kWhite)));
        WGSetAxesScale(graph, 2, 2);
        ASSERT_TRUE(WGAxes(graph, nullptr, 0, 0, 10, 8, 0, 0, 1, &hX, &hY, nullptr, nullptr));
        // One tick per unit, no minor ticks: few shapes to compare.
        WGChangeAxisTicks(graph, hX, 5, 0, 0);
        WGChangeAxisTicks(graph, hY, 8, 0, 1);
    }
    void TearDown() override {
        for (MetaDesc* meta : metafiles) WGDeleteMetafile(meta);
        WGToggleGridsOrder(0);
        WGClosePage(page);
    }

    // A group plot made against the scale (x1, x2, y1, y2).
    int AddPlot(double x1, double x2, double y1, double y2, LMDRAWPROC draw = nullptr) {
        ObjDesc* object = AllocObjDesc(graph, ObjectType::Group, 0);
        if (!object) return 0;
        object->dCoord[0] = x1, object->dCoord[1] = x2, object->dCoord[2] = y1, object->dCoord[3] = y2;
        object->pfnDraw = draw;
        return ++graph->nCurObj;
    }

    std::vector<EmfShape> Lines() {
        MetaDesc* meta = WGConvertPageToMeta(page, 2);
        if (!meta) return {};
        metafiles.push_back(meta);
        std::vector<EmfShape> lines;
        for (const EmfShape& shape : ReadEmfShapes(static_cast<HENHMETAFILE>(meta->hMeta)))
            if (shape.kind != EmfShape::Kind::Rectangle) lines.push_back(shape);
        return lines;
    }

    PgDesc* page = nullptr;
    GrDesc* graph = nullptr;
    int hX = 0, hY = 0;
    std::vector<MetaDesc*> metafiles;
};

TEST_F(AxesInner, PlotsAreAttachedToTheAxesOfTheirScaleWhenBuildingEnds) {
    const int matching = AddPlot(0, 10, 0, 8);
    const int otherX = AddPlot(0, 20, 0, 8);
    WGUpdatePage(page);
    const ObjDesc* plot = GetObjDesc(graph, matching, nullptr);
    EXPECT_EQ(plot->hXAxisObj, hX);
    EXPECT_EQ(plot->hYAxisObj, hY);
    const ObjDesc* other = GetObjDesc(graph, otherX, nullptr);
    EXPECT_EQ(other->hXAxisObj, 0);
    EXPECT_EQ(other->hYAxisObj, hY);
    EXPECT_EQ(ConnectAxLine(graph, const_cast<ObjDesc*>(other)), -1);
    EXPECT_EQ(ConnectAxLine(graph, const_cast<ObjDesc*>(plot)), 0);
}

// The X axis at the bottom (650..5850 at 4680) with ticks at 0, 5, 10; the
// Y axis at the left (4680..520 at 650) with ticks at 0 and 8.
std::vector<EmfShape> AxisLines() {
    const auto line = [](LONG x1, LONG y1, LONG x2, LONG y2) {
        EmfShape shape{EmfShape::Kind::Line, {x1, y1, x2, y2}};
        shape.penStyle = PS_SOLID;
        return shape;
    };
    return {line(650, 4680, 5850, 4680), line(650, 4680, 650, 4745), line(3250, 4680, 3250, 4745),
            line(5850, 4680, 5850, 4745), line(650, 4680, 650, 520),  line(585, 4680, 650, 4680),
            line(585, 520, 650, 520)};
}

TEST_F(AxesInner, AxesAreDrawnAgainOverAFilledPlot) {
    AxesOnlyGeometry(graph);
    AddPlot(0, 10, 0, 8, &DrawFilledPlot);
    WGUpdatePage(page);
    const std::vector<EmfShape> lines = Lines();
    // Graph background, plot background... then the fill, then the axes.
    std::vector<EmfShape> want{Fill({0, 0, 6500, 5200}, kWhite), Fill({650, 520, 5850, 4680}, kFill)};
    for (const EmfShape& line : AxisLines()) want.push_back(line);
    EXPECT_EQ(lines, want);
    // In their own slots the axes still work out their geometry.
    const auto* x = reinterpret_cast<const AxisDesc*>(GetObjDesc(graph, hX, nullptr));
    EXPECT_EQ(x->Obj.rcObj.right, 5850);
    EXPECT_FALSE(x->bDrawn);
}

TEST_F(AxesInner, KeptSlotOrderLetsTheFilledPlotCoverTheAxes) {
    WGToggleGridsOrder(1);
    AxesOnlyGeometry(graph);  // no effect in slot order
    AddPlot(0, 10, 0, 8, &DrawFilledPlot);
    WGUpdatePage(page);
    std::vector<EmfShape> want{Fill({0, 0, 6500, 5200}, kWhite)};
    for (const EmfShape& line : AxisLines()) want.push_back(line);
    want.push_back(Fill({650, 520, 5850, 4680}, kFill));
    EXPECT_EQ(Lines(), want);
}

}  // namespace
}  // namespace lmc32
