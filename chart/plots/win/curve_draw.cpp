#include "plots/win/curve_draw.h"

#include <algorithm>
#include <span>
#include <vector>

#include "axes/win/axes.h"
#include "data/data_set_store.h"
#include "plots/column_reduction.h"
#include "plots/win/bar_draw.h"
#include "plots/win/curve_cache.h"
#include "plots/win/markers.h"

namespace lmc32 {

LOGPEN PenOf(const LineDesc& line, COLORREF color) {
    return LOGPEN{static_cast<UINT>(line.nStyle), {line.nWidthX, line.nWidthY}, color};
}

namespace {

using Points = std::span<const plots::CachedPoint>;

// A polyline is drawn in pieces of at most this many segments.
constexpr size_t kSegmentsPerPiece = 1024;
// A filled line of this many points is drawn as bars of the thinnest kind,
// one at each point, which cover the same area at a fraction of the cost.
constexpr size_t kFilledLineBarLimit = 15000;

// Step corner between two vertices; false for straight segments.
bool StepCorner(LONG mode, POINT from, POINT to, POINT& corner) {
    if (mode == 1) corner = {from.x, to.y};
    else if (mode == 2) corner = {to.x, from.y};
    else return false;
    return true;
}

// The runs of the line: a point excluded by a mark breaks it; step modes
// put a corner before each vertex after the first.
std::vector<std::vector<POINT>> LineRuns(const CurveDesc& curve, const data::DataSetDesc& set, Points points) {
    std::vector<std::vector<POINT>> runs(1);
    for (const plots::CachedPoint& p : points) {
        if (data::MarkedExcluded(set, p.index)) {
            if (!runs.back().empty()) runs.emplace_back();
            continue;
        }
        std::vector<POINT>& run = runs.back();
        const POINT here{p.x, p.y};
        POINT corner;
        if (!run.empty() && StepCorner(curve.nStep, run.back(), here, corner)) run.push_back(corner);
        run.push_back(here);
    }
    return runs;
}

void DrawPieces(HDC dc, const POINT* vertices, size_t count) {
    for (size_t start = 0; start + 1 < count; start += kSegmentsPerPiece) {
        const size_t n = std::min(kSegmentsPerPiece + 1, count - start);
        Polyline(dc, vertices + start, static_cast<int>(n));
    }
}

bool DrawsToRaster(const GrDesc* graph) { return !graph->hMetaDC && !graph->bPrinting; }

// A long line on a raster: keep only the points that decide each pixel
// column.
std::vector<POINT> Reduced(HDC dc, Points points) {
    SIZE window{}, viewport{};
    GetWindowExtEx(dc, &window);
    GetViewportExtEx(dc, &viewport);
    const auto kept =
        plots::ReduceToPixelColumns(points.data(), points.size(), plots::ColumnMapping{viewport.cx, window.cx});
    std::vector<POINT> vertices;
    vertices.reserve(kept.size());
    for (const plots::CachedPoint& p : kept) vertices.push_back({p.x, p.y});
    return vertices;
}

std::vector<POINT> Vertices(Points points) {
    std::vector<POINT> vertices;
    vertices.reserve(points.size());
    for (const plots::CachedPoint& p : points) vertices.push_back({p.x, p.y});
    return vertices;
}

void DrawMultiColoredLine(GrDesc* graph, HDC dc, const CurveDesc& curve, const data::DataSetDesc& set,
                          Points points) {
    // The list was made for the data set's size then; points beyond it
    // (the data set grew since) take the line's own colour.
    const SIZE_T listed = GlobalSize(curve.pColors) / sizeof(COLORREF);
    auto colorOf = [&](int32_t index) {
        return static_cast<SIZE_T>(index) < listed ? WGGetRGBColor(curve.pColors[index]) : curve.Obj.Line.cr;
    };
    const plots::CachedPoint* previous = nullptr;
    for (const plots::CachedPoint& p : points) {
        if (data::MarkedExcluded(set, p.index)) {
            previous = nullptr;
            continue;
        }
        if (previous && curve.nStep >= 0 && curve.nStep <= 2) {
            // Each segment in the colour of the point it starts at.
            const LOGPEN pen = PenOf(curve.Obj.Line, colorOf(previous->index));
            SelectPenIndirect(graph, dc, &pen);
            POINT segment[3] = {{previous->x, previous->y}, {p.x, p.y}, {p.x, p.y}};
            int n = 2;
            if (StepCorner(curve.nStep, segment[0], segment[1], segment[1])) n = 3;
            Polyline(dc, segment, n);
        }
        previous = &p;
    }
}

// The line through the points (the spline through all of them instead,
// when there is one).
void DrawLine(GrDesc* graph, HDC dc, CurveDesc& curve, const data::DataSetDesc& set, const PointCache& cache,
              Points points) {
    const LOGPEN pen = PenOf(curve.Obj.Line, curve.Obj.Line.cr);
    if (curve.bMultiColor && curve.pColors) {
        DrawMultiColoredLine(graph, dc, curve, set, points);
        return;
    }
    SelectPenIndirect(graph, dc, &pen);
    if (curve.bSpline && !cache.spline.empty()) {
        std::vector<POINT> vertices;
        for (const plots::Vertex& v : cache.spline) vertices.push_back({v.x, v.y});
        DrawPieces(dc, vertices.data(), vertices.size());
        return;
    }
    if (set.pMarks || curve.nStep != 0) {
        if (curve.nStep < 0 || curve.nStep > 2) return;  // no connecting lines
        for (const std::vector<POINT>& run : LineRuns(curve, set, points))
            if (run.size() > 1) Polyline(dc, run.data(), static_cast<int>(run.size()));
        return;
    }
    const std::vector<POINT> vertices = DrawsToRaster(graph) ? Reduced(dc, points) : Vertices(points);
    DrawPieces(dc, vertices.data(), vertices.size());
}

void DrawFilledLine(GrDesc* graph, HDC dc, CurveDesc& curve, const PointCache& cache) {
    std::vector<POINT> outline;
    if (curve.bSpline && !cache.spline.empty()) {
        for (const plots::Vertex& v : cache.spline) outline.push_back({v.x, v.y});
    } else {
        for (const plots::CachedPoint& p : cache.points) {
            const POINT here{p.x, p.y};
            POINT corner;
            if (!outline.empty() && StepCorner(curve.nStep, outline.back(), here, corner)) outline.push_back(corner);
            outline.push_back(here);
        }
    }
    if (outline.empty()) return;
    outline.push_back({outline.back().x, curve.nBaseY});
    outline.push_back({outline.front().x, curve.nBaseY});
    const LOGPEN pen = PenOf(curve.Obj.Line, curve.Obj.Line.cr);
    SelectPenIndirect(graph, dc, &pen);
    SelectSolidBrush(graph, dc, curve.Obj.Line.cr);
    Polygon(dc, outline.data(), static_cast<int>(outline.size()));
}

// A filled line long enough becomes a vertical bar plot in the pen's
// colour, with bars of the thinnest kind, and stays one.
void TurnLongFilledLineIntoBars(CurveDesc& curve, const PointCache& cache) {
    if (curve.Obj.nSubType != PlotType::Line || !curve.bFill || cache.points.size() < kFilledLineBarLimit) return;
    curve.Obj.nSubType = PlotType::VertBars;
    curve.crArea = PenColorAsGiven(curve.Obj.Line);
    curve.dBarRel = 0;
}

// The index in the cache of the point the last drawing ended at, from
// which new points go on: the last kept point of the data set as it was
// then; the first new one when none of those was kept.
size_t LastDrawnPoint(const std::vector<plots::CachedPoint>& points, LONG drawn) {
    const auto firstNew = std::partition_point(
        points.begin(), points.end(), [drawn](const plots::CachedPoint& p) { return p.index < drawn; });
    const size_t at = static_cast<size_t>(firstNew - points.begin());
    return at > 0 ? at - 1 : 0;
}

// Line, markers or bars of the points from `first` on (0: the whole
// curve).
void DrawCurvePoints(GrDesc* graph, HDC dc, CurveDesc& curve, const data::DataSetDesc& set, PointCache& cache,
                     size_t first) {
    TurnLongFilledLineIntoBars(curve, cache);
    const int type = curve.Obj.nSubType;
    const Points points = Points(cache.points).subspan(std::min(first, cache.points.size()));
    const int oldRop = SetROP2(dc, curve.Obj.bHighlight ? R2_NOT : R2_COPYPEN);
    ClipPlot(graph, dc);
    switch (type) {
        case PlotType::Line:
            if (curve.bFill)
                DrawFilledLine(graph, dc, curve, cache);
            else
                DrawLine(graph, dc, curve, set, cache, points);
            break;
        case PlotType::LineMarker:
            SetBkMode(dc, OPAQUE);
            SetBkColor(dc, WGGetRGBColor(graph->crPlotBack));
            DrawLine(graph, dc, curve, set, cache, points);
            DrawCurveMarkers(graph, dc, curve, points);
            break;
        case PlotType::Scatter: DrawCurveMarkers(graph, dc, curve, points); break;
        default: DrawBarCurve(graph, dc, curve, set, cache); break;
    }
    UnclipPlot(graph, dc);
    SetROP2(dc, oldRop);
    if (curve.bAxesOver) DrawAxesOverPlot(graph, dc);
    // What was drawn on the screen is what new points are drawn on to; a
    // metafile or a printed page leaves the screen as it was.
    if (!DrawsToRaster(graph)) return;
    curve.nDrawn = set.nPoints;
    curve.bRecalc = FALSE;
    cache.drawnLook = LookOf(*graph, curve);
}

// Curves whose picture grows point by point: lines without fill and
// markers. A spline through new points changes its old part, and a filled
// line or bars are drawn whole.
bool GrowsPointByPoint(const CurveDesc& curve) {
    switch (curve.Obj.nSubType) {
        case PlotType::Line: return !curve.bFill;
        case PlotType::LineMarker:
        case PlotType::Scatter: return true;
        default: return false;
    }
}

}  // namespace

void WINAPI DrawCurve(GrDesc* graph, HDC dc) {
    auto* curve = AsCurve(static_cast<ObjDesc*>(graph->pCurObj));
    if (!curve || _TopDesc->bTerm) return;
    const data::DataSetDesc* set = CurveDataSet(*curve);
    PointCache* cache = CurrentPoints(graph, *curve);
    if (!set || !cache) return;
    DrawCurvePoints(graph, dc, *curve, *set, *cache, 0);
}

bool IsLineCurve(const ObjDesc& object) {
    return object.nType == ObjectType::Curve && object.nSubType == PlotType::Line;
}

PartialDrawing DrawCurveNewPoints(GrDesc* graph, ObjDesc* object, HDC dc) {
    CurveDesc* curve = AsCurve(object);
    if (!curve || !GrowsPointByPoint(*curve)) return PartialDrawing::Whole;
    if (_TopDesc->bTerm) return PartialDrawing::Drawn;
    const data::DataSetDesc* set = CurveDataSet(*curve);
    if (!set) return PartialDrawing::Whole;  // which reports the missing data set
    // Drawing on to the old picture needs the old picture in place and
    // still true: a data set that lost points, or points now placed
    // elsewhere, need the plot area cleared first.
    if (curve->bSpline || set->nPoints < curve->nDrawn || !DrawnPointsStillInPlace(graph, *curve))
        return PartialDrawing::Repaint;
    const LONG drawn = curve->nDrawn;
    PointCache* cache = CurrentPoints(graph, *curve);  // computed again when the data set grew
    if (!cache) return PartialDrawing::Drawn;        // the error is reported
    DrawCurvePoints(graph, dc, *curve, *set, *cache, LastDrawnPoint(cache->points, drawn));
    return PartialDrawing::Drawn;
}

}  // namespace lmc32
