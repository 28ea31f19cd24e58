/*
 * Builds the ranges automatic axes start from. Each set's x and y extents become a DataExtent, and
 * UnionOfExtents joins them into one PlotRange. The result is nullopt when a set pointer is null,
 * or when no extent is non-empty in x or in y.
 */
#include "axes/data_range.h"

#include <vector>

namespace lmc32 {

std::optional<PlotRange> DataSetsRange(std::span<const data::DataSetDesc* const> sets) {
    std::vector<DataExtent> extents;
    extents.reserve(sets.size());
    for (const data::DataSetDesc* set : sets) {
        // One null set voids the whole range, even when every other set is good.
        if (!set) return std::nullopt;
        const data::Extent x = data::ExtentX(*set);
        const data::Extent y = data::ExtentY(*set, data::YExtentMode::AllMembers, 0);
        extents.push_back({x.min, x.max, y.min, y.max});
    }
    return UnionOfExtents(extents);
}

std::optional<PlotRange> GroupDataRange(const data::DataSetDesc* group, data::YExtentMode mode) {
    if (!group) return std::nullopt;
    const data::Extent x = data::ExtentX(*group);
    const data::Extent y = data::ExtentY(*group, mode, 0);
    const DataExtent extent{x.min, x.max, y.min, y.max};
    // A one-element union still rejects the inverted extent that an empty set reports.
    return UnionOfExtents(std::span(&extent, 1));
}

std::optional<PlotRange> ContourDataRange(const data::DataSetDesc* grid) {
    if (!grid) return std::nullopt;
    const data::GridExtent e = data::ExtentXYZ(*grid);
    const DataExtent extent{e.x.min, e.x.max, e.y.min, e.y.max};
    return UnionOfExtents(std::span(&extent, 1));
}

}  // namespace lmc32
