// The data set store of the current top descriptor, on global memory.
#pragma once
#include <windows.h>

#include "data/data_set_store.h"

namespace lmc32 {

// The store over _TopDesc's table; valid while the top descriptor is.
data::DataSetStore DataSets();

// The record of a handle, or null (no message).
data::DataSetDesc* FindDataSet(int handle);

inline const wchar_t* AsWide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
inline const char16_t* AsChar16(const wchar_t* text) { return reinterpret_cast<const char16_t*>(text); }

}  // namespace lmc32
