// The row of the object-type table that axes fill.
#pragma once
#include "frame/win/object_type_table.h"

namespace lmc32 {

extern const ObjectTypeRow kAxisType;

}  // namespace lmc32
