// Rounding of axis ranges for hosts: the bare rounding of a range, the
// rounding of two ends for a graph's plot area, and of an axis's ends,
// optionally given to the axis.
#include <cmath>

#include "frame/win/attributes.h"
#include "axes/range_rounding.h"
#include "axes/win/axes.h"

namespace lmc32 {
namespace {

// Rounds the ends a host points to for an axis along the graph's plot
// area. Ends that are equal or bad values are reported and give FALSE;
// equal ends leave the second as the first + 1, a range the host can go
// on with.
BOOL RoundEnds(const GrDesc& graph, bool horizontal, bool logarithmic, int mode, double* first, double* second,
               double* step) {
    const std::optional<EndsRounding> r =
        RoundAxisEnds(mode, logarithmic, horizontal, PlotPixels(graph, horizontal), *first, *second);
    if (!r) {
        if (*first == *second) *second = *first + 1;
        // WGRoundAxis2 and WGRoundAxis3 report under the family's name.
        ErrHdlr(Error::IllegalParameter, 2, L"WGRoundAxis");
        return FALSE;
    }
    *first = r->first;
    *second = r->second;
    if (step) *step = r->step;
    return TRUE;
}

// A rounded step becomes the axis's own when it changed and fits the
// axis's range (as WGGetAxisRange gives it: the decades of a logarithmic
// axis).
void AdoptTickStep(GrDesc* graph, int handle, double step, double stepOnEntry) {
    if (!(step > 0) || step == stepOnEntry) return;
    double low = 0, high = 0;
    AxisDesc* axis = AxisOf(graph, handle);
    if (axis && WGGetAxisRange(graph, handle, &low, &high, nullptr) && step <= std::abs(high - low))
        axis->dTickStep = step;
}

}  // namespace
}  // namespace lmc32

using namespace lmc32;

extern "C" {

BOOL WINAPI RoundAxis(int mode, int pixels, double* low, double* high, double* step, BOOL horizontal) {
    if (!low || !high) return FALSE;
    // Ends in the wrong order come back in ascending order, rounded or not.
    const RoundedRange r = lmc32::RoundAxis(mode, pixels, *low, *high, horizontal != FALSE);
    *low = r.low;
    *high = r.high;
    if (step) *step = r.step;
    return r.rounded ? TRUE : FALSE;
}

BOOL WINAPI WGRoundAxis2(GrDesc* graph, BOOL horizontal, BOOL logarithmic, double* first, double* second,
                         double* step, int mode) {
    if (!graph || !first || !second) return FALSE;
    return RoundEnds(*graph, horizontal != FALSE, logarithmic != FALSE, mode, first, second, step);
}

BOOL WINAPI WGRoundAxis3(GrDesc* graph, int handle, int mode, double* first, double* second, double* step,
                         BOOL apply) {
    if (!graph || !first || !second) return FALSE;
    // Direction and scale type are read from an axis only: any other
    // object is refused before its record is read as one.
    ObjDesc* object = AttributeTarget(graph, handle, Attribute::Axis);
    if (!object) return FALSE;
    const AxisDesc& axis = BodyOf<AxisDesc>(*object);
    const double stepOnEntry = step ? *step : 0;
    double rounded = 0;
    if (!RoundEnds(*graph, axis.bHoriz != FALSE, axis.bLog != FALSE, mode, first, second, &rounded)) return FALSE;
    if (step) *step = rounded;
    if (!apply) return TRUE;
    if (!WGChangeAxisRange(graph, handle, *first, *second, TRUE)) return FALSE;
    AdoptTickStep(graph, handle, rounded, stepOnEntry);
    return TRUE;
}

BOOL WINAPI WGRoundAxis(GrDesc* graph, int handle, double* first, double* second, double* step, BOOL apply) {
    return WGRoundAxis3(graph, handle, RoundMode::KeepSign, first, second, step, apply);
}

}  // extern "C"
