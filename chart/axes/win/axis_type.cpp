// The axis's row: what the frame does with an axis without knowing it.
#include "axes/win/axis_type.h"

#include "axes/win/axes.h"

namespace lmc32 {
namespace {

// An axis keeps a pointer to the labels made for it last.
void ForgetLabels(GrDesc*, ObjDesc& holder, const ObjDesc& deleted, int) {
    auto& axis = reinterpret_cast<AxisDesc&>(holder);
    if (axis.pLabels == &deleted) axis.pLabels = nullptr;
}

void RedrawAxis(GrDesc* graph, ObjDesc& object, bool, bool) { DrawObjectNow(graph, &object); }

}  // namespace

const ObjectTypeRow kAxisType = {
    .type = ObjectType::Axis,
    .recordBytes = sizeof(AxisDesc),
    .draw = &DrawAxis,
    .forgetLink = &ForgetLabels,
    .redraw = &RedrawAxis,
    .replaced = &PropagateAxisChange,
    .attributes = AttributeBit(Attribute::Axis),
};

}  // namespace lmc32
