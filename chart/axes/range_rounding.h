// Rounding of an axis range outwards to "nice" tick values whose spacing
// suits the axis's length in pixels, and the range work around it that the
// automatic axis builders share: the union of data extents, the rounding
// of two ends in either order, the intercepts after re-scaling.
//
// The unit counts of the rounding are held in doubles (exact integers up
// to 2^53), so a narrow range far from 0 cannot overflow an integer; a
// range that has no such count, or no finite width, is left as it is.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "axes/intercepts.h"
#include "axes/scaling.h"

namespace lmc32 {

namespace RoundMode {
inline constexpr int Outward = 0;   // and every value not listed
inline constexpr int KeepSign = 1;  // a range on one side of 0 stays there
inline constexpr int Widen = 2;     // about 4% more on each side first
inline constexpr int StepOnly = 3;  // the tick step only; ends untouched
}  // namespace RoundMode

// The rounding's constants.
struct RoundingLimits {
    // Unit steps by span in units (p - 2 decades): 2 up to 15 units, 5 up
    // to 30, 10 beyond.
    static constexpr double kSpanForStep2 = 15;
    static constexpr double kSpanForStep5 = 30;
    // Widening: one unit more per 25 units of span, on each side.
    static constexpr double kWidenPer = 25;
    // Major ticks closer than this many pixels are too dense ...
    static constexpr double kMinGapVertical = 20;
    static constexpr double kMinGapHorizontal = 36;
    // ... and are thinned to the next step when at least this far apart,
    // else to the one after it.
    static constexpr double kNearGapVertical = 10;
    static constexpr double kNearGapHorizontal = 16;
    // Tick density when the rounded range has no width.
    static constexpr double kGapOfEmptyRange = 25;
};

struct RoundedRange {
    double low;
    double high;
    double step;   // the major tick step; 0 when the range could not be rounded
    bool rounded;  // false: the range was not usable (ends unchanged)
};

// Rounds [low, high] (low below high) for an axis of `pixels` device
// pixels. Mode StepOnly returns the ends unchanged with the step. Ends in
// the wrong order are taken in ascending order; equal ends, ends or a width
// that are not finite give the ends unchanged, step 0 and rounded = false.
RoundedRange RoundAxis(int mode, int32_t pixels, double low, double high, bool horizontal);

// The axis length in device pixels for a plot extent in logical units:
// extent × devicePixels / logicalExtent in integer arithmetic, 1 when the
// logical extent is 0.
int32_t PlotExtentInPixels(int32_t plotExtent, int32_t devicePixels, int32_t logicalExtent);

// Rounding of the two ends an interface caller gives, in either order.
struct EndsRounding {
    double first;
    double second;
    double step;
};
// A logarithmic axis gets the decade expansion and the second end / 5 as
// step; a linear one RoundAxis of the ends in ascending order, written back
// in the order they came. Ends with no decade range (both at or below 0)
// are rounded as a linear axis: a logarithmic axis given them becomes
// linear, as a change of scale would leave it. Equal ends, and ends that
// are bad values (not a number, or beyond the bad-value limits): nullopt
// (the caller reports them).
std::optional<EndsRounding> RoundAxisEnds(int mode, bool logarithmic, bool horizontal, int32_t pixels,
                                          double first, double second);

// A plot range: the x and y extents of data.
struct PlotRange {
    double xmin, ymin, xmax, ymax;
};
struct DataExtent {
    double xmin, xmax, ymin, ymax;
};
// The union of extents; nullopt for none, or when every extent is empty
// (min above max, as an empty data set reports it) in x or in y.
std::optional<PlotRange> UnionOfExtents(std::span<const DataExtent> extents);

// The range an automatic axis builder starts from: degenerate ends
// repaired (x: (0, 10) around 0, else 0..2x; y: (y - 1, y + 1)). A bad
// value (not a number, or beyond the bad-value limits) marks a missing end:
// the other end stands for it, and a direction without a good end is
// (0, 10).
PlotRange RepairedPlotRange(PlotRange range);

// The range of one direction as an axis builder makes it: scale type 0
// (linear, rounded) goes through RoundAxis; every other scale type keeps
// the range with a tick step of 0.
RoundedRange RangeForScaleType(int scaleType, int mode, int32_t pixels, double low, double high, bool horizontal);

// One direction from the data, the other fixed by the host: x when
// `fixedX`, else y.
PlotRange WithFixedDirection(const PlotRange& data, bool fixedX, double fixedLow, double fixedHigh);

// The graph intercepts after re-scaling two axes to rounded ranges: modes
// 0 to 4 as the axes were built; 5 and above (and negative modes) leave
// the intercepts alone (nullopt).
std::optional<Intercepts> InterceptsAfterRescale(int mode, const PlotRange& rounded);

}  // namespace lmc32
