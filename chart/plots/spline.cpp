/*
 * Fits a natural cubic spline through a run of points and samples it once per device pixel.
 * ComputeSplineCurve takes the points lying across the plot, orders them by growing x and checks
 * that they can be splined. NaturalSpline then solves one cubic per gap between knots, and
 * EvaluateSpline finds and evaluates the segment for each sample x.
 */
#include "plots/spline.h"

#include <algorithm>
#include <cmath>

namespace lmc32::plots {

std::vector<SplineSegment> NaturalSpline(const std::vector<double>& xs, const std::vector<double>& ys) {
    const size_t n = xs.size();
    // n knots give n - 1 segments, so n must be at least 2.
    std::vector<SplineSegment> segments(n - 1);
    std::vector<double> h(n - 1), c(n, 0.0), mu(n, 0.0), z(n, 0.0);
    for (size_t i = 0; i + 1 < n; ++i) h[i] = xs[i + 1] - xs[i];
    // Tridiagonal elimination for the second-order coefficients c; the
    // natural ends keep c = 0 at the first and last knot.
    for (size_t i = 1; i + 1 < n; ++i) {
        const double alpha = 3.0 / h[i] * (ys[i + 1] - ys[i]) - 3.0 / h[i - 1] * (ys[i] - ys[i - 1]);
        const double l = 2.0 * (xs[i + 1] - xs[i - 1]) - h[i - 1] * mu[i - 1];
        mu[i] = h[i] / l;
        z[i] = (alpha - h[i - 1] * z[i - 1]) / l;
    }
    // Counts j down from n - 2 to 0 without the unsigned index wrapping, and c[n - 1] stays 0 for
    // the natural end. For knots (0,0), (1,1), (2,0) this gives c[1] = -1.5 and segment 0 = 1.5t -
    // 0.5t^3, which is 1 at t = 1.
    for (size_t j = n - 1; j-- > 0;) {
        c[j] = (j == 0) ? 0.0 : z[j] - mu[j] * c[j + 1];
        SplineSegment& s = segments[j];
        s.a = ys[j];
        s.c = c[j];
        s.b = (ys[j + 1] - ys[j]) / h[j] - h[j] * (c[j + 1] + 2.0 * c[j]) / 3.0;
        s.d = (c[j + 1] - c[j]) / (3.0 * h[j]);
    }
    return segments;
}

double EvaluateSpline(const std::vector<double>& xs, const std::vector<SplineSegment>& segments, double x) {
    // The segment whose start is the last knot not beyond x.
    size_t k = static_cast<size_t>(std::upper_bound(xs.begin(), xs.end(), x) - xs.begin());
    // The clamp sends any x before the first knot to segment 0 and any x at or past the last knot
    // to the last segment; for knots 0, 100, 200, x = 200 uses segment 1.
    k = std::clamp<size_t>(k, 1, segments.size()) - 1;
    const double t = x - xs[k];
    const SplineSegment& s = segments[k];
    return s.a + t * (s.b + t * (s.c + t * s.d));
}

SplineResult ComputeSplineCurve(const std::vector<CachedPoint>& points, PlotRect plot, int32_t pixel,
                                std::vector<Vertex>& out) {
    out.clear();
    if (points.size() < kMinSplinePoints) return SplineResult::Impossible;
    const bool allAtOneX = std::all_of(points.begin(), points.end(), [&](const CachedPoint& p) { return p.x == points[0].x; });
    if (allAtOneX) return SplineResult::Impossible;

    // In the direction in which x grows, the points inside the plot.
    std::vector<CachedPoint> run(points.begin(), points.end());
    if (run.front().x > run.back().x) std::reverse(run.begin(), run.end());
    const auto first = std::find_if(run.begin(), run.end(), [&](const CachedPoint& p) { return p.x >= plot.left; });
    const auto last = std::find_if(run.rbegin(), run.rend(), [&](const CachedPoint& p) { return p.x <= plot.right; });
    // No point lies within left..right, or the two searches have crossed.
    if (first == run.end() || last == run.rend() || first > last.base() - 1) return SplineResult::PlainPoints;
    std::vector<double> xs, ys;
    for (auto p = first; p != last.base(); ++p) {
        // A spline is a function of x: x must grow from knot to knot.
        if (!xs.empty() && !(p->x > xs.back())) return SplineResult::PlainPoints;
        xs.push_back(p->x);
        ys.push_back(p->y);
    }
    if (xs.size() < 2 || xs.size() - 1 > kMaxSplineSegments) return SplineResult::PlainPoints;
    const int64_t span = static_cast<int64_t>(xs.back() - xs.front());
    // Only whole pixels count, and a pixel below 1 is taken as 1; a span of 300 at 10 units per
    // pixel gives 30 steps.
    const int64_t steps = span / std::max<int32_t>(pixel, 1);
    if (steps < kMinSplinePixels) return SplineResult::PlainPoints;

    const std::vector<SplineSegment> segments = NaturalSpline(xs, ys);
    out.reserve(static_cast<size_t>(steps) + 1);
    for (int64_t j = 0; j <= steps; ++j) {
        // j * span / steps falls exactly on the first and last knot at j = 0 and j = steps.
        const int64_t x = static_cast<int64_t>(xs.front()) + j * span / steps;
        // After the clamp, the cast truncates toward zero.
        const double y = std::clamp(EvaluateSpline(xs, segments, static_cast<double>(x)), -32000.0, 32000.0);
        out.push_back({static_cast<int32_t>(x), static_cast<int32_t>(y)});
    }
    return SplineResult::Drawn;
}

}  // namespace lmc32::plots
