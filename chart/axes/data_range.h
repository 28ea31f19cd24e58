// The ranges automatic axes start from, read from data sets: the union of
// several sets' extents, a group's extent by its y extent mode, a contour
// grid's x and y. No range (nullopt) when a set is missing (a bad handle
// gives a null pointer) or holds no usable point in x or in y, so that no
// axis is built over the inverted extent an empty set reports.
#pragma once
#include <optional>
#include <span>

#include "data/data_set_queries.h"
#include "axes/range_rounding.h"

namespace lmc32 {

std::optional<PlotRange> DataSetsRange(std::span<const data::DataSetDesc* const> sets);
std::optional<PlotRange> GroupDataRange(const data::DataSetDesc* group, data::YExtentMode mode);
std::optional<PlotRange> ContourDataRange(const data::DataSetDesc* grid);

}  // namespace lmc32
