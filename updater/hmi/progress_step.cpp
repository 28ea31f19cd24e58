#include "hmi/progress_step.h"

namespace zu {

std::optional<int> NextProgressPosition(int position, int maximum, int limit) {
    if (maximum < limit || position >= limit) return std::nullopt;
    // Compared before adding, so that no position near INT_MAX overflows.
    return position > maximum - kProgressStep ? maximum : position + kProgressStep;
}

}  // namespace zu
