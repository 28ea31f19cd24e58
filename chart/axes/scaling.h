// The arithmetic of a graph's scales: physical values to 32-bit logical
// positions and back on linear and logarithmic axes, decade expansion of
// logarithmic ranges, repair of ranges whose ends are equal, graph
// fractions. Everything is computed in double; the one place a double
// becomes a logical integer clamps it, so no value (huge, infinite or NaN)
// reaches an out-of-range conversion.
#pragma once
#include <cstdint>

namespace lmc32 {

inline constexpr int32_t kLogicalMin = -2147483647;
inline constexpr int32_t kLogicalMax = 2147483647;

// A position in logical units as the integer GDI takes. Truncated toward
// zero (Truncate…) or rounded half away from zero (Round…); clamped to
// [kLogicalMin, kLogicalMax]; NaN gives kLogicalMin.
int32_t TruncateToLogical(double position);
int32_t RoundToLogical(double position);

// 10^exponent, exact for whole exponents where the result is exact.
double PowerOfTen(double exponent);

// position + offset, clamped like any other logical position: GDI
// coordinates built from host-given sizes never wrap.
int32_t OffsetLogical(int64_t position, int64_t offset);

struct Range {
    double a;
    double b;
};

// Expands a range to whole decades (10^floor .. 10^ceil), keeping the
// order of its ends. A range entirely at or below 0 becomes (0, 0); a lower
// end at or below 0 is taken as the upper end / 999.9. Ends that are not
// finite numbers give (0, 0) as well: there is no decade range for them.
Range ScaleLog(double a, double b);

// True when a decade range can carry a logarithmic scale: both ends
// positive, finite and different.
bool IsDecadeRange(double logMin, double logMax);

// Axis ranges with equal ends: x (0, 10) around 0, otherwise from 0 to 2x
// in ascending order; y (y - 1, y + 1), widened where ±1 vanishes in the
// magnitude of y. Ends that are not finite give (0, 10). Any other range is
// returned as it is.
Range RepairEqualXEnds(Range x);
Range RepairEqualYEnds(Range y);

// One direction of a scale: the physical values first..last lie at the
// logical positions from..to (x: plot left to right; y: plot bottom to
// top). A logarithmic scale maps its decade range logMin..logMax instead.
struct AxisMapping {
    bool vertical = false;
    double from = 0, to = 0;
    double first = 0, last = 0;
    bool log = false;
    double logMin = 0, logMax = 0;
};

// The position of a value, truncated toward zero. A scale without extent
// (first = last, or a logarithmic scale whose logMin is 0 or whose decade
// range is empty) gives 1. On a logarithmic scale a value at or below 0 lies
// infinitely far beyond the logMin end and is clamped like any other
// position beyond the 32-bit range.
int32_t PhysicalToLogical(const AxisMapping& scale, double value);

// The value at a logical position; false (and `value` untouched) when the
// plot has no extent in this direction or a logarithmic scale has no
// decade range.
bool LogicalToPhysical(const AxisMapping& scale, double position, double* value);

// Graph fractions and logical units: fraction × extent truncated toward
// zero; logical / extent, false (untouched) for an extent of 0.
int32_t NormalizedToLogical(double fraction, int32_t extent);
bool LogicalToNormalized(int32_t position, int32_t extent, double* fraction);

}  // namespace lmc32
