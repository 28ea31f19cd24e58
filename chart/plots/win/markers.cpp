/*
 * Draws the markers of line and scatter plots. DrawCurveMarkers selects the mark pen and fill
 * brush for a curve and sizes the mark once with CalcScatterHalfSizes. It then calls DrawMark for
 * each cached point that lies inside the data set, is not excluded and falls on the curve's
 * marking step. DrawMark builds every shape from two half sizes, a and b, around the point, and
 * fill mode 2 adds a centre dot. CalcScatterHalfSizes is exported as well, so hosts can size marks
 * the same way.
 */
#include "plots/win/markers.h"

#include <cmath>

#include "axes/win/scales.h"
#include "data/data_set_store.h"

using namespace lmc32;

namespace {

// Share of the half size that a triangle reaches below its centre. With a half size of 10, b
// becomes 7 after truncation, so the base lies 7 below the centre and the apex 10 above it.
constexpr double kTriangleRatio = 0.73;

// Marks every step-th point from nMarkStart on, and a step below 1 counts as 1. With start 2 and
// step 3, indexes 2, 5 and 8 are marked, while 0, 1, 3 and 4 are not.
bool IsMarkedPoint(const CurveDesc& curve, int32_t index) {
    const LONG step = curve.nMarkStep < 1 ? 1 : curve.nMarkStep;
    return index >= curve.nMarkStart && (index - curve.nMarkStart) % step == 0;
}

// Polyline draws with the selected pen and neither uses nor moves the current position.
void Segment(HDC dc, int x1, int y1, int x2, int y2) {
    const POINT line[2] = {{x1, y1}, {x2, y2}};
    Polyline(dc, line, 2);
}

// The centre dot of fill mode 2: one pixel on screen, a small ellipse on
// paper where single pixels vanish.
void CentreDot(GrDesc* graph, HDC dc, POINT at, COLORREF color) {
    // px and py start at one pixel and GetAbsPix adjusts them for the graph. The extra 1 is needed
    // because Ellipse leaves out its right and bottom edges.
    if (graph->bPrinting) {
        int px = 1, py = 1;
        GetAbsPix(graph, &px, &py);
        Ellipse(dc, at.x - px, at.y - py, at.x + px + 1, at.y + py + 1);
    } else {
        SetPixel(dc, at.x, at.y, color);
    }
}

}  // namespace

extern "C" {

void WINAPI DrawMark(GrDesc* graph, HDC dc, const LOGPEN* pen, POINT at, int type, int fill, int a, int b) {
    const int x = at.x, y = at.y;
    // A point with either coordinate at plots::kHighestLogical is skipped whole, centre dot
    // included.
    if (x == plots::kHighestLogical || y == plots::kHighestLogical) return;
    switch (type) {
        // The X uses only b: four arms run from the centre to the corners of a square of half side
        // b.
        case MarkerType::X:
            Segment(dc, x, y, x - b, y - b);
            Segment(dc, x, y, x + b, y - b);
            Segment(dc, x, y, x + b, y + b);
            Segment(dc, x, y, x - b, y + b);
            break;
        case MarkerType::UpTriangle: {
            const POINT corners[3] = {{x - a, y + b}, {x, y - a}, {x + a, y + b}};
            Polygon(dc, corners, 3);
            break;
        }
        case MarkerType::DownTriangle: {
            const POINT corners[3] = {{x, y + a}, {x - a, y - b}, {x + a, y - b}};
            Polygon(dc, corners, 3);
            break;
        }
        // Box and Circle span a + b each way, reaching a to the left and top and b to the right
        // and bottom.
        case MarkerType::Box: Rectangle(dc, x - a, y - a, x + b, y + b); break;
        case MarkerType::Plus:
            Segment(dc, x - a, y, x + b, y);
            Segment(dc, x, y - a, x, y + b);
            break;
        // The asterisk has a horizontal bar from -a to +b, plus vertical and diagonal arms of
        // length b.
        case MarkerType::Asterisk:
            Segment(dc, x - a, y, x + b, y);
            Segment(dc, x, y, x, y - b);
            Segment(dc, x, y, x, y + b);
            Segment(dc, x, y, x - b, y - b);
            Segment(dc, x, y, x + b, y - b);
            Segment(dc, x, y, x + b, y + b);
            Segment(dc, x, y, x - b, y + b);
            break;
        case MarkerType::Diamond: {
            const POINT corners[4] = {{x - a, y}, {x, y + a}, {x + a, y}, {x, y - a}};
            Polygon(dc, corners, 4);
            break;
        }
        case MarkerType::Circle: Ellipse(dc, x - a, y - a, x + b, y + b); break;
        // The dot is one pixel in the pen colour, or black without a pen, and it never gets a
        // centre dot.
        case MarkerType::Dot: SetPixel(dc, x, y, pen ? pen->lopnColor : 0); break;
        default: return;  // bars, filled lines, pictures: not drawn as marks
    }
    if (fill == 2 && type != MarkerType::Dot) CentreDot(graph, dc, at, pen ? pen->lopnColor : 0);
}

// size is the whole mark size, and a size of zero or less returns 0 for both halves. On a
// metafile, half is (size - penWidth) / 2; otherwise OddPixel sets it. b is the rest of the size.
// Example on a metafile with size 20 and pen 2: a = 9 and b = 11. A triangle gets b = (int)(9 ×
// 0.73) = 6. A diamond gets a = (7 × 20 / 5) / 2 = 14 and keeps b at 11.
void WINAPI CalcScatterHalfSizes(GrDesc* graph, HDC dc, int type, int penWidth, int size, int* a, int* b) {
    int half = 0, other = 0;
    if (size > 0) {
        if (graph && graph->hMetaDC) {
            half = (size - penWidth) / 2;
        } else {
            OddPixel(dc, &size, &half, 1);
        }
        other = size - half;
        if (type == MarkerType::UpTriangle || type == MarkerType::DownTriangle)
            other = static_cast<int>(half * kTriangleRatio);
        if (type == MarkerType::Diamond) {
            // The half diagonal is 0.7 of the size.
            int diagonal = 7 * size / 5;
            if (graph && graph->hMetaDC)
                half = diagonal / 2;
            else
                OddPixel(dc, &diagonal, &half, 1);
        }
    }
    // Null out-pointers are skipped, so callers may ask for one half only.
    if (a) *a = half;
    if (b) *b = other;
}

}  // extern "C"

namespace lmc32 {

void DrawCurveMarkers(GrDesc* graph, HDC dc, CurveDesc& curve, std::span<const plots::CachedPoint> points) {
    const int type = curve.nMarkType;
    // Bars and filled lines draw no marks.
    if (type == MarkerType::None || type == MarkerType::Bar || type == MarkerType::FilledLine) return;
    const data::DataSetDesc* set = CurveDataSet(curve);
    if (!set) return;
    const COLORREF color = WGGetRGBColor(static_cast<COLORREF>(curve.nMarkColor));
    LOGPEN pen{PS_SOLID, {curve.Obj.Line.nWidthX, 0}, color};
    SelectPenIndirect(graph, dc, &pen);
    COLORREF fillColor = color;
    // With nMarkFill 0 the brush is the mark colour. Otherwise it is the plot background, or white
    // when printing without the plot background.
    if (curve.nMarkFill != 0)
        fillColor = graph->bPrinting && !_TopDesc->PrintOpts.bPrintPlotBack ? RGB(255, 255, 255)
                                                                           : WGGetRGBColor(graph->crPlotBack);
    SelectSolidBrush(graph, dc, fillColor);
    int a = 0, b = 0;
    // The sizes are computed once, from nMarkLog, for every point.
    CalcScatterHalfSizes(graph, dc, type, curve.Obj.Line.nWidthX, curve.nMarkLog, &a, &b);
    for (const plots::CachedPoint& p : points) {
        // bTerm stops the loop partway, leaving later points undrawn.
        if (_TopDesc->bTerm) break;
        if (p.index >= set->nPoints || data::MarkedExcluded(*set, p.index) || !IsMarkedPoint(curve, p.index)) continue;
        // The drop line goes to nBaseY before the mark is drawn, so the mark covers its end.
        if (curve.bDrop) Segment(dc, p.x, p.y, p.x, curve.nBaseY);
        DrawMark(graph, dc, &pen, POINT{p.x, p.y}, type, curve.nMarkFill, a, b);
    }
}

}  // namespace lmc32
