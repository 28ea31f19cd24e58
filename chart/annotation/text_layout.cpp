/*
 * Places a text: from an anchor, alignment flags, an angle and the page's aspect, it finds the
 * baseline start and the bounding box of a single- or multi-line text. Unrotated texts shift their
 * box by the alignment. Rotated ones project the measured width through the angle's sine and
 * cosine into a run dx and a rise dy, move the start by the alignment and pass the result to
 * RotatedBox. Sums are done in 64 bits or doubles and saturated by Clamp32. LineOrigin then places
 * each line from the layout LayOutMultiLine returned.
 */
#include "annotation/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lmc32 {
namespace {

constexpr double kRadiansPerTenth = 0.0017453292;

// Truncates toward zero and saturates at the int32 limits. NaN, which no clamp comparison can
// order, gives 0.
int32_t Clamp32(double v) {
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(std::trunc(v), lo, hi));
}
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool IsLineBreak(char16_t c) { return c == u'\n' || c == u'\f' || c == u'\r'; }

struct Rotation {
    double s, c;
};
// 90 and 270 degrees get exact values, so the vertical cases carry no leftover cosine from the
// approximate constant.
Rotation RotationOf(int angle) {
    if (angle == 900) return {1, 0};
    if (angle == 2700) return {-1, 0};
    const double a = angle * kRadiansPerTenth;
    return {std::sin(a), std::cos(a)};
}

// Extent along the baseline in logical x: divided by the aspect factor.
int64_t AlongX(double length, double f) { return f != 0 ? Clamp32(length / f) : Clamp32(length); }

// The box below and beside the rotated baseline, common to both layouts:
// `extent` is the height of one line (single) or the line pitch (multi).
void RotatedBox(TextLayout& out, int angle, int64_t x, int64_t y, int64_t dx, int64_t dy, int32_t extent,
                int64_t lines, const Rotation& r, double f) {
    // Worked at 900 for a single line with anchor (1000, 2000), width 600, height 130 and aspect
    // 1: left is 1000, right 1130, top 2000, bottom 2000 - 600 = 1400, and e = 0.
    Box32& box = out.box;
    int64_t left, right, top = y;
    if (angle == 900) {
        left = x;
        right = x + (f != 0 ? Clamp32(extent / f) : extent) * lines;
    } else if (angle == 2700) {
        right = x;
        left = x - (f != 0 ? Clamp32(extent / f) : extent) * lines;
    } else {
        left = x;
        right = x + dx + AlongX(extent / 2.0, f);
        top = y + Clamp32(-0.25 * extent * f);
    }
    int64_t bottom = y - dy;
    const int64_t e = Clamp32(extent * r.c);
    // The line extent, projected by the cosine, extends whichever edge lies lower on the page.
    if (top > bottom) {
        top += e;
    } else {
        bottom += e;
    }
    box = {Clamp32(left), Clamp32(top), Clamp32(right), Clamp32(bottom)};
}

}  // namespace

int PosToAlign(int horizontal, int vertical) {
    int flags = horizontal == 2 ? TextAlign::Right : horizontal == 3 ? TextAlign::Center : TextAlign::Left;
    if (vertical == 3) flags += TextAlign::Baseline;
    if (vertical == 4) flags += TextAlign::Bottom;
    return flags;
}

std::vector<std::u16string> SplitLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    // i runs one past the end so the last piece is flushed. Pieces between adjacent breaks, as in
    // \r\n, are empty and skipped.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsLineBreak(text[i])) continue;
        if (i > start) lines.emplace_back(text.substr(start, i - start));
        start = i + 1;
    }
    return lines;
}

TextLayout LayOutSingleLine(const TextPlacement& at, int32_t width, int32_t height, const FontMetrics& font) {
    TextLayout out;
    const int64_t X = at.anchorX, Y = at.anchorY;
    if (at.angle == 0) {
        const int h = at.alignment & TextAlign::HorizontalMask, v = at.alignment & TextAlign::VerticalMask;
        // Centre rounds through a double: width 601 gives 1000 - 300.5, truncated to 699.
        const int64_t left = h == TextAlign::Center ? Clamp32(X - width / 2.0) : h == TextAlign::Right ? X - width : X;
        const int64_t top = v == TextAlign::Baseline ? Y - font.ascent : v == TextAlign::Bottom ? Y - height : Y;
        out.output = {Clamp32(left), Clamp32(top + font.ascent)};
        out.box = {Clamp32(left), Clamp32(top), Clamp32(left + width), Clamp32(top + height)};
        return out;
    }
    int32_t w = width;
    if (!font.trueType) w = std::max(width, height);
    const Rotation r = RotationOf(at.angle);
    // dy is how far the end of the baseline rises, and dx is how far it runs across, divided by
    // the aspect. An aspect of 0 leaves the full width.
    const int64_t dy = Clamp32(w * r.s);
    const int64_t dx = at.aspect != 0 ? Clamp32(w * r.c / at.aspect) : w;
    int64_t x = X, y = Y;
    // Centre alignment does nothing to a rotated line; titles account for it.
    if ((at.alignment & TextAlign::HorizontalMask) == TextAlign::Right) x -= dx, y += dy;
    // The start moves half an ascent across the baseline: at 900 that is 52 units to the right.
    out.output = {Clamp32(x + Clamp32(0.5 * font.ascent * r.s)), Clamp32(y + Clamp32(0.5 * font.ascent * r.c))};
    RotatedBox(out, at.angle, x, y, dx, dy, font.height, 1, r, at.aspect);
    return out;
}

TextLayout LayOutMultiLine(const TextPlacement& at, int32_t width, int32_t height, const FontMetrics& font,
                           int32_t lines) {
    TextLayout out;
    const int64_t X = at.anchorX, Y = at.anchorY;
    const int h = at.alignment & TextAlign::HorizontalMask;
    if (at.angle == 0) {
        const int v = at.alignment & TextAlign::VerticalMask;
        // Unlike the single line, centre uses integer halving here: 601 / 2 = 300, so left is 700.
        const int64_t left = h == TextAlign::Center ? X - width / 2 : h == TextAlign::Right ? X - width : X;
        const int64_t top = v == TextAlign::Baseline ? Y - font.ascent : v == TextAlign::Bottom ? Y - height : Y;
        const int64_t pitch = int64_t{font.height} + font.internalLeading + font.externalLeading;
        out.output = {Clamp32(left), Clamp32(top + font.ascent)};
        // In floating point: metrics and line counts from a record may be
        // anything, and their product can pass 64 bits.
        const double bottom = static_cast<double>(top) + static_cast<double>(pitch) * lines;
        out.box = {Clamp32(left), Clamp32(top), Clamp32(left + width), Clamp32(bottom)};
        return out;
    }
    int32_t w = width;
    if (!font.trueType) w = std::max(width, height);
    const Rotation r = RotationOf(at.angle);
    // Rotated lines are spaced by the cell height plus 3, which is 133 for a 130-unit cell; the
    // leading plays no part.
    const int32_t p = Clamp32(int64_t{font.height} + 3);
    const int64_t dy = Clamp32(w * r.s);
    const int64_t dx = at.aspect != 0 ? Clamp32(w * r.c / at.aspect) : w;
    int64_t x = X, y = Y;
    if (h == TextAlign::Center) x -= dx / 2, y += dy / 2;
    if (h == TextAlign::Right) x -= dx, y += dy;
    // Tested as a bit: Baseline (24) contains the Bottom bit 8, so it moves the start too.
    if (at.alignment & TextAlign::Bottom) x -= Clamp32(p * r.s), y -= Clamp32(p * r.c);
    out.output = {Clamp32(x + Clamp32(font.ascent * r.s)), Clamp32(y + Clamp32(font.ascent * r.c))};
    RotatedBox(out, at.angle, x, y, dx, dy, p, lines, r, at.aspect);
    // For slanted angles, a box whose top lies below its bottom has its bottom reflected about the
    // top: top 2100 and bottom 1800 become 2100 and 2400.
    if (at.angle != 900 && at.angle != 2700 && out.box.top > out.box.bottom)
        out.box.bottom = Clamp32(2 * int64_t{out.box.top} - out.box.bottom);
    return out;
}

Point32 LineOrigin(const TextLayout& layout, int angle, int32_t pitch, int32_t k) {
    // Unrotated line k sits k + 1 pitches below the box top, so the first line is at 2000 + 130.
    if (angle == 0) return {layout.output.x, Clamp32(int64_t{layout.box.top} + int64_t{pitch} * (k + 1))};
    const Rotation r = RotationOf(angle);
    // Rotated lines step k pitches along (sin, cos): at 450 a pitch of 100 moves about 70.7 on
    // each axis, truncated to 70.
    const double step = static_cast<double>(pitch) * k;
    return {Clamp32(layout.output.x + step * r.s), Clamp32(layout.output.y + step * r.c)};
}

}  // namespace lmc32
