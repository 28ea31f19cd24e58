// Arithmetic of a page the user works with: where the selector buttons
// go, where graphs go when the page changes size or a graph is blown up,
// and how far texts and markers follow. Sizes come from windows that can
// be tiny or from hosts that can pass anything: no function here divides
// by zero or converts a value that does not fit.
#pragma once

#include "frame/page_geometry.h"

namespace lmc32 {

// Selector buttons carry the identifiers 900 + slot.
inline constexpr int kSelectorFirstId = 900;
inline bool IsSelectorId(int id) { return id >= kSelectorFirstId && id < kSelectorFirstId + kGraphSlots; }

struct SelectorGeometry {
    int width;
    int height;
    int perColumn;
};
// From the text metrics of the default GUI font and the page's client height.
SelectorGeometry SelectorButtonGeometry(int averageCharWidth, int charHeight, int externalLeading, int clientHeight);

struct PixelPoint {
    int x, y;
};
// Columns fill from the top right corner downwards, then leftwards.
PixelPoint SelectorButtonPlace(const SelectorGeometry& geometry, int clientRight, int slot);

// Round half up (add 0.5, truncate) into the int range; not a number is 0.
int RoundToInt(double value);

struct GraphFractions {
    float x, y, w, h;
};
struct LogicalRect {
    int x, y, cx, cy;
};
// A graph's place in page logical units from its fractions, rounded.
LogicalRect GraphLogicalRect(int pageCxLog, int pageCyLog, const GraphFractions& f);
// The fractions of a graph's logical rectangle on a page of that logical
// size; a page of no size leaves them as they were.
GraphFractions FractionsOfLogical(const LogicalRect& graph, int pageCxLog, int pageCyLog, const GraphFractions& was);

// A graph's pixel rectangle on an anisotropic page of client size cx × cy;
// every graph keeps at least one pixel each way.
PixelRect ScaledGraphRect(int cx, int cy, const GraphFractions& f);
// Graphs whose windows come out of a computation still get one pixel.
PixelRect AtLeastOnePixel(PixelRect rect);

// new / orig; 1 when the size at creation is unknown (0).
float PageScale(int newSize, int origSize);
// A logical extent that grows with the client: logical × new / old.
int ScaleWithClient(int logical, int newPixels, int oldPixels);
// Logical units per device pixel, rounded; 0 when the window has no pixels.
int LogicalPerPixel(int logical, int pixels);

// The factor by which texts and markers of a graph follow the page:
// min(scaleX × fW / fW0, scaleY × fH / fH0). A term whose size at
// creation is 0 (a graph made on a page of no size) counts as 1.
float TextScaleFactor(float scaleX, float scaleY, float fW, float fW0, float fH, float fH0);
// A point size after scaling: rounded, at least 1.
int ScaledPointSize(int basePoints, float factor);
// A marker size after scaling: rounded, never negative.
int ScaledMarkerSize(int baseSize, float factor);

// Keeping a page's aspect ratio while the user resizes its window.
struct WindowBox {
    int x, y, width, height;
};
struct AspectRequest {
    int newClientWidth;
    int cxClient, cyClient;  // the client size the ratio is kept from
    WindowBox window;        // the window as it is now
    int nonClientWidth, nonClientHeight;
    int screenHeight;
};
// The window that shows the new client width at the kept ratio: its height
// from the width, or, when that would not fit on the screen, its width from
// the screen height. A negative coordinate becomes 0 unless both are.
WindowBox AspectKeepingWindow(const AspectRequest& request);

// States of nKeepAspect.
inline constexpr int kAspectIdle = 1;
inline constexpr int kAspectCorrecting = 2;
struct AspectStep {
    int state;
    bool correct;  // resize the window now and stop; its size message continues
};
// One corrective resize per user resize: only an idle page corrects, and
// only when the height is off by more than 2 pixels.
AspectStep NextAspectStep(int state, int wantedHeight, int currentHeight);

// A box kept in a graph's logical units when the graph's logical extent
// changes: left and top scale, right and bottom keep their scaled distance
// from them (an edge at 0 stays 0).
struct LogicalBox {
    int left, top, right, bottom;
};
LogicalBox ScaleBoxWithGraph(const LogicalBox& box, int oldCx, int oldCy, int newCx, int newCy);

// The plot area of a graph in its logical units from its fractions, truncated.
LogicalBox PlotBox(int cxLog, int cyLog, float x1, float y1, float x2, float y2);

}  // namespace lmc32
