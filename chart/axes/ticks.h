// Where an axis puts its ticks and grid lines. The placement is computed
// from tick indices counted from the tick origin, never by walking from
// the origin step by step, so neither a far origin nor a tiny step can
// make it loop for long; a tick count beyond a fixed bound makes the step
// coarser instead. Any double (huge, infinite, NaN) gives a finite, bounded
// list.
#pragma once
#include <cstdint>
#include <vector>

#include "axes/scaling.h"

namespace lmc32 {

struct TickAxis {
    // The scale along the axis; positions are logical units along it.
    AxisMapping scale;
    double origin = 0;    // linear: value from which ticks are counted
    double tickStep = 0;  // linear: major spacing in scale units; 0 (or no usable step): range width / 5
    int32_t minorTicks = 0;   // minor ticks between two major ones; below 0 counts as 0
    double tolerance = 0;     // ticks this far outside the plot still count (one pixel)
    bool originAtEnd = false; // logarithmic: the tick origin is the end edge (else the start edge)
};

struct Tick {
    int32_t at;  // logical position along the axis
    bool major;
    bool grid;   // a grid line belongs here
};

struct TickLayout {
    std::vector<Tick> ticks;
    double tickStep = 0;      // the step used; differs from the axis's when it had to be replaced
    bool stepReplaced = false;
    int32_t majorIntervals = 0;  // plot extent / major spacing (nTicks)
    double firstTick = 0;        // first major tick value not more than 1% of a step below the range start
    int32_t originAt = 0;        // logical position of the tick origin
};

// The most ticks one axis places; a denser linear axis gets a coarser step.
inline constexpr int32_t kMaxTicks = 10000;
// Horizontal axes are denser sooner: their step becomes width / 6 beyond
// 1000 ticks, a vertical axis's width / 5 beyond 10000.
inline constexpr int32_t kMaxTicksHorizontal = 1000;

TickLayout PlaceTicks(const TickAxis& axis);

// True for a tick step an axis may take: finite and above 0.
bool IsUsableTickStep(double step);

}  // namespace lmc32
