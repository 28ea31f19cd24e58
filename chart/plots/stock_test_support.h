// Coordinates rather than bytes in GoogleTest's messages about the
// figures of financial, error and box plots.
#pragma once
#include <ostream>

#include "plots/bar_test_support.h"
#include "plots/stock_geometry.h"

namespace lmc32::plots {

inline void PrintTo(const Segment& s, std::ostream* out) {
    *out << "(" << s.from.x << ", " << s.from.y << ")-(" << s.to.x << ", " << s.to.y << ")";
}

}  // namespace lmc32::plots
