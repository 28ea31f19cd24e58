// The figures of financial and error plots at one point, in graph logical
// units (y growing downwards): high-low lines with their ticks, stock bars
// with open and close ticks, candlesticks, error bars. `x` is the point's
// position across the plot, the other arguments the positions of its
// members' values.
#pragma once
#include <cstdint>

#include "plots/bar_geometry.h"

namespace lmc32::plots {

struct Segment {
    LogicalPoint from, to;
    bool operator==(const Segment&) const = default;
};

// A horizontal tick `width` wide at y, its left part half of the width
// (truncated), so that an odd width puts its extra unit right of x.
Segment CentredTick(int32_t x, int32_t y, int32_t width);

// High-low-close (group type 6): the line from the low (member 1) up to
// the high (member 0), a tick at each end as wide as the close marker.
struct HighLowBar {
    Segment range, high, low;
    bool operator==(const HighLowBar&) const = default;
};
HighLowBar HighLowTicks(int32_t x, int32_t high, int32_t low, int32_t tickWidth);

// Stock bars (group type 13): the line from the low up to the high, the
// open tick (member 3) half the bar width to the left, the close tick
// (member 2) half the bar width to the right.
struct StockBar {
    Segment range, open, close;
    bool operator==(const StockBar&) const = default;
};
StockBar StockTicks(int32_t x, int32_t high, int32_t low, int32_t open, int32_t close, int32_t barWidth);

// Error bars (group type 7): a cap at each of the two values and the line
// between them.
struct ErrorBar {
    Segment first, second, stem;
    bool operator==(const ErrorBar&) const = default;
};
ErrorBar ErrorBarAt(int32_t x, int32_t first, int32_t second, int32_t capWidth);

// Candlesticks (group type 12): the wick from the low up to the high; the
// body between close (member 2) and open (member 3), as wide as a bar and
// centred like a tick, ordered top to bottom as Rectangle takes it: right
// and bottom one beyond the body, which covers the rows of both values (a
// candle that closed where it opened is a line one pixel high). A candle
// whose close lies below its open fell during its period.
struct Candle {
    Segment wick;
    BarRect body;
    bool operator==(const Candle&) const = default;
};
Candle CandleAt(int32_t x, int32_t high, int32_t low, int32_t close, int32_t open, int32_t width, int32_t pixelY);
bool FallingCandle(double close, double open);

}  // namespace lmc32::plots
