// What each group type asks of its data set and of its axes, and the name
// messages give it.
#pragma once
#include <cstdint>

namespace lmc32::plots {

struct GroupKind {
    int32_t type;
    const char16_t* name;  // in "Incorrect data set dimension for " messages
    int32_t minValues, maxValues;  // values per point the type can draw
    bool axesOver;          // covers the plot area: the axes are drawn again over it
    bool linearValuesOnly;  // sums or offsets values: no logarithmic value axis
};

// The kind of a group type; null for a type this library does not draw.
const GroupKind* GroupKindOf(int32_t type);

// True when a data set of `values` per point suits the kind.
bool ValuesFit(const GroupKind& kind, int32_t values);

}  // namespace lmc32::plots
