/*
 * Replays an enhanced metafile record by record and turns its drawing records into PlotFigure
 * values, in record order. EnumEnhMetaFile hands each record to ReadRecord, which passes it to one
 * Reader. The Reader keeps the metafile's pens and brushes by handle-table index, the pen and
 * brush currently selected with their styles and hatch, and the window origin. Each polyline,
 * polygon, rectangle, ellipse or pixel record takes its colours and styles from that state, so the
 * records have to be read in order. The builders at the end make the expected figures that tests
 * compare with the figures read back.
 */
#include "tests/emf_plot_records.h"

#include <map>

namespace {

// In a select record this bit marks a stock object; the remaining bits give the stock number
// instead of an index into the metafile's object table.
constexpr DWORD kStockObjectBit = 0x80000000;

struct Object {
    bool isPen = false;
    COLORREF color = 0;
    UINT style = 0;  // pen style, or brush style
    LONG hatch = 0;
};

// Only the isPen flag decides whether a stock selection replaces the pen or the brush. Any other
// stock number from WHITE_PEN to NULL_PEN counts as a black pen, and every other number counts as
// a black brush.
Object Stock(DWORD stock) {
    switch (stock) {
        case WHITE_BRUSH: return {false, RGB(255, 255, 255)};
        case BLACK_BRUSH: return {false, 0};
        case WHITE_PEN: return {true, RGB(255, 255, 255)};
        case BLACK_PEN: return {true, 0};
        case NULL_PEN: return {true, 0, PS_NULL};
        case NULL_BRUSH: return {false, 0, BS_NULL};
        default: return {stock >= WHITE_PEN && stock <= NULL_PEN, 0};
    }
}

// Starts with pen colour 0, a white solid brush and the origin at (0,0). These values hold until
// the metafile's own select and origin records replace them.
struct Reader {
    std::vector<PlotFigure> figures;
    std::map<DWORD, Object> objects;
    COLORREF pen = 0, brush = RGB(255, 255, 255);
    UINT penStyle = PS_SOLID, brushStyle = BS_SOLID;
    LONG hatch = 0;
    POINT origin{0, 0};

    // Undoes the window origin. With the origin at (100,50), the point (130,70) becomes (30,20).
    POINT OnPage(LONG x, LONG y) const { return {x - origin.x, y - origin.y}; }

    // One template serves both the 16-bit point records and the 32-bit ones. Only polygons take
    // the brush colour; polylines store 0, so they compare equal to figures built by Polyline.
    template <class Point>
    void AddPoly(PlotFigure::Kind kind, const Point* points, DWORD count) {
        PlotFigure f{kind, {}, pen, kind == PlotFigure::Kind::Polygon ? brush : 0};
        Style(f);
        for (DWORD i = 0; i < count; ++i) f.points.push_back(OnPage(points[i].x, points[i].y));
        figures.push_back(f);
    }

    void AddBox(PlotFigure::Kind kind, const RECTL& box) {
        // The record's box includes its right and bottom edges.
        PlotFigure f{kind, {OnPage(box.left, box.top), OnPage(box.right + 1, box.bottom + 1)}, pen, brush};
        Style(f);
        figures.push_back(f);
    }

    void Style(PlotFigure& f) const {
        f.penStyle = penStyle;
        f.brushStyle = brushStyle;
        f.hatch = hatch;
    }

    // Records of any other type are skipped. Selecting an index that was never created inserts a
    // default Object through operator[] and applies it as a brush with colour 0.
    void Read(const ENHMETARECORD* record) {
        switch (record->iType) {
            case EMR_CREATEPEN: {
                const auto* r = reinterpret_cast<const EMRCREATEPEN*>(record);
                objects[r->ihPen] = {true, r->lopn.lopnColor, r->lopn.lopnStyle};
                break;
            }
            case EMR_EXTCREATEPEN: {
                const auto* r = reinterpret_cast<const EMREXTCREATEPEN*>(record);
                // The mask keeps only the dash style and drops the pen's type, end-cap and join
                // bits.
                objects[r->ihPen] = {true, r->elp.elpColor, r->elp.elpPenStyle & PS_STYLE_MASK};
                break;
            }
            case EMR_CREATEBRUSHINDIRECT: {
                const auto* r = reinterpret_cast<const EMRCREATEBRUSHINDIRECT*>(record);
                objects[r->ihBrush] = {false, r->lb.lbColor, r->lb.lbStyle, static_cast<LONG>(r->lb.lbHatch)};
                break;
            }
            case EMR_SELECTOBJECT: {
                const DWORD index = reinterpret_cast<const EMRSELECTOBJECT*>(record)->ihObject;
                const Object o = (index & kStockObjectBit) ? Stock(index & ~kStockObjectBit) : objects[index];
                if (o.isPen) {
                    pen = o.color;
                    penStyle = o.style;
                } else {
                    brush = o.color;
                    brushStyle = o.style;
                    hatch = o.hatch;
                }
                break;
            }
            case EMR_SETWINDOWORGEX: {
                const auto* r = reinterpret_cast<const EMRSETWINDOWORGEX*>(record);
                origin = {r->ptlOrigin.x, r->ptlOrigin.y};
                break;
            }
            case EMR_POLYLINE16: {
                const auto* r = reinterpret_cast<const EMRPOLYLINE16*>(record);
                AddPoly(PlotFigure::Kind::Polyline, r->apts, r->cpts);
                break;
            }
            case EMR_POLYLINE: {
                const auto* r = reinterpret_cast<const EMRPOLYLINE*>(record);
                AddPoly(PlotFigure::Kind::Polyline, r->aptl, r->cptl);
                break;
            }
            case EMR_POLYGON16: {
                const auto* r = reinterpret_cast<const EMRPOLYGON16*>(record);
                AddPoly(PlotFigure::Kind::Polygon, r->apts, r->cpts);
                break;
            }
            case EMR_POLYGON: {
                const auto* r = reinterpret_cast<const EMRPOLYGON*>(record);
                AddPoly(PlotFigure::Kind::Polygon, r->aptl, r->cptl);
                break;
            }
            case EMR_RECTANGLE:
                AddBox(PlotFigure::Kind::Rectangle, reinterpret_cast<const EMRRECTANGLE*>(record)->rclBox);
                break;
            case EMR_ELLIPSE:
                AddBox(PlotFigure::Kind::Ellipse, reinterpret_cast<const EMRELLIPSE*>(record)->rclBox);
                break;
            case EMR_SETPIXELV: {
                const auto* r = reinterpret_cast<const EMRSETPIXELV*>(record);
                // A pixel keeps its colour in the brush slot and pen 0, to match Pixel(). Its
                // styles stay at their defaults because Style is not called.
                figures.push_back({PlotFigure::Kind::Pixel, {OnPage(r->ptlPixel.x, r->ptlPixel.y)}, 0, r->crColor});
                break;
            }
            default: break;
        }
    }
};

// Returning nonzero keeps the enumeration going through every record.
int CALLBACK ReadRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM reader) {
    reinterpret_cast<Reader*>(reader)->Read(record);
    return 1;
}

}  // namespace

// Compares kind, colours and vertices only. Pen style, brush style and hatch are left out.
bool PlotFigure::operator==(const PlotFigure& o) const {
    if (kind != o.kind || pen != o.pen || brush != o.brush || points.size() != o.points.size()) return false;
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].x != o.points[i].x || points[i].y != o.points[i].y) return false;
    return true;
}

std::ostream& operator<<(std::ostream& out, const PlotFigure& f) {
    // Names in the order of the Kind enum, so the enum value indexes the array.
    static const char* const kinds[] = {"Polyline", "Polygon", "Rectangle", "Ellipse", "Pixel"};
    out << kinds[static_cast<int>(f.kind)] << " pen " << std::hex << f.pen << " brush " << f.brush << std::dec;
    for (const POINT& p : f.points) out << " (" << p.x << "," << p.y << ")";
    return out;
}

PlotFigure Polyline(std::vector<POINT> points, COLORREF pen) {
    return {PlotFigure::Kind::Polyline, std::move(points), pen, 0};
}
PlotFigure Polygon(std::vector<POINT> points, COLORREF pen, COLORREF brush) {
    return {PlotFigure::Kind::Polygon, std::move(points), pen, brush};
}
// Takes the corners exactly as the drawing call named them. This matches AddBox, which adds 1 to
// the recorded right and bottom edges.
PlotFigure Box(RECT at, COLORREF pen, COLORREF brush) {
    return {PlotFigure::Kind::Rectangle, {{at.left, at.top}, {at.right, at.bottom}}, pen, brush};
}
PlotFigure Oval(RECT at, COLORREF pen, COLORREF brush) {
    return {PlotFigure::Kind::Ellipse, {{at.left, at.top}, {at.right, at.bottom}}, pen, brush};
}
PlotFigure Pixel(POINT at, COLORREF color) { return {PlotFigure::Kind::Pixel, {at}, 0, color}; }

// With no device context the records are only passed to the callback, not played. The figures come
// back in record order.
std::vector<PlotFigure> ReadPlotFigures(HENHMETAFILE metafile) {
    Reader reader;
    EnumEnhMetaFile(nullptr, metafile, &ReadRecord, &reader, nullptr);
    return reader.figures;
}
