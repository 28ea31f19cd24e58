// The rows of the object-type table that texts and axis labels fill.
#pragma once
#include "frame/win/object_type_table.h"

namespace lmc32 {

extern const ObjectTypeRow kTextType;
extern const ObjectTypeRow kLabelsType;

}  // namespace lmc32
