// Where bars go: their thickness across the plot, the base line they start
// from, and the extent of one bar, in graph logical units (y growing
// downwards). The drawing side snaps these to device pixels.
//
// Every edge is computed from the inputs in 64 bits and limited to the
// logical range once, so that no size a host gives wraps a coordinate.
#pragma once
#include <array>
#include <cstdint>

namespace lmc32::plots {

// Justification codes (nBarJust): 0 and 1 put the bar before the point
// (below it, left of it), 2 and 4 after it, 3 centres it.
namespace BarJustification {
inline constexpr int32_t Below = 0, Left = 1, Right = 2, Centred = 3, Above = 4;
}

// What a justification code means for the geometry. A code this library
// does not know (negative, above 4) centres the bar: a page file or a host
// may hold any number there, and there is no other reading to give it.
enum class BarSide { Before, After, Centred };
BarSide SideOf(int32_t justification);

// Bars of plot type 6 stand on the x axis; those of subtypes 7 and 9 lie
// along it, starting from the y axis.
enum class BarDirection { Vertical, Horizontal };

struct Span {
    int32_t from, to;
    bool operator==(const Span&) const = default;
};

// A bar's corners as its geometry gives them, not ordered: a bar hanging
// below its base line has its top below its bottom. The drawing side
// orders them once they are snapped to pixels.
struct BarRect {
    int32_t left, top, right, bottom;
    bool operator==(const BarRect&) const = default;
};

struct LogicalPoint {
    int32_t x, y;
    bool operator==(const LogicalPoint&) const = default;
};

// The thickness of bars that take `relative` of the plot's extent across
// them, truncated; a bar width is a magnitude, so a reversed scale (a
// negative relative width) gives the same thickness as its mirror. A
// relative width that is not a number gives no bar.
int32_t BarThickness(int32_t plotExtent, double relative);

// How far a 3-D bar reaches back (and how far each member of deep bars is
// set behind the one before it): a quarter of its thickness.
int32_t BarDepth(int32_t thickness);

// Where vertical bars start on a linear scale whose value `first` lies at
// the plot's bottom and `last` at its top: the logical y of the value 0,
// kept inside the plot; the plot's top when the scale has no range or no
// place for 0.
int32_t LinearBarBase(int32_t plotTop, int32_t plotBottom, double first, double last);

// The same on a logarithmic scale, which has no 0: the plot's bottom, or
// its top when the decade range runs downwards.
int32_t LogBarBase(int32_t plotTop, int32_t plotBottom, double logMin, double logMax);

// Where horizontal bars start on a linear x scale whose value `first` lies
// at the plot's left and `last` at its right: the logical x of the value
// 0, kept inside the plot; the plot's left when the scale has no range or
// no place for 0.
int32_t LinearBarBaseX(int32_t plotLeft, int32_t plotRight, double first, double last);

// The same on a logarithmic x scale: the plot's left, or its right when
// the decade range runs the other way (or is empty).
int32_t LogBarBaseX(int32_t plotLeft, int32_t plotRight, double logMin, double logMax);

// The columns a vertical bar at x covers, by justification: before the
// point [x - w, x], after it [x, x + w], centred [x - half, x - half + w].
Span VerticalBarAcross(int32_t x, int32_t width, int32_t half, int32_t justification);

// The rows a vertical bar with its end at y covers: from y to the base
// line, one pixel further down when it rises above the base line so that
// the bar meets the line.
Span VerticalBarAlong(int32_t y, int32_t base, int32_t pixelY);

// The rows a horizontal bar at y covers, by justification: before the point
// (below it) [y + py, y + py + w], after it (above) [y + 2py - w, y + 2py],
// centred [y + half + py - w, y + half + py].
Span HorizontalBarAcross(int32_t y, int32_t width, int32_t half, int32_t pixelY, int32_t justification);

// The columns a horizontal bar ending at x covers: from the base line to x.
Span HorizontalBarAlong(int32_t x, int32_t base);

// One bar of a single data set: `across` is the point's x for vertical
// bars and its y for horizontal ones, `value` its other coordinate.
BarRect SingleBar(BarDirection direction, int32_t across, int32_t value, int32_t base, int32_t width, int32_t half,
                  int32_t justification, int32_t pixelY);

// A floating bar (group type 3) runs from member 0's value position to
// member 1's at the same point: a single bar whose base line is member 0.
BarRect FloatingBar(BarDirection direction, int32_t across, int32_t fromValue, int32_t toValue, int32_t width,
                    int32_t half, int32_t justification, int32_t pixelY);

// The faces of a 3-D bar `depth` deep. Rectangle paints the front up to
// one pixel short of its right and bottom edges; the faces behind it start
// on that last column and row, so that front and faces share their edge.
struct BarFaces {
    BarRect front;                        // ordered, as Rectangle takes it
    std::array<LogicalPoint, 6> topAndSide;  // one polygon: the top face and the right face
    std::array<LogicalPoint, 2> edge;     // the line between those two faces
    bool operator==(const BarFaces&) const = default;
};
BarFaces Bar3DFaces(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t depth, int32_t pixelX);

}  // namespace lmc32::plots
