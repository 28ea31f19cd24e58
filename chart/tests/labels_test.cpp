// Axis labels through the library's interface, read back from the text
// records of an enhanced metafile of the page: the strings of every
// format, where they stand, last-label modes, the crossing rule, names and
// host strings, titles beside labelled axes, and what is left when labels
// or axes are deleted.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "annotation/win/labels_record.h"
#include "annotation/win/text_record.h"
#include "tests/emf_text_records.h"
#include "tests/host_window.h"
#include "lmc32.h"
#include "tests/message_box_answerer.h"
#include "tests/page_metafile.h"

namespace {

using lmc32::LabelsDesc;
using lmc32::TextObjDesc;

// A graph filling a page of 1000 x 800 pixels: 13000 x 10400 units, 13 to
// the pixel; plot area (1300, 1040)-(11700, 9360): 10400 wide, 8320 high.
class Labels : public ::testing::Test {
protected:
    static constexpr LONG L = 1300, T = 1040, R = 11700, B = 9360;

    void SetUp() override {
        WGInit(GetModuleHandleW(nullptr), host.window);
        WGSetTextParams(0, 0, 10, 0);
        page = WGCreatePage(L"labels", host.window, 0, nullptr, nullptr, nullptr, 15, 8, WS_CHILD, 2, 0, 0, 1000, 800);
        ASSERT_NE(page, nullptr);
        graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 1.0, 1.0, RGB(255, 255, 255), -1, 0);
        ASSERT_NE(graph, nullptr);
        WGSetPlotArea(graph, nullptr, 0.1, 0.1, 0.9, 0.9, 15);
        ASSERT_EQ(graph->rcPlot.bottom, B);
    }
    void TearDown() override { WGClosePage(page); }

    // Axes over the ranges as given, crossing at (cx, cy), with the tick
    // steps given; ticks left of the Y axis and below the X axis.
    void MakeAxes(double x1, double x2, double y1, double y2, double cx, double cy, double xStep, double yStep) {
        ASSERT_TRUE(WGScalePlotArea(graph, x1, y1, x2, y2));
        WGSetXYIntercepts(graph, cx, cy);
        hX = WGDrawXAxis(graph, nullptr, xStep, 0, 0);
        hY = WGDrawYAxis(graph, nullptr, yStep, 0, 1);
        ASSERT_NE(hX, 0);
        ASSERT_NE(hY, 0);
    }

    std::vector<EmfText> PageTexts() {
        return lmc32_test::ReadPageMetafile(page, ReadEmfTexts);
    }

    static std::vector<std::wstring> Strings(const std::vector<EmfText>& texts) {
        std::vector<std::wstring> strings;
        for (const EmfText& t : texts) strings.push_back(t.text);
        return strings;
    }

    LabelsDesc& LabelsOf(int handle) { return *reinterpret_cast<LabelsDesc*>(GetObjDesc(graph, handle, nullptr)); }
    AxisDesc& AxisRecord(int handle) { return *reinterpret_cast<AxisDesc*>(GetObjDesc(graph, handle, nullptr)); }
    int CharacterHeight() { return 13 * (GetDevDesc()->nScreenPpiY * 10 / 72); }

    lmc32_test::HostWindow host{L"Lmc32LabelsHost"};
    MessageBoxAnswerer answerer{IDYES};  // errors are answered "continue"
    PgDesc* page = nullptr;
    GrDesc* graph = nullptr;
    int hX = 0, hY = 0;
};

TEST_F(Labels, DecimalLabelsOfAVerticalAxisLeftOfThePlot) {
    MakeAxes(0, 10, 0, 1, 0, 0, 5, 0.25);
    const int automatic = WGLabelAxis(graph, nullptr, hY, 8, 0, -1, 0, nullptr);
    ASSERT_NE(automatic, 0);
    std::vector<EmfText> texts = PageTexts();
    ASSERT_EQ(Strings(texts), (std::vector<std::wstring>{L"0", L"0.25", L"0.50", L"0.75", L"1.00"}));
    const LONG h = CharacterHeight();
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].at.x, L - 2 * 26) << i;  // two gaps of two pixels left of the plot
        EXPECT_EQ(texts[i].at.y, B - static_cast<LONG>(i) * 2080 + 3 * h / 8) << i;
        EXPECT_EQ(texts[i].align & (TA_CENTER | TA_BASELINE), static_cast<UINT>(TA_RIGHT | TA_BASELINE)) << i;
        EXPECT_EQ(texts[i].font.lfHeight, -h);
    }
    EXPECT_EQ(LabelsOf(automatic).Obj.rcObj.right, L - 52);

    WGChangeLabelsPrec(graph, automatic, 3);
    EXPECT_EQ(PageTexts().at(1).text, L"0.250");
}

TEST_F(Labels, NumberFormatsAlongAHorizontalAxis) {
    struct tm start{};
    start.tm_year = 1998;  // a full year is taken as one
    start.tm_mday = 1;
    const struct {
        double last, step;
        int format;
        const wchar_t* expected[4];
    } cases[] = {
        {3000, 1500, 2, {L"0", L"1.5K", L"3K"}},
        {0.005, 0.0025, 2, {L"0", L"2.5m", L"5m"}},
        {7200, 3600, 3, {L"0:00", L"1:00", L"2:00"}},
        {2, 1, 4, {L"01/01/1998", L"08/01/1998", L"15/01/1998"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        if (graph) WGDeleteGraph(graph);
        page->bBuilt = FALSE;
        graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 1.0, 1.0, RGB(255, 255, 255), -1, 0);
        WGSetPlotArea(graph, nullptr, 0.1, 0.1, 0.9, 0.9, 15);
        MakeAxes(0, c.last, 0, 1, 0, 0, c.step, 1);
        int labels = 0;
        if (c.format == 4) {
            labels = WGLabelAxisDate(graph, nullptr, hX, 0, 7, 4, &start, nullptr, 0, nullptr);
            EXPECT_EQ(start.tm_year, 98);  // in the host's record as well
        } else {
            labels = WGLabelAxis(graph, nullptr, hX, 0, static_cast<SHORT>(c.format), -1, 0, nullptr);
            if (c.format == 3) {
                EXPECT_TRUE(WGSetTimeFormat(graph, labels, 2));
            }
        }
        ASSERT_NE(labels, 0);
        const std::vector<EmfText> texts = PageTexts();
        ASSERT_EQ(Strings(texts), (std::vector<std::wstring>{c.expected[0], c.expected[1], c.expected[2]}));
        const LONG y = AxisRecord(hX).Obj.rcObj.bottom + 7 * CharacterHeight() / 8;
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].at.x, L + static_cast<LONG>(i) * 5200);
            EXPECT_EQ(texts[i].at.y, y);
            EXPECT_EQ(texts[i].align & TA_CENTER, static_cast<UINT>(TA_CENTER));
        }
        if (c.format == 4) {
            EXPECT_TRUE(WGChangeDateFormatString(graph, labels, L"%Y-%m-%d"));
            EXPECT_EQ(PageTexts().at(1).text, L"1998-01-08");
        }
    }
}

TEST_F(Labels, ScientificLabelsRaiseTheirExponentOnALogarithmicAxis) {
    WGSetAxesScale(graph, 2, 1);
    int xLabels = 0, yLabels = 0;
    ASSERT_TRUE(WGAxes(graph, nullptr, 0, 1, 10, 1000, 0, 0, 1, &hX, &hY, &xLabels, &yLabels));
    EXPECT_EQ(WGGetLabelsFormat(graph, yLabels), 1);
    EXPECT_EQ(WGGetLabelsFormat(graph, xLabels), 0);
    const std::vector<EmfText> texts = PageTexts();
    std::vector<EmfText> bases, exponents;
    for (const EmfText& t : texts) {
        // A decade's base reads 10; in a metafile the two characters before
        // it are blanks, as the screen layout measured them.
        if (t.text == L"  10") bases.push_back(t);
        if (t.font.lfHeight == -CharacterHeight() * 2 / 3) exponents.push_back(t);
    }
    ASSERT_EQ(bases.size(), 4u) << ::testing::PrintToString(Strings(texts));
    ASSERT_EQ(Strings(exponents), (std::vector<std::wstring>{L"0", L"1", L"2", L"3"}));
    const LONG raise = CharacterHeight() * 2 / 3 * 3 / 5;
    for (size_t i = 0; i < exponents.size(); ++i) {
        // Right aligned left of the axis: the exponent ends where the label
        // ends, the base ends where the exponent begins, a raise above.
        const EmfText& base = bases[i];
        EXPECT_EQ(exponents[i].align & TA_CENTER, static_cast<UINT>(TA_RIGHT));
        EXPECT_EQ(exponents[i].at.y, base.at.y - raise);
        EXPECT_EQ(base.at.x, exponents[i].at.x - exponents[i].advance);
    }
}

TEST_F(Labels, LastLabelModesAndTheCrossingRule) {
    MakeAxes(0, 5, 0, 5, 0, 0, 1, 1);
    const int x = WGLabelAxis(graph, nullptr, hX, 0, 0, 0, 1, nullptr);
    const int y = WGLabelAxis(graph, nullptr, hY, 1, 0, 0, 2, L"last label is cut");
    ASSERT_NE(x, 0);
    ASSERT_NE(y, 0);
    EXPECT_EQ(std::wstring(WGGetLastLabelText(graph, y)), L"last label i");
    EXPECT_EQ(WGGetLastLabelText(graph, x), nullptr);
    std::vector<EmfText> texts = PageTexts();
    // Axes on the plot's edges: their 0 labels stay. The x axis leaves its
    // last label out; the y axis writes the text at the plot's top edge.
    EXPECT_EQ(Strings(texts), (std::vector<std::wstring>{L"0", L"1", L"2", L"3", L"4", L"0", L"1", L"2", L"3", L"4",
                                                         L"last label i"}));
    EXPECT_EQ(texts.back().at.y, T);

    // Crossing inside the plot: neither 0 is written; a y axis on the left
    // edge writes its own 0 again, and the x axis leaves out its -5, where
    // the y axis stands.
    const struct {
        double crossX;
        std::vector<std::wstring> expected;
    } cases[] = {
        {0, {L"-5", L"5", L"-5", L"5"}},
        {-5, {L"0", L"5", L"-5", L"0", L"5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.crossX);
        WGDeleteGraph(graph);
        page->bBuilt = FALSE;
        graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 1.0, 1.0, RGB(255, 255, 255), -1, 0);
        WGSetPlotArea(graph, nullptr, 0.1, 0.1, 0.9, 0.9, 15);
        MakeAxes(-5, 5, -5, 5, c.crossX, 0, 5, 5);
        WGLabelAxis(graph, nullptr, hX, 0, 0, 0, 0, nullptr);
        WGLabelAxis(graph, nullptr, hY, 1, 0, 0, 0, nullptr);
        EXPECT_EQ(Strings(PageTexts()), c.expected);
    }
}

TEST_F(Labels, MonthDayAndHostStringLabels) {
    MakeAxes(0, 4, 0, 4, 0, 0, 1, 1);
    const int months = WGLabelAxisMonth(graph, nullptr, hX, 6, 0, 11, 1);
    const int days = WGLabelAxisDayWk(graph, nullptr, hY, 8, 2, 7, 0);
    ASSERT_NE(months, 0);
    ASSERT_NE(days, 0);
    EXPECT_EQ(Strings(PageTexts()),
              (std::vector<std::wstring>{L"Nov", L"Dec", L"Jan", L"Feb", L"Mar", L"Saturday", L"Sunday", L"Monday"}));

    // Host strings in 42-character slots; the host's text is left alone.
    WGDeleteGraph(graph);
    page->bBuilt = FALSE;
    graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 1.0, 1.0, RGB(255, 255, 255), -1, 0);
    WGSetPlotArea(graph, nullptr, 0.1, 0.1, 0.9, 0.9, 15);
    MakeAxes(0, 4, 0, 4, 0, 0, 1, 1);
    std::wstring text = std::wstring(L"Alpha") + std::wstring(37, L' ') + L"Beta" + std::wstring(38, L' ') + L"Gamma";
    const std::wstring before = text;
    const int own = WGLabelAxisStringsNew(graph, nullptr, hX, 0, 1, text.c_str());
    ASSERT_NE(own, 0);
    EXPECT_EQ(text, before);
    // Two slots in a block of the host's: no label is read beyond it.
    HGLOBAL block = GlobalAlloc(GHND, 2 * 42 * sizeof(WCHAR));
    auto* slots = static_cast<WCHAR*>(GlobalLock(block));
    wcscpy(slots, L"first");
    wcscpy(slots + 42, L"second");
    GlobalUnlock(block);
    const int hosts = WGLabelAxisStrings(graph, nullptr, hY, 1, 0, block);
    ASSERT_NE(hosts, 0);
    EXPECT_EQ(Strings(PageTexts()), (std::vector<std::wstring>{L"Alpha", L"Beta", L"Gamma", L"first", L"second"}));

    // Own strings change by index, inside their block only; the host's
    // strings are not the library's to change.
    EXPECT_TRUE(WGChangeString(graph, own, L"Bee", 1));
    const std::wstring longLabel(60, L'A');
    EXPECT_TRUE(WGChangeString(graph, own, longLabel.c_str(), 0));  // cut inside its slot
    EXPECT_FALSE(WGChangeString(graph, own, L"far", 31));
    EXPECT_EQ(WGGetLastError(), 30);
    EXPECT_FALSE(WGChangeString(graph, own, L"before", -1));
    EXPECT_FALSE(WGChangeString(graph, hosts, L"x", 0));
    EXPECT_EQ(WGGetLastError(), 29);
    EXPECT_EQ(Strings(PageTexts()),
              (std::vector<std::wstring>{longLabel.substr(0, 41), L"Bee", L"Gamma", L"first", L"second"}));
    WGDeleteObject(graph, hosts);
    GlobalFree(block);
}

TEST_F(Labels, AttributesAreReadAndChangedOnLabelsOnly) {
    MakeAxes(0, 10, 0, 10, 0, 0, 2, 2);
    const int labels = WGLabelAxis(graph, nullptr, hX, 3, 0, -1, 0, nullptr);
    EXPECT_EQ(WGGetLabelsPos(graph, labels), 0);  // position 3 on a horizontal axis
    EXPECT_TRUE(WGChangeLabelsFormat(graph, labels, 2));
    EXPECT_EQ(WGGetLabelsFormat(graph, labels), 2);
    EXPECT_FALSE(WGChangeLabelsFormat(graph, labels, 7));
    EXPECT_EQ(WGGetLastError(), 29);
    EXPECT_EQ(WGGetLabelsFormat(graph, labels), 2);
    EXPECT_TRUE(WGChangeLabelsPos(graph, labels, 6));
    EXPECT_EQ(WGGetLabelsPos(graph, labels), 6);
    EXPECT_TRUE(WGChangeLastLabel(graph, labels, 2, L"end"));
    EXPECT_EQ(WGGetLastLabelFlag(graph, labels), 2);
    EXPECT_EQ(std::wstring(WGGetLastLabelText(graph, labels)), L"end");
    EXPECT_EQ(WGGetDateBaseUnits(graph, labels), 3);
    EXPECT_EQ(WGGetDateFormat(graph, labels), 2);
    EXPECT_EQ(WGGetTimeFormat(graph, labels), 1);
    EXPECT_TRUE(WGChangeDateBaseUnits(graph, labels, 6));
    EXPECT_TRUE(WGChangeDateFormat(graph, labels, 9));
    struct tm start{};
    start.tm_year = 120;
    start.tm_mon = 5;
    EXPECT_TRUE(WGChangeDateStartDate(graph, labels, &start));
    struct tm read{};
    EXPECT_TRUE(WGGetDateStartDate(graph, labels, &read));
    EXPECT_EQ(read.tm_year, 120);
    EXPECT_EQ(read.tm_mon, 5);
    std::wstring longFormat(100, L'y');
    EXPECT_TRUE(WGChangeDateFormatString(graph, labels, longFormat.c_str()));
    WCHAR buffer[64];
    EXPECT_TRUE(WGGetDateFormatString(graph, labels, buffer));
    EXPECT_EQ(std::wstring(buffer), longFormat.substr(0, 63));

    EXPECT_FALSE(WGChangeLabelsPrec(graph, hX, 2));
    EXPECT_EQ(WGGetLastError(), 29);
    EXPECT_EQ(WGGetLabelsPrec(graph, 77), 0);
    EXPECT_EQ(WGGetLastError(), 56);
    EXPECT_EQ(WGGetFontSize(graph, labels), 10);
    EXPECT_TRUE(WGChangeTextColor(graph, labels, 4));
    EXPECT_EQ(WGGetTextColor(graph, labels), 4);
}

TEST_F(Labels, AxisTitlesStandBeyondTheLabels) {
    MakeAxes(0, 10, 0, 10, 0, 0, 2, 2);
    const int xLabels = WGLabelAxis(graph, nullptr, hX, 0, 0, -1, 0, nullptr);
    const int yLabels = WGLabelAxis(graph, nullptr, hY, 1, 0, -1, 0, nullptr);
    const int below = WGTitleAxis(graph, nullptr, hX, 0, L"Time (s)");
    const int left = WGTitleAxis(graph, nullptr, hY, 0, L"Voltage (V)");
    ASSERT_NE(below, 0);
    ASSERT_NE(left, 0);
    const std::vector<EmfText> texts = PageTexts();
    const LONG h = CharacterHeight();
    const RECT axisBox = AxisRecord(hX).Obj.rcObj, labelBox = LabelsOf(xLabels).Obj.rcObj;
    const TextObjDesc& title = *reinterpret_cast<TextObjDesc*>(GetObjDesc(graph, below, nullptr));
    EXPECT_EQ(title.xAnchor, (axisBox.right + L) / 2);
    EXPECT_EQ(title.yAnchor, std::min(std::max({B, axisBox.bottom, labelBox.bottom}) + h / 2, 10400 - h / 4));
    EXPECT_EQ(title.nAlign, 6);

    const TextObjDesc& vertical = *reinterpret_cast<TextObjDesc*>(GetObjDesc(graph, left, nullptr));
    EXPECT_EQ(vertical.nAngle, 900);
    EXPECT_EQ(vertical.xAnchor, L / 2 - h / 2);
    EXPECT_EQ(vertical.yAnchor, (AxisRecord(hY).Obj.rcObj.top + B) / 2 + vertical.cxText / 2);
    bool found = false;
    for (const EmfText& t : texts) {
        if (t.text != L"Voltage (V)") continue;
        found = true;
        EXPECT_EQ(t.font.lfEscapement, 900);
        EXPECT_LT(t.at.x, LabelsOf(yLabels).Obj.rcObj.left);  // beyond the labels, left of them
    }
    EXPECT_TRUE(found);
}

TEST_F(Labels, DeletedLabelsAndAxesLeaveNoLinksBehind) {
    MakeAxes(0, 10, 0, 10, 0, 0, 2, 2);
    const int labels = WGLabelAxis(graph, nullptr, hX, 0, 0, -1, 0, nullptr);
    const int title = WGTitleAxis(graph, nullptr, hX, 0, L"Title");
    WGLabelAxisMonth(graph, nullptr, hY, 1, 0, 1, 1);
    ASSERT_EQ(AxisRecord(hX).pLabels, GetObjDesc(graph, labels, nullptr));
    const TextObjDesc& t = *reinterpret_cast<TextObjDesc*>(GetObjDesc(graph, title, nullptr));
    PageTexts();
    const POINT placed{t.xAnchor, t.yAnchor};
    WGDeleteObject(graph, labels);
    EXPECT_EQ(AxisRecord(hX).pLabels, nullptr);
    // The title no longer finds labels of its axis and keeps its place.
    std::vector<std::wstring> strings = Strings(PageTexts());
    EXPECT_EQ(std::count(strings.begin(), strings.end(), L"Title"), 1);
    ASSERT_GE(strings.size(), 2u);
    EXPECT_EQ(strings[0], L"Title");
    EXPECT_EQ(strings[1], L"Jan");  // no x labels left
    EXPECT_EQ(t.xAnchor, placed.x);
    EXPECT_EQ(t.yAnchor, placed.y);

    // Without its axis the title stays where it was; the y labels go on.
    WGDeleteObject(graph, hX);
    EXPECT_EQ(t.hAxis, 0);
    strings = Strings(PageTexts());
    EXPECT_EQ(std::count(strings.begin(), strings.end(), L"Title"), 1);
    EXPECT_EQ(std::count(strings.begin(), strings.end(), L"Jan"), 1) << ::testing::PrintToString(strings);
    EXPECT_EQ(t.yAnchor, placed.y);
}

}  // namespace
