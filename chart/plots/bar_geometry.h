// Where bars go: their thickness across the plot, the base line they start
// from, and the extent of one bar, in graph logical units (y growing
// downwards). The drawing side snaps these to device pixels.
#pragma once
#include <cstdint>

namespace lmc32::plots {

// Justification codes (nBarJust): 0 and 1 put the bar before the point
// (below it, left of it), 2 and 4 after it, 3 centres it.
namespace BarJustification {
inline constexpr int32_t Below = 0, Left = 1, Right = 2, Centred = 3, Above = 4;
}

struct Span {
    int32_t from, to;
    bool operator==(const Span&) const = default;
};

// The thickness of bars that take `relative` of the plot's extent across
// them, truncated; a bar width is a magnitude, so a reversed scale (a
// negative relative width) gives the same thickness as its mirror.
int32_t BarThickness(int32_t plotExtent, double relative);

// Where vertical bars start on a linear scale whose value `first` lies at
// the plot's bottom and `last` at its top: the logical y of the value 0,
// kept inside the plot; the plot's top when the scale has no range.
int32_t LinearBarBase(int32_t plotTop, int32_t plotBottom, double first, double last);

// The same on a logarithmic scale, which has no 0: the plot's bottom, or
// its top when the decade range runs downwards.
int32_t LogBarBase(int32_t plotTop, int32_t plotBottom, double logMin, double logMax);

// The columns a vertical bar at x covers, by justification: before the
// point [x - w, x], after it [x, x + w], centred [x - half, x - half + w].
// Codes this library does not know centre the bar.
Span VerticalBarAcross(int32_t x, int32_t width, int32_t half, int32_t justification);

// The rows a vertical bar with its end at y covers: from y to the base
// line, one pixel further down when it rises above the base line so that
// the bar meets the line.
Span VerticalBarAlong(int32_t y, int32_t base, int32_t pixelY);

}  // namespace lmc32::plots
