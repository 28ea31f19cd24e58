/*
 * Sizes and draws the markers of group plots and copies host symbols into a group. Sizes are kept
 * in points beside a logical size that is recomputed when needed, and marks are drawn with one
 * selected pen and brush for all points.
 */
#include "plots/win/group_marks.h"

#include <cwchar>

#include "frame/win/page_store.h"
#include "plots/win/curve_record.h"

namespace lmc32 {

LONG LogicalSizeOf(GrDesc* graph, HDC dc, LONG points, LONG& logical) {
    // A result from PointsToLogSize that is not positive leaves the kept size as it was, so a
    // failed conversion never replaces a size with 0.
    if (logical == 0 || graph->bBuilding) {
        const LONG computed = PointsToLogSize(graph, dc, points);
        if (computed > 0) logical = computed;
    }
    return logical;
}

LONG LogicalSizeNow(GrDesc* graph, HDC dc, LONG points) {
    if (dc) return PointsToLogSize(graph, dc, points);
    GraphContext context(*graph);
    return context.dc() ? PointsToLogSize(graph, context.dc(), points) : 0;
}

void DrawGroupMarks(GrDesc* graph, HDC dc, const MarkStyle& style, LONG penWidth, std::span<const POINT> at) {
    const bool line = style.type == kLineSymbol;
    // Types other than kLineSymbol and outside X..Dot draw nothing.
    if (!line && (style.type < MarkerType::X || style.type > MarkerType::Dot)) return;
    const COLORREF color = WGGetRGBColor(static_cast<COLORREF>(style.color));
    LOGPEN pen{PS_SOLID, {penWidth, 0}, color};
    if (!SelectPenIndirect(graph, dc, &pen)) return;
    if (line) {
        // The line is centred on the point: with lineWidth 9, left is 4, so it runs from x-4 to
        // x+5.
        const LONG left = style.lineWidth / 2;
        for (const POINT& p : at) {
            const POINT ends[2] = {{p.x - left, p.y}, {p.x - left + style.lineWidth, p.y}};
            Polyline(dc, ends, 2);
        }
        return;
    }
    COLORREF fill = color;
    // A nonzero fill paints the inside white when printing without the plot background, else in
    // the plot background colour; fill 0 uses the marker colour.
    if (style.fill != 0)
        fill = graph->bPrinting && !_TopDesc->PrintOpts.bPrintPlotBack ? RGB(255, 255, 255)
                                                                      : WGGetRGBColor(graph->crPlotBack);
    if (!SelectSolidBrush(graph, dc, fill)) return;
    int a = 0, b = 0;
    CalcScatterHalfSizes(graph, dc, style.type, penWidth, style.size, &a, &b);
    for (const POINT& p : at) {
        // bTerm is checked before each mark, so a cancel stops between marks.
        if (_TopDesc->bTerm) break;
        DrawMark(graph, dc, &pen, p, style.type, style.fill, a, b);
    }
}

void TakeSymbol(SymbolDesc& kept, const SymbolDesc* given) {
    if (!given) return;
    kept = *given;
    // Zeroing nLog makes the next drawing compute the logical size again from nSize.
    kept.nLog = 0;
    // Hosts that fill the block themselves may leave the size at creation
    // out; page resizing scales from it.
    if (kept.nSize0 <= 0) kept.nSize0 = kept.nSize;
    // Both file names are cut at kMarkerFileChars so they end in a terminator whatever the host
    // passed.
    kept.szBitmap[kMarkerFileChars - 1] = 0;
    kept.szMeta[kMarkerFileChars - 1] = 0;
}

}  // namespace lmc32
