// What every bar drawing shares, for curves of plot types 6 to 9 and for
// the bars of groups: the sizes of the bars in a context (snapped to
// device pixels unless drawn into a metafile), the rectangle of one bar
// as the context draws it, and the painting of flat and 3-D bars.
#pragma once
#include <windows.h>

#include <span>

#include "axes/scaling.h"
#include "plots/bar_geometry.h"
#include "lmc32.h"

namespace lmc32 {

struct BarLayout {
    plots::BarDirection direction = plots::BarDirection::Vertical;
    int width = 0;  // thickness across the bars
    int half = 0;   // the part of it before the point when centred
    int depth = 0;  // of 3-D bars; also what decides the outline of thin bars
    int pixelX = 1, pixelY = 1;
    LONG base = 0;  // where the bars start along the values
    bool snapped = true;  // sizes and corners in whole device pixels (not in a metafile)
    bool threeD = false;

    bool Vertical() const { return direction == plots::BarDirection::Vertical; }
};

bool IsVerticalBarType(LONG subType);
bool IsThreeDBarType(LONG subType);

// A bar width in scale units as the share of the graph's scale across
// bars of the plot type (its x range for vertical bars, y for horizontal
// ones) that the bars keep when the scale changes; 0 when that range is 0.
double RelativeBarWidth(const GrDesc& graph, LONG plotType, double width);

// The extent of the plot across the bars of the direction.
int PlotExtentAcross(const GrDesc& graph, plots::BarDirection direction);

// The sizes of bars `width` logical units thick, starting from the value
// 0 of `valueScale` (or the plot's edge on a logarithmic scale).
BarLayout MakeBarLayout(GrDesc* graph, HDC dc, LONG subType, int width, const AxisMapping& valueScale);

// The bar as the context draws it: corners snapped, ordered.
RECT SnappedBar(HDC dc, const BarLayout& layout, const plots::BarRect& bar);

// The brushes of one bar colour: solid, with a hatch drawn over it when the
// code is a hatch style, and the shade of the faces of 3-D bars. Made on
// construction, deleted with it; `ok` false after error 17.
class BarBrushes {
public:
    BarBrushes(HDC dc, COLORREF area, int hatch, bool threeD, bool highlighted);
    ~BarBrushes();
    BarBrushes(const BarBrushes&) = delete;
    BarBrushes& operator=(const BarBrushes&) = delete;
    bool ok() const { return ok_; }
    HBRUSH solid() const { return solid_; }
    HBRUSH hatch() const { return hatch_; }
    HBRUSH shade() const { return shade_; }

private:
    HBRUSH solid_ = nullptr, hatch_ = nullptr, shade_ = nullptr;
    bool ok_ = false;
};

// A flat bar in the solid brush with the hatch over it; a 3-D bar's front
// with its top and side faces in the shade (no hatch). The pen is the
// caller's.
void PaintBar(HDC dc, const BarLayout& layout, const RECT& bar, const BarBrushes& brushes);
// The same with brushes of the caller's: `overlay` (a hatch) over flat
// bars, `shade` for the faces of 3-D bars; either may be null.
void PaintBar(HDC dc, const BarLayout& layout, const RECT& bar, HBRUSH front, HBRUSH overlay, HBRUSH shade);

// Bars that all stand on the base line, in one pen and brushes: each
// painted as above; bars one pixel thin on a raster are merged per pixel
// column first, which draws the same pixels at a fraction of the cost.
void PaintBarsFromBase(HDC dc, const BarLayout& layout, std::span<const plots::BarRect> bars,
                       const BarBrushes& brushes);

}  // namespace lmc32
