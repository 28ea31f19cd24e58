// Where the bars of a group go: side by side (group type 0), one behind the
// other (deep, type 1), stacked (type 2). Floating bars (type 3) are single
// bars, see FloatingBar. Logical units, y growing downwards, like
// plots/bar_geometry.h; `across` is the point's x for vertical bars and its
// y for horizontal ones, `value` the member's other coordinate.
#pragma once
#include <cstdint>
#include <span>

#include "plots/bar_geometry.h"
#include "plots/group_points.h"

namespace lmc32::plots {


// Side by side. The thickness of one member's bar when the n members
// together take `relative` of the plot's extent across the bars: the
// group's width truncated, then shared out in single precision, as the
// group's bars have always been measured. A member count outside
// 1..kMaxGroupMembers is taken as the nearest count a group can have; the
// width is a magnitude, as for BarThickness.
int32_t GroupBarMemberThickness(int32_t plotExtentAcross, int32_t members, double relative);

// The offset of member 0 from its point, by justification (p = pixelX):
// before the point p/2 - (n - 1)w, after it p/2 + w, centred
// p/2 - nw/2 + w, halves truncated. Member k lies k bar widths further on.
int32_t GroupBarFirstOffset(int32_t width, int32_t members, int32_t pixelX, int32_t justification);

// Member k's bar, given member 0's offset. Vertical: across from
// c + o_k - w to c + o_k, along from the value to the base line;
// horizontal: across from c - o_k + py to c - o_k + py + w, along from
// the base line to the value (o_k = offset + k w).
BarRect GroupBarMember(BarDirection direction, int32_t across, int32_t value, int32_t base, int32_t width,
                       int32_t firstOffset, int32_t member, int32_t pixelY);

// Deep bars: every member as thick as a single bar and drawn in 3-D (see
// Bar3DFaces, BarDepth), member k set k depths behind member 0: up and to
// the right. Drawn from the last member to the first, so that each member
// covers the ones behind it.
BarRect DeepBarMember(BarDirection direction, int32_t across, int32_t value, int32_t base, int32_t width,
                      int32_t member, int32_t pixelX, int32_t justification);

// Stacked bars: where the stack of one point lies across the bars, by
// justification (p = pixelX): its offset is p - w before the point, p/2
// after it, p/2 - w/2 centred; vertical stacks cover c + offset ..
// c + offset + w, horizontal ones c - offset + p - w .. c - offset + p.
Span StackedBarAcross(BarDirection direction, int32_t across, int32_t width, int32_t pixelX, int32_t justification);

// The base line of stacks: the bars' own base line, or, when that came
// out as 0, the given position of the value 0.
int32_t StackedBarBase(int32_t barBase, int32_t zeroPosition);

// The stack of one point: member k runs from where the members before it
// ended, as far as its own bar from the base line would run. `along`
// receives one span per member (as many as both hold).
void StackBars(int32_t base, std::span<const int32_t> valuePositions, std::span<Span> along);

}  // namespace lmc32::plots
