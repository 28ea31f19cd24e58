// Where the lines of a group go, in graph logical units (y growing
// downwards): each member's own line (group lines), the lines of a stack
// (stacked lines), the areas that filled subtypes paint under them, and
// the members of a waterfall, each set back by a step in depth.
#pragma once
#include <cstdint>
#include <vector>

#include "axes/scaling.h"
#include "plots/bar_geometry.h"
#include "plots/group_points.h"

namespace lmc32::plots {

using LogicalPath = std::vector<LogicalPoint>;

// Member k's line through its own values. A value without a place is left
// out: the line runs on from the vertex before it to the one after it.
std::vector<LogicalPath> MemberLines(const GroupPoints& points);

// Member k's line through the stack's height after k: the value 0 (at
// `zero`) plus every member 0..k's rise above it. A missing value adds
// nothing to the lines above it and leaves its own line's vertex out.
// Heights beyond the logical range are held at its limits.
std::vector<LogicalPath> StackedLines(const GroupPoints& points, int32_t zero);

// The area between a line and the zero line: the line, then down to the
// zero line at its last vertex and back to its first. Empty for an empty
// line.
LogicalPath AreaDownTo(const LogicalPath& line, int32_t zero);

// The band of stacked line k: from line k back along line k - 1; the band
// of member 0, and of a member whose lower line is empty, reaches down to
// the zero line.
std::vector<LogicalPath> StackedBands(const std::vector<LogicalPath>& lines, int32_t zero);

// Waterfalls: how far each member lies behind the one before it.
struct DepthStep {
    int32_t x = 0, y = 0;
    bool operator==(const DepthStep&) const = default;
};

// A distance of `units` along a scale in logical units, truncated: on a
// linear scale in its own units, on a logarithmic one in decades. The
// sign follows the scale's direction (upwards on y is negative). 0 for a
// scale without extent.
int32_t LogicalDistance(const AxisMapping& scale, double units);

// The step of a waterfall whose members lie dx x units to the right of and
// dy y units above the member before them.
DepthStep WaterfallStep(const AxisMapping& xScale, const AxisMapping& yScale, double dx, double dy);

// The path moved `member` steps back.
LogicalPath SetBack(const LogicalPath& path, int32_t member, DepthStep step);

// The depth axis: from (x, zero) through the origin of each of the
// `members` members.
LogicalPath DepthAxis(int32_t x, int32_t zero, int32_t members, DepthStep step);

// The first point's position across the plot that has a place; `fallback`
// when no point has.
int32_t FirstPlacedAcross(const GroupPoints& points, int32_t fallback);

// The box around a waterfall: the points' box grown by the members behind
// the first.
PlotRect WaterfallBox(PlotRect box, int32_t members, DepthStep step);

}  // namespace lmc32::plots
