/*
 * Chooses where the two axes cross and where their ticks sit, by intercept mode. Mode 0 moves an
 * axis to 0 only when 0 lies in [first, last).
 */
#include "axes/intercepts.h"

namespace lmc32 {
namespace {

// For example, (-5, 5) gives 0 and (1, 10) keeps 1. (0, 10) also gives 0, through first.
double ZeroWhenInside(double first, double last) { return first <= 0 && 0 < last ? 0.0 : first; }

}  // namespace

Intercepts InterceptsFor(int mode, double xmin, double ymin, double xmax, double ymax) {
    switch (mode) {
        case 0:
            return {ZeroWhenInside(xmin, xmax), ZeroWhenInside(ymin, ymax),
                    ymin == 0 ? TickPlace::Below : TickPlace::Crossing,
                    xmin == 0 ? TickPlace::Left : TickPlace::Crossing};
        case 1: return {xmin, ymin, TickPlace::Below, TickPlace::Left};
        case 2: return {xmax, ymax, TickPlace::Above, TickPlace::Right};
        case 4: return {xmax, ymin, TickPlace::Below, TickPlace::Right};
        default: return {xmin, ymax, TickPlace::Above, TickPlace::Left};
    }
}

}  // namespace lmc32
