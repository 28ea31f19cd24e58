/*
 * Builds logical-unit paths from a group's placed positions: each member's own line, the running
 * sums of a stack and the closed bands between them. It also builds the waterfall geometry, in
 * which member k is shifted by k depth steps taken from the axis scales. Products and sums are
 * formed in 64 bits and then held inside the logical range by clamping or by OffsetLogical.
 */
#include "plots/group_lines.h"

#include <algorithm>
#include <cmath>

namespace lmc32::plots {

std::vector<LogicalPath> MemberLines(const GroupPoints& g) {
    // Every drawn member gets a path, even when none of its values has a place.
    std::vector<LogicalPath> lines(static_cast<size_t>(g.members));
    for (int32_t k = 0; k < g.members; ++k)
        for (int32_t p = 0; p < g.points; ++p)
            if (g.Placed(p, k)) lines[k].push_back({g.across[p], g.Along(p, k)});
    return lines;
}

std::vector<LogicalPath> StackedLines(const GroupPoints& g, int32_t zero) {
    std::vector<LogicalPath> lines(static_cast<size_t>(g.members));
    for (int32_t p = 0; p < g.points; ++p) {
        // Summed in 64 bits: 32 rises of the full logical range fit.
        int64_t height = zero;
        for (int32_t k = 0; k < g.members; ++k) {
            if (!g.Placed(p, k)) continue;
            height += int64_t{g.Along(p, k)} - zero;
            // Only the emitted vertex is clamped. The running height stays unclamped, so a later
            // negative rise lowers it from the true sum.
            const auto y = static_cast<int32_t>(std::clamp<int64_t>(height, kLowestLogical, kHighestLogical));
            lines[k].push_back({g.across[p], y});
        }
    }
    return lines;
}

LogicalPath AreaDownTo(const LogicalPath& line, int32_t zero) {
    if (line.empty()) return {};
    LogicalPath area = line;
    // The two closing vertices are added even for a one-vertex line, which repeats the same zero
    // point twice.
    area.push_back({line.back().x, zero});
    area.push_back({line.front().x, zero});
    return area;
}

std::vector<LogicalPath> StackedBands(const std::vector<LogicalPath>& lines, int32_t zero) {
    std::vector<LogicalPath> bands;
    bands.reserve(lines.size());
    for (size_t k = 0; k < lines.size(); ++k) {
        // Member 0, or a member on either side of an empty line, falls back to the area down to
        // zero.
        if (k == 0 || lines[k - 1].empty() || lines[k].empty()) {
            bands.push_back(AreaDownTo(lines[k], zero));
            continue;
        }
        LogicalPath band = lines[k];
        // Appending the lower line reversed makes the outline run out along line k and back along
        // line k - 1.
        band.insert(band.end(), lines[k - 1].rbegin(), lines[k - 1].rend());
        bands.push_back(std::move(band));
    }
    return bands;
}

int32_t LogicalDistance(const AxisMapping& scale, double units) {
    double span = scale.last - scale.first;
    // On a logarithmic scale the span is measured in decades, log10(logMax / logMin), and is 0
    // when IsDecadeRange rejects the range.
    if (scale.log) span = IsDecadeRange(scale.logMin, scale.logMax) ? std::log10(scale.logMax / scale.logMin) : 0;
    if (span == 0 || !std::isfinite(span)) return 0;
    // Example: y over 1000..0 for 0..100 and 10 units give 10 * (0 - 1000) / 100 = -100.
    return TruncateToLogical(units * (scale.to - scale.from) / span);
}

DepthStep WaterfallStep(const AxisMapping& xScale, const AxisMapping& yScale, double dx, double dy) {
    return {LogicalDistance(xScale, dx), LogicalDistance(yScale, dy)};
}

LogicalPath SetBack(const LogicalPath& path, int32_t member, DepthStep step) {
    LogicalPath moved;
    moved.reserve(path.size());
    for (const LogicalPoint& v : path)
        moved.push_back({OffsetLogical(v.x, int64_t{member} * step.x), OffsetLogical(v.y, int64_t{member} * step.y)});
    return moved;
}

LogicalPath DepthAxis(int32_t x, int32_t zero, int32_t members, DepthStep step) {
    LogicalPath axis;
    for (int32_t k = 0; k < members; ++k)
        axis.push_back({OffsetLogical(x, int64_t{k} * step.x), OffsetLogical(zero, int64_t{k} * step.y)});
    return axis;
}

int32_t FirstPlacedAcross(const GroupPoints& g, int32_t fallback) {
    // Points are scanned in order, so the result is the first point with any placed member.
    for (int32_t p = 0; p < g.points; ++p)
        for (int32_t k = 0; k < g.members; ++k)
            if (g.Placed(p, k)) return g.across[p];
    return fallback;
}

PlotRect WaterfallBox(PlotRect box, int32_t members, DepthStep step) {
    // Only the members behind the first widen the box; 0 or 1 members leave it unchanged.
    const int64_t behind = std::max(members - 1, 0);
    const int32_t dx = OffsetLogical(0, behind * step.x), dy = OffsetLogical(0, behind * step.y);
    // The box grows on the side the members move towards. For example, step {50, -100} with 3
    // members adds 100 to the right and 200 above the top.
    if (dx > 0) box.right = OffsetLogical(box.right, dx);
    else box.left = OffsetLogical(box.left, dx);
    if (dy > 0) box.bottom = OffsetLogical(box.bottom, dy);
    else box.top = OffsetLogical(box.top, dy);
    return box;
}

}  // namespace lmc32::plots
