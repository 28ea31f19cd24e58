#include "annotation/text_layout.h"

#include <gtest/gtest.h>

namespace lmc32 {
namespace {

const FontMetrics kFont{130, 104, 26, 0, true};  // 10-pixel cell at 13 units a pixel

TEST(TextLayout, PositionCodesBecomeAlignmentFlags) {
    EXPECT_EQ(PosToAlign(1, 0), 0);
    EXPECT_EQ(PosToAlign(2, 3), 2 + 24);
    EXPECT_EQ(PosToAlign(3, 4), 6 + 8);
    EXPECT_EQ(PosToAlign(9, 9), 0);
}

TEST(TextLayout, LinesSplitAtEveryBreakWithoutEmptyPieces) {
    EXPECT_EQ(SplitLines(u"a\n\nb"), (std::vector<std::u16string>{u"a", u"b"}));
    EXPECT_EQ(SplitLines(u"\r\none\ftwo\r\n"), (std::vector<std::u16string>{u"one", u"two"}));
    EXPECT_EQ(SplitLines(u"one\ttab"), (std::vector<std::u16string>{u"one\ttab"}));
    EXPECT_TRUE(SplitLines(u"\n\n").empty());
    EXPECT_TRUE(SplitLines(u"").empty());
}

TEST(TextLayout, UnrotatedSingleLineByAlignment) {
    const struct {
        int alignment;
        Point32 output;
        Box32 box;
    } cases[] = {
        {TextAlign::Left | TextAlign::Top, {1000, 2104}, {1000, 2000, 1601, 2130}},
        {TextAlign::Right | TextAlign::Top, {399, 2104}, {399, 2000, 1000, 2130}},
        {TextAlign::Center | TextAlign::Top, {699, 2104}, {699, 2000, 1300, 2130}},  // 1000 - 300.5 truncated
        {TextAlign::Left | TextAlign::Baseline, {1000, 2000}, {1000, 1896, 1601, 2026}},
        {TextAlign::Right | TextAlign::Bottom, {399, 1974}, {399, 1870, 1000, 2000}},
    };
    for (const auto& c : cases) {
        const TextLayout layout = LayOutSingleLine({1000, 2000, c.alignment, 0, 1.0}, 601, 130, kFont);
        EXPECT_EQ(layout.output, c.output) << c.alignment;
        EXPECT_EQ(layout.box, c.box) << c.alignment;
    }
}

TEST(TextLayout, SingleLineAtNinetyDegrees) {
    // Up from the anchor by the text's width; one text height to its right.
    TextLayout layout = LayOutSingleLine({1000, 2000, TextAlign::Left, 900, 1.0}, 600, 130, kFont);
    EXPECT_EQ(layout.output, (Point32{1052, 2000}));
    EXPECT_EQ(layout.box, (Box32{1000, 2000, 1130, 1400}));
    // Right aligned: the text ends at the anchor.
    layout = LayOutSingleLine({1000, 2000, TextAlign::Right, 900, 1.0}, 600, 130, kFont);
    EXPECT_EQ(layout.output, (Point32{1052, 2600}));
    EXPECT_EQ(layout.box, (Box32{1000, 2600, 1130, 2000}));
    // A page twice as wide as high: the height across the baseline halves.
    layout = LayOutSingleLine({1000, 2000, TextAlign::Left, 900, 2.0}, 600, 130, kFont);
    EXPECT_EQ(layout.box, (Box32{1000, 2000, 1065, 1400}));
    // A raster font is measured by the larger of its width and height.
    FontMetrics raster = kFont;
    raster.trueType = false;
    layout = LayOutSingleLine({1000, 2000, TextAlign::Left, 900, 1.0}, 100, 130, raster);
    EXPECT_EQ(layout.box.bottom, 1870);
}

TEST(TextLayout, MultiLineBoxesGrowWithTheirLines) {
    TextLayout layout = LayOutMultiLine({1000, 2000, TextAlign::Center, 0, 1.0}, 601, 130, kFont, 3);
    EXPECT_EQ(layout.output, (Point32{700, 2104}));  // integer half of the width
    EXPECT_EQ(layout.box, (Box32{700, 2000, 1301, 2000 + 3 * 156}));
    // At 90 degrees the lines lie side by side: n line pitches wide.
    layout = LayOutMultiLine({1000, 2000, TextAlign::Left, 900, 1.0}, 600, 130, kFont, 3);
    EXPECT_EQ(layout.output, (Point32{1104, 2000}));
    EXPECT_EQ(layout.box, (Box32{1000, 2000, 1000 + 3 * 133, 1400}));
    // Bottom alignment moves the anchor back by one pitch across the text.
    layout = LayOutMultiLine({1000, 2000, TextAlign::Left | TextAlign::Bottom, 900, 1.0}, 600, 130, kFont, 2);
    EXPECT_EQ(layout.box.left, 1000 - 133);
}

TEST(TextLayout, RotatedLinesStepAcrossTheirBaseline) {
    const TextLayout flat = LayOutMultiLine({1000, 2000, TextAlign::Left, 0, 1.0}, 600, 130, kFont, 2);
    EXPECT_EQ(LineOrigin(flat, 0, 130, 0), (Point32{1000, 2130}));
    EXPECT_EQ(LineOrigin(flat, 0, 130, 1), (Point32{1000, 2260}));
    const TextLayout up = LayOutMultiLine({1000, 2000, TextAlign::Left, 900, 1.0}, 600, 130, kFont, 2);
    EXPECT_EQ(LineOrigin(up, 900, 133, 0), up.output);
    EXPECT_EQ(LineOrigin(up, 900, 133, 1), (Point32{up.output.x + 133, up.output.y}));
    const TextLayout down = LayOutMultiLine({1000, 2000, TextAlign::Left, 2700, 1.0}, 600, 130, kFont, 2);
    EXPECT_EQ(LineOrigin(down, 2700, 133, 1), (Point32{down.output.x - 133, down.output.y}));
    // 45 degrees: down and to the right, perpendicular to the rising baseline.
    const TextLayout slant = LayOutMultiLine({1000, 2000, TextAlign::Left, 450, 1.0}, 600, 130, kFont, 2);
    const Point32 second = LineOrigin(slant, 450, 100, 1);
    EXPECT_EQ(second.x - slant.output.x, 70);
    EXPECT_EQ(second.y - slant.output.y, 70);
}

TEST(TextLayout, HugeAnchorsAndWidthsStayInRange) {
    const TextLayout layout =
        LayOutSingleLine({2147483000, -2147483000, TextAlign::Left, 450, 1e-300}, 2147483647, 130, kFont);
    EXPECT_LE(layout.box.right, 2147483647);
    const TextLayout multi = LayOutMultiLine({0, 2147483000, TextAlign::Left, 0, 1.0}, 10, 130, kFont, 1 << 30);
    EXPECT_EQ(multi.box.bottom, 2147483647);
}

}  // namespace
}  // namespace lmc32
