// Axes made from data, and existing axes re-scaled to data: the extents of
// data sets, of a group's members and of a contour grid, taken to WGAxes or
// WGReAxes. A bad data set handle is reported by the data set store and
// makes nothing; data with no usable point in x or in y give no range, so
// that no axis is built over the inverted extent an empty set reports.
#include <optional>
#include <vector>

#include "data/win/data_set_access.h"
#include "frame/win/library_state.h"
#include "frame/win/object_type_table.h"
#include "frame/win/objects.h"
#include "axes/data_range.h"
#include "axes/range_rounding.h"
#include "axes/win/axes.h"

namespace lmc32 {
namespace {

// The record of a handle; null after the store reported a bad one.
const data::DataSetDesc* CheckedSet(int handle) { return _TopDesc ? DataSets().Checked(handle) : nullptr; }

std::optional<PlotRange> RangeOfSets(const int* handles, int count) {
    if (!handles || count <= 0) return std::nullopt;
    std::vector<const data::DataSetDesc*> sets;
    sets.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const data::DataSetDesc* set = CheckedSet(handles[i]);
        if (!set) return std::nullopt;
        sets.push_back(set);
    }
    return DataSetsRange(sets);
}

std::optional<PlotRange> RangeOfSet(int handle) { return RangeOfSets(&handle, 1); }

// A y extent mode the group query does not know is reported with the name
// of the function it was given to.
std::optional<PlotRange> RangeOfGroup(int handle, int yMode, const wchar_t* function) {
    if (yMode < 0 || yMode > 2) {
        ErrHdlr(Error::IllegalParameter, 2, function);
        return std::nullopt;
    }
    const data::DataSetDesc* set = CheckedSet(handle);
    if (!set) return std::nullopt;
    return GroupDataRange(set, static_cast<data::YExtentMode>(yMode));
}

std::optional<PlotRange> RangeOfContour(int handle) {
    const data::DataSetDesc* set = CheckedSet(handle);
    return set ? ContourDataRange(set) : std::nullopt;
}

void Store(double* out, double value) {
    if (out) *out = value;
}

BOOL StoreRange(const std::optional<PlotRange>& range, double* xmin, double* ymin, double* xmax, double* ymax) {
    if (!range) return FALSE;
    Store(xmin, range->xmin);
    Store(ymin, range->ymin);
    Store(xmax, range->xmax);
    Store(ymax, range->ymax);
    return TRUE;
}

BOOL AxesOver(GrDesc* graph, HDC dc, const std::optional<PlotRange>& range, int xMode, int yMode, int interceptMode,
              int* xAxis, int* yAxis, int* xLabels, int* yLabels) {
    if (!graph || !range) return FALSE;
    return WGAxes(graph, dc, range->xmin, range->ymin, range->xmax, range->ymax, xMode, yMode, interceptMode, xAxis,
                  yAxis, xLabels, yLabels);
}

BOOL ReAxesOver(GrDesc* graph, const std::optional<PlotRange>& range, int xMode, int yMode, int interceptMode,
                int xAxis, int yAxis) {
    if (!graph || !range) return FALSE;
    return WGReAxes(graph, range->xmin, range->ymin, range->xmax, range->ymax, xMode, yMode, interceptMode, xAxis,
                    yAxis);
}

std::optional<PlotRange> OneAxisRange(const int* sets, int count, BOOL fixedX, double fixedLow, double fixedHigh) {
    const std::optional<PlotRange> data = RangeOfSets(sets, count);
    if (!data) return std::nullopt;
    return WithFixedDirection(*data, fixedX != FALSE, fixedLow, fixedHigh);
}

}  // namespace
}  // namespace lmc32

using namespace lmc32;

extern "C" {

BOOL WINAPI WGGetDataSetsRange(const int* sets, int count, double* xmin, double* ymin, double* xmax, double* ymax) {
    return StoreRange(RangeOfSets(sets, count), xmin, ymin, xmax, ymax);
}

BOOL WINAPI WGGetGraphPlotObjRange(GrDesc* graph, double* xmin, double* ymin, double* xmax, double* ymax) {
    if (!graph) return FALSE;
    std::vector<int> sets;
    for (int handle = 1; handle <= graph->nObjSlots; ++handle) {
        const ObjDesc* object = ObjectOf(graph, handle);
        const ObjectTypeRow* row = object && object->bVisible ? RowOf(*object) : nullptr;
        if (row && row->plottedDataSet) sets.push_back(row->plottedDataSet(*object));
    }
    return StoreRange(RangeOfSets(sets.data(), static_cast<int>(sets.size())), xmin, ymin, xmax, ymax);
}

BOOL WINAPI WGAutoAxes(GrDesc* graph, HDC dc, int set, int mode, int interceptMode, int* xAxis, int* yAxis,
                       int* xLabels, int* yLabels) {
    return AxesOver(graph, dc, RangeOfSet(set), mode, mode, interceptMode, xAxis, yAxis, xLabels, yLabels);
}

BOOL WINAPI WGAutoAxesDataSets(GrDesc* graph, HDC dc, const int* sets, int count, int mode, int interceptMode,
                               int* xAxis, int* yAxis, int* xLabels, int* yLabels) {
    return AxesOver(graph, dc, RangeOfSets(sets, count), mode, mode, interceptMode, xAxis, yAxis, xLabels, yLabels);
}

BOOL WINAPI WGAutoAxesGroupData(GrDesc* graph, HDC dc, int group, int yExtentMode, int mode, int interceptMode,
                                int* xAxis, int* yAxis, int* xLabels, int* yLabels) {
    return AxesOver(graph, dc, RangeOfGroup(group, yExtentMode, L"WGAutoAxesGroupData"), mode, mode, interceptMode,
                    xAxis, yAxis, xLabels, yLabels);
}

BOOL WINAPI WGAutoOneAxisDataSets(GrDesc* graph, HDC dc, const int* sets, int count, int xMode, int yMode,
                                  int interceptMode, BOOL fixedX, double fixedLow, double fixedHigh, int* xAxis,
                                  int* xLabels, int* yAxis, int* yLabels) {
    return AxesOver(graph, dc, OneAxisRange(sets, count, fixedX, fixedLow, fixedHigh), xMode, yMode, interceptMode,
                    xAxis, yAxis, xLabels, yLabels);
}

BOOL WINAPI WGAutoAxesContourData(GrDesc* graph, HDC dc, int grid, int mode, int interceptMode, int* xAxis,
                                  int* yAxis, int* xLabels, int* yLabels) {
    return AxesOver(graph, dc, RangeOfContour(grid), mode, mode, interceptMode, xAxis, yAxis, xLabels, yLabels);
}

BOOL WINAPI WGReAxes(GrDesc* graph, double xmin, double ymin, double xmax, double ymax, int xMode, int yMode,
                     int interceptMode, int xAxis, int yAxis) {
    if (!graph) return FALSE;
    PlotRange r = RepairedPlotRange({xmin, ymin, xmax, ymax});
    // Each axis takes its rounded range (and step); a failure on the way
    // (a missing or wrong axis) is the caller's to know.
    double xStep = 0, yStep = 0;
    if (!WGRoundAxis3(graph, xAxis, xMode, &r.xmin, &r.xmax, &xStep, TRUE)) return FALSE;
    if (!WGRoundAxis3(graph, yAxis, yMode, &r.ymin, &r.ymax, &yStep, TRUE)) return FALSE;
    // The graph's intercepts follow the new ranges; the axes keep their
    // positions and tick origins.
    if (const std::optional<Intercepts> at = InterceptsAfterRescale(interceptMode, r))
        WGSetXYIntercepts(graph, at->x, at->y);
    WGRedrawObject(graph, xAxis, FALSE, FALSE);
    WGRedrawObject(graph, yAxis, FALSE, FALSE);
    return TRUE;
}

BOOL WINAPI WGReAutoAxes(GrDesc* graph, int set, int mode, int interceptMode, int xAxis, int yAxis) {
    return ReAxesOver(graph, RangeOfSet(set), mode, mode, interceptMode, xAxis, yAxis);
}

BOOL WINAPI WGReAutoAxesDataSets(GrDesc* graph, const int* sets, int count, int mode, int interceptMode, int xAxis,
                                 int yAxis) {
    return ReAxesOver(graph, RangeOfSets(sets, count), mode, mode, interceptMode, xAxis, yAxis);
}

BOOL WINAPI WGReAutoAxesGroupData(GrDesc* graph, int group, int yExtentMode, int mode, int interceptMode, int xAxis,
                                  int yAxis) {
    return ReAxesOver(graph, RangeOfGroup(group, yExtentMode, L"WGReAutoAxesGroupData"), mode, mode, interceptMode,
                      xAxis, yAxis);
}

BOOL WINAPI WGReAutoOneAxisDataSets(GrDesc* graph, const int* sets, int count, int xMode, int yMode,
                                    int interceptMode, BOOL fixedX, double fixedLow, double fixedHigh, int xAxis,
                                    int yAxis) {
    return ReAxesOver(graph, OneAxisRange(sets, count, fixedX, fixedLow, fixedHigh), xMode, yMode, interceptMode,
                      xAxis, yAxis);
}

BOOL WINAPI WGReAutoAxesContourData(GrDesc* graph, int grid, int mode, int interceptMode, int xAxis, int yAxis) {
    return ReAxesOver(graph, RangeOfContour(grid), mode, mode, interceptMode, xAxis, yAxis);
}

}  // extern "C"
