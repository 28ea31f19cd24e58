// The group object (type 2): one plot of a group data set (one x and n y
// values per point, n = nDim) in one of several group types - bars side by
// side, in depth or stacked, floating bars, stacked and group lines,
// high-low-close, error bars, waterfalls, box and whisker, candlesticks,
// stock bars. Its record begins like a curve's, so that what curves and
// groups share (scale at creation, data set, markers, bar width) is read
// alike.
#pragma once
#include <windows.h>

#include <cstddef>

#include "data/data_set_record.h"
#include "frame/object_types.h"
#include "frame/win/objects.h"
#include "lmc32.h"
#include "plots/statistics.h"
#include "plots/win/curve_record.h"

namespace lmc32 {

struct GroupCache;

// Member lists hold this many members; a data set with more members shows
// its first 32.
inline constexpr int kGroupMembers = 32;

namespace GroupType {
inline constexpr LONG Bars = 0, DeepBars = 1, StackedBars = 2, FloatingBars = 3, StackedLines = 5,
                      HighLowClose = 6, ErrorBars = 7, GroupLines = 9, Waterfall = 10, BoxWhisker = 11,
                      Candlestick = 12, StockOHLC = 13, ContourLines = 20, FilledContours = 21;
}

// A subtype of line groups that fills the band under each line.
inline constexpr LONG kFilledLinesSubType = 11;

// The symbols of box-and-whisker plots are SymbolDesc blocks (lmc32.h),
// whose layout hosts share.
static_assert(sizeof(SymbolDesc::szBitmap) / sizeof(WCHAR) == kMarkerFileChars);

// A marker drawn at a group's points (the open marker of open-high-low-
// close plots), sized like a curve's.
struct GroupMarker {
    LONG nSize0, nSize, nLog, nColor, nType, nFill;
};

struct GroupDesc {
    ObjDesc Obj;                 // Line: pen of error bars, stock bars, waterfall depth lines, high-low lines
    double dWScale[4];           // working (decade) scale at creation
    double dBarRel;              // bar width relative to the scale range across the bars
    LONG nMarkSize0;             // the close marker (high-low-close)
    LONG nMarkSize;
    LONG nMarkLog;
    LONG nMarkColor;
    LONG nMarkType;
    LONG nMarkFill;              // 2: bars with a border
    LONG nMarkStep, nMarkStart;
    LONG hDataSet;
    LONG nDataFmt, nDataPrec;
    data::DataSetDesc* pSetRec;
    GroupCache* hCalc;           // the points in logical units; null when to be computed
    void* hReserved;
    LONG nBaseY;
    LONG nBarJust;

    double dBarWidth;            // bar width in x units (bars, candlesticks, stock bars)
    LONG nGroupType;
    LONG nZeroY;                 // logical y of the value 0, computed with the points
    double dWaterDX, dWaterDY;   // waterfall: offset of each member against the previous one
    BOOL bWaterAxis;
    BOOL bWaterOutline;
    BOOL bWater3D;
    BOOL bMultiColor;            // stock bars: a colour per point
    COLORREF* pColors;
    LineDesc MemberLine[kGroupMembers];
    LONG crMember[kGroupMembers];  // box and whisker: [0] lower box colour, [1] upper box colour
    // (contour plots keep their levels here)
    LONG nHatchMember[kGroupMembers];  // -1: solid
    GroupMarker Open;

    LONG nMidType;               // 0 mean, 1 median
    LONG nBoxType;
    LONG nWhiskerType;
    LONG nWhiskerCap, nWhiskerCapLog;
    LONG crBoxOutline;           // -1: the lower box colour
    LONG nBoxHalf, nBoxHalfLog;
    SymbolDesc Midpoint, Outlier, Extreme;
    SHORT bShowOutliers, bShowExtremes, bBoxFilled;
    double dBoxCoef, dBoxLow, dBoxHigh, dBoxConst, dWhiskerCoef, dWhiskerLow, dWhiskerHigh, dOutlierCoef;
    LONG crBoxPen, nBoxPenStyle, nBoxPenWidth;
    plots::BoxStatistics* pBoxStats;  // one per point of the data set
};

inline GroupDesc* AsGroup(ObjDesc* object) {
    return object && object->nType == ObjectType::Group ? reinterpret_cast<GroupDesc*>(object) : nullptr;
}
inline const GroupDesc* AsGroup(const ObjDesc* object) {
    return object && object->nType == ObjectType::Group ? reinterpret_cast<const GroupDesc*>(object) : nullptr;
}

// The curve fields a group shares with curves lie at the same places.
static_assert(offsetof(GroupDesc, dWScale) == offsetof(CurveDesc, dWScale));
static_assert(offsetof(GroupDesc, hDataSet) == offsetof(CurveDesc, hDataSet));
static_assert(offsetof(GroupDesc, nBarJust) - offsetof(GroupDesc, nBaseY) ==
              offsetof(CurveDesc, nBarJust) - offsetof(CurveDesc, nBaseY));

}  // namespace lmc32
