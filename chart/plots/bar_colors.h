// The colours a bar is painted with besides its own: the shade of a
// highlighted bar and the colour of hatch lines. Colours are COLORREFs
// (0x00BBGGRR).
#pragma once
#include <cstdint>

#include "frame/palette.h"

namespace lmc32::plots {

// A highlighted bar is its colour less 0x40 in each of red, green and
// blue, none going below 0. Each channel is darkened on its own: taken
// from the whole value, a channel below 0x40 would borrow from the next
// one and come out bright (0x000010 as 0xFFBFBFD0). The byte above blue
// stays as it is.
Rgb DarkenForHighlight(Rgb color);

// Hatch lines are white over dark colours (red, green and blue all below
// 131) and black over any other, so that they stay visible.
bool HatchLineIsWhite(Rgb color);

// The fill of a bar by its hatch code: 0..5 are GDI's hatch styles (the
// code itself), anything else a solid fill.
inline constexpr int32_t kSolidFill = -1;
int32_t HatchOrSolid(int32_t code);

}  // namespace lmc32::plots
