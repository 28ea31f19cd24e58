// The curve's row of the object-type table: what the frame does with a
// curve without knowing it - release, caches, redrawing, selection and the
// attributes it carries.
#include "plots/win/plot_types.h"

#include "frame/page_layout.h"
#include "frame/win/page_store.h"
#include "axes/win/axes.h"
#include "plots/win/curve_cache.h"
#include "plots/win/curve_draw.h"
#include "frame/win/memory.h"

namespace lmc32 {

bool SharedWithAnotherRecord(GrDesc* graph, const CurveDesc* curve, const void* pointer) {
    auto shares = [&](ObjDesc* other) {
        const CurveDesc* c = AsCurve(other);
        return c && c != curve && (c->hCalc == pointer || c->pColors == pointer);
    };
    for (int handle = 1; handle <= graph->nObjSlots; ++handle)
        if (shares(ObjectOf(graph, handle))) return true;
    return shares(ObjectOf(graph, kTempObjectHandle));
}

namespace {

void ReleaseCurve(GrDesc* graph, ObjDesc& object, bool temporary) {
    CurveDesc* curve = AsCurve(&object);
    if (curve->hCalc && !SharedWithAnotherRecord(graph, curve, curve->hCalc)) DropCurveCache(*curve);
    if (curve->pColors && !SharedWithAnotherRecord(graph, curve, curve->pColors)) BlockFree(curve->pColors);
    curve->hCalc = nullptr;
    curve->pColors = nullptr;
    if (!temporary) {
        data::DataSetDesc* set = CurveDataSet(*curve);
        if (set && set->nUse > 0) --set->nUse;
    }
}

// The curve's points are computed again; a data set it shares with curves
// of other graphs of the page changed for them too.
void DropCurveCacheEverywhere(GrDesc* graph, ObjDesc& object) {
    CurveDesc* curve = AsCurve(&object);
    DropCurveCache(*curve);
    if (!graph->pPage || !curve->hDataSet) return;
    for (int slot = 0; slot < LMC32_GRAPHS_PER_PAGE; ++slot) {
        GrDesc* other = GraphInSlot(graph->pPage, slot);
        if (!other || other == graph) continue;
        bool dropped = false;
        for (int handle = 1; handle <= other->nObjSlots; ++handle) {
            CurveDesc* shown = AsCurve(ObjectOf(other, handle));
            if (!shown || shown->hDataSet != curve->hDataSet) continue;
            DropCurveCache(*shown);
            dropped = true;
        }
        if (dropped) InvalidateRect(other->hWnd, nullptr, TRUE);
    }
}

// A line grows as its data set does: what was added is drawn at once.
void RedrawCurve(GrDesc* graph, ObjDesc& object, bool recompute, bool force) {
    RedrawPlot(graph, object, recompute, force, IsLineCurve(object), &DrawCurveNewPoints);
}

void ConnectCurveToAxes(GrDesc* graph, ObjDesc& object) { ConnectAxLine(graph, &object); }

int SelectedPoint(const ObjDesc& object) { return reinterpret_cast<const CurveDesc&>(object).nSelPoint; }

int PlottedDataSet(const ObjDesc& object) { return reinterpret_cast<const CurveDesc&>(object).hDataSet; }

// Marker files only for picture markers; per-point colours only for the
// plot types that draw points (3 to 9).
bool CurveCarries(const ObjDesc& object, Attribute attribute) {
    switch (attribute) {
        case Attribute::MarkerName: {
            const int type = reinterpret_cast<const CurveDesc&>(object).nMarkType;
            return type == MarkerType::Bitmap || type == MarkerType::Metafile;
        }
        case Attribute::SingleColor:
        case Attribute::MultiColors:
            return object.nSubType >= PlotType::Line && object.nSubType <= PlotType::HorzBars3D;
        default: return true;
    }
}

}  // namespace

void RedrawPlot(GrDesc* graph, ObjDesc& object, bool recompute, bool force, bool atOnce,
                PartialDrawing (*partial)(GrDesc*, ObjDesc*, HDC)) {
    if (recompute) {
        // Points computed again are drawn over a cleared plot area: drawing
        // them over the old picture would leave both on the screen.
        DropObjectCaches(graph);
        InvalidateObjectArea(graph, &object);
    } else if (atOnce || (!force && !GetUpdateRect(graph->hWnd, nullptr, FALSE))) {
        DrawObjectNow(graph, &object, partial);
    } else {
        InvalidateObjectArea(graph, &object);
    }
}

namespace {

// A copy computes its own points and keeps its own colour list: the
// original may drop or replace either while the copy lives.
bool OwnCopyOfCurve(GrDesc*, ObjDesc& copy) {
    CurveDesc* curve = AsCurve(&copy);
    curve->hCalc = nullptr;
    curve->hSpline = nullptr;
    curve->nSplinePts = 0;
    curve->bRecalc = TRUE;
    if (!curve->pColors) return true;
    curve->pColors = static_cast<COLORREF*>(WGCopyMem(curve->pColors));
    if (curve->pColors) return true;
    curve->bMultiColor = FALSE;
    return false;
}

// Markers are sized in points: they grow and shrink with the graph as
// texts do.
void RescaleMarkers(GrDesc* graph, HDC dc, ObjDesc& object, float factor, bool) {
    CurveDesc* curve = AsCurve(&object);
    if (curve->Obj.nSubType != PlotType::LineMarker && curve->Obj.nSubType != PlotType::Scatter) return;
    curve->nMarkSize = ScaledMarkerSize(curve->nMarkSize0, factor);
    curve->nMarkLog = dc ? PointsToLogSize(graph, dc, curve->nMarkSize) : 0;
}

}  // namespace

const ObjectTypeRow kCurveType = {
    .type = ObjectType::Curve,
    .recordBytes = sizeof(CurveDesc),
    .draw = &DrawCurve,
    .release = &ReleaseCurve,
    .redraw = &RedrawCurve,
    .dropCache = &DropCurveCacheEverywhere,
    .graphBuilt = &ConnectCurveToAxes,
    .duplicated = &OwnCopyOfCurve,
    .selectedPoint = &SelectedPoint,
    .plottedDataSet = &PlottedDataSet,
    .rescale = &RescaleMarkers,
    .attributes = AttributeBits(Attribute::MarkerType, Attribute::MarkerColor, Attribute::MarkerSkip,
                                Attribute::MarkerDrop, Attribute::MarkerName, Attribute::LineStep, Attribute::Spline,
                                Attribute::ObjFill, Attribute::HatchStyle, Attribute::AreaColor,
                                Attribute::SingleColor, Attribute::MultiColors, Attribute::BarBorder,
                                Attribute::BarJust, Attribute::BarWidth, Attribute::PlotType),
    .carries = &CurveCarries,
    .coversPlotArea = true,
    .neverFlashed = true,
};

}  // namespace lmc32
