// The data point nearest to a position, over the curves of a graph.
#include <cmath>
#include <limits>

#include "data/data_set_queries.h"
#include "plots/win/curve_cache.h"

using namespace lmc32;

namespace {

// The best candidate so far. An infinite distance and index -1 stand until a point is found, so
// Report returns 0 when no curve offered one.
struct Nearest {
    double distance = std::numeric_limits<double>::infinity();
    double x = 0, y = 0;
    int dataSet = 0, index = -1;
};

// Device pixels of a physical position along one scale of the curve.
double DevicePosition(const GrDesc& graph, const AxisMapping& scale, double value) {
    const double logical = PhysicalToLogical(scale, value);
    return scale.vertical ? logical * graph.cyPix / (graph.cyLog ? graph.cyLog : 1)
                          : logical * graph.cxPix / (graph.cxLog ? graph.cxLog : 1);
}

// The query is converted once. The distance lambda then measures either in physical units or in
// device pixels on this curve's own scales.
void Consider(GrDesc* graph, CurveDesc& curve, double x, double y, int mode, bool inPixels, Nearest& best) {
    const data::DataSetDesc* set = CurveDataSet(curve);
    if (!set) return;
    const AxisMapping xs = CurveScale(graph, curve, false), ys = CurveScale(graph, curve, true);
    const double px = inPixels ? DevicePosition(*graph, xs, x) : x;
    const double py = inPixels ? DevicePosition(*graph, ys, y) : y;
    auto distance = [&](double vx, double vy) {
        if (!inPixels) return data::PointDistance(mode, vx - px, vy - py);
        return data::PointDistance(mode, DevicePosition(*graph, xs, vx) - px, DevicePosition(*graph, ys, vy) - py);
    };
    const int32_t i = data::NearestPoint(*set, distance);
    if (i < 0) return;
    // Each point's row in pY holds nDim members, and only the first member is compared. The index
    // is widened before multiplying so that large sets cannot overflow.
    const double d = distance(set->pX[i], set->pY[static_cast<int64_t>(i) * set->nDim]);
    // The comparison is strict, so on a tie the curve met first keeps the point.
    if (d < best.distance) best = {d, set->pX[i], set->pY[static_cast<int64_t>(i) * set->nDim], curve.hDataSet, i};
}

int Report(const Nearest& best, double* ox, double* oy, int* dataSet, int* index) {
    if (best.index < 0) return 0;
    if (ox) *ox = best.x;
    if (oy) *oy = best.y;
    if (dataSet) *dataSet = best.dataSet;
    if (index) *index = best.index;
    return 1;
}

// Without handles, slots 1 to count are tried in turn. Missing, non-curve and hidden objects are
// skipped.
int Search(GrDesc* graph, const int* handles, int count, double x, double y, int mode, bool inPixels, double* ox,
           double* oy, int* dataSet, int* index) {
    if (!graph) return 0;
    Nearest best;
    for (int k = 0; k < count; ++k) {
        CurveDesc* curve = AsCurve(ObjectOf(graph, handles ? handles[k] : k + 1));
        if (curve && curve->Obj.bVisible) Consider(graph, *curve, x, y, mode, inPixels, best);
    }
    return Report(best, ox, oy, dataSet, index);
}

}  // namespace

extern "C" {

int WINAPI WGGetNearestPoint(GrDesc* graph, double x, double y, int mode, double* ox, double* oy, int* dataSet,
                             int* index) {
    // Measured in the curves' physical units.
    return graph ? Search(graph, nullptr, graph->nObjSlots, x, y, mode, false, ox, oy, dataSet, index) : 0;
}

int WINAPI WGGetNearestPointNormalized(GrDesc* graph, double x, double y, int mode, double* ox, double* oy,
                                       int* dataSet, int* index) {
    // Measured in device pixels, so both axes weigh alike.
    return graph ? Search(graph, nullptr, graph->nObjSlots, x, y, mode, true, ox, oy, dataSet, index) : 0;
}

int WINAPI WGGetNearestPointPlotObjs(GrDesc* graph, const int* handles, int count, double x, double y, int mode,
                                     double* ox, double* oy, int* dataSet, int* index) {
    // A null graph reaches Search, which returns 0.
    return Search(graph, handles, count, x, y, mode, true, ox, oy, dataSet, index);
}

}  // extern "C"
