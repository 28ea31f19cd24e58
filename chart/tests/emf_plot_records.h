// The figures a plot leaves in an enhanced metafile: polylines, polygons,
// rectangles, ellipses and single pixels, with their vertices in page
// logical units and the pen and brush colours they were drawn with.
#pragma once
#include <windows.h>

#include <ostream>
#include <vector>

struct PlotFigure {
    enum class Kind { Polyline, Polygon, Rectangle, Ellipse, Pixel };
    Kind kind;
    // Polylines and polygons: their vertices; rectangles and ellipses: the
    // two corners as the call named them (right and bottom beyond the
    // edge); pixels: the one point.
    std::vector<POINT> points;
    COLORREF pen = 0;
    COLORREF brush = 0;  // polygons, rectangles, ellipses; pixels: their colour
    // How pen and brush drew (not compared: the tests that care ask).
    UINT penStyle = PS_SOLID;
    UINT brushStyle = BS_SOLID;  // BS_HATCHED with `hatch`, BS_NULL for hollow
    LONG hatch = 0;
    bool operator==(const PlotFigure& other) const;
};

std::ostream& operator<<(std::ostream& out, const PlotFigure& figure);

PlotFigure Polyline(std::vector<POINT> points, COLORREF pen);
PlotFigure Polygon(std::vector<POINT> points, COLORREF pen, COLORREF brush);
PlotFigure Box(RECT at, COLORREF pen, COLORREF brush);
PlotFigure Oval(RECT at, COLORREF pen, COLORREF brush);
PlotFigure Pixel(POINT at, COLORREF color);

std::vector<PlotFigure> ReadPlotFigures(HENHMETAFILE metafile);
