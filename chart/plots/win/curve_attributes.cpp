// The attributes of curves, and of groups where both carry one, each
// through the one attribute lookup. Pie charts and the other objects some
// of these rows accept keep their attributes in records of their own;
// until those exist an attribute function reports them as not editable
// instead of pretending success.
#include <algorithm>
#include <cmath>
#include <cwchar>

#include "axes/win/scales.h"
#include "frame/win/attributes.h"
#include "plots/win/curve_cache.h"
#include "plots/win/group_cache.h"
#include "plots/win/plot_attribute_access.h"
#include "plots/win/plot_types.h"
#include "frame/win/memory.h"

using namespace lmc32;

namespace {

bool IsLineGroup(const GroupDesc& g) {
    return g.nGroupType == GroupType::StackedLines || g.nGroupType == GroupType::GroupLines;
}

bool IsPictureMarker(int type) { return type == MarkerType::Bitmap || type == MarkerType::Metafile; }

// A member of a group's lists; another number is an illegal parameter.
bool IsMember(int n, const wchar_t* function) {
    if (n >= 0 && n < kGroupMembers) return true;
    ErrHdlr(Error::IllegalParameter, 2, function);
    return false;
}

// The list of per-point colours has one entry per data point; a colour
// index from the host is checked against it.
bool ColorIndexInList(const COLORREF* list, int index) {
    return list && index >= 0 && static_cast<SIZE_T>(index) < GlobalSize(const_cast<COLORREF*>(list)) / sizeof(COLORREF);
}

BOOL ChangeListedColor(COLORREF* list, int index, int color) {
    if (!ColorIndexInList(list, index)) {
        ErrHdlr(Error::IllegalParameter, 2, L"WGChangeSingleColor");
        return FALSE;
    }
    list[index] = static_cast<COLORREF>(color);
    return TRUE;
}

int ListedColor(const COLORREF* list, int index) {
    if (!ColorIndexInList(list, index)) {
        ErrHdlr(Error::IllegalParameter, 2, L"WGGetSingleColor");
        return 0;
    }
    return static_cast<int>(list[index]);
}

// Per-point colours on: a list of one colour per point of the data set,
// filled from the host's array; off: the list goes.
BOOL SetColorList(COLORREF*& list, BOOL& multiColor, const data::DataSetDesc* set, BOOL on, const COLORREF* colors) {
    if (!on) {
        if (list) BlockFree(list);
        list = nullptr;
        multiColor = FALSE;
        return TRUE;
    }
    const int points = set ? set->nPoints : 0;
    auto* made = static_cast<COLORREF*>(BlockAlloc(GPTR, static_cast<SIZE_T>(std::max(points, 1)) * sizeof(COLORREF)));
    if (!made) return FALSE;
    if (colors) std::copy(colors, colors + points, made);
    if (list) BlockFree(list);
    list = made;
    multiColor = TRUE;
    return TRUE;
}


// An attribute whose fields curves and groups name alike (the markers):
// one rule for both.
template <class Result, class Apply>
Result OnEitherPlot(GrDesc* graph, int handle, Attribute attribute, Result failure, Apply&& apply) {
    return OnPlot(graph, handle, attribute, failure, apply, apply);
}

LONG MarkerLogicalSize(GrDesc* graph, int points) {
    GraphContext context(*graph);
    return context.dc() ? PointsToLogSize(graph, context.dc(), points) : 0;
}

}  // namespace

extern "C" {

BOOL WINAPI WGChangeMarkerType(GrDesc* graph, int handle, int type, int points, int fill) {
    return OnEitherPlot(graph, handle, Attribute::MarkerType, FALSE, [&](auto& c) {
        if (IsPictureMarker(type)) {
            // Picture markers need placed bitmap and metafile objects.
            ErrHdlr(Error::IllegalParameter, 2, L"WGChangeMarkerType");
            return FALSE;
        }
        c.nMarkType = type;
        c.nMarkFill = fill;
        if (points != c.nMarkSize) {
            c.nMarkSize = points;
            // The size markers follow when the page is resized, as a
            // text's does: the given size at the page's present scale.
            const float scale = graph->pPage ? graph->pPage->fScaleX : 0.0f;
            c.nMarkSize0 = scale != 0 && std::isfinite(scale) ? static_cast<LONG>(points / scale) : points;
            // Computed now: a size of 0 would draw no markers at all.
            c.nMarkLog = MarkerLogicalSize(graph, points);
        }
        return TRUE;
    });
}

BOOL WINAPI WGGetMarkerType(GrDesc* graph, int handle, int* type, int* fill, int* points) {
    return OnEitherPlot(graph, handle, Attribute::MarkerType, FALSE, [&](auto& c) {
        if (type) *type = c.nMarkType;
        if (fill) *fill = c.nMarkFill;
        if (points) *points = c.nMarkSize;
        return TRUE;
    });
}

BOOL WINAPI WGChangeMarkerColor(GrDesc* graph, int handle, int color) {
    return OnEitherPlot(graph, handle, Attribute::MarkerColor, FALSE, [&](auto& c) {
        c.nMarkColor = color;
        return TRUE;
    });
}

int WINAPI WGGetMarkerColor(GrDesc* graph, int handle) {
    return OnEitherPlot(graph, handle, Attribute::MarkerColor, 0, [&](auto& c) { return c.nMarkColor; });
}

BOOL WINAPI WGChangeMarkerSkip(GrDesc* graph, int handle, int start, int step) {
    return OnEitherPlot(graph, handle, Attribute::MarkerSkip, FALSE, [&](auto& c) {
        c.nMarkStart = std::max(start, 0);
        c.nMarkStep = std::max(step, 1);
        return TRUE;
    });
}

BOOL WINAPI WGGetMarkerSkip(GrDesc* graph, int handle, int* start, int* step) {
    return OnEitherPlot(graph, handle, Attribute::MarkerSkip, FALSE, [&](auto& c) {
        if (start) *start = c.nMarkStart;
        if (step) *step = c.nMarkStep;
        return TRUE;
    });
}

BOOL WINAPI WGChangeMarkerDrop(GrDesc* graph, int handle, SHORT drop) {
    return OnCurve(graph, handle, Attribute::MarkerDrop, FALSE, [&](CurveDesc& c) {
        c.bDrop = drop;
        return TRUE;
    });
}

SHORT WINAPI WGGetMarkerDrop(GrDesc* graph, int handle) {
    return OnCurve(graph, handle, Attribute::MarkerDrop, SHORT{0}, [&](CurveDesc& c) { return c.bDrop; });
}

BOOL WINAPI WGChangeMarkerName(GrDesc* graph, int handle, LPCWSTR name) {
    return OnCurve(graph, handle, Attribute::MarkerName, FALSE, [&](CurveDesc& c) {
        if (!name) return FALSE;
        WCHAR* target = c.nMarkType == MarkerType::Bitmap ? c.szMarkBitmap : c.szMarkMeta;
        std::wcsncpy(target, name, kMarkerFileChars - 1);
        target[kMarkerFileChars - 1] = 0;
        return TRUE;
    });
}

LPCWSTR WINAPI WGGetMarkerName(GrDesc* graph, int handle) {
    return OnCurve(graph, handle, Attribute::MarkerName, static_cast<LPCWSTR>(nullptr), [&](CurveDesc& c) {
        return static_cast<LPCWSTR>(c.nMarkType == MarkerType::Bitmap ? c.szMarkBitmap : c.szMarkMeta);
    });
}

BOOL WINAPI WGChangeLineStep(GrDesc* graph, int handle, int mode) {
    return OnCurve(graph, handle, Attribute::LineStep, FALSE, [&](CurveDesc& c) {
        c.nStep = mode;
        if (mode == 1 || mode == 2) c.bSpline = 0;
        DropCurveCache(c);
        return TRUE;
    });
}

int WINAPI WGGetLineStep(GrDesc* graph, int handle) {
    return OnCurve(graph, handle, Attribute::LineStep, -1, [&](CurveDesc& c) { return c.nStep; });
}

BOOL WINAPI WGToggleSpline(GrDesc* graph, int handle, SHORT on) {
    return OnCurve(graph, handle, Attribute::Spline, FALSE, [&](CurveDesc& c) {
        c.bSpline = on;
        if (on) {
            c.nStep = 0;
            ComputeCurvePoints(graph, c);
        } else {
            DropCurveCache(c);
        }
        return TRUE;
    });
}

SHORT WINAPI WGGetSplineFlag(GrDesc* graph, int handle) {
    return OnCurve(graph, handle, Attribute::Spline, SHORT{0}, [&](CurveDesc& c) { return c.bSpline; });
}

BOOL WINAPI WGChangeObjFill(GrDesc* graph, int handle, SHORT fill) {
    // A missing object is a failure like any other.
    return OnPlot(
        graph, handle, Attribute::ObjFill, FALSE,
        [&](CurveDesc& c) {
            c.bFill = fill;
            return TRUE;
        },
        [&](GroupDesc& g) {
            // Lines of groups are filled by their subtype; other groups
            // have nothing to fill.
            if (IsLineGroup(g)) g.Obj.nSubType = fill ? kFilledLinesSubType : 0;
            return TRUE;
        });
}

SHORT WINAPI WGGetFillFlag(GrDesc* graph, int handle) {
    return OnPlot(
        graph, handle, Attribute::ObjFill, SHORT{0}, [&](CurveDesc& c) { return c.bFill; },
        [&](GroupDesc& g) { return static_cast<SHORT>(IsLineGroup(g) && g.Obj.nSubType == kFilledLinesSubType); });
}

BOOL WINAPI WGChangeHatchStyle(GrDesc* graph, int handle, SHORT style, int n) {
    return OnPlot(
        graph, handle, Attribute::HatchStyle, FALSE,
        [&](CurveDesc& c) {
            c.nHatch = style;
            return TRUE;
        },
        [&](GroupDesc& g) {
            if (!IsMember(n, L"WGChangeHatchStyle")) return FALSE;
            g.nHatchMember[n] = style;
            return TRUE;
        });
}

int WINAPI WGGetHatchStyle(GrDesc* graph, int handle, int n) {
    return OnPlot(
        graph, handle, Attribute::HatchStyle, -1, [&](CurveDesc& c) { return c.nHatch; },
        [&](GroupDesc& g) { return IsMember(n, L"WGGetHatchStyle") ? static_cast<int>(g.nHatchMember[n]) : -1; });
}

BOOL WINAPI WGChangeAreaColor(GrDesc* graph, int handle, int color, int n) {
    return OnPlot(
        graph, handle, Attribute::AreaColor, FALSE,
        [&](CurveDesc& c) {
            c.crArea = color;
            return TRUE;
        },
        [&](GroupDesc& g) {
            if (!IsMember(n, L"WGChangeAreaColor")) return FALSE;
            g.crMember[n] = color;
            // Lines of a group are drawn in their member's colour.
            if (g.nGroupType == GroupType::StackedLines || g.nGroupType == GroupType::GroupLines) {
                g.MemberLine[n].nColor = color;
                g.MemberLine[n].cr = WGGetRGBColor(static_cast<COLORREF>(color));
            }
            return TRUE;
        });
}

int WINAPI WGGetAreaColor(GrDesc* graph, int handle, int n) {
    return OnPlot(
        graph, handle, Attribute::AreaColor, 0, [&](CurveDesc& c) { return c.crArea; },
        [&](GroupDesc& g) { return IsMember(n, L"WGGetAreaColor") ? static_cast<int>(g.crMember[n]) : 0; });
}

BOOL WINAPI WGChangeSingleColor(GrDesc* graph, int handle, int color, int index) {
    return OnPlot(
        graph, handle, Attribute::SingleColor, FALSE,
        [&](CurveDesc& c) { return ChangeListedColor(c.pColors, index, color); },
        [&](GroupDesc& g) {
            if (g.nGroupType != GroupType::StockOHLC) {
                ReportIllFunc(&g.Obj);
                return FALSE;
            }
            return ChangeListedColor(g.pColors, index, color);
        });
}

int WINAPI WGGetSingleColor(GrDesc* graph, int handle, int index) {
    return OnPlot(
        graph, handle, Attribute::SingleColor, 0, [&](CurveDesc& c) { return ListedColor(c.pColors, index); },
        [&](GroupDesc& g) {
            if (g.nGroupType != GroupType::StockOHLC) {
                ReportIllFunc(&g.Obj);
                return 0;
            }
            return ListedColor(g.pColors, index);
        });
}

BOOL WINAPI WGSetMultiColors(GrDesc* graph, int handle, BOOL on, const COLORREF* colors) {
    return OnPlot(
        graph, handle, Attribute::MultiColors, FALSE,
        [&](CurveDesc& c) { return SetColorList(c.pColors, c.bMultiColor, CurveDataSet(c), on, colors); },
        [&](GroupDesc& g) {
            // Only stock bars are drawn in a colour per point.
            if (g.nGroupType != GroupType::StockOHLC) return TRUE;
            return SetColorList(g.pColors, g.bMultiColor, GroupDataSet(g), on, colors);
        });
}

BOOL WINAPI WGChangePlotType(GrDesc* graph, int handle, int type) {
    return OnPlot(
        graph, handle, Attribute::PlotType, FALSE,
        [&](CurveDesc& c) {
            if (type < PlotType::Line || type > PlotType::HorzBars3D) return FALSE;
            c.Obj.nSubType = type;
            if ((type == PlotType::LineMarker || type == PlotType::Scatter) && c.nMarkLog == 0)
                c.nMarkLog = MarkerLogicalSize(graph, c.nMarkSize);
            return TRUE;
        },
        [&](GroupDesc& g) {
            // Bars, floating bars, lines and the stock types trade places;
            // waterfalls, box plots and contours keep theirs.
            const auto exchangeable = [](LONG t) { return (t >= 0 && t < 8 && t != 4) || t == GroupType::GroupLines; };
            if (!exchangeable(g.nGroupType) || !exchangeable(type)) return FALSE;
            g.nGroupType = type;
            ForgetGroupPoints(graph, g);
            return TRUE;
        });
}

int WINAPI WGGetPlotType(GrDesc* graph, int handle) {
    return OnPlot(
        graph, handle, Attribute::PlotType, 0, [&](CurveDesc& c) { return c.Obj.nSubType; },
        [&](GroupDesc& g) { return static_cast<int>(g.nGroupType); });
}

}  // extern "C"
