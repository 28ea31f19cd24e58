// Where the labels of an axis go, from the axis as it is at paint time:
// the position of tick 0, the spacing of the labelled ticks, the last
// labelled index, and the value each tick shows. Positions are logical
// units along the axis, computed in 64 bits and clamped to the 32-bit
// range; the number of labels is bounded, so no axis record, however
// odd, makes the labels loop for long.
#pragma once
#include <cstdint>

namespace lmc32 {

// The most labels one axis writes.
inline constexpr int32_t kMaxLabelTicks = 10000;

struct LabelAxisState {
    bool horizontal = false;
    bool logarithmic = false;
    // The plot area across the axis's direction: horizontal axes left and
    // right, vertical axes top and bottom (logical y grows downwards).
    int32_t plotStart = 0;
    int32_t plotEnd = 0;
    double first = 0, last = 0;  // the axis's linear range
    double firstTick = 0;
    double tickStep = 0;
    int32_t ticks = 0;           // major intervals the axis counted
    double logMin = 0, logMax = 0;
    int lastLabelMode = 0;       // 1: the last tick gets no label
};

struct LabelTicks {
    int64_t origin = 0;    // position of tick 0
    int64_t spacing = 0;   // from one tick to the next (signed)
    int32_t lastIndex = -1;  // ticks 0..lastIndex are labelled; -1: none
    int direction = 1;     // -1 on a reversed axis
};

LabelTicks LayOutLabelTicks(const LabelAxisState& axis);

// Tick i: origin + i × spacing on a horizontal axis, origin - i × spacing
// on a vertical one (y grows downwards).
int32_t LabelTickPosition(const LabelAxisState& axis, const LabelTicks& ticks, int32_t index);

// The value tick i shows: first tick + i × step, or the decade
// 10^i × logMin (10^i × logMax on a reversed axis).
double LabelTickValue(const LabelAxisState& axis, const LabelTicks& ticks, int32_t index);

}  // namespace lmc32
