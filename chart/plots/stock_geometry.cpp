/*
 * Builds the line segments and rectangles of stock, high-low, error-bar and candlestick figures
 * from a point's x position and the y positions of its values. Each horizontal tick and each
 * candle body takes its x extent from CentredTick. Every x offset passes through OffsetLogical,
 * which keeps results within the logical coordinate range. Vertical builds each figure's upright
 * line from its first y to its second y.
 */
#include "plots/stock_geometry.h"

#include <algorithm>

#include "axes/scaling.h"

namespace lmc32::plots {
namespace {

Segment Vertical(int32_t x, int32_t from, int32_t to) { return {{x, from}, {x, to}}; }

}  // namespace

Segment CentredTick(int32_t x, int32_t y, int32_t width) {
    // Halving in 64 bits means negating the half cannot overflow. A width of 11 puts the left end
    // 5 units left of x and the right end 6 units right, so the odd unit lands right of x.
    const int32_t left = OffsetLogical(x, -(int64_t{width} / 2));
    return {{left, y}, {OffsetLogical(left, width), y}};
}

HighLowBar HighLowTicks(int32_t x, int32_t high, int32_t low, int32_t tickWidth) {
    return {Vertical(x, low, high), CentredTick(x, high, tickWidth), CentredTick(x, low, tickWidth)};
}

StockBar StockTicks(int32_t x, int32_t high, int32_t low, int32_t open, int32_t close, int32_t barWidth) {
    // A bar width of 21 gives half = 10: the open tick spans x - 10 to x, and the close tick spans
    // x to x + 10.
    const int32_t half = barWidth / 2;
    return {Vertical(x, low, high), {{OffsetLogical(x, -int64_t{half}), open}, {x, open}},
            {{x, close}, {OffsetLogical(x, half), close}}};
}

ErrorBar ErrorBarAt(int32_t x, int32_t first, int32_t second, int32_t capWidth) {
    return {CentredTick(x, first, capWidth), CentredTick(x, second, capWidth), Vertical(x, first, second)};
}

Candle CandleAt(int32_t x, int32_t high, int32_t low, int32_t close, int32_t open, int32_t width, int32_t pixelY) {
    // Built at y 0 only to borrow its centred x extent for the body.
    const Segment across = CentredTick(x, 0, width);
    // With y growing downwards, the higher value is the smaller y. The bottom is moved one pixel
    // beyond the lower value: close 30, open 60 and pixelY 2 give rows 30 to 62.
    return {Vertical(x, low, high),
            {across.from.x, std::min(close, open), across.to.x, OffsetLogical(std::max(close, open), pixelY)}};
}

// This compares values, not positions. An equal close and open is not a fall.
bool FallingCandle(double close, double open) { return close < open; }

}  // namespace lmc32::plots
