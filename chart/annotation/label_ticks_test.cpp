/*
 * Tests tick placement and tick values for linear and logarithmic axes in both directions, and the
 * bounds that odd axis records run into. Through Texts, they also test the label text that
 * placement and formatting give together. Positions are logical units, and vertical axes run from
 * the bottom edge up.
 */
#include "annotation/label_ticks.h"

#include "axes/scaling.h"
#include "annotation/label_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace lmc32 {
namespace {

struct Labels {
    std::vector<int32_t> at;
    std::vector<double> values;
};

// Walks ticks 0 to lastIndex inclusive, as the fuzz target does.
Labels LabelsOf(const LabelAxisState& axis) {
    const LabelTicks t = LayOutLabelTicks(axis);
    Labels labels;
    for (int32_t i = 0; i <= t.lastIndex; ++i) {
        labels.at.push_back(LabelTickPosition(axis, t, i));
        labels.values.push_back(LabelTickValue(axis, t, i));
    }
    return labels;
}

// A vertical axis 0..1 with step 0.25 on a plot from y = 1000 (top) to 5000.
LabelAxisState VerticalUnitAxis() {
    LabelAxisState a;
    a.plotStart = 1000;
    a.plotEnd = 5000;
    a.first = 0;
    a.last = 1;
    a.firstTick = 0;
    a.tickStep = 0.25;
    a.ticks = 4;
    return a;
}

TEST(LabelTicks, LinearVerticalAxisFromTheBottomUp) {
    const Labels labels = LabelsOf(VerticalUnitAxis());
    // The origin is the bottom edge 5000 and the spacing 0.25 / 1 × 4000 = 1000, so tick i sits at
    // 5000 - 1000 i.
    EXPECT_EQ(labels.at, (std::vector<int32_t>{5000, 4000, 3000, 2000, 1000}));
    EXPECT_EQ(labels.values, (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));

    LabelAxisState withoutLast = VerticalUnitAxis();
    withoutLast.lastLabelMode = 1;
    // Four intervals give five labels, and lastLabelMode 1 drops the last.
    EXPECT_EQ(LabelsOf(withoutLast).at.size(), 4u);

    LabelAxisState reversed = VerticalUnitAxis();
    reversed.first = 1;
    reversed.last = 0;
    reversed.firstTick = 1;
    reversed.tickStep = -0.25;
    const Labels down = LabelsOf(reversed);
    EXPECT_EQ(LayOutLabelTicks(reversed).direction, -1);
    // The reversed record places labels at the same points but reads down from 1.
    EXPECT_EQ(down.at, (std::vector<int32_t>{5000, 4000, 3000, 2000, 1000}));
    EXPECT_EQ(down.values, (std::vector<double>{1, 0.75, 0.5, 0.25, 0}));
}

TEST(LabelTicks, LinearHorizontalAxisFromTheLeft) {
    LabelAxisState a;
    a.horizontal = true;
    a.plotStart = 1000;
    a.plotEnd = 9000;
    a.first = -5;
    a.last = 5;
    a.firstTick = -4;
    a.tickStep = 2;
    a.ticks = 4;
    const Labels labels = LabelsOf(a);
    // The offset (-4 + 5) / 10 × 8000 = 800 puts tick 0 at 1800, and the spacing is 2 / 10 × 8000
    // = 1600.
    EXPECT_EQ(labels.at, (std::vector<int32_t>{1800, 3400, 5000, 6600, 8200}));
    EXPECT_EQ(labels.values, (std::vector<double>{-4, -2, 0, 2, 4}));
}

TEST(LabelTicks, LogarithmicAxesLabelEachDecade) {
    LabelAxisState v;
    v.logarithmic = true;
    v.plotStart = 1000;
    v.plotEnd = 4000;
    v.logMin = 1;
    v.logMax = 1000;
    const Labels up = LabelsOf(v);
    // Three decades over 3000 units: 1000 per decade, up from the bottom.
    EXPECT_EQ(up.at, (std::vector<int32_t>{4000, 3000, 2000, 1000}));
    EXPECT_EQ(up.values, (std::vector<double>{1, 10, 100, 1000}));

    v.logMin = 1000;
    v.logMax = 1;  // reversed: from the top down
    const Labels down = LabelsOf(v);
    // Reversed: the origin is the top edge 1000 and the spacing turns negative, so the values
    // still climb from the lower bound 1.
    EXPECT_EQ(down.at, (std::vector<int32_t>{1000, 2000, 3000, 4000}));
    EXPECT_EQ(down.values, (std::vector<double>{1, 10, 100, 1000}));

    LabelAxisState h = v;
    h.horizontal = true;
    h.plotStart = 0;
    h.plotEnd = 9000;
    h.logMin = 0.01;
    h.logMax = 10;
    const Labels right = LabelsOf(h);
    // Horizontal rounding adds 0.1, so 3 + 0.1 gives 3 decades of 3000 units from the left edge.
    EXPECT_EQ(right.at, (std::vector<int32_t>{0, 3000, 6000, 9000}));
    ASSERT_EQ(right.values.size(), 4u);
    // The value is a product of 0.01 and a power of ten, so it is compared with a tolerance.
    EXPECT_DOUBLE_EQ(right.values[3], 10);

    h.logMin = 1e-300;
    h.logMax = 1e300;  // the quotient would overflow
    // The difference of logarithms is 600; 600.1 truncates to 600.
    EXPECT_EQ(LayOutLabelTicks(h).lastIndex, 600);
}

TEST(LabelTicks, OddAxisRecordsGiveFewOrNoLabels) {
    LabelAxisState flat = VerticalUnitAxis();
    flat.last = flat.first;
    // A zero range has no scale, so lastIndex is -1.
    EXPECT_EQ(LayOutLabelTicks(flat).lastIndex, -1);

    LabelAxisState many = VerticalUnitAxis();
    many.ticks = 2000000000;
    // The count is held at the cap of 10000.
    EXPECT_EQ(LayOutLabelTicks(many).lastIndex, kMaxLabelTicks);

    LabelAxisState negative = VerticalUnitAxis();
    negative.ticks = -7;
    // A negative count clamps to 0 intervals, which still labels tick 0.
    EXPECT_EQ(LayOutLabelTicks(negative).lastIndex, 0);

    LabelAxisState wild = VerticalUnitAxis();
    wild.firstTick = std::nan("");
    wild.tickStep = 1e300;
    const LabelTicks t = LayOutLabelTicks(wild);
    // The test expects TruncateToLogical to hold 1e300 at kLogicalMax.
    EXPECT_EQ(t.spacing, kLogicalMax);  // clamped, not an overflowing conversion
    EXPECT_EQ(LabelTickPosition(wild, t, 0), kLogicalMax);
    // 10000 × kLogicalMax taken from the origin lands far below the range and is clamped.
    EXPECT_EQ(LabelTickPosition(wild, t, kMaxLabelTicks), kLogicalMin);

    LabelAxisState noDecades;
    noDecades.logarithmic = true;
    noDecades.logMin = -1;
    noDecades.logMax = 100;
    // A negative lower bound gives no decades; LastIndex(0) still keeps tick 0.
    EXPECT_EQ(LayOutLabelTicks(noDecades).lastIndex, 0);
}

// Placement and text together, as the labels object writes an axis.
std::vector<std::string> Texts(const LabelAxisState& axis, int format) {
    NumberLabelStyle style;
    style.format = format;
    // The precision is chosen as when the host gives none.
    style.precision = AutomaticLabelPrecision(format, axis.logarithmic, axis.tickStep, axis.logMin, axis.logMax);
    const LabelTicks ticks = LayOutLabelTicks(axis);
    std::vector<std::string> texts;
    for (int32_t i = 0; i <= ticks.lastIndex; ++i) {
        const TickLabel label = NumberLabel(LabelTickValue(axis, ticks, i), style, axis.logarithmic, false);
        texts.emplace_back(label.base.begin(), label.base.end());
        // The exponent is marked with "^" so one string shows both parts.
        if (!label.exponent.empty()) texts.back() += "^" + std::string(label.exponent.begin(), label.exponent.end());
    }
    return texts;
}

TEST(AxisLabels, DecimalLabelsWithAutomaticPrecision) {
    // GetPrec(0.25) gives 2 places, while the value 0 still reads "0".
    EXPECT_EQ(Texts(VerticalUnitAxis(), LabelFormat::Decimal),
              (std::vector<std::string>{"0", "0.25", "0.50", "0.75", "1.00"}));  // exactly 0 is always "0"
}

TEST(AxisLabels, ScientificLabelsOnALogarithmicAxis) {
    LabelAxisState a;
    a.logarithmic = true;
    a.plotStart = 1000;
    a.plotEnd = 4000;
    a.logMin = 1;
    a.logMax = 1000;
    a.tickStep = 200;
    // Scientific labels on a logarithmic axis get precision 0 and lose their mantissa, so each
    // decade reads "10" with its exponent.
    EXPECT_EQ(Texts(a, LabelFormat::Scientific), (std::vector<std::string>{"10^0", "10^1", "10^2", "10^3"}));
}

}  // namespace
}  // namespace lmc32
