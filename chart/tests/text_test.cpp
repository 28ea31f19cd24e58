// Texts and fonts through the library's interface: the default style and
// the face table, text objects (storage, lines, alignment, rotation,
// tabs), font and string changes, measuring, and where the texts land in
// an enhanced metafile of the page. Widths and heights are measured here
// with the font the metafile recorded, on a context mapped as the graph
// is, so no assertion depends on the pixels of a particular font.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "annotation/win/text_record.h"
#include "tests/emf_text_records.h"
#include "tests/host_window.h"
#include "lmc32.h"
#include "tests/message_box_answerer.h"
#include "tests/page_metafile.h"

namespace {

using lmc32::TextObjDesc;

// A graph filling a page of 1000 x 800 pixels: 13000 x 10400 units, 13 to
// the pixel; plot area (1300, 1040)-(11700, 9360) over x 0..10, y 0..10.
class Texts : public ::testing::Test {
protected:
    // Each test starts from a fresh page and graph. The default text style is reset to size 10
    // first because WGSetTextParams takes no graph, and earlier tests change that style.
    void SetUp() override {
        WGInit(GetModuleHandleW(nullptr), host.window);
        WGSetTextParams(0, 0, 10, 0);
        // A child page of 1000 x 800 pixels at the host window's origin; every expected coordinate
        // below depends on this size.
        page = WGCreatePage(L"texts", host.window, 0, nullptr, nullptr, nullptr, 15, 8, WS_CHILD, 2, 0, 0, 1000, 800);
        ASSERT_NE(page, nullptr);
        graph = WGCreateGraph(page, nullptr, 0.0, 0.0, 1.0, 1.0, RGB(255, 255, 255), -1, 0);
        ASSERT_NE(graph, nullptr);
        // All expected positions are worked out at 13 logical units per pixel, so the suite stops
        // here if the graph is mapped otherwise.
        ASSERT_EQ(graph->cxLog, 13000);
        // The plot area spans 10% to 90% of the graph: x runs from 1300 to 11700 and y from 1040
        // to 9360. One axis unit is therefore 1040 units across and 832 units up.
        WGSetPlotArea(graph, nullptr, 0.1, 0.1, 0.9, 0.9, 15);
        WGSetAxesScale(graph, 2, 2);
        // hX and hY are kept so that texts can be placed in axis coordinates.
        ASSERT_TRUE(WGAxes(graph, nullptr, 0, 0, 10, 10, 0, 0, 1, &hX, &hY, nullptr, nullptr));
    }
    void TearDown() override { WGClosePage(page); }

    // Reads the library's descriptor of an object as a text descriptor, which is meaningful only
    // for handles of text objects.
    TextObjDesc& Text(int handle) { return *reinterpret_cast<TextObjDesc*>(GetObjDesc(graph, handle, nullptr)); }

    // Records the page afresh on every call, so a metafile read after a change shows whether that
    // change has been laid out.
    std::vector<EmfText> PageTexts() {
        return lmc32_test::ReadPageMetafile(page, ReadEmfTexts);
    }

    // The records of one string.
    std::vector<EmfText> Written(const std::vector<EmfText>& texts, const std::wstring& text) {
        std::vector<EmfText> found;
        for (const EmfText& t : texts)
            if (t.text == text) found.push_back(t);
        return found;
    }

    lmc32_test::HostWindow host{L"Lmc32TextHost"};
    MessageBoxAnswerer answerer{IDYES};  // errors are answered "continue"
    PgDesc* page = nullptr;
    GrDesc* graph = nullptr;
    int hX = 0, hY = 0;
};

// Measures with a recorded font on a screen context mapped as the graph.
class Measure {
public:
    // Maps 13000 x 10400 logical units onto 1000 x 800 pixels the way the graph is mapped, so
    // extents and metrics come out in the metafile's units.
    Measure(const GrDesc& graph, const LOGFONTW& font) : dc_(GetDC(nullptr)), font_(CreateFontIndirectW(&font)) {
        SetMapMode(dc_, MM_ANISOTROPIC);
        SetWindowExtEx(dc_, graph.cxLog, graph.cyLog, nullptr);
        SetViewportExtEx(dc_, graph.cxPix, graph.cyPix, nullptr);
        old_ = SelectObject(dc_, font_);
        // metrics is filled once here, for the recorded font, and the tests read it directly.
        GetTextMetricsW(dc_, &metrics);
    }
    // The old font is selected back before the recorded one is deleted, since GDI will not delete
    // a font that is still selected into a context.
    ~Measure() {
        SelectObject(dc_, old_);
        DeleteObject(font_);
        ReleaseDC(nullptr, dc_);
    }
    LONG Width(const std::wstring& text) {
        SIZE size{};
        GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    }
    TEXTMETRICW metrics{};

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ old_;
};

TEST_F(Texts, DefaultStyleTakesTheMessageFontAndTheStyleBits) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    LONG count = 0;
    const WCHAR* faces = WGGetFontList(&count);
    ASSERT_GT(count, 0);
    bool installed = false;
    // The face table is one block of fixed 32-character entries. The message font is looked up
    // there because it can be chosen only if it is listed.
    for (LONG i = 0; i < count; ++i) installed |= wcscmp(faces + 32 * i, metrics.lfMessageFont.lfFaceName) == 0;
    // Asks for colour 3, size 12 and style bits 6; the returned name is the face chosen for the
    // default style.
    const std::wstring chosen = WGSetTextParams(3, 0, 12, 6);
    if (installed) {
        EXPECT_EQ(chosen, metrics.lfMessageFont.lfFaceName);
    }

    const int t = WGTextNorm(graph, nullptr, L"styled", 0.5, 0.5, 0, 0);
    ASSERT_NE(t, 0);
    // The getters return the style bits themselves, 2 for italic and 4 for underline, not true or
    // false. Without bit 1 the weight stays 400.
    EXPECT_EQ(WGGetFontItal(graph, t), 2);
    EXPECT_EQ(WGGetFontUnder(graph, t), 4);
    EXPECT_EQ(WGGetFontWeight(graph, t), 400);
    EXPECT_EQ(WGGetFontSize(graph, t), 12);
    EXPECT_EQ(WGGetTextColor(graph, t), 3);
    EXPECT_EQ(std::wstring(WGGetFontName(graph, t)), chosen);
    EXPECT_EQ(Text(t).Text.nBaseSize, 12);

    // Style bit 1 alone asks for bold, which reads back as weight 700.
    WGSetTextParams(0, 0, 10, 1);
    const int bold = WGTextNorm(graph, nullptr, L"bold", 0.5, 0.6, 0, 0);
    EXPECT_EQ(WGGetFontWeight(graph, bold), 700);
    EXPECT_EQ(WGGetFontItal(graph, bold), 0);
    // Objects keep the style they were made with.
    EXPECT_EQ(WGGetFontItal(graph, t), 2);
}

TEST_F(Texts, FaceTableIsSortedUniqueAndStaysPut) {
    LONG count = 0;
    const WCHAR* faces = WGGetFontList(&count);
    ASSERT_GT(count, 1);
    // A strictly increasing comparison between every pair of neighbours proves the table is sorted
    // and free of duplicates.
    for (LONG i = 1; i < count; ++i) EXPECT_LT(wcscmp(faces + 32 * (i - 1), faces + 32 * i), 0) << i;
    // Asking again, or choosing faces again, hands out the same block: a
    // host holding it never reads freed memory.
    WGSetTextParams(0, 0, 10, 0);
    // An unknown face name must not rebuild or move the table either.
    WGSetTextByName(0, L"No Such Face 123", 10, 0);
    LONG again = 0;
    EXPECT_EQ(WGGetFontList(&again), faces);
    EXPECT_EQ(again, count);
}

TEST_F(Texts, FacesByNameAreFoundExactlyOrFallBack) {
    LONG count = 0;
    const WCHAR* faces = WGGetFontList(&count);
    ASSERT_GT(count, 0);
    // The last entry is used so that its index, count - 1, can be checked against the descriptor's
    // nFontIndex.
    const std::wstring last = faces + 32 * (count - 1);
    EXPECT_TRUE(WGSetTextByName(0, last.c_str(), 14, 0));
    const int exact = WGTextNorm(graph, nullptr, L"exact", 0.2, 0.2, 0, 0);
    EXPECT_EQ(std::wstring(WGGetFontName(graph, exact)), last);
    EXPECT_EQ(Text(exact).Text.nFontIndex, count - 1);

    std::wstring upper = last;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::towupper);
    // Without this guard, a face name with no lowercase letters would make the upper-cased name an
    // exact match.
    ASSERT_NE(upper, last);
    const std::wstring fallback = WGSetTextParams(0, 0, 14, 0);
    // The number of message boxes is taken before the call, so any box raised by the failing
    // lookup would show.
    const size_t boxes = answerer.Boxes().size();
    EXPECT_FALSE(WGSetTextByName(0, upper.c_str(), 14, 0));  // case counts; no message
    EXPECT_EQ(answerer.Boxes().size(), boxes);
    // A text made after the failed lookup carries the face that WGSetTextParams chose for the same
    // size.
    const int other = WGTextNorm(graph, nullptr, L"fallback", 0.2, 0.3, 0, 0);
    EXPECT_EQ(std::wstring(WGGetFontName(graph, other)), fallback);
}

TEST_F(Texts, TextsAreCopiedAndCutNeverTheHostsString) {
    // 1500 characters cycle through a to z, so a cut at any length is visible in the content.
    std::wstring longText(1500, L'x');
    for (size_t i = 0; i < longText.size(); ++i) longText[i] = static_cast<wchar_t>(L'a' + i % 26);
    const std::wstring before = longText;
    const int t = WGTextNorm(graph, nullptr, longText.c_str(), 0.1, 0.1, 0, 0);
    ASSERT_NE(t, 0);
    // The stored copy is cut to its first 1023 characters, while the host's buffer keeps all 1500.
    EXPECT_EQ(std::wstring(WGGetString(graph, t, 0)), before.substr(0, 1023));
    EXPECT_EQ(longText, before);

    // Multi-line texts are split on a copy: the host's line breaks stay.
    std::wstring lines = L"a\n\nb";
    // "a\n\nb" gives two lines, so the empty line between the breaks is not counted.
    const int m = WGMultiTextNorm(graph, nullptr, lines.c_str(), 0.1, 0.2, 0, 0);
    EXPECT_EQ(lines, L"a\n\nb");
    EXPECT_TRUE(Text(m).bMultiLine);
    EXPECT_EQ(Text(m).nLines, 2);
    // A single line passed to WGMultiText still makes a multi-line object, one line long;
    // nPlacement 2 is what this entry point stores.
    const int one = WGMultiText(graph, nullptr, hX, hY, L"one line", 5, 5, 0, 0);
    EXPECT_TRUE(Text(one).bMultiLine);
    EXPECT_EQ(Text(one).nLines, 1);
    EXPECT_EQ(Text(one).nPlacement, 2);
    // WGText does not split on line breaks.
    EXPECT_FALSE(Text(WGText(graph, nullptr, hX, hY, L"a\nb", 5, 5, 0, 0)).bMultiLine);

    // An empty string is stored as a single space. A long string given through WGChangeString is
    // also cut to 1023 characters.
    EXPECT_TRUE(WGChangeString(graph, t, L"", 0));
    EXPECT_EQ(std::wstring(WGGetString(graph, t, 0)), L" ");
    EXPECT_TRUE(WGChangeString(graph, t, longText.c_str(), 7));
    EXPECT_EQ(std::wcslen(WGGetString(graph, t, 0)), 1023u);
}

TEST_F(Texts, SingleLinesAreAlignedOnTheirAnchor) {
    // Anchors at x = 5 (6500) on three heights; top, baseline and bottom.
    const struct {
        const wchar_t* text;
        double y;
        int alignment;
    } cases[] = {
        {L"Left top", 8, 0},
        {L"Right baseline", 6, 2 | 24},
        {L"Centre bottom", 4, 6 | 8},
    };
    for (const auto& c : cases) ASSERT_NE(WGText(graph, nullptr, hX, hY, c.text, 5, c.y, c.alignment, 0), 0);
    const std::vector<EmfText> texts = PageTexts();
    for (const auto& c : cases) {
        const std::vector<EmfText> found = Written(texts, c.text);
        ASSERT_EQ(found.size(), 1u) << c.text;
        const EmfText& t = found[0];
        // Every record is written left-aligned on its baseline, so the library places each text
        // itself and the record's point is the start of the baseline.
        EXPECT_EQ(t.align & (TA_BASELINE | TA_CENTER), TA_BASELINE) << c.text;
        // 10 points at the screen's resolution, 13 units to the pixel.
        EXPECT_EQ(t.font.lfHeight, -13 * (GetDevDesc()->nScreenPpiY * 10 / 72));
        Measure m(*graph, t.font);
        // The anchor's y follows the axis: for example, y = 6 gives 9360 - 6 * 832 = 4368.
        const LONG w = m.Width(c.text), anchorY = static_cast<LONG>(9360 - c.y * 832);
        // Bits 6 centre the text on the anchor, and bit 2 alone puts its right end there; "Right
        // baseline" (26) therefore starts at 6500 - w.
        const LONG x = (c.alignment & 6) == 6 ? static_cast<LONG>(6500 - w / 2.0) : (c.alignment & 2) ? 6500 - w : 6500;
        // Bits 24 put the baseline on the anchor and bit 8 alone puts the bottom there; with
        // neither, the anchor is the top, as for "Left top", whose top is 9360 - 8 * 832 = 2704.
        const LONG top = (c.alignment & 24) == 24 ? anchorY - m.metrics.tmAscent
                         : (c.alignment & 8)      ? anchorY - m.metrics.tmHeight
                                                  : anchorY;
        EXPECT_EQ(t.at.x, x) << c.text;
        // The record's y is the baseline, one ascent below the top.
        EXPECT_EQ(t.at.y, top + m.metrics.tmAscent) << c.text;
    }
}

TEST_F(Texts, RotatedTextsCarryTheirAngleAndLinesStepAcrossTheBaseline) {
    // The angle 900 ends up as both escapement and orientation, which GDI counts in tenths of a
    // degree.
    const int up = WGTextNorm(graph, nullptr, L"Upwards", 0.5, 0.5, 0, 900);
    const int lines = WGMultiTextNorm(graph, nullptr, L"First\nSecond\nThird", 0.3, 0.8, 0, 900);
    ASSERT_NE(up, 0);
    ASSERT_NE(lines, 0);
    EXPECT_EQ(WGGetFontEsc(graph, up), 900);
    EXPECT_EQ(WGGetFontOrient(graph, up), 900);
    // Up from the anchor by the text's width, one text height to its right.
    EXPECT_EQ(Text(up).Obj.rcObj.top, 5200);
    EXPECT_EQ(Text(up).Obj.rcObj.bottom, 5200 - Text(up).cxText);

    const std::vector<EmfText> texts = PageTexts();
    const std::vector<EmfText> upwards = Written(texts, L"Upwards");
    ASSERT_EQ(upwards.size(), 1u);
    EXPECT_EQ(upwards[0].font.lfEscapement, 900);
    Measure m(*graph, upwards[0].font);
    // The baseline sits half an ascent to the right of the anchor at x 6500.
    EXPECT_EQ(upwards[0].at.x, 6500 + m.metrics.tmAscent / 2);
    EXPECT_EQ(upwards[0].at.y, 5200);

    // The lines of a turned text stand side by side, one pitch apart
    // across the baseline, all starting at the same height.
    const EmfText first = Written(texts, L"First").at(0), second = Written(texts, L"Second").at(0),
                  third = Written(texts, L"Third").at(0);
    // Lines step by the ascent plus the internal leading, not by the full height.
    const LONG pitch = m.metrics.tmAscent + m.metrics.tmInternalLeading;
    // The multi-line text is anchored at x 0.3 * 13000 = 3900 and y 0.8 * 10400 = 8320, and its
    // first baseline lies one ascent to the right.
    EXPECT_EQ(first.at.x, 3900 + m.metrics.tmAscent);
    EXPECT_EQ(second.at.x - first.at.x, pitch);
    EXPECT_EQ(third.at.x - second.at.x, pitch);
    EXPECT_EQ(first.at.y, 8320);
    EXPECT_EQ(second.at.y, 8320);
    EXPECT_EQ(third.at.y, 8320);
}

TEST_F(Texts, MultiLineTextsGoDownLineByLineCentredEach) {
    // Splitting on "\r\n" gives four pieces; dropping the empty one leaves three lines. Alignment
    // 6 centres each line.
    const int t = WGMultiTextNorm(graph, nullptr, L"Wide first line\r\nmid\r\n\r\nend", 0.5, 0.2, 6, 0);
    ASSERT_NE(t, 0);
    EXPECT_EQ(Text(t).nLines, 3);
    const std::vector<EmfText> texts = PageTexts();
    const EmfText wide = Written(texts, L"Wide first line").at(0), mid = Written(texts, L"mid").at(0),
                  end = Written(texts, L"end").at(0);
    Measure m(*graph, wide.font);
    const RECT box = Text(t).Obj.rcObj;
    // The widest line fixes the box, which is centred on 6500.
    EXPECT_EQ(box.left, 6500 - m.Width(L"Wide first line") / 2);
    const LONG pitch = m.metrics.tmAscent + m.metrics.tmInternalLeading;
    // The baseline of line k lies k pitches below the box's top.
    EXPECT_EQ(wide.at.y, box.top + pitch);
    EXPECT_EQ(mid.at.y, box.top + 2 * pitch);
    EXPECT_EQ(end.at.y, box.top + 3 * pitch);
    // Narrower lines are centred within the box.
    EXPECT_EQ(mid.at.x, (box.left + box.right - m.Width(L"mid")) / 2);
}

TEST_F(Texts, TabsStopEveryThousandUnits) {
    // At normalised x 0.1 the text starts at 1300. The tab splits it into two records, the second
    // at the next stop 1000 units on, on the same baseline.
    ASSERT_NE(WGTextNorm(graph, nullptr, L"a\tb", 0.1, 0.5, 0, 0), 0);
    const std::vector<EmfText> texts = PageTexts();
    const std::vector<EmfText> a = Written(texts, L"a"), b = Written(texts, L"b");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].at.x, 1300);
    EXPECT_EQ(b[0].at.x, 2300);
    EXPECT_EQ(b[0].at.y, a[0].at.y);
}

TEST_F(Texts, ScreenOnlyTextIsLeftOutOfMetafiles) {
    // A text made of the single character U+0080 is created but not written into the page's
    // metafile, while an ordinary text beside it is.
    ASSERT_NE(WGTextNorm(graph, nullptr, L"\u0080", 0.5, 0.5, 0, 0), 0);
    ASSERT_NE(WGTextNorm(graph, nullptr, L"kept", 0.5, 0.6, 0, 0), 0);
    const std::vector<EmfText> texts = PageTexts();
    EXPECT_TRUE(Written(texts, L"\u0080").empty());
    EXPECT_EQ(Written(texts, L"kept").size(), 1u);
}

TEST_F(Texts, GraphTitleIsCentredAtTheTop) {
    const int t = WGTitleGraph(graph, nullptr, L"Title of the graph");
    ASSERT_NE(t, 0);
    // The title is anchored at the graph's horizontal centre, 6500, and four times cxPixel down
    // from the top.
    EXPECT_EQ(Text(t).xAnchor, 6500);
    EXPECT_EQ(Text(t).yAnchor, 4 * graph->cxPixel);
    const EmfText title = Written(PageTexts(), L"Title of the graph").at(0);
    Measure m(*graph, title.font);
    // Centred: it starts half its measured width left of 6500, truncated to whole units.
    EXPECT_EQ(title.at.x, static_cast<LONG>(6500 - m.Width(L"Title of the graph") / 2.0));
    // The anchor is the top of the text, so the baseline lies one ascent lower.
    EXPECT_EQ(title.at.y, 4 * graph->cxPixel + m.metrics.tmAscent);
}

TEST_F(Texts, AxisTitlesNeedAnAxis) {
    const int before = graph->nCurObj;
    // An axis handle with no object behind it fails with error 54.
    EXPECT_EQ(WGTitleAxis(graph, nullptr, 99, 0, L"none"), 0);
    EXPECT_EQ(WGGetLastError(), 54);
    // Handle 0 fails as well.
    EXPECT_EQ(WGTitleAxis(graph, nullptr, 0, 0, L"none"), 0);
    // The failed calls add no object and leave no descriptor in the next slot.
    EXPECT_EQ(graph->nCurObj, before);
    EXPECT_EQ(GetObjDesc(graph, before + 1, nullptr), nullptr);  // no block left in the next slot
}

TEST_F(Texts, FontChangesFindTheFaceOrFallBackWithAnError) {
    LONG count = 0;
    const WCHAR* faces = WGGetFontList(&count);
    ASSERT_GT(count, 0);
    // The face table's first entry, read up to its terminator.
    const std::wstring face = faces;  // the first face
    const int t = WGTextNorm(graph, nullptr, L"changed", 0.5, 0.5, 0, 0);
    // Size 20, angle 450, weight 700, italic 1 and underline 1: each attribute is stored and
    // reaches the metafile's font.
    EXPECT_TRUE(WGChangeFont(graph, t, face.c_str(), 20, 450, 700, 1, 1));
    EXPECT_EQ(std::wstring(WGGetFontName(graph, t)), face);
    EXPECT_EQ(WGGetFontSize(graph, t), 20);
    EXPECT_EQ(WGGetFontEsc(graph, t), 450);
    // The angle is also kept in the descriptor's nAngle.
    EXPECT_EQ(Text(t).nAngle, 450);
    const EmfText changed = Written(PageTexts(), L"changed").at(0);
    EXPECT_EQ(std::wstring(changed.font.lfFaceName), face);
    EXPECT_EQ(changed.font.lfEscapement, 450);
    EXPECT_EQ(changed.font.lfWeight, 700);
    EXPECT_EQ(changed.font.lfItalic, 1);

    // An unknown face: error 4, the fallback face, and the other attributes
    // changed all the same.
    EXPECT_FALSE(WGChangeFont(graph, t, L"No Such Face 123", 9, 0, 400, 0, 0));
    EXPECT_EQ(WGGetLastError(), 4);
    EXPECT_EQ(WGGetFontSize(graph, t), 9);
    // The unknown name is replaced by a face from the table rather than stored as given.
    EXPECT_NE(std::wstring(WGGetFontName(graph, t)), L"No Such Face 123");
}

TEST_F(Texts, ChangedTextsShowAtTheirNextLayout) {
    const int t = WGText(graph, nullptr, hX, hY, L"Moves", 5, 5, 0, 0);
    ASSERT_NE(t, 0);
    // Left-aligned, the text starts at its anchor's x, 6500.
    EXPECT_EQ(Written(PageTexts(), L"Moves").at(0).at.x, 6500);
    // Stored only: a metafile keeps the layout the screen measured...
    EXPECT_TRUE(WGChangeTextAlign(graph, t, 2));
    EXPECT_TRUE(WGChangeString(graph, t, L"Moved", 0));
    // The record still starts at 6500, although both the string and the alignment have changed.
    EmfText moved = Written(PageTexts(), L"Moved").at(0);
    EXPECT_EQ(moved.at.x, 6500);
    // ...until the object is redrawn, which lays it out again.
    WGRedrawObject(graph, t, FALSE, FALSE);
    moved = Written(PageTexts(), L"Moved").at(0);
    Measure m(*graph, moved.font);
    // Now right-aligned, the text ends at 6500 and starts one measured width before it.
    EXPECT_EQ(moved.at.x, 6500 - m.Width(L"Moved"));
    EXPECT_EQ(Text(t).Obj.rcObj.right, 6500);
}

TEST_F(Texts, AttributeFunctionsCheckHandleAndType) {
    const int t = WGTextNorm(graph, nullptr, L"t", 0.5, 0.5, 0, 0);
    // A null graph returns 0.
    EXPECT_EQ(WGGetFontSize(nullptr, t), 0);
    // A handle with no object gives 0 and error 56. An axis handle gives 0 and error 29, and its
    // alignment cannot be changed.
    EXPECT_EQ(WGGetFontSize(graph, 999), 0);
    EXPECT_EQ(WGGetLastError(), 56);
    EXPECT_EQ(WGGetFontSize(graph, hX), 0);  // an axis carries no text
    EXPECT_EQ(WGGetLastError(), 29);
    EXPECT_FALSE(WGChangeTextAlign(graph, hX, 6));
    // Alignment bits 14 are stored and read back unchanged, and the colour likewise round-trips as
    // a COLORREF.
    EXPECT_TRUE(WGChangeTextAlign(graph, t, 14));
    EXPECT_EQ(WGGetTextAlign(graph, t), 14);
    EXPECT_TRUE(WGChangeTextColor(graph, t, RGB(1, 2, 3)));
    EXPECT_EQ(WGGetTextColor(graph, t), static_cast<int>(RGB(1, 2, 3)));
}

TEST_F(Texts, MeasuringKeepsTheHostsFontAndReadsOnlyTheGivenCharacters) {
    // The window's context is needed only to make a compatible memory context, so it is released
    // at once.
    HDC screen = GetDC(graph->hWnd);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(graph->hWnd, screen);
    // The host's own font is selected before the calls so that the test can check afterwards that
    // it still exists.
    HFONT hostFont = CreateFontW(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial");
    HGDIOBJ original = SelectObject(dc, hostFont);

    double w5 = 0, h5 = 0, wDigits = 0, hDigits = 0, wShort = 0, hShort = 0;
    // A null string with count 5 is measured as five zeros. It gives the same size as "00000" with
    // count 0, which measures the whole string.
    WGGetTextSizeNorm(graph, dc, TRUE, nullptr, 5, &wDigits, &hDigits);
    WGGetTextSizeNorm(graph, dc, TRUE, L"00000", 0, &w5, &h5);
    // Count 80 on "00" stops at the terminator. Two zeros measure two fifths of five, within 13 *
    // 5 units of the 13000-unit width.
    WGGetTextSizeNorm(graph, dc, TRUE, L"00", 80, &wShort, &hShort);
    EXPECT_GT(wDigits, 0);
    EXPECT_EQ(wDigits, w5);
    EXPECT_EQ(hDigits, h5);
    EXPECT_NEAR(wShort * 5, w5 * 2, 13.0 * 5 / 13000);
    double wv = 0, hv = 0;
    // FALSE divides the same width by 10400 instead of 13000.
    WGGetTextSizeNorm(graph, dc, FALSE, L"00000", 0, &wv, &hv);
    EXPECT_DOUBLE_EQ(wv * 10400, w5 * 13000);
    // The host's font was replaced in its context, never deleted.
    EXPECT_EQ(GetObjectType(hostFont), static_cast<DWORD>(OBJ_FONT));
    // The original font is selected back so the host's font can be deleted.
    SelectObject(dc, original);
    DeleteObject(hostFont);
    DeleteDC(dc);
}

}  // namespace
