// Sorting a data set in place by x or by y.
#pragma once
#include "data/data_set_record.h"

namespace lmc32::data {

// Comb sort over x, each point's y values moving with it.
void SortByX(DataSetDesc& set, bool ascending);
// Comb sort over y, x moving with it; only for one value per point
// (returns false and changes nothing otherwise).
bool SortByY(DataSetDesc& set, bool ascending);

}  // namespace lmc32::data
