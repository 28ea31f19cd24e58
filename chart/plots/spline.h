// The smooth curve drawn through a line plot's points: a natural cubic
// spline (second derivative 0 at both ends) evaluated at every device
// pixel across the points.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "plots/point_cache.h"

namespace lmc32::plots {

struct Vertex {
    int32_t x, y;
    bool operator==(const Vertex&) const = default;
};

// Coefficients of y = a + b t + c t^2 + d t^3 per segment, t measured from
// the segment's start. `xs` must be strictly increasing, at least 2 knots.
struct SplineSegment {
    double a, b, c, d;
};
std::vector<SplineSegment> NaturalSpline(const std::vector<double>& xs, const std::vector<double>& ys);
double EvaluateSpline(const std::vector<double>& xs, const std::vector<SplineSegment>& segments, double x);

inline constexpr int kMaxSplineSegments = 398;
inline constexpr int kMinSplinePixels = 10;
inline constexpr int kMinSplinePoints = 4;

enum class SplineResult {
    Drawn,        // `out` holds the curve
    PlainPoints,  // draw the points themselves this time
    Impossible,   // too few points, or all at one x: the spline is switched off
};

// The spline over the run of points that lies horizontally inside the
// plot. A run whose x does not grow (or fall) strictly, spans more than
// kMaxSplineSegments segments or is narrower than kMinSplinePixels device
// pixels is drawn as plain points. `pixel` is one device pixel in logical
// units (at least 1).
SplineResult ComputeSplineCurve(const std::vector<CachedPoint>& points, PlotRect plot, int32_t pixel,
                                std::vector<Vertex>& out);

}  // namespace lmc32::plots
