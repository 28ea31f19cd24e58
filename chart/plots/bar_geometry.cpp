#include "plots/bar_geometry.h"

#include <algorithm>
#include <cmath>

#include "axes/scaling.h"

namespace lmc32::plots {

int32_t BarThickness(int32_t plotExtent, double relative) {
    return TruncateToLogical(std::fabs(static_cast<double>(plotExtent) * relative));
}

int32_t LinearBarBase(int32_t plotTop, int32_t plotBottom, double first, double last) {
    const int32_t top = std::min(plotTop, plotBottom), bottom = std::max(plotTop, plotBottom);
    const double range = last - first;
    if (range == 0) return plotTop;
    const double offset = std::trunc(static_cast<double>(plotBottom - plotTop) * first / range);
    const double y = static_cast<double>(plotBottom) + offset;
    // Not a number (a scale of infinities) has no place: the top, as for
    // a scale without range.
    if (!(y >= top)) return top;
    return y > bottom ? bottom : static_cast<int32_t>(y);
}

int32_t LogBarBase(int32_t plotTop, int32_t plotBottom, double logMin, double logMax) {
    return logMax > logMin ? plotBottom : plotTop;
}

Span VerticalBarAcross(int32_t x, int32_t width, int32_t half, int32_t justification) {
    switch (justification) {
        case BarJustification::Below:
        case BarJustification::Left: return {OffsetLogical(x, -int64_t{width}), x};
        case BarJustification::Right:
        case BarJustification::Above: return {x, OffsetLogical(x, width)};
        default: {
            const int32_t from = OffsetLogical(x, -int64_t{half});
            return {from, OffsetLogical(from, width)};
        }
    }
}

Span VerticalBarAlong(int32_t y, int32_t base, int32_t pixelY) {
    return {y, y < base ? OffsetLogical(base, pixelY) : base};
}

}  // namespace lmc32::plots
