// Every object type the library makes, each row filled by the type's own
// folder. A new type adds its row here.
#include "frame/win/object_type_table.h"
#include "annotation/win/text_types.h"
#include "axes/win/axis_type.h"
#include "plots/win/plot_types.h"

namespace lmc32 {
namespace {

constexpr const ObjectTypeRow* kRows[] = {
    &kCurveType,
    &kGroupType,
    &kAxisType,
    &kLabelsType,
    &kTextType,
};

}  // namespace

std::span<const ObjectTypeRow* const> ObjectTypeRows() { return kRows; }

}  // namespace lmc32
