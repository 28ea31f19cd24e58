// Markers at the points of a group: the close and open markers of
// high-low-close plots and the symbols of box-and-whisker plots
// (midpoints, outliers, extremes), drawn as curve markers are.
#pragma once
#include <span>

#include "plots/win/group_record.h"

namespace lmc32 {

// Symbol type 14: a horizontal line instead of a marker.
inline constexpr LONG kLineSymbol = 14;

struct MarkStyle {
    LONG type = 0;   // marker types 1..9 of curves; kLineSymbol
    LONG color = 0;  // palette index or COLORREF
    LONG fill = 0;   // 0 filled, 1 hollow, 2 hollow with a centre dot
    LONG size = 0;   // logical units
    LONG lineWidth = 0;  // of kLineSymbol, logical units
};

inline MarkStyle StyleOf(const SymbolDesc& symbol, LONG lineWidth) {
    return {symbol.nType, symbol.nColor, symbol.nFill, symbol.nLog, lineWidth};
}

// A size kept in points and in logical units: the logical size, computed
// from the points when it is still 0 or while the graph is being built.
LONG LogicalSizeOf(GrDesc* graph, HDC dc, LONG points, LONG& logical);

// Points in logical units with the given context, or with a context of
// the graph's window when there is none (creators called without one).
LONG LogicalSizeNow(GrDesc* graph, HDC dc, LONG points);

// Draws one mark of the style at each point, with a solid pen `penWidth`
// logical units wide in the mark's colour. Picture markers (bitmap and
// metafile files) are not drawn: they need placed objects of those kinds.
void DrawGroupMarks(GrDesc* graph, HDC dc, const MarkStyle& style, LONG penWidth, std::span<const POINT> at);

// The symbol as hosts pass it, copied into the group (sizes in logical
// units are computed again at the next drawing); null keeps the symbol
// the group has.
void TakeSymbol(SymbolDesc& kept, const SymbolDesc* given);

}  // namespace lmc32
