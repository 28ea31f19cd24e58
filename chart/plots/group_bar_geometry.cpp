/*
 * Computes where each bar of a group goes, in logical units. It works out the thickness the
 * members share, member 0's offset, and from it each side-by-side member, each deep member set
 * back by its depth, and each stack both across and along. SideOf reduces each justification code
 * to a side, and every switch handles before, after and centred. Sums are formed in 64 bits and
 * brought back through OffsetLogical or TruncateToLogical, which the tests show clamp to
 * kLogicalMin..kLogicalMax rather than wrap. A side-by-side caller takes the thickness, then the
 * first offset, then one GroupBarMember per k.
 */
#include "plots/group_bar_geometry.h"

#include <algorithm>
#include <cmath>

#include "axes/scaling.h"

namespace lmc32::plots {
namespace {

// Member counts of 0 or -5 become 1, and counts above kMaxGroupMembers become that limit.
int64_t MemberCount(int32_t members) { return std::clamp(members, 1, kMaxGroupMembers); }

// The stack's height so far: 32 members of 33-bit steps stay far inside
// 64 bits, and a longer list than a group holds saturates instead of
// wrapping.
constexpr int64_t kFarStack = int64_t{1} << 61;

}  // namespace

int32_t GroupBarMemberThickness(int32_t plotExtentAcross, int32_t members, double relative) {
    const int64_t n = MemberCount(members);
    const double group = std::fabs(static_cast<double>(plotExtentAcross) * static_cast<double>(n) * relative);
    // A NaN relative size gives a width of 0 rather than a NaN conversion.
    if (std::isnan(group)) return 0;
    // The group width is truncated first, then rounded to a float, so 16777219 becomes 16777220.
    const float total = static_cast<float>(TruncateToLogical(group));
    // The float quotient may round up to 2^31, beyond int32: the clamp
    // takes it back.
    return TruncateToLogical(static_cast<double>(total / static_cast<float>(n)));
}

int32_t GroupBarFirstOffset(int32_t width, int32_t members, int32_t pixelX, int32_t justification) {
    // For example, with w 101, n 3 and pixelX 11, halfPixel is 5. Before gives 5 - 202 = -197,
    // after gives 5 + 101 = 106, and centred gives 5 + 101 - 151 = -45.
    const int64_t n = MemberCount(members), w = width, halfPixel = pixelX / 2;
    switch (SideOf(justification)) {
        case BarSide::Before: return OffsetLogical(halfPixel, -(n - 1) * w);
        case BarSide::After: return OffsetLogical(halfPixel, w);
        case BarSide::Centred: break;
    }
    return OffsetLogical(halfPixel, w - n * w / 2);
}

BarRect GroupBarMember(BarDirection direction, int32_t across, int32_t value, int32_t base, int32_t width,
                       int32_t firstOffset, int32_t member, int32_t pixelY) {
    const int64_t w = width, offset = firstOffset + int64_t{member} * w;
    if (direction == BarDirection::Vertical)
        return {OffsetLogical(across, offset - w), value, OffsetLogical(across, offset), base};
    // Horizontal members count upward from the point: the offset grows with k, so the top edge
    // rises.
    return {base, OffsetLogical(across, pixelY - offset), value, OffsetLogical(across, pixelY - offset + w)};
}

BarRect DeepBarMember(BarDirection direction, int32_t across, int32_t value, int32_t base, int32_t width,
                      int32_t member, int32_t pixelX, int32_t justification) {
    // Centred, a width of 101 gives a lead of 101 - 50 = 51, so member 0 spans 4950 to 5051 around
    // 5000. A depth of 25 moves each later member 25 right and 25 up.
    const int64_t w = width, shift = int64_t{member} * BarDepth(width);
    int64_t lead = w - w / 2;  // how far the bar reaches past its point
    switch (SideOf(justification)) {
        case BarSide::Before: lead = 0; break;
        case BarSide::After: lead = w; break;
        case BarSide::Centred: break;
    }
    if (direction == BarDirection::Vertical)
        return {OffsetLogical(across, shift + lead - w), OffsetLogical(value, -shift),
                OffsetLogical(across, shift + lead), OffsetLogical(base, -shift)};
    const int64_t top = pixelX - shift - lead;
    return {OffsetLogical(base, shift), OffsetLogical(across, top), OffsetLogical(value, shift),
            OffsetLogical(across, top + w)};
}

Span StackedBarAcross(BarDirection direction, int32_t across, int32_t width, int32_t pixelX, int32_t justification) {
    const int64_t w = width, p = pixelX;
    // Centred offset: 5 - 50 = -45 for p 11 and w 101, which spans 4955 to 5056 for a vertical
    // stack.
    int64_t offset = p / 2 - w / 2;
    switch (SideOf(justification)) {
        case BarSide::Before: offset = p - w; break;
        case BarSide::After: offset = p / 2; break;
        case BarSide::Centred: break;
    }
    if (direction == BarDirection::Vertical) return {OffsetLogical(across, offset), OffsetLogical(across, offset + w)};
    return {OffsetLogical(across, p - offset - w), OffsetLogical(across, p - offset)};
}

// Only 0 means there is no base line. Any other value, negative ones included, is kept.
int32_t StackedBarBase(int32_t barBase, int32_t zeroPosition) { return barBase != 0 ? barBase : zeroPosition; }

void StackBars(int32_t base, std::span<const int32_t> valuePositions, std::span<Span> along) {
    const size_t members = std::min(valuePositions.size(), along.size());
    int64_t height = 0;
    for (size_t k = 0; k < members; ++k) {
        along[k] = {OffsetLogical(base, height), OffsetLogical(valuePositions[k], height)};
        // height is how far the stack has moved from base. For example, base 5000 with values
        // 4200, 7400 and 4000 gives spans 5000..4200, 4200..6600 and 6600..5600.
        height = std::clamp<int64_t>(height + valuePositions[k] - base, -kFarStack, kFarStack);
    }
}

}  // namespace lmc32::plots
