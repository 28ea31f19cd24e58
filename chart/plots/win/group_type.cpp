// The group plot's row: a plot over a group data set, attached to the axes
// of its scale and redrawn as a whole over the plot area.
#include "axes/win/axes.h"
#include "plots/win/plot_types.h"

namespace lmc32 {
namespace {

void RedrawGroup(GrDesc* graph, ObjDesc& object, bool recompute, bool force) {
    RedrawPlot(graph, object, recompute, force, false, nullptr);
}

void ConnectGroupToAxes(GrDesc* graph, ObjDesc& object) { ConnectAxLine(graph, &object); }

}  // namespace

const ObjectTypeRow kGroupType = {
    .type = ObjectType::Group,
    .redraw = &RedrawGroup,
    .graphBuilt = &ConnectGroupToAxes,
    .attributes = AttributeBits(Attribute::MarkerType, Attribute::MarkerColor, Attribute::MarkerSkip,
                                Attribute::ObjFill, Attribute::HatchStyle, Attribute::AreaColor,
                                Attribute::SingleColor, Attribute::MultiColors, Attribute::BarJust,
                                Attribute::BarWidth, Attribute::PlotType, Attribute::Offsets, Attribute::Baseline,
                                Attribute::Outline),
    .coversPlotArea = true,
    .neverFlashed = true,
};

}  // namespace lmc32
