/*
 * Lays out selector buttons, moves graphs between fractions, logical and pixel rectangles, derives
 * text and marker scales, and keeps a window's aspect ratio. Ratio and RoundToInt are the shared
 * core. Most scaling goes through Ratio's value × numerator / denominator in double, which returns
 * the value unchanged on a zero denominator. Most roundings clamp into the int range through
 * RoundToInt, while PlotBox truncates after its own range test.
 */
#include "frame/page_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace lmc32 {
namespace {

// Multiplying in double keeps value × numerator from overflowing int before the division. A zero
// denominator returns the value unscaled: Ratio(13000, 500, 0) = 13000.
int Ratio(int value, int numerator, int denominator) {
    if (denominator == 0) return value;
    return RoundToInt(static_cast<double>(value) * numerator / denominator);
}

}  // namespace

// Integer division truncates: height = 4 × (13 + 2) / 3 = 20. perColumn falls back to 1 for a zero
// height or a client lower than one button, so SelectorButtonPlace never divides by zero when
// given this geometry.
SelectorGeometry SelectorButtonGeometry(int averageCharWidth, int charHeight, int externalLeading, int clientHeight) {
    SelectorGeometry g{};
    g.width = 3 * averageCharWidth;
    g.height = 4 * (charHeight + externalLeading) / 3;
    g.perColumn = g.height > 0 ? std::max(1, clientHeight / g.height) : 1;
    return g;
}

// With 5 per column, slot 7 sits in column 1, row 2: x = right − 2 × width and y = 2 × height.
PixelPoint SelectorButtonPlace(const SelectorGeometry& g, int clientRight, int slot) {
    const int column = slot / g.perColumn;
    const int row = slot % g.perColumn;
    return {clientRight - (column + 1) * g.width, row * g.height};
}

// floor(value + 0.5) rounds halves toward positive infinity, so −0.5 gives 0. The clamps also
// catch infinities. NaN is tested first because it fails every comparison.
int RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    const double r = std::floor(value + 0.5);
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

LogicalRect GraphLogicalRect(int pageCxLog, int pageCyLog, const GraphFractions& f) {
    return {RoundToInt(static_cast<double>(pageCxLog) * f.x), RoundToInt(static_cast<double>(pageCyLog) * f.y),
            RoundToInt(static_cast<double>(pageCxLog) * f.w), RoundToInt(static_cast<double>(pageCyLog) * f.h)};
}

// Starting from was means an axis with a zero page extent keeps its old fractions, while the other
// axis is still recomputed.
GraphFractions FractionsOfLogical(const LogicalRect& graph, int pageCxLog, int pageCyLog, const GraphFractions& was) {
    GraphFractions f = was;
    if (pageCxLog != 0) {
        f.x = static_cast<float>(graph.x) / static_cast<float>(pageCxLog);
        f.w = static_cast<float>(graph.cx) / static_cast<float>(pageCxLog);
    }
    if (pageCyLog != 0) {
        f.y = static_cast<float>(graph.y) / static_cast<float>(pageCyLog);
        f.h = static_cast<float>(graph.cy) / static_cast<float>(pageCyLog);
    }
    return f;
}

// Zero or negative widths and heights become 1. x and y are kept.
PixelRect AtLeastOnePixel(PixelRect rect) {
    rect.cx = std::max(rect.cx, 1);
    rect.cy = std::max(rect.cy, 1);
    return rect;
}

// Each part is rounded on its own, so x + cx can be one off from the rounded right edge.
PixelRect ScaledGraphRect(int cx, int cy, const GraphFractions& f) {
    return AtLeastOnePixel({RoundToInt(static_cast<double>(cx) * f.x), RoundToInt(static_cast<double>(cy) * f.y),
                            RoundToInt(static_cast<double>(cx) * f.w), RoundToInt(static_cast<double>(cy) * f.h)});
}

float PageScale(int newSize, int origSize) {
    if (origSize == 0) return 1.0f;
    return static_cast<float>(newSize) / static_cast<float>(origSize);
}

int ScaleWithClient(int logical, int newPixels, int oldPixels) { return Ratio(logical, newPixels, oldPixels); }

int LogicalPerPixel(int logical, int pixels) {
    if (pixels == 0) return 0;
    return RoundToInt(static_cast<double>(logical) / pixels);
}

// A zero creation size makes its term 1 before the min is taken. A non-finite or non-positive
// minimum, such as one from a negative width, also gives 1.
float TextScaleFactor(float scaleX, float scaleY, float fW, float fW0, float fH, float fH0) {
    const float x = fW0 != 0.0f ? scaleX * fW / fW0 : 1.0f;
    const float y = fH0 != 0.0f ? scaleY * fH / fH0 : 1.0f;
    const float s = std::min(x, y);
    return std::isfinite(s) && s > 0.0f ? s : 1.0f;
}

// RoundToInt's clamp turns a huge factor into INT_MAX. The max with 1 keeps a font from shrinking
// to nothing.
int ScaledPointSize(int basePoints, float factor) {
    return std::max(1, RoundToInt(static_cast<double>(basePoints) * factor));
}

// A marker may shrink to 0, but a negative factor cannot make its size negative.
int ScaledMarkerSize(int baseSize, float factor) {
    return std::max(0, RoundToInt(static_cast<double>(baseSize) * factor));
}

// Client 400 × 300 with a new width of 600 gives 600 × 300 / 400 = 450, plus 30 non-client. If
// that is taller than the screen, the width is derived from screenHeight − nonClientHeight at the
// same ratio.
WindowBox AspectKeepingWindow(const AspectRequest& r) {
    WindowBox box = r.window;
    // With no positive client size there is no ratio, so the window comes back unchanged.
    if (r.cxClient <= 0 || r.cyClient <= 0) return box;
    const int clientHeight = Ratio(r.newClientWidth, r.cyClient, r.cxClient);
    box.height = clientHeight + r.nonClientHeight;
    if (box.height > r.screenHeight) {
        box.height = r.screenHeight;
        box.width = Ratio(box.height - r.nonClientHeight, r.cxClient, r.cyClient) + r.nonClientWidth;
        // The window is moved onto the screen, unless it hangs off both ways.
        if (!(box.x < 0 && box.y < 0)) {
            box.x = std::max(box.x, 0);
            box.y = std::max(box.y, 0);
        }
    }
    return box;
}

AspectStep NextAspectStep(int state, int wantedHeight, int currentHeight) {
    // Only an idle page starts a correction. Any other state returns to idle without correcting,
    // so the call after a correction always ends the cycle.
    if (state == kAspectIdle && std::abs(wantedHeight - currentHeight) > 2) return {kAspectCorrecting, true};
    return {kAspectIdle, false};
}

// Right and bottom are rebuilt from the scaled width and height. With left 100, right 300 and
// extent 1000 to 500, the result is left 50 and right 50 + 100 = 150. An edge at 0 counts as unset
// and stays 0.
LogicalBox ScaleBoxWithGraph(const LogicalBox& box, int oldCx, int oldCy, int newCx, int newCy) {
    LogicalBox out = box;
    out.left = Ratio(box.left, newCx, oldCx);
    out.top = Ratio(box.top, newCy, oldCy);
    if (box.right != 0) out.right = out.left + Ratio(box.right - box.left, newCx, oldCx);
    if (box.bottom != 0) out.bottom = out.top + Ratio(box.bottom - box.top, newCy, oldCy);
    return out;
}

// Truncates toward zero instead of rounding. The negated range test also rejects NaN, so NaN and
// out-of-range products give 0.
LogicalBox PlotBox(int cxLog, int cyLog, float x1, float y1, float x2, float y2) {
    const auto truncated = [](int extent, float fraction) {
        const double v = static_cast<double>(extent) * fraction;
        if (!(v > static_cast<double>(INT_MIN) && v < static_cast<double>(INT_MAX))) return 0;
        return static_cast<int>(v);
    };
    return {truncated(cxLog, x1), truncated(cyLog, y1), truncated(cxLog, x2), truncated(cyLog, y2)};
}

}  // namespace lmc32
