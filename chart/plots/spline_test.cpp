/*
 * Checks the spline against stored reference values and that it passes through its knots. It also
 * checks when ComputeSplineCurve draws, falls back to plain points or gives up. Each SplineCase
 * holds knots, a pixel size, and the expected sample x positions with their exact curve values.
 */
#include "plots/spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace lmc32::plots {
namespace {

struct SplineCase {
    std::vector<int32_t> x, y;
    int32_t pixel;
    std::vector<int32_t> at;
    std::vector<double> value;
};
#include "plots/spline_reference.inc"

std::vector<CachedPoint> Knots(const SplineCase& c) {
    std::vector<CachedPoint> points;
    for (size_t i = 0; i < c.x.size(); ++i) points.push_back({c.x[i], c.y[i], static_cast<int32_t>(i)});
    return points;
}

// PlotRect runs left, top, right, bottom, so this plot spans -1000..5000 across.
constexpr PlotRect kWidePlot{-1000, 0, 5000, 4000};

TEST(Spline, AgreesWithTheReferenceValues) {
    for (const SplineCase* c : {&kSplineCase0, &kSplineCase1, &kSplineCase2}) {
        std::vector<Vertex> curve;
        ASSERT_EQ(ComputeSplineCurve(Knots(*c), kWidePlot, c->pixel, curve), SplineResult::Drawn);
        ASSERT_EQ(curve.size(), c->at.size());
        for (size_t j = 0; j < curve.size(); ++j) {
            EXPECT_EQ(curve[j].x, c->at[j]);
            const double expected = std::clamp(c->value[j], -32000.0, 32000.0);
            // Truncated toward zero; a value a hair from a whole number may
            // fall on either side of it.
            if (std::fabs(expected - std::round(expected)) > 1e-6)
                EXPECT_EQ(curve[j].y, static_cast<int32_t>(expected)) << "at " << c->at[j];
            else
                EXPECT_NEAR(curve[j].y, expected, 1.0) << "at " << c->at[j];
        }
    }
}

TEST(Spline, PassesThroughItsKnots) {
    const SplineCase& c = kSplineCase0;
    std::vector<double> xs(c.x.begin(), c.x.end()), ys(c.y.begin(), c.y.end());
    const auto segments = NaturalSpline(xs, ys);
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(EvaluateSpline(xs, segments, xs[i]), ys[i], 1e-9);
}

TEST(Spline, DrawsPlainPointsWhenXDoesNotGrowStrictly) {
    const std::vector<CachedPoint> repeated{{0, 0, 0}, {100, 50, 1}, {100, 80, 2}, {200, 10, 3}, {300, 0, 4}};
    const std::vector<CachedPoint> backAndForth{{0, 0, 0}, {200, 50, 1}, {100, 80, 2}, {300, 10, 3}};
    // The curve is seeded with a vertex to show that the call clears it even when it does not
    // draw.
    std::vector<Vertex> curve{{1, 1}};
    EXPECT_EQ(ComputeSplineCurve(repeated, kWidePlot, 1, curve), SplineResult::PlainPoints);
    EXPECT_TRUE(curve.empty());
    // Front x 0 is below back x 300, so nothing is reversed, and the drop from 200 to 100 fails
    // the growth check.
    EXPECT_EQ(ComputeSplineCurve(backAndForth, kWidePlot, 1, curve), SplineResult::PlainPoints);
}

TEST(Spline, FallingXIsTakenInTheDirectionInWhichItGrows) {
    const std::vector<CachedPoint> falling{{300, 0, 0}, {200, 50, 1}, {100, 80, 2}, {0, 10, 3}};
    std::vector<Vertex> curve;
    // The run is reversed to go from x 0 to 300; 300 / 10 gives 30 steps, and the ends fall on the
    // first and last knots.
    ASSERT_EQ(ComputeSplineCurve(falling, kWidePlot, 10, curve), SplineResult::Drawn);
    EXPECT_EQ(curve.front(), (Vertex{0, 10}));
    EXPECT_EQ(curve.back(), (Vertex{300, 0}));
}

TEST(Spline, LimitsOfTheRun) {
    std::vector<Vertex> curve;
    const std::vector<CachedPoint> three{{0, 0, 0}, {100, 1, 1}, {200, 0, 2}};
    EXPECT_EQ(ComputeSplineCurve(three, kWidePlot, 1, curve), SplineResult::Impossible);
    const std::vector<CachedPoint> upright{{5, 0, 0}, {5, 10, 1}, {5, 20, 2}, {5, 30, 3}};
    EXPECT_EQ(ComputeSplineCurve(upright, kWidePlot, 1, curve), SplineResult::Impossible);
    const std::vector<CachedPoint> narrow{{0, 0, 0}, {3, 5, 1}, {6, 0, 2}, {9, 5, 3}};
    // A span of 9 at one unit per pixel is 9 steps, fewer than kMinSplinePixels.
    EXPECT_EQ(ComputeSplineCurve(narrow, kWidePlot, 1, curve), SplineResult::PlainPoints) << "9 pixels wide";
    std::vector<CachedPoint> many;
    for (int32_t i = 0; i <= 399; ++i) many.push_back({i * 10, i % 7, i});
    // 400 knots at x 0..3990 make 399 segments, one more than kMaxSplineSegments.
    EXPECT_EQ(ComputeSplineCurve(many, {0, 0, 10000, 100}, 1, curve), SplineResult::PlainPoints) << "399 segments";
    many.pop_back();
    EXPECT_EQ(ComputeSplineCurve(many, {0, 0, 10000, 100}, 1, curve), SplineResult::Drawn) << "398 segments";
    // Points left and right of the plot are not part of the run.
    EXPECT_EQ(ComputeSplineCurve(many, {1000, 0, 2000, 100}, 1, curve), SplineResult::Drawn);
    EXPECT_EQ(curve.front().x, 1000);
    EXPECT_EQ(curve.back().x, 2000);
}

}  // namespace
}  // namespace lmc32::plots
