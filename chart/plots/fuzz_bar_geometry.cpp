// Bar geometry over whatever a curve, a group and a graph may hold: sizes,
// positions, justification and hatch codes come from hosts and page files,
// scales from any data. Whatever they are, no edge overflows or converts
// out of range, thicknesses are never negative, base lines stay in the
// plot and colours only darken.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "plots/bar_colors.h"
#include "plots/bar_geometry.h"
#include "plots/group_bar_geometry.h"

using zu_fuzz::Take;

namespace {

using namespace lmc32;
using namespace lmc32::plots;

// Accepts the two bounds in either order, since the plot edges may come reversed.
void RequireInside(int32_t at, int32_t a, int32_t b) {
    if (at < (a < b ? a : b) || at > (a < b ? b : a)) std::abort();
}

// first and last may be any doubles, including NaN and infinities. Every base line must still fall
// between the two plot edges.
void CheckBases(int32_t plotA, int32_t plotB, double first, double last) {
    RequireInside(LinearBarBase(plotA, plotB, first, last), plotA, plotB);
    RequireInside(LinearBarBaseX(plotA, plotB, first, last), plotA, plotB);
    RequireInside(LogBarBase(plotA, plotB, first, last), plotA, plotB);
    RequireInside(LogBarBaseX(plotA, plotB, first, last), plotA, plotB);
}

// Darkening must keep the top byte and never raise any of the three low bytes. HatchLineIsWhite is
// only run, and HatchOrSolid must return kSolidFill or a code from 0 to 5.
void CheckColors(Rgb color, int32_t hatch) {
    const Rgb darker = DarkenForHighlight(color);
    if ((darker & 0xFF000000) != (color & 0xFF000000)) std::abort();
    for (const int shift : {0, 8, 16})
        if (((darker >> shift) & 0xFF) > ((color >> shift) & 0xFF)) std::abort();
    (void)HatchLineIsWhite(color);
    const int32_t fill = HatchOrSolid(hatch);
    if (fill != kSolidFill && (fill < 0 || fill > 5)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Bit 0 of the first byte picks the direction. Each Take draws the next field from the input.
    const auto flags = Take<uint8_t>(data, size);
    const BarDirection direction = flags & 1 ? BarDirection::Horizontal : BarDirection::Vertical;
    const auto plotA = Take<int32_t>(data, size), plotB = Take<int32_t>(data, size);
    const auto across = Take<int32_t>(data, size), value = Take<int32_t>(data, size);
    const auto base = Take<int32_t>(data, size), width = Take<int32_t>(data, size);
    const auto half = Take<int32_t>(data, size), pixelX = Take<int32_t>(data, size);
    const auto pixelY = Take<int32_t>(data, size), justification = Take<int32_t>(data, size);
    const auto members = Take<int32_t>(data, size), member = Take<int32_t>(data, size);
    const auto color = Take<uint32_t>(data, size);
    const auto hatch = Take<int32_t>(data, size);
    const auto first = Take<double>(data, size), last = Take<double>(data, size);
    const auto relative = Take<double>(data, size);

    CheckBases(plotA, plotB, first, last);
    CheckColors(color, hatch);
    // A thickness must not be negative for any extent, member count or relative size, NaN and
    // infinities included.
    if (BarThickness(plotA, relative) < 0 || GroupBarMemberThickness(plotA, members, relative) < 0) std::abort();
    (void)BarDepth(width);

    // These results are thrown away; the calls are run only for the arithmetic inside them.
    SingleBar(direction, across, value, base, width, half, justification, pixelY);
    FloatingBar(direction, across, base, value, width, half, justification, pixelY);
    const BarFaces faces = Bar3DFaces(across, value, base, half, width, pixelX);
    // The front face must be ordered, with left at most right and top at most bottom.
    if (faces.front.left > faces.front.right || faces.front.top > faces.front.bottom) std::abort();

    // The offset comes from GroupBarFirstOffset, as it does in drawing, so GroupBarMember gets
    // offsets that the real path can produce.
    const int32_t offset = GroupBarFirstOffset(width, members, pixelX, justification);
    GroupBarMember(direction, across, value, base, width, offset, member, pixelY);
    DeepBarMember(direction, across, value, base, width, member, pixelX, justification);
    StackedBarAcross(direction, across, width, pixelX, justification);
    StackedBarBase(base, value);

    // The rest of the input: the value positions of one stack.
    constexpr size_t kMostMembers = 64;
    // Up to 64 positions, more than a group holds, so a long stack can drive the height toward its
    // saturation bound.
    int32_t positions[kMostMembers];
    size_t count = 0;
    while (size > 0 && count < kMostMembers) positions[count++] = Take<int32_t>(data, size);
    Span along[kMostMembers];
    // along holds as many spans as there are positions, so StackBars fills every one.
    StackBars(base, {positions, count}, {along, count});
    return 0;
}
