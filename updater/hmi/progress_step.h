// One step of the progress worker: the bar climbs by ten towards the limit
// the running flow allows, never past its maximum and never backwards.
#pragma once

#include <optional>

namespace zu {

constexpr int kProgressStep = 10;

// The bar's new position, or nothing when it stays (limit reached, or a
// limit the bar cannot show).
std::optional<int> NextProgressPosition(int position, int maximum, int limit);

}  // namespace zu
