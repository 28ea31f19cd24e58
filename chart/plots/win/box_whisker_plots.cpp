// Making box-and-whisker plots, and the symbol blocks hosts hand them.
#include <cwchar>

#include "data/win/data_set_access.h"
#include "frame/win/memory.h"
#include "frame/win/page_store.h"
#include "plots/win/group_cache.h"
#include "plots/win/box_statistics.h"
#include "plots/win/curve_record.h"
#include "plots/win/group_create.h"
#include "plots/win/group_marks.h"

using namespace lmc32;

extern "C" {

int WINAPI WGBoxWhisker(GrDesc* graph, HDC dc, int dataSet, int midpointType, const SymbolDesc* midpoint, int boxType,
                        int boxHalfPoints, double boxCoef, double boxConst, double boxLow, double boxHigh,
                        int boxOutline, BOOL boxFilled, int lowerColor, int upperColor, int whiskerType,
                        int capPoints, double whiskerCoef, double whiskerLow, double whiskerHigh, int penColor,
                        int penStyle, int penWidth, SHORT showOutliers, const SymbolDesc* outlier,
                        SHORT showExtremes, const SymbolDesc* extreme, double outlierCoef) {
    GroupDesc* group = NewGroup(graph, 0, GroupType::BoxWhisker);
    if (!group) return 0;
    group->nMidType = midpointType;
    group->nBoxType = boxType;
    group->nBoxHalf = boxHalfPoints;
    group->nBoxHalfLog = LogicalSizeNow(graph, dc, boxHalfPoints);
    group->dBoxCoef = boxCoef;
    group->dBoxConst = boxConst;
    group->dBoxLow = boxLow;
    group->dBoxHigh = boxHigh;
    group->crBoxOutline = boxOutline;
    group->bBoxFilled = boxFilled ? 1 : 0;
    if (boxFilled) {
        group->crMember[0] = lowerColor;
        group->crMember[1] = upperColor;
    }
    group->nWhiskerType = whiskerType;
    group->nWhiskerCap = capPoints;
    group->nWhiskerCapLog = LogicalSizeNow(graph, dc, capPoints);
    group->dWhiskerCoef = whiskerCoef;
    group->dWhiskerLow = whiskerLow;
    group->dWhiskerHigh = whiskerHigh;
    group->dOutlierCoef = outlierCoef;
    // The pen draws the whiskers and outlines the box; kept as given too.
    group->crBoxPen = penColor;
    group->nBoxPenStyle = penStyle;
    group->nBoxPenWidth = penWidth;
    {
        GraphContext own(*graph);
        SetLine(&group->Obj.Line, dc ? dc : own.dc(), penColor, penStyle, penWidth);
    }
    group->bShowOutliers = showOutliers;
    group->bShowExtremes = showExtremes;
    TakeSymbol(group->Midpoint, midpoint);
    TakeSymbol(group->Outlier, outlier);
    TakeSymbol(group->Extreme, extreme);
    const int handle = CompleteGroup(graph, group, dataSet);
    if (!handle) return 0;
    // The statistics are part of the plot from the start: without memory
    // for them there is no plot.
    if (!ComputeBoxStatistics(graph, *group, *GroupDataSet(*group))) {
        DeleteObjectRecord(graph, handle);
        return 0;
    }
    return handle;
}

SymbolDesc* WINAPI WGCreateScatterSymbol(GrDesc*, HDC, int color, int type, int fill, int points, SHORT value,
                                         LPCWSTR file) {
    // Plots keep copies of the symbols they are given, so the block is the
    // host's from the start, to free with GlobalFree when done with it.
    auto* symbol = static_cast<SymbolDesc*>(HostBlockAlloc(GPTR, sizeof(SymbolDesc)));
    if (!symbol) {
        ErrHdlr(Error::NoGlobalMemory, 0, nullptr);
        return nullptr;
    }
    symbol->nSize0 = symbol->nSize = points;
    symbol->nColor = color;
    symbol->nType = type;
    symbol->nFill = fill;
    symbol->nValue = value;
    std::wcscpy(symbol->szBitmap, L"monkey.bmp");
    std::wcscpy(symbol->szMeta, L"star.wmf");
    WCHAR* named = type == MarkerType::Bitmap ? symbol->szBitmap : type == MarkerType::Metafile ? symbol->szMeta : nullptr;
    if (named && file) {
        std::wcsncpy(named, file, kMarkerFileChars - 1);
        named[kMarkerFileChars - 1] = 0;
    }
    return symbol;
}

}  // extern "C"
