// Text objects: making them (free text in axis or graph units, single or
// multi-line, and the two kinds of title), laying them out with their font
// and drawing them.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "axes/win/scales.h"
#include "frame/object_types.h"
#include "frame/win/gdi_helpers.h"
#include "frame/win/objects.h"
#include "annotation/win/fonts.h"
#include "annotation/win/text_record.h"
#include "annotation/win/wide_text.h"

namespace lmc32 {

namespace {

// A text made of only this one character is skipped when printing or drawing offscreen; see
// ScreenOnly.
constexpr WCHAR kScreenOnlyText = 0x0080;
// The graph title's top offset, in multiples of cxPixel.
constexpr int kTitlePixels = 4;

// If GetTextMetricsW fails, the zeroed metrics are returned.
FontMetrics MetricsOf(HDC dc) {
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    return {tm.tmHeight, tm.tmAscent, tm.tmInternalLeading, tm.tmExternalLeading,
            (tm.tmPitchAndFamily & TMPF_TRUETYPE) != 0};
}

// Horizontal over vertical scale of the page, for rotated layouts.
double AspectFactor(const GrDesc& graph) {
    // Gives 1 when there is no page, when the mapping is isotropic, or when fScaleY is 0. For
    // example, scales 2.0 and 1.0 give 2.
    const PgDesc* page = graph.pPage;
    if (!page || page->nMapMode == MM_ISOTROPIC || page->fScaleY == 0) return 1.0;
    return static_cast<double>(page->fScaleX) / page->fScaleY;
}

// True only when the whole text is that single character.
bool ScreenOnly(const TextObjDesc& text) { return text.szText[0] == kScreenOnlyText && text.szText[1] == 0; }

// Counts up to the first terminator. With no terminator the count stops at kTextUnits.
int TextLength(const TextObjDesc& text) {
    return static_cast<int>(std::find(text.szText, text.szText + kTextUnits, L'\0') - text.szText);
}

void StoreLayout(TextObjDesc& text, const TextLayout& layout) {
    text.xOut = layout.output.x;
    text.yOut = layout.output.y;
    text.Obj.rcObj = {layout.box.left, layout.box.top, layout.box.right, layout.box.bottom};
}

// The anchor from the physical coordinates through the object's axes, or
// from its graph fractions when it has no axes.
void RecomputeAnchor(GrDesc* graph, TextObjDesc& text) {
    // Axes take precedence over fractions. The -1 in fNormX, set by MakeText and WGTitleAxis,
    // marks an object with no fractions; such an object without axes keeps its anchor. For
    // example, fNormX 0.5 with a cxLog of 10000 gives an xAnchor of 5000.
    if (text.Obj.hXAxisObj || text.Obj.hYAxisObj) {
        int x = text.xAnchor, y = text.yAnchor;
        WGPhysicalUnitsToLogicalUnits(graph, text.Obj.hXAxisObj, text.Obj.hYAxisObj, text.dPhysX, text.dPhysY, &x, &y);
        text.xAnchor = x, text.yAnchor = y;
    } else if (text.fNormX > -1.0f) {
        text.xAnchor = static_cast<LONG>(graph->cxLog * static_cast<double>(text.fNormX));
        text.yAnchor = static_cast<LONG>(graph->cyLog * static_cast<double>(text.fNormY));
    }
}

// Invalidates a box in logical units of the graph without erasing.
void InvalidateBox(GrDesc* graph, HDC dc, RECT box) {
    // With no window there is nothing to invalidate. The corners are reordered because the mapping
    // to device units can flip an axis. FALSE keeps the background from being erased.
    if (!graph->hWnd) return;
    LPtoDP(dc, reinterpret_cast<POINT*>(&box), 2);
    const RECT ordered{std::min(box.left, box.right), std::min(box.top, box.bottom), std::max(box.left, box.right),
                       std::max(box.top, box.bottom)};
    InvalidateRect(graph->hWnd, &ordered, FALSE);
}

// Tabs expand only at angle 0. For multiple lines, the pitch is the full font height when printing
// and the ascent plus internal leading otherwise. Lines beyond nLines are not drawn, and a
// negative nLines draws none.
void DrawLines(GrDesc* graph, HDC dc, const TextObjDesc& text) {
    const int length = TextLength(text);
    if (!text.bMultiLine) {
        OutputLine(dc, text.xOut, text.yOut, text.szText, length, text.nAngle == 0);
        return;
    }
    const FontMetrics font = MetricsOf(dc);
    const int32_t pitch = graph->bPrinting ? font.height : font.ascent + font.internalLeading;
    const TextLayout layout{{text.xOut, text.yOut},
                            {text.Obj.rcObj.left, text.Obj.rcObj.top, text.Obj.rcObj.right, text.Obj.rcObj.bottom}};
    const std::vector<std::u16string> lines = SplitLines(Utf16View(text.szText, static_cast<size_t>(length)));
    const size_t count = std::min(lines.size(), static_cast<size_t>(std::max<LONG>(text.nLines, 0)));
    for (size_t k = 0; k < count; ++k) {
        const auto* line = reinterpret_cast<const WCHAR*>(lines[k].c_str());
        const int n = static_cast<int>(lines[k].size());
        Point32 at = LineOrigin(layout, text.nAngle, pitch, static_cast<int32_t>(k));
        // A centred line at angle 0 is centred again inside the box. The sum is taken in 64 bits:
        // left 100, right 500 and width 200 give x 200.
        if (text.nAngle == 0 && (text.nAlign & TextAlign::HorizontalMask) == TextAlign::Center) {
            const SIZE size = MeasureText(dc, line, n);
            at.x = static_cast<int32_t>((int64_t{text.Obj.rcObj.left} + text.Obj.rcObj.right - size.cx) / 2);
        }
        OutputLine(dc, at.x, at.y, line, n, text.nAngle == 0);
    }
}

// Null when the record cannot be allocated; the makers then return 0.
TextObjDesc* NewText(GrDesc* graph, int subType) {
    return reinterpret_cast<TextObjDesc*>(AllocObjDesc(graph, ObjectType::Text, subType));
}

// Completes a text object whose placement is set: style, text, layout and
// handle.
int FinishText(GrDesc* graph, HDC hostDC, TextObjDesc& t, const WCHAR* text, bool multiLine) {
    // The style starts from the default style and turns with the object's angle.
    t.Text = _TopDesc->DefText;
    t.Text.lf.lfEscapement = t.Text.lf.lfOrientation = t.nAngle;
    // The host's text is copied, cut to what the record holds; it is never
    // written to.
    CopyCut(t.szText, text, kTextUnits - 1);
    const size_t length = Utf16View(t.szText, kTextUnits).size();
    // bMultiLine and nLines are set only when splitting yields at least one line.
    if (multiLine) {
        const size_t lines = SplitLines(Utf16View(t.szText, length)).size();
        if (lines > 0) {
            t.bMultiLine = TRUE;
            t.nLines = static_cast<LONG>(lines);
        }
    }

    // The host's context is used when given, and only the library's own context is unconfigured
    // afterwards. Without any context, layout is skipped but a handle is still returned.
    GraphContext own(*graph);
    HDC dc = hostDC ? hostDC : own.dc();
    if (dc) {
        MapGraph(graph, dc);
        t.Text.lf.lfHeight = -PointsToLogSize(graph, dc, t.Text.nSize);
        ConfigureText(graph, dc, &t.Text.lf, WGGetRGBColor(static_cast<COLORREF>(t.Text.crColor)));
        // An axis title is laid out once before it is placed and again after, so its stored box
        // matches its final place.
        if (t.Obj.nSubType == TextSubType::AxisTitle) {
            LayOutTextObject(graph, dc, t);
            PlaceAxisTitle(graph, dc, t);
        }
        LayOutTextObject(graph, dc, t);
        if (!hostDC) ConfigureText(graph, dc, nullptr, 0);
    }
    // The handle is the incremented count of current objects.
    return ++graph->nCurObj;
}

// The -1 fractions mark the object as placed in axis units. The anchor is converted now, and the
// placement kind is recorded after FinishText.
int MakeText(GrDesc* graph, HDC dc, int xAxis, int yAxis, const WCHAR* text, double x, double y, int alignment,
             int angle, bool multiLine) {
    if (!graph) return 0;
    TextObjDesc* t = NewText(graph, TextSubType::Free);
    if (!t) return 0;
    t->Obj.hXAxisObj = xAxis;
    t->Obj.hYAxisObj = yAxis;
    t->dPhysX = x, t->dPhysY = y;
    t->fNormX = t->fNormY = -1.0f;
    int lx = 0, ly = 0;
    WGPhysicalUnitsToLogicalUnits(graph, xAxis, yAxis, x, y, &lx, &ly);
    t->xAnchor = lx, t->yAnchor = ly;
    t->nAlign = alignment;
    t->nAngle = angle;
    const int handle = FinishText(graph, dc, *t, text, multiLine);
    t->nPlacement = TextPlacementKind::Physical;
    t->dPlaceX = x, t->dPlaceY = y;
    return handle;
}

// The fractions scale the graph's logical extent: x 0.25 with a cxLog of 8000 gives 2000. dPlaceX
// and dPlaceY take the float values, so they carry float precision.
int MakeTextNorm(GrDesc* graph, HDC dc, const WCHAR* text, double x, double y, int alignment, int angle,
                 bool multiLine) {
    if (!graph) return 0;
    TextObjDesc* t = NewText(graph, TextSubType::Free);
    if (!t) return 0;
    t->fNormX = static_cast<float>(x);
    t->fNormY = static_cast<float>(y);
    t->xAnchor = static_cast<LONG>(x * graph->cxLog);
    t->yAnchor = static_cast<LONG>(y * graph->cyLog);
    t->nAlign = alignment;
    t->nAngle = angle;
    const int handle = FinishText(graph, dc, *t, text, multiLine);
    t->nPlacement = TextPlacementKind::Normalized;
    t->dPlaceX = t->fNormX, t->dPlaceY = t->fNormY;
    return handle;
}

}  // namespace

LOGFONTW ScaledFont(GrDesc* graph, HDC dc, const TextDesc& text) {
    LOGFONTW font = text.lf;
    font.lfHeight = -PointsToLogSize(graph, dc, text.nSize);
    return font;
}

// An empty or negative length gives 0 by 0. The tabbed extent packs the width and height into 16
// bits each. When it reports a zero width, or the text has no tab, the plain extent is used.
SIZE MeasureText(HDC dc, const WCHAR* text, int length) {
    SIZE size{0, 0};
    if (length <= 0) return size;
    // The tabbed extent comes in 16-bit halves; texts without tabs are
    // measured whole.
    if (std::find(text, text + length, L'\t') != text + length) {
        const int tab = kTabStop;
        const DWORD extent = GetTabbedTextExtentW(dc, text, length, 1, &tab);
        size = {LOWORD(extent), HIWORD(extent)};
    }
    if (size.cx == 0) GetTextExtentPoint32W(dc, text, length, &size);
    return size;
}

void OutputLine(HDC dc, int x, int y, const WCHAR* text, int length, bool tabbed) {
    if (length <= 0) return;
    if (tabbed && std::find(text, text + length, L'\t') != text + length) {
        const int tab = kTabStop;
        // A zero result means TabbedTextOutW failed, and the line is drawn plainly. Tab stops are
        // measured from x.
        if (TabbedTextOutW(dc, x, y, text, length, 1, &tab, x) != 0) return;
    }
    TextOutW(dc, x, y, text, length);
}

bool DrawingOffscreen(const GrDesc& graph, HDC dc) {
    // A metafile context on the graph counts as offscreen even when `dc` is a screen context.
    if (graph.hMetaDC) return true;
    const DWORD kind = GetObjectType(dc);
    return kind == OBJ_MEMDC || kind == OBJ_METADC || kind == OBJ_ENHMETADC;
}

void LayOutTextObject(GrDesc* graph, HDC dc, TextObjDesc& text) {
    // Offscreen, the layout measured on the screen is kept untouched.
    if (DrawingOffscreen(*graph, dc)) return;
    const FontMetrics font = MetricsOf(dc);
    const TextPlacement at{text.xAnchor, text.yAnchor, static_cast<int>(text.nAlign), static_cast<int>(text.nAngle),
                           AspectFactor(*graph)};
    const int length = TextLength(text);
    if (!text.bMultiLine) {
        const SIZE size = MeasureText(dc, text.szText, length);
        text.cxText = size.cx, text.cyText = size.cy;
        StoreLayout(text, LayOutSingleLine(at, size.cx, size.cy, font));
        return;
    }
    // The widest line sets the width; with a strict comparison the first of equal widths wins.
    // With no lines the size is 0 by 0.
    const std::vector<std::u16string> lines = SplitLines(Utf16View(text.szText, static_cast<size_t>(length)));
    const std::u16string* widest = nullptr;
    LONG widestWidth = -1;
    for (const std::u16string& line : lines) {
        const SIZE size = MeasureText(dc, reinterpret_cast<const WCHAR*>(line.c_str()), static_cast<int>(line.size()));
        if (size.cx > widestWidth) widestWidth = size.cx, widest = &line;
    }
    const SIZE size = widest ? MeasureText(dc, reinterpret_cast<const WCHAR*>(widest->c_str()),
                                           static_cast<int>(widest->size()))
                             : SIZE{0, 0};
    text.cxText = size.cx, text.cyText = size.cy;
    StoreLayout(text, LayOutMultiLine(at, size.cx, size.cy, font, text.nLines));
}

void RedrawTextObject(GrDesc* graph, TextObjDesc& text) {
    GraphContext context(*graph);
    HDC dc = context.dc();
    if (!dc) return;
    // The box before the new layout is kept so that the area it left is repainted too.
    const RECT before = text.Obj.rcObj;
    ConfigureText(graph, dc, &text.Text.lf, WGGetRGBColor(static_cast<COLORREF>(text.Text.crColor)));
    LayOutTextObject(graph, dc, text);
    if (text.Obj.nSubType == TextSubType::AxisTitle) {
        PlaceAxisTitle(graph, dc, text);
        LayOutTextObject(graph, dc, text);
    }
    ConfigureText(graph, dc, nullptr, 0);
    const RECT& after = text.Obj.rcObj;
    // The union of the old and new boxes, with corners ordered and grown by a pixel on each side.
    // For example, old 100..300 and new 200..400 give 100-cxPixel..400+cxPixel, erased when
    // repainted.
    RECT both{std::min({before.left, before.right, after.left, after.right}),
              std::min({before.top, before.bottom, after.top, after.bottom}),
              std::max({before.left, before.right, after.left, after.right}),
              std::max({before.top, before.bottom, after.top, after.bottom})};
    InflateRect(&both, graph->cxPixel, graph->cyPixel);
    LPtoDP(dc, reinterpret_cast<POINT*>(&both), 2);
    if (graph->hWnd) InvalidateRect(graph->hWnd, &both, TRUE);
}

// The object drawn is the graph's current object.
void WINAPI DrawTextObject(GrDesc* graph, HDC dc) {
    if (!graph || !dc) return;
    auto* text = static_cast<TextObjDesc*>(graph->pCurObj);
    if (!text) return;
    const bool offscreen = DrawingOffscreen(*graph, dc);
    if ((offscreen || graph->bPrinting) && ScreenOnly(*text)) return;
    // A highlighted text takes the colour of the pixel at its output point.
    const COLORREF color = text->Obj.bHighlight ? GetPixel(dc, text->xOut, text->yOut)
                                                : WGGetRGBColor(static_cast<COLORREF>(text->Text.crColor));
    HFONT font = ConfigureText(graph, dc, &text->Text.lf, color);
    // Axis titles are always placed again. Other texts are laid out again only when flagged or
    // when printing; the anchor is then recomputed from their axes or fractions, and the flag is
    // cleared.
    if (text->Obj.nSubType == TextSubType::AxisTitle) {
        LayOutTextObject(graph, dc, *text);
        PlaceAxisTitle(graph, dc, *text);
        LayOutTextObject(graph, dc, *text);
    } else if (text->bRelayout || graph->bPrinting) {
        RecomputeAnchor(graph, *text);
        LayOutTextObject(graph, dc, *text);
        if (!offscreen) InvalidateBox(graph, dc, text->Obj.rcObj);
        text->bRelayout = FALSE;
    }
    // Baseline alignment matches the output points that the layout stores.
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    DrawLines(graph, dc, *text);
    // Offscreen, the font made for this draw is deleted afterwards.
    if (offscreen && font) {
        DeleteConfiguredFont(dc, font);
    }
}

}  // namespace lmc32

using namespace lmc32;

extern "C" {

int WINAPI WGText(GrDesc* graph, HDC dc, int xAxis, int yAxis, LPCWSTR text, double x, double y, int alignment,
                  int angle) {
    const int handle = MakeText(graph, dc, xAxis, yAxis, text, x, y, alignment, angle, false);
    // The object is forced to a single line once it exists, whatever its record held before.
    if (auto* t = reinterpret_cast<TextObjDesc*>(ObjectOf(graph, handle))) t->bMultiLine = FALSE;
    return handle;
}

int WINAPI WGMultiText(GrDesc* graph, HDC dc, int xAxis, int yAxis, LPCWSTR text, double x, double y, int alignment,
                       int angle) {
    return MakeText(graph, dc, xAxis, yAxis, text, x, y, alignment, angle, true);
}

int WINAPI WGTextNorm(GrDesc* graph, HDC dc, LPCWSTR text, double x, double y, int alignment, int angle) {
    const int handle = MakeTextNorm(graph, dc, text, x, y, alignment, angle, false);
    if (auto* t = reinterpret_cast<TextObjDesc*>(ObjectOf(graph, handle))) t->bMultiLine = FALSE;
    return handle;
}

int WINAPI WGMultiTextNorm(GrDesc* graph, HDC dc, LPCWSTR text, double x, double y, int alignment, int angle) {
    return MakeTextNorm(graph, dc, text, x, y, alignment, angle, true);
}

int WINAPI WGTitleGraph(GrDesc* graph, HDC dc, LPCWSTR text) {
    if (!graph) return 0;
    TextObjDesc* t = NewText(graph, TextSubType::GraphTitle);
    if (!t) return 0;
    // When the graph is raised, 1% of the screen height, scaled to logical units, is added. For
    // example, a cyLog of 10000, a screen height of 800 and a cyPix of 400 give 200 more. fNormY
    // is set only when cyLog is nonzero.
    LONG y = kTitlePixels * graph->cxPixel;
    if (graph->nRaised && graph->cyPix)
        y += static_cast<LONG>(graph->cyLog * 0.01 * GetDevDesc()->nScreenHeight / graph->cyPix);
    t->fNormX = 0.5f;
    if (graph->cyLog) t->fNormY = static_cast<float>(static_cast<double>(y) / graph->cyLog);
    t->xAnchor = graph->cxLog / 2;
    t->yAnchor = y;
    t->nAlign = TextAlign::Center;
    t->nAngle = 0;
    return FinishText(graph, dc, *t, text, false);
}

// The axis handle must lie within 1..nObjSlots and name an axis. The title records that handle in
// hAxis, which ForgetTitleAxis clears, and also in the X or Y axis slot that matches the axis's
// orientation.
int WINAPI WGTitleAxis(GrDesc* graph, HDC dc, int axis, int position, LPCWSTR text) {
    if (!graph) return 0;
    // The axis is checked before the record is made, so a refused title
    // leaves no block behind in the next free slot.
    const AxisDesc* target = axis >= 1 && axis <= graph->nObjSlots ? AxisOf(graph, axis) : nullptr;
    if (!target) {
        ErrHdlr(Error::AxesNotDefined, 0, nullptr);
        return 0;
    }
    TextObjDesc* t = NewText(graph, TextSubType::AxisTitle);
    if (!t) return 0;
    t->hAxis = axis;
    (target->bHoriz ? t->Obj.hXAxisObj : t->Obj.hYAxisObj) = axis;
    t->nTitlePos = position;
    t->fNormX = t->fNormY = -1.0f;
    // The escapement is in tenths of a degree, so 900 turns the title of a vertical axis by 90
    // degrees.
    t->nAngle = target->bHoriz ? 0 : 900;
    t->nAlign = TextAlign::Center;
    return FinishText(graph, dc, *t, text, false);
}

}  // extern "C"
