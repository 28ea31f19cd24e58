// Box-and-whisker plots (group type 11): the statistics of every point of
// a group data set, and where each point's box, whiskers and symbols go in
// graph logical units (y growing downwards).
#pragma once
#include <cstdint>
#include <vector>

#include "axes/scaling.h"
#include "plots/bar_geometry.h"
#include "plots/statistics.h"
#include "plots/stock_geometry.h"

namespace lmc32::plots {

// The statistics of each of the points from its members' values; missing
// values (not-a-number, beyond the bad-value limits) are left out, and a
// point without any value has statistics of not-a-number, which have no
// place on any scale. The data set's extent (box type 7) is that of all its
// values; the settings' own extent is not used.
std::vector<BoxStatistics> PointStatistics(const double* y, int32_t points, int32_t dim, BoxSettings settings);

// What a point shows besides its midpoint: a box unless the box type is 0
// or the box has no height; whiskers unless the whisker type is 0, the box
// type is 2 (the box spans the extremes) or the inner fences coincide;
// outliers and extremes unless the box or the whisker type is 2.
struct BoxParts {
    bool box, whiskers, outliers;
    bool operator==(const BoxParts&) const = default;
};
BoxParts PartsToDraw(int32_t boxType, int32_t whiskerType, const BoxStatistics& stats);

// A point's box, whiskers and midpoint on the value scale; false when any
// of them has no place there.
struct BoxPositions {
    int32_t midpoint, top, bottom, upperWhisker, lowerWhisker;
};
bool PlaceBox(const BoxStatistics& stats, const AxisMapping& values, BoxPositions& out);

// The figures of a box `halfWidth` either side of x: the whole box (drawn
// when it is not filled), its part from the midpoint down to the bottom
// and from the midpoint up to the top (filled in the lower and upper box
// colours), ordered as Rectangle takes them; the whisker caps, as wide as
// `capWidth` and placed like ticks, and the lines from them to the box.
struct BoxFigure {
    BarRect whole, lower, upper;
    Segment upperCap, upperStem, lowerCap, lowerStem;
    bool operator==(const BoxFigure&) const = default;
};
BoxFigure BoxFigureAt(int32_t x, const BoxPositions& at, int32_t halfWidth, int32_t capWidth);

// Where a point's outliers and extremes go: each of its values (missing
// ones are none) classed against its fences.
struct FlaggedValues {
    std::vector<LogicalPoint> outliers, extremes;
};
FlaggedValues FlagValues(int32_t x, const double* values, int32_t count, const BoxStatistics& stats,
                         const AxisMapping& scale);

}  // namespace lmc32::plots
