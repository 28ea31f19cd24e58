// The text object's record (object type 12) and the library's text pieces
// other parts use: fonts from a text style, measuring with tab stops.
#pragma once
#include <windows.h>

#include "include/lmc32.h"
#include "annotation/text_layout.h"

namespace lmc32 {

namespace TextSubType {
inline constexpr int Free = 1, AxisTitle = 2, GraphTitle = 3;
}
namespace TextPlacementKind {
inline constexpr LONG Physical = 2, Normalized = 3;
}

// A text object holds at most this many characters and its terminator.
inline constexpr int kTextUnits = 1024;

struct TextObjDesc {
    ObjDesc Obj;
    TextDesc Text;
    LONG nPlacement;
    double dPlaceX, dPlaceY;
    BOOL bRelayout;
    LONG xAnchor, yAnchor;
    LONG xOut, yOut;
    float fNormX, fNormY;
    double dPhysX, dPhysY;
    LONG nAlign;
    LONG hAxis;
    LONG nAngle;
    LONG nTitlePos;
    LONG cxText, cyText;
    WCHAR szText[kTextUnits];
    BOOL bMultiLine;
    LONG nLines;
};

// The font of a text style, at the point size in logical units of the
// context (the style's own height is left alone).
LOGFONTW ScaledFont(GrDesc* graph, HDC dc, const TextDesc& text);

// Width and height of a text in the font selected into `dc`, with the
// library's tab stops; the plain extent when the tabbed one is 0.
SIZE MeasureText(HDC dc, const WCHAR* text, int length);

// Draws one line at (x, y) on its baseline; tabs expand at angle 0 only.
void OutputLine(HDC dc, int x, int y, const WCHAR* text, int length, bool tabbed);

// True while a graph is drawn into a metafile or a memory bitmap: texts
// keep the layout measured on the screen.
bool DrawingOffscreen(const GrDesc& graph, HDC dc);

// Lays a text object out again at its anchor with its font, in `dc`.
void LayOutTextObject(GrDesc* graph, HDC dc, TextObjDesc& text);

// Lays a text object out again with its font (after a change of its text,
// alignment or place) and invalidates, with erasing, the old and the new
// box grown by a pixel.
void RedrawTextObject(GrDesc* graph, TextObjDesc& text);

// The draw function of text objects.
void WINAPI DrawTextObject(GrDesc* graph, HDC dc);

// Places an axis title beside its axis and the axis's labels.
void PlaceAxisTitle(GrDesc* graph, HDC dc, TextObjDesc& title);

}  // namespace lmc32
