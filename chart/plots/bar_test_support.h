// What the bar geometry's tests share: every justification code a host may
// store, grouped by the side it puts a bar on, and coordinates rather than
// bytes in GoogleTest's messages.
#pragma once
#include <cstdint>
#include <limits>
#include <ostream>
#include <span>

#include "plots/bar_geometry.h"

namespace lmc32::plots {

inline constexpr int32_t kCodesBefore[] = {BarJustification::Below, BarJustification::Left};
inline constexpr int32_t kCodesAfter[] = {BarJustification::Right, BarJustification::Above};
// The centred code and codes no host should store, which centre as well.
inline constexpr int32_t kCodesCentred[] = {BarJustification::Centred, 5, 7, -1,
                                            std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max()};

inline std::span<const int32_t> CodesOf(BarSide side) {
    switch (side) {
        case BarSide::Before: return kCodesBefore;
        case BarSide::After: return kCodesAfter;
        case BarSide::Centred: break;
    }
    return kCodesCentred;
}

inline void PrintTo(BarSide side, std::ostream* out) {
    constexpr const char* kNames[] = {"before", "after", "centred"};
    *out << kNames[static_cast<int>(side)];
}

inline void PrintTo(const Span& s, std::ostream* out) { *out << "[" << s.from << ", " << s.to << "]"; }

inline void PrintTo(const LogicalPoint& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }

inline void PrintTo(const BarRect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

}  // namespace lmc32::plots
