/*
 * Derives a highlighted bar's shade and its hatch-line colour from a COLORREF one byte at a time
 * through Channel, and maps hatch codes onto GDI's six styles or a solid fill.
 */
#include "plots/bar_colors.h"

namespace lmc32::plots {
namespace {

constexpr int kChannelShifts[] = {0, 8, 16};  // red, green, blue
constexpr Rgb kHighlightShade = 0x40;
constexpr Rgb kDarkLimit = 131;
constexpr int32_t kLastHatch = 5;

Rgb Channel(Rgb color, int shift) { return (color >> shift) & 0xFF; }

}  // namespace

Rgb DarkenForHighlight(Rgb color) {
    // The byte above blue is copied here and never touched by the loop, so 0x02123456 keeps its
    // 0x02.
    Rgb darkened = color & 0xFF000000;
    for (const int shift : kChannelShifts) {
        const Rgb channel = Channel(color, shift);
        // Clamping at 0 before shifting back means a low channel cannot borrow from its neighbour.
        darkened |= (channel > kHighlightShade ? channel - kHighlightShade : 0) << shift;
    }
    return darkened;
}

bool HatchLineIsWhite(Rgb color) {
    for (const int shift : kChannelShifts)
        if (Channel(color, shift) >= kDarkLimit) return false;
    return true;
}

int32_t HatchOrSolid(int32_t code) { return code >= 0 && code <= kLastHatch ? code : kSolidFill; }

}  // namespace lmc32::plots
