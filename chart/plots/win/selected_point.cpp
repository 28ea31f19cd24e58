/*
 * Reads a curve's selected point; any other object type gives 0.
 */
#include "curve_record.h"

namespace lmc32 {

int SelectedPointOf(const ObjDesc& object) {
    if (object.nType != ObjectType::Curve) return 0;
    return reinterpret_cast<const CurveDesc&>(object).nSelPoint;
}

}  // namespace lmc32
