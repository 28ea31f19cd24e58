// Where the two axes that WGAxes makes cross, and where their ticks go,
// by intercept mode.
#pragma once

namespace lmc32 {

namespace TickPlace {
inline constexpr int Below = 0, Left = 1, Right = 2, Crossing = 3, Above = 4;
}

struct Intercepts {
    double x, y;      // the graph's intercepts
    int xPlacement;   // tick placement of the X axis
    int yPlacement;   // of the Y axis
};

// Mode 0 puts each axis at 0 when 0 lies inside the other range (first end
// included, last excluded) and crosses the ticks there; 1 to 4 put the
// axes at the named corner; 3, 5 and above, and negative modes: x min,
// y max.
Intercepts InterceptsFor(int mode, double xmin, double ymin, double xmax, double ymax);

}  // namespace lmc32
