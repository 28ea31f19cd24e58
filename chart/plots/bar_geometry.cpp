/*
 * Computes bar placement in logical units. SideOf turns a justification code into a side, the
 * Across and Along helpers give one span per axis, and SingleBar and FloatingBar join those spans
 * into a BarRect. Base lines come from ZeroOnAxis on linear scales and from a fixed plot edge on
 * log scales. Offsets are passed to OffsetLogical as 64-bit deltas, so each edge is limited on its
 * own.
 */
#include "plots/bar_geometry.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "axes/scaling.h"

namespace lmc32::plots {
namespace {

// Indexed by justification codes 0 to 4; SideOf centres any other code.
constexpr BarSide kSideOfCode[] = {BarSide::Before, BarSide::Before, BarSide::After, BarSide::Centred, BarSide::After};

// Where the value 0 lies on an axis that carries `first` at `start` and
// `last` at `end`, kept between the two; `none` when the scale has no
// range or no place for 0.
int32_t ZeroOnAxis(int32_t start, int32_t end, double first, double last, int32_t none) {
    // With first -2 and last 6 on a bottom of 9000 and a top of 1000, the extent 8000 times -2
    // over 8 gives -2000, so 0 sits at 7000.
    double range = last - first, share = first;
    // A range wider than the doubles keeps its proportions halved.
    if (!std::isfinite(range)) {
        // Halving both ends keeps share / range: for -1e308 to 1e308 the range is 1e308 and the
        // share is -0.5e308, which puts 0 midway.
        range = last * 0.5 - first * 0.5;
        share = first * 0.5;
    }
    // A NaN range passes this test and is caught below when at comes out NaN.
    if (range == 0) return none;
    // The extent in double: the difference of two logical positions need
    // not fit 32 bits.
    const double extent = static_cast<double>(start) - static_cast<double>(end);
    double offset = extent * share / range;
    // When extent * share overflows, as for -1e308 to -0.5e308, dividing first keeps the product
    // finite; the clamp then takes it to the plot's edge.
    if (!std::isfinite(offset)) offset = extent * (share / range);
    const double at = static_cast<double>(start) + std::trunc(offset);
    if (std::isnan(at)) return none;
    // A whole number between two int32 values: the conversion is exact.
    return static_cast<int32_t>(std::clamp<double>(at, std::min(start, end), std::max(start, end)));
}

}  // namespace

BarSide SideOf(int32_t justification) {
    if (justification < 0 || justification >= static_cast<int32_t>(std::size(kSideOfCode))) return BarSide::Centred;
    return kSideOfCode[justification];
}

int32_t BarThickness(int32_t plotExtent, double relative) {
    const double thickness = std::fabs(static_cast<double>(plotExtent) * relative);
    // fabs makes a negative relative width count by its magnitude; NaN gives 0 before it reaches
    // TruncateToLogical.
    return std::isnan(thickness) ? 0 : TruncateToLogical(thickness);
}

// Integer division truncates: 403 gives 100 and 3 gives 0.
int32_t BarDepth(int32_t thickness) { return thickness / 4; }

int32_t LinearBarBase(int32_t plotTop, int32_t plotBottom, double first, double last) {
    // The bottom is the start because first lies there; the top is the fallback.
    return ZeroOnAxis(plotBottom, plotTop, first, last, plotTop);
}

int32_t LogBarBase(int32_t plotTop, int32_t plotBottom, double logMin, double logMax) {
    return logMax > logMin ? plotBottom : plotTop;
}

int32_t LinearBarBaseX(int32_t plotLeft, int32_t plotRight, double first, double last) {
    return ZeroOnAxis(plotLeft, plotRight, first, last, plotLeft);
}

int32_t LogBarBaseX(int32_t plotLeft, int32_t plotRight, double logMin, double logMax) {
    // A NaN or equal range fails the test and gives the right.
    return logMax > logMin ? plotLeft : plotRight;
}

Span VerticalBarAcross(int32_t x, int32_t width, int32_t half, int32_t justification) {
    // Widening to 64 bits lets -w and w - half be formed without overflow before OffsetLogical
    // limits the edge.
    const int64_t w = width;
    switch (SideOf(justification)) {
        case BarSide::Before: return {OffsetLogical(x, -w), x};
        case BarSide::After: return {x, OffsetLogical(x, w)};
        case BarSide::Centred: break;
    }
    // With x 5000, half 50 and width 101 the bar covers 4950 to 5051.
    return {OffsetLogical(x, -int64_t{half}), OffsetLogical(x, w - half)};
}

Span VerticalBarAlong(int32_t y, int32_t base, int32_t pixelY) {
    return {y, y < base ? OffsetLogical(base, pixelY) : base};
}

Span HorizontalBarAcross(int32_t y, int32_t width, int32_t half, int32_t pixelY, int32_t justification) {
    // py moves each edge down one device pixel: After with y 5000, w 101 and py 7 gives 4913 to
    // 5014.
    const int64_t w = width, py = pixelY;
    switch (SideOf(justification)) {
        case BarSide::Before: return {OffsetLogical(y, py), OffsetLogical(y, py + w)};
        case BarSide::After: return {OffsetLogical(y, 2 * py - w), OffsetLogical(y, 2 * py)};
        case BarSide::Centred: break;
    }
    // With half 50, py 7 and w 101 this gives 4956 to 5057.
    return {OffsetLogical(y, half + py - w), OffsetLogical(y, half + py)};
}

Span HorizontalBarAlong(int32_t x, int32_t base) { return {base, x}; }

BarRect SingleBar(BarDirection direction, int32_t across, int32_t value, int32_t base, int32_t width, int32_t half,
                  int32_t justification, int32_t pixelY) {
    if (direction == BarDirection::Vertical) {
        const Span columns = VerticalBarAcross(across, width, half, justification);
        const Span rows = VerticalBarAlong(value, base, pixelY);
        // from and to stay in the order the spans give them, so a hanging bar keeps its top below
        // its bottom.
        return {columns.from, rows.from, columns.to, rows.to};
    }
    const Span rows = HorizontalBarAcross(across, width, half, pixelY, justification);
    const Span columns = HorizontalBarAlong(value, base);
    return {columns.from, rows.from, columns.to, rows.to};
}

BarRect FloatingBar(BarDirection direction, int32_t across, int32_t fromValue, int32_t toValue, int32_t width,
                    int32_t half, int32_t justification, int32_t pixelY) {
    // Member 0's position takes the base's place, so a rising floating bar also reaches one pixel
    // past it.
    return SingleBar(direction, across, toValue, fromValue, width, half, justification, pixelY);
}

BarFaces Bar3DFaces(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t depth, int32_t pixelX) {
    // Ordering the corners first makes the faces the same whichever way the corners were given.
    const int32_t l = std::min(left, right), t = std::min(top, bottom);
    const int32_t farRight = std::max(left, right), farBottom = std::max(top, bottom);
    const int64_t d = depth, px = pixelX;
    // r and b are the front's last column and row, one pixel inside its far edges, where Rectangle
    // stops painting.
    const int32_t r = OffsetLogical(farRight, -px), b = OffsetLogical(farBottom, -px);
    const int32_t rBack = OffsetLogical(farRight, d - px);
    // With t 2000, farBottom 5000, depth 100 and pixel 10, tBack is 1900, bBack is 4890 and rBack
    // is 1490.
    const int32_t tBack = OffsetLogical(t, -d), bBack = OffsetLogical(farBottom, -px - d);
    BarFaces faces;
    faces.front = {l, t, farRight, farBottom};
    // The points go round from the front's top-left, up and back, along the back, down the back
    // right edge, then forward to the front's last column.
    faces.topAndSide = {{{l, t}, {OffsetLogical(l, d), tBack}, {rBack, tBack}, {rBack, bBack}, {r, b}, {r, t}}};
    faces.edge = {{{r, t}, {rBack, tBack}}};
    return faces;
}

}  // namespace lmc32::plots
