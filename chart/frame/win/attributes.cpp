#include "attributes.h"

#include <array>

#include "../object_types.h"
#include "../../plots/win/curve_record.h"

namespace lmc32 {
namespace {

constexpr unsigned TypeBit(int type) { return 1u << type; }

constexpr unsigned kCurve = TypeBit(ObjectType::Curve);
constexpr unsigned kGroup = TypeBit(ObjectType::Group);
constexpr unsigned kLegend = TypeBit(ObjectType::Legend);
constexpr unsigned kText = TypeBit(ObjectType::Text);
constexpr unsigned kPlaced = TypeBit(ObjectType::Line) | TypeBit(ObjectType::Arrow) |
                             TypeBit(ObjectType::Metafile) | TypeBit(ObjectType::Ellipse) |
                             TypeBit(ObjectType::Bitmap) | TypeBit(ObjectType::Rect);

// Curves: marker files only for picture markers; per-point colours only
// for the plot types that draw points (3 to 9). Groups follow their own
// group-type rules.
bool PictureMarkerCurve(const ObjDesc& object) {
    const int type = reinterpret_cast<const CurveDesc&>(object).nMarkType;
    return type == MarkerType::Bitmap || type == MarkerType::Metafile;
}
bool PointPlotUnlessGroup(const ObjDesc& object) {
    return object.nType != ObjectType::Curve ||
           (object.nSubType >= PlotType::Line && object.nSubType <= PlotType::HorzBars3D);
}

struct Row {
    Attribute attribute;
    unsigned types;  // bit n: object type n (every known type is below 32)
    bool (*extra)(const ObjDesc&);
    unsigned dynamicTypes = 0;  // bit n: the companion module's type 100 + n
};

constexpr unsigned DynamicBit(int type) { return 1u << (type - 100); }
constexpr unsigned kTextBearing = kLegend | TypeBit(ObjectType::Labels) | kText | TypeBit(ObjectType::PieChart);
constexpr unsigned kDynamicText = DynamicBit(105) | DynamicBit(107) | DynamicBit(108) | DynamicBit(110) | DynamicBit(111);

constexpr Row kRows[] = {
    {Attribute::MarkerType, kCurve | kGroup, nullptr},
    {Attribute::MarkerColor, kCurve | kGroup, nullptr},
    {Attribute::MarkerSkip, kCurve | kGroup, nullptr},
    {Attribute::MarkerDrop, kCurve, nullptr},
    {Attribute::MarkerName, kCurve, &PictureMarkerCurve},
    {Attribute::LineStep, kCurve, nullptr},
    {Attribute::Spline, kCurve, nullptr},
    {Attribute::ObjFill, kCurve | kGroup, nullptr},
    {Attribute::HatchStyle, kCurve | kGroup | TypeBit(ObjectType::PieChart), nullptr},
    {Attribute::AreaColor,
     kCurve | kGroup | kLegend | TypeBit(ObjectType::PieChart) | TypeBit(ObjectType::Ellipse) |
         TypeBit(ObjectType::Rect) | TypeBit(ObjectType::Polygon) | TypeBit(ObjectType::Pie),
     nullptr},
    {Attribute::SingleColor, kCurve | kGroup, &PointPlotUnlessGroup},
    {Attribute::MultiColors, kCurve | kGroup, &PointPlotUnlessGroup},
    {Attribute::BarBorder, kCurve, nullptr},
    {Attribute::BarJust, kCurve | kGroup, nullptr},
    {Attribute::BarWidth, kCurve | kGroup, nullptr},
    {Attribute::PlotType, kCurve | kGroup | TypeBit(ObjectType::Pie) | TypeBit(ObjectType::PieChart), nullptr},
    {Attribute::Offsets, kGroup, nullptr},
    {Attribute::Baseline, kGroup, nullptr},
    {Attribute::Outline, kGroup, nullptr},
    {Attribute::LegendBackground, kLegend, nullptr},
    {Attribute::LegendBorder, kLegend, nullptr},
    {Attribute::TextAlign, kText, nullptr},
    {Attribute::ObjectCoord, kPlaced | kText | TypeBit(ObjectType::DataCursor), nullptr},
    {Attribute::ObjectCoordNorm, kPlaced | kText | kLegend, nullptr},
    {Attribute::GetObjectCoord, kPlaced | kText | TypeBit(ObjectType::DataCursor), nullptr},
    {Attribute::Axis, TypeBit(ObjectType::Axis), nullptr},
    {Attribute::Font, kTextBearing, nullptr, kDynamicText},
    {Attribute::TextColor, kTextBearing, nullptr, DynamicBit(105) | DynamicBit(110) | DynamicBit(111)},
    {Attribute::GetTextColor, kTextBearing, nullptr, DynamicBit(105) | DynamicBit(110)},
    {Attribute::ChangeString, kTextBearing, nullptr},
    {Attribute::GetString, kLegend | kText | TypeBit(ObjectType::PieChart), nullptr},
    {Attribute::LabelsNumber, TypeBit(ObjectType::Labels), nullptr, DynamicBit(105)},
    {Attribute::LabelsDate, TypeBit(ObjectType::Labels), nullptr},
};
static_assert(std::size(kRows) == static_cast<size_t>(Attribute::Count), "one row per attribute");

constexpr bool RowsInOrder() {
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (kRows[i].attribute != static_cast<Attribute>(i)) return false;
    return true;
}
static_assert(RowsInOrder(), "rows are indexed by the attribute");

}  // namespace

bool AttributeAccepts(const ObjDesc& object, Attribute attribute) {
    const Row& row = kRows[static_cast<size_t>(attribute)];
    const bool known = object.nType >= 0 && object.nType < 32 && (row.types & TypeBit(object.nType));
    const bool dynamic = object.nType >= 100 && object.nType < 132 && (row.dynamicTypes & DynamicBit(object.nType));
    if (!known && !dynamic) return false;
    return !row.extra || row.extra(object);
}

ObjDesc* AttributeTarget(GrDesc* graph, int handle, Attribute attribute) {
    if (!graph) return nullptr;
    ObjDesc* object = ObjectOf(graph, handle);
    if (!object) {
        ErrHdlr(56, 0, nullptr);
        return nullptr;
    }
    if (!AttributeAccepts(*object, attribute)) {
        ReportIllFunc(object);
        return nullptr;
    }
    return object;
}

}  // namespace lmc32
