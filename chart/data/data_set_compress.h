// Compressing a range of a data set into a new one: one point per bin of
// `factor` good source points.
#pragma once
#include "data/data_set_store.h"

namespace lmc32::data {

enum class CompressMethod { First = 0, Mean = 1, Maximum = 2, Minimum = 3 };

// The new data set's handle; the source handle itself for factor 0; 0
// after a reported error. `first` == `end` takes the whole data set;
// otherwise [first, end) with end limited to the point count.
int CompressDataSet(DataSetStore& store, int handle, int method, int32_t factor, int32_t first, int32_t end,
                    const char16_t* name);

}  // namespace lmc32::data
