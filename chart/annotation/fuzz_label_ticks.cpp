// Label placement over whatever an axis record holds at paint time: any
// range, tick values, counts and plot edges give a bounded number of
// labels and no undefined conversion.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "annotation/label_ticks.h"

using zu_fuzz::Take;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lmc32;
    LabelAxisState axis;
    const auto flags = Take<uint8_t>(data, size);
    axis.horizontal = flags & 1;
    axis.logarithmic = flags & 2;
    axis.lastLabelMode = (flags >> 2) & 3;
    axis.plotStart = Take<int32_t>(data, size);
    axis.plotEnd = Take<int32_t>(data, size);
    axis.first = Take<double>(data, size);
    axis.last = Take<double>(data, size);
    axis.firstTick = Take<double>(data, size);
    axis.tickStep = Take<double>(data, size);
    axis.ticks = Take<int32_t>(data, size);
    axis.logMin = Take<double>(data, size);
    axis.logMax = Take<double>(data, size);

    const LabelTicks ticks = LayOutLabelTicks(axis);
    if (ticks.lastIndex > kMaxLabelTicks) std::abort();
    for (int32_t i = 0; i <= ticks.lastIndex; ++i) {
        (void)LabelTickPosition(axis, ticks, i);
        (void)LabelTickValue(axis, ticks, i);
    }
    return 0;
}
