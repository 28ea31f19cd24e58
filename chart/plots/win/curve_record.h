// The curve object (type 1): a line, line-with-marker or scatter plot of
// one data set, and the bar plots of one data set (plot types 6 to 9).
#pragma once
#include <windows.h>

#include <cstddef>

#include "data/data_set_record.h"
#include "frame/object_types.h"
#include "frame/win/objects.h"
#include "lmc32.h"

namespace lmc32 {

struct PointCache;

namespace PlotType {
inline constexpr int Line = 3, LineMarker = 4, Scatter = 5, VertBars = 6, HorzBars = 7, VertBars3D = 8,
                     HorzBars3D = 9;
}

// Plot types 6 to 9 draw bars.
inline bool IsBarPlotType(LONG plotType) { return plotType >= PlotType::VertBars && plotType <= PlotType::HorzBars3D; }

// nMarkFill of bars (and candle bodies) drawn with a border.
inline constexpr LONG kBarBorderFill = 2;

namespace MarkerType {
inline constexpr int None = 0, X = 1, UpTriangle = 2, DownTriangle = 3, Box = 4, Plus = 5, Asterisk = 6,
                     Diamond = 7, Circle = 8, Dot = 9, Bar = 10, FilledLine = 11, Bitmap = 12, Metafile = 13;
}

inline constexpr int kMarkerFileChars = 80;

struct CurveDesc {
    ObjDesc Obj;                 // dCoord: the physical scale x1, x2, y1, y2 the plot was made with
    double dWScale[4];           // working (decade) scale at creation
    double dBarRel;              // bar width relative to the scale range
    LONG nMarkSize0;             // marker size in points at creation
    LONG nMarkSize;              // marker size in points
    LONG nMarkLog;               // marker size in logical units; 0 = to be computed
    LONG nMarkColor;             // palette index or COLORREF
    LONG nMarkType;
    LONG nMarkFill;              // 0 filled, 1 hollow, 2 hollow with a centre dot (bars: 2 = border)
    LONG nMarkStep, nMarkStart;  // markers at start, start + step, ...
    LONG hDataSet;
    LONG nDataFmt, nDataPrec;    // data table field width and significant digits
    data::DataSetDesc* pSetRec;
    PointCache* hCalc;           // cached logical points, null when to be computed
    const void* hSpline;         // cached spline vertices (kept with hCalc)
    LONG nBaseY;                 // logical y of the fill and drop base line
    LONG nBarJust;
    BOOL bAxesOver;
    LONG nSelPoint;
    LONG nDrawn;                 // points when last drawn
    WCHAR szMarkBitmap[kMarkerFileChars];
    WCHAR szMarkMeta[kMarkerFileChars];
    SHORT bFill;
    LONG nSplinePts;
    double dBarWidth;
    LONG crArea;
    LONG nHatch;                 // -1 solid, 0..5 hatch patterns
    SHORT bSpline;
    SHORT bDrop;
    LONG nStep;                  // 0 straight, 1 vertical first, 2 horizontal first, other: no lines
    LONG hMarkObj;
    BOOL bMultiColor;
    COLORREF* pColors;           // one colour per data point
    BOOL bRecalc;
    BYTE abReserved[sizeof(void*) == 4 ? 8 : 4];  // room for bar fields; the record is 624 bytes
};

#if !defined(_WIN64)
static_assert(sizeof(CurveDesc) == 624, "page files store the curve record");
static_assert(offsetof(CurveDesc, dWScale) == 128);
#endif

// The pen's colour as the host gave it (palette index or COLORREF), for
// fields that keep colours that way.
inline LONG PenColorAsGiven(const LineDesc& line) {
    return line.nColor >= 0 ? line.nColor : static_cast<LONG>(line.cr);
}

inline CurveDesc* AsCurve(ObjDesc* object) {
    return object && object->nType == ObjectType::Curve ? reinterpret_cast<CurveDesc*>(object) : nullptr;
}

}  // namespace lmc32
