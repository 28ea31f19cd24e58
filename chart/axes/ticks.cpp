#include "axes/ticks.h"

#include <algorithm>
#include <cmath>

namespace lmc32 {
namespace {

// The logical position of a linear value along the axis, unrounded.
double LinearPosition(const AxisMapping& s, double value) {
    const double width = s.last - s.first, extent = s.to - s.from;
    if (s.vertical) return s.from + extent * (value - s.first) / width;
    return s.from + (value - s.first) / width * extent;
}

// The value at a logical position along a linear axis.
double LinearValue(const AxisMapping& s, double position) {
    return s.first + (position - s.from) / (s.to - s.from) * (s.last - s.first);
}

struct IndexRange {
    double low = 0, high = -1;  // whole numbers
    double Count() const { return high - low + 1; }
};

// Tick indices k (value origin + k × step) whose values fall in [vmin, vmax].
IndexRange IndicesWithin(double origin, double step, double vmin, double vmax) {
    return {std::ceil((vmin - origin) / step), std::floor((vmax - origin) / step)};
}

bool Within(double position, double lowest, double highest) { return position >= lowest && position <= highest; }

TickLayout PlaceLinear(const TickAxis& axis) {
    const AxisMapping& s = axis.scale;
    TickLayout layout;
    const double width = std::abs(s.last - s.first), extent = s.to - s.from;
    if (!(width > 0) || !std::isfinite(width) || extent == 0 || !std::isfinite(extent)) return layout;
    const double origin = std::isfinite(axis.origin) ? axis.origin : s.first;
    layout.originAt = RoundToLogical(LinearPosition(s, origin));

    double step = IsUsableTickStep(axis.tickStep) ? axis.tickStep : width / 5;
    double perMajor = static_cast<double>(std::max<int32_t>(axis.minorTicks, 0)) + 1;
    const double tolerance = std::isfinite(axis.tolerance) ? std::abs(axis.tolerance) : 0;
    const double lowest = std::min(s.from, s.to) - tolerance, highest = std::max(s.from, s.to) + tolerance;
    const double v1 = LinearValue(s, lowest), v2 = LinearValue(s, highest);
    const double vmin = std::min(v1, v2), vmax = std::max(v1, v2);

    const int32_t limit = s.vertical ? kMaxTicks : kMaxTicksHorizontal;
    IndexRange range = IndicesWithin(origin, step / perMajor, vmin, vmax);
    if (!(range.Count() <= limit)) {
        // Too dense (or a step lost in the magnitude of the values): a
        // coarser step that always fits.
        step = width / (s.vertical ? 5 : 6);
        layout.stepReplaced = true;
        range = IndicesWithin(origin, step / perMajor, vmin, vmax);
        if (!(range.Count() <= kMaxTicks)) {
            perMajor = 1;  // so many minor ticks would not be seen: major ones only
            range = IndicesWithin(origin, step, vmin, vmax);
        }
    }
    layout.tickStep = step;
    if (!(range.Count() <= kMaxTicks)) return layout;

    const double minorStep = step / perMajor;
    const bool originOnStartEdge = layout.originAt == RoundToLogical(s.from);
    // Counted in integers: beyond 2^53 a double index would not advance.
    const auto count = range.Count() >= 1 ? static_cast<int32_t>(range.Count()) : 0;
    for (int32_t i = 0; i < count; ++i) {
        const double k = range.low + i;
        const double position = LinearPosition(s, origin + k * minorStep);
        if (!Within(position, lowest, highest)) continue;
        const bool major = std::fmod(k, perMajor) == 0;
        layout.ticks.push_back({RoundToLogical(position), major, !(major && k == 0 && originOnStartEdge)});
    }

    const double spacing = std::round(step / width * std::abs(extent));
    if (spacing >= 1) layout.majorIntervals = TruncateToLogical(std::trunc(std::abs(extent) / spacing));
    const double lo = std::min(s.first, s.last);
    const double first = origin + std::ceil((lo - origin) / step - 0.01) * step;
    layout.firstTick = std::isfinite(first) ? first : lo;
    return layout;
}

TickLayout PlaceLogarithmic(const TickAxis& axis) {
    const AxisMapping& s = axis.scale;
    TickLayout layout;
    const double extent = s.to - s.from;
    layout.originAt = RoundToLogical(axis.originAtEnd ? s.to : s.from);
    if (!IsDecadeRange(s.logMin, s.logMax) || !std::isfinite(extent)) return layout;
    const double eMin = std::round(std::log10(s.logMin)), eMax = std::round(std::log10(s.logMax));
    const double decades = std::abs(eMax - eMin);
    layout.majorIntervals = static_cast<int32_t>(decades);
    layout.firstTick = PowerOfTen(std::min(eMin, eMax));
    if (decades < 1) return layout;  // a range within one decade has no boundaries to mark
    const bool minors = decades * 9 + 1 <= kMaxTicks;
    const double direction = eMax > eMin ? 1 : -1;
    const auto boundary = [&](double j) { return s.from + j / decades * extent; };
    for (double j = 0; j <= decades; ++j) {
        const double at = boundary(j);
        layout.ticks.push_back({RoundToLogical(at), true, RoundToLogical(at) != layout.originAt});
        if (j == decades || !minors) continue;
        // Between boundary j and j + 1: minor ticks at k × the lower decade.
        const double next = boundary(j + 1);
        const double lowAt = direction > 0 ? at : next, highAt = direction > 0 ? next : at;
        for (int k = 2; k <= 9; ++k)
            layout.ticks.push_back({RoundToLogical(lowAt + std::log10(k) * (highAt - lowAt)), false, true});
    }
    return layout;
}

}  // namespace

bool IsUsableTickStep(double step) { return std::isfinite(step) && step > 0; }

TickLayout PlaceTicks(const TickAxis& axis) {
    return axis.scale.log ? PlaceLogarithmic(axis) : PlaceLinear(axis);
}

}  // namespace lmc32
