// Where a text goes: its output point and its box from an anchor, the
// alignment flags and the angle, given the measured text and its font's
// metrics. Platform-free: the Windows side measures and draws. All
// positions are logical units (y grows downwards), computed wide and
// clamped to 32 bits.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lmc32 {

// The values of the system's text-alignment flags: where the anchor lies
// on the text's box.
namespace TextAlign {
inline constexpr int Left = 0, Right = 2, Center = 6, HorizontalMask = 6;
inline constexpr int Top = 0, Bottom = 8, Baseline = 24, VerticalMask = 24;
}  // namespace TextAlign

// Position codes (h: 1 left, 2 right, 3 centre; v: 3 baseline, 4 bottom)
// as alignment flags; other codes add nothing.
int PosToAlign(int horizontal, int vertical);

// One tab stop every this many logical units, for measuring and drawing.
inline constexpr int kTabStop = 1000;

// The non-empty lines of a text split at line feed, form feed and carriage
// return; the text itself is not touched.
std::vector<std::u16string> SplitLines(std::u16string_view text);

struct FontMetrics {
    int32_t height = 0;  // character cell height
    int32_t ascent = 0;
    int32_t internalLeading = 0;
    int32_t externalLeading = 0;
    bool trueType = true;
};

struct TextPlacement {
    int32_t anchorX = 0, anchorY = 0;
    int alignment = 0;
    int angle = 0;          // tenths of a degree, counter-clockwise
    double aspect = 1.0;    // horizontal / vertical scale of the page (0: none)
};

struct Point32 {
    int32_t x = 0, y = 0;
    bool operator==(const Point32&) const = default;
};
struct Box32 {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Box32&) const = default;
};

struct TextLayout {
    Point32 output;  // start of the baseline of the (first) line
    Box32 box;
};

// A text of one line measured `width` x `height`.
TextLayout LayOutSingleLine(const TextPlacement& at, int32_t width, int32_t height, const FontMetrics& font);

// A text of `lines` lines whose widest line measures `width` x `height`.
TextLayout LayOutMultiLine(const TextPlacement& at, int32_t width, int32_t height, const FontMetrics& font,
                           int32_t lines);

// The baseline start of line `k` (0 is the first) of a multi-line text
// laid out as `layout`, lines `pitch` apart. Unrotated lines go down from
// the box's top, one pitch each; rotated lines step perpendicular to their
// baseline, so they stack beside each other instead of running into one
// another along the text's direction.
Point32 LineOrigin(const TextLayout& layout, int angle, int32_t pitch, int32_t k);

}  // namespace lmc32
