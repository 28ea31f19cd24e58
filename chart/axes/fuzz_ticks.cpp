// Tick placement over arbitrary doubles: an axis record read from a page
// file, or changed by a host, may hold any bit pattern. Whatever it holds,
// placement ends, stays within its bound and places ticks only on the plot.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "axes/ticks.h"

using zu_fuzz::Take;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lmc32;
    TickAxis axis;
    const auto flags = Take<uint8_t>(data, size);
    axis.scale.vertical = flags & 1;
    axis.scale.log = flags & 2;
    axis.originAtEnd = flags & 4;
    axis.scale.from = Take<int32_t>(data, size);
    axis.scale.to = Take<int32_t>(data, size);
    axis.scale.first = Take<double>(data, size);
    axis.scale.last = Take<double>(data, size);
    axis.scale.logMin = Take<double>(data, size);
    axis.scale.logMax = Take<double>(data, size);
    axis.origin = Take<double>(data, size);
    axis.tickStep = Take<double>(data, size);
    axis.minorTicks = Take<int32_t>(data, size);
    axis.tolerance = Take<int16_t>(data, size);

    const TickLayout layout = PlaceTicks(axis);
    if (layout.ticks.size() > static_cast<size_t>(kMaxTicks)) std::abort();
    const double lowest = (axis.scale.from < axis.scale.to ? axis.scale.from : axis.scale.to) - 32768 - 1;
    const double highest = (axis.scale.from > axis.scale.to ? axis.scale.from : axis.scale.to) + 32768 + 1;
    for (const Tick& tick : layout.ticks)
        if (tick.at < lowest || tick.at > highest) std::abort();
    return 0;
}
