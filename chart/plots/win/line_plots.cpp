// Creating line, line-with-marker, scatter and bar curves; their data set
// connection and their release.
#include <algorithm>
#include <cwchar>
#include <vector>

#include "axes/win/axes.h"
#include "axes/win/scales.h"
#include "data/win/data_set_access.h"
#include "frame/win/page_store.h"
#include "plots/win/bar_painter.h"
#include "plots/win/curve_cache.h"
#include "plots/win/curve_draw.h"
#include "plots/win/plot_types.h"
#include "frame/win/memory.h"

namespace lmc32 {
namespace {

// Marker size in points for plot types whose caller passes none.
constexpr int kDefaultMarkerPoints = 6;
constexpr int kDefaultDataFormat = 9, kDefaultDataPrecision = 6;
constexpr int kCentredJustification = 3;
// Settings that differ between plot types; NewCurve writes them into the new curve.
struct CurveDefaults {
    int plotType;
    int markerType;
    int markerColor;
    int markerPoints;
    int markerFill;
};

// A new curve with the settings every plot type shares; null after an
// error (none is made).
CurveDesc* NewCurve(GrDesc* graph, const CurveDefaults& d) {
    // A null graph is reported here; callers see only the null return.
    if (!graph) {
        ErrHdlr(Error::BadGraphDescriptor, 0, nullptr);
        return nullptr;
    }
    // The plot type becomes the object's subtype; the record is read as a CurveDesc.
    auto* curve = reinterpret_cast<CurveDesc*>(AllocObjDesc(graph, ObjectType::Curve, d.plotType));
    if (!curve) return nullptr;
    curve->nMarkType = d.markerType;
    curve->nMarkColor = d.markerColor;
    // nMarkSize0 keeps the size at creation, which rescaling scales from; nMarkSize is the current
    // size.
    curve->nMarkSize0 = curve->nMarkSize = d.markerPoints;
    curve->nMarkFill = d.markerFill;
    // Step 1 from point 0 puts a marker at every point.
    curve->nMarkStep = 1;
    curve->nMarkStart = 0;
    // -1 means a solid area with no hatch.
    curve->nHatch = -1;
    curve->nBarJust = kCentredJustification;
    std::wcscpy(curve->szMarkBitmap, L"monkey.bmp");
    std::wcscpy(curve->szMarkMeta, L"star.wmf");
    return curve;
}

// The steps every creation function ends with; the new handle or 0.
int CompleteCurve(GrDesc* graph, HDC dc, CurveDesc* curve, int dataSet) {
    // On either failure the half-made object is abandoned before any handle is taken, so nCurObj
    // stays unchanged.
    const data::DataSetDesc* set = FindDataSet(dataSet);
    if (!set) {
        ErrHdlr(Error::BadDataSetHandle, 0, nullptr);
        AbandonObjDesc(graph, &curve->Obj);
        return 0;
    }
    // Curves take data sets with one y per point; sets with nDim above 1 are for group plots.
    if (set->nDim > 1) {
        ErrHdlr(Error::DataSetDimension, 2, L"plotting function");
        AbandonObjDesc(graph, &curve->Obj);
        return 0;
    }
    // The scale at creation is kept before the curve is attached to the axes.
    KeepCreationScale(*graph, curve->Obj, curve->dWScale);
    ConnectAxLine(graph, &curve->Obj);
    curve->bAxesOver = TRUE;
    curve->nDataFmt = kDefaultDataFormat;
    curve->nDataPrec = kDefaultDataPrecision;
    curve->hDataSet = dataSet;
    curve->pSetRec = FindDataSet(dataSet);
    // nUse counts the plots on the data set; reconnecting lowers it again.
    ++curve->pSetRec->nUse;
    const int handle = ++graph->nCurObj;
    // Only line-marker and scatter plots get a logical marker size here; without a dc, a context
    // of the graph's window is used.
    if (curve->Obj.nSubType == PlotType::LineMarker || curve->Obj.nSubType == PlotType::Scatter) {
        if (dc) {
            curve->nMarkLog = PointsToLogSize(graph, dc, curve->nMarkSize);
        } else {
            GraphContext context(*graph);
            curve->nMarkLog = PointsToLogSize(graph, context.dc(), curve->nMarkSize);
        }
    }
    // Filled curves and subtypes from VertBars on need the axes' geometry before their points are
    // computed.
    if (curve->bFill || curve->Obj.nSubType >= PlotType::VertBars) AxesOnlyGeometry(graph);
    ComputeCurvePoints(graph, *curve);
    // nDrawn takes the data set's point count after the points are computed.
    curve->nDrawn = set->nPoints;
    return handle;
}

}  // namespace

}  // namespace lmc32

using namespace lmc32;

extern "C" {

int WINAPI WGLinePlot(GrDesc* graph, HDC dc, int dataSet, SHORT fill, SHORT spline) {
    CurveDesc* curve = NewCurve(graph, {PlotType::Line, MarkerType::Plus, 0, kDefaultMarkerPoints, 0});
    if (!curve) return 0;
    // A line plot's marker colour follows its pen colour as the host gave it.
    curve->nMarkColor = PenColorAsGiven(curve->Obj.Line);
    curve->bFill = fill;
    curve->bSpline = spline;
    return CompleteCurve(graph, dc, curve, dataSet);
}

int WINAPI WGLinePlotEx(GrDesc* graph, HDC dc, int dataSet, SHORT fill, int stepMode) {
    CurveDesc* curve = NewCurve(graph, {PlotType::Line, MarkerType::Plus, 0, kDefaultMarkerPoints, 0});
    if (!curve) return 0;
    curve->nMarkColor = PenColorAsGiven(curve->Obj.Line);
    curve->bFill = fill;
    curve->nStep = stepMode;
    return CompleteCurve(graph, dc, curve, dataSet);
}

int WINAPI WGLineMarkerPlot(GrDesc* graph, HDC dc, int dataSet, int markerType, int markerColor, int markerPoints,
                            int markerFill) {
    CurveDesc* curve =
        NewCurve(graph, {PlotType::LineMarker, markerType, markerColor, markerPoints, markerFill});
    return curve ? CompleteCurve(graph, dc, curve, dataSet) : 0;
}

int WINAPI WGScatterPlot(GrDesc* graph, HDC dc, int dataSet, int markerType, int markerColor, int markerPoints,
                         int markerFill, SHORT drop) {
    CurveDesc* curve = NewCurve(graph, {PlotType::Scatter, markerType, markerColor, markerPoints, markerFill});
    if (!curve) return 0;
    // The pen of a scatter plot draws its drop lines in the marker colour.
    curve->Obj.Line.nStyle = PS_SOLID;
    curve->Obj.Line.nColor = markerColor;
    curve->Obj.Line.cr = WGGetRGBColor(static_cast<COLORREF>(markerColor));
    // The drop line pen is one pixel wide; nWidthX and nWidthY take the graph's pixel size.
    curve->Obj.Line.nPixWidth = 1;
    curve->Obj.Line.nWidthX = graph->cxPixel;
    curve->Obj.Line.nWidthY = graph->cyPixel;
    curve->bDrop = drop;
    return CompleteCurve(graph, dc, curve, dataSet);
}

int WINAPI WGBargraph(GrDesc* graph, HDC dc, int dataSet, double width, SHORT justification, int plotType,
                      int areaColor, int hatch, int borderColor) {
    // Plot types outside VertBars..HorzBars3D are reported before any object is made.
    if (plotType < PlotType::VertBars || plotType > PlotType::HorzBars3D) {
        ErrHdlr(Error::IllegalParameter, 2, L"WGBargraph");
        return 0;
    }
    CurveDesc* curve = NewCurve(graph, {plotType, MarkerType::Plus, 0, kDefaultMarkerPoints, 0});
    if (!curve) return 0;
    const COLORREF nearest = WGGetNearestRGBColor(static_cast<COLORREF>(areaColor));
    // A border colour of 0 or more gives bars a border in that colour drawn with the object's pen;
    // a negative one means no border, and the pen's colour is the nearest area colour.
    if (borderColor >= 0) {
        curve->nMarkFill = kBarBorderFill;
        GraphContext own(*graph);
        // Without a dc, the graph's own context is used so the pen can be set in logical units.
        SetLine(&curve->Obj.Line, dc ? dc : own.dc(), borderColor, PS_SOLID, 0);
    } else {
        curve->nMarkFill = 0;
        curve->Obj.Line.nColor = static_cast<LONG>(nearest);
    }
    curve->nMarkColor = static_cast<LONG>(nearest);
    curve->crArea = areaColor;
    // Hatch styles 0 to HS_DIAGCROSS are kept; any other value means a solid area.
    curve->nHatch = hatch >= 0 && hatch <= HS_DIAGCROSS ? hatch : -1;
    curve->nBarJust = justification;
    curve->dBarWidth = width;
    // dBarWidth is in x units; RelativeBarWidth turns it into a width relative to the scale for
    // this plot type.
    curve->dBarRel = RelativeBarWidth(*graph, plotType, width);
    return CompleteCurve(graph, dc, curve, dataSet);
}

int WINAPI WGScatterPlotEx(GrDesc*, HDC, int, int, LPCWSTR, int, SHORT) {
    // Bitmap and metafile markers are drawn from placed bitmap and
    // metafile objects, which this library cannot make yet.
    ErrHdlr(Error::IllegalParameter, 2, L"WGScatterPlotEx");
    // Every call returns 0 and makes nothing, its arguments unread.
    return 0;
}

void WINAPI WGSetLineStyle(GrDesc* graph, HDC dc, int style, int width, int color) {
    if (!graph) return;
    // Styles above 6 are reported and the current line stays as it was.
    if (style > 6) {
        ErrHdlr(Error::IllegalParameter, 2, L"WGSetLineStyle");
        return;
    }
    // The current line's window is saved and put back after SetLine, so only style, width and
    // colour change.
    const HWND window = graph->CurLine.hWnd;
    if (dc) {
        SetLine(&graph->CurLine, dc, color, style, width);
    } else {
        GraphContext context(*graph);
        SetLine(&graph->CurLine, context.dc(), color, style, width);
    }
    graph->CurLine.hWnd = window;
}

BOOL WINAPI WGSetDataFormat(GrDesc* graph, int handle, int format, int precision) {
    ObjDesc* object = ObjectOf(graph, handle);
    // Group handles pass this check and return TRUE, but only curve records take the format and
    // precision here.
    if (!object || (object->nType != ObjectType::Curve && object->nType != ObjectType::Group)) {
        ErrHdlr(Error::BadObjectHandle, 0, nullptr);
        return FALSE;
    }
    if (CurveDesc* curve = AsCurve(object)) {
        curve->nDataFmt = format;
        curve->nDataPrec = precision;
    }
    return TRUE;
}

void WINAPI DestroyCalcData(ObjDesc* object) {
    // Objects that are not curves are left alone.
    if (CurveDesc* curve = AsCurve(object)) DropCurveCache(*curve);
}

BOOL WINAPI WGReconnectDataSet(GrDesc* graph, int handle, int dataSet) {
    ObjDesc* object = ObjectOf(graph, handle);
    if (!object) {
        ErrHdlr(Error::BadObjectHandle, 0, nullptr);
        return FALSE;
    }
    CurveDesc* curve = AsCurve(object);
    // Only curves are reconnected here; other object types are reported through ReportIllFunc.
    if (!curve) {
        ReportIllFunc(object);
        return FALSE;
    }
    // The old set's use count is lowered first, never below 0, and the points cached from it are
    // dropped.
    if (data::DataSetDesc* old = CurveDataSet(*curve)) {
        if (old->nUse > 0) --old->nUse;
    }
    DropCurveCache(*curve);
    data::DataSetDesc* set = FindDataSet(dataSet);
    // With a bad handle the curve is left with no data set at all.
    if (!set) {
        curve->hDataSet = 0;
        curve->pSetRec = nullptr;
        ErrHdlr(Error::BadDataSetHandle, 0, nullptr);
        return FALSE;
    }
    ++set->nUse;
    curve->hDataSet = dataSet;
    curve->pSetRec = set;
    // A per-point colour list shorter than the new set is grown: with 10 colours and 15 points,
    // the first 10 are copied and the last 5 take the fill colour.
    if (curve->bMultiColor && curve->pColors) {
        const SIZE_T have = GlobalSize(curve->pColors) / sizeof(COLORREF);
        if (have < static_cast<SIZE_T>(set->nPoints)) {
            auto* longer = static_cast<COLORREF*>(BlockAlloc(GPTR, static_cast<SIZE_T>(set->nPoints) * sizeof(COLORREF)));
            if (!longer) {
                ErrHdlr(Error::NoGlobalMemory, 0, nullptr);
                return FALSE;
            }
            std::copy(curve->pColors, curve->pColors + have, longer);
            // Subtypes up to Scatter fill with the pen's colour index, or its RGB value when the
            // index is negative; bar subtypes with their area colour.
            const COLORREF fill = curve->Obj.nSubType <= PlotType::Scatter ? static_cast<COLORREF>(curve->Obj.Line.nColor >= 0 ? curve->Obj.Line.nColor : curve->Obj.Line.cr)
                                                                          : static_cast<COLORREF>(curve->crArea);
            std::fill(longer + have, longer + set->nPoints, fill);
            // The old list is freed only when no other record points at it.
            if (!SharedWithAnotherRecord(graph, curve, curve->pColors)) BlockFree(curve->pColors);
            curve->pColors = longer;
        }
    }
    return TRUE;
}

}  // extern "C"
