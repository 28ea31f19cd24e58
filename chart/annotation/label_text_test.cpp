/*
 * Table-driven tests of label text: NumberLabel for every format code, including the scientific
 * fallback of engineering labels and the empty text of undefined codes. They cover SplitScientific
 * on signed, zero-padded and logarithmic exponents, the automatic precision, and the crossing rule
 * on both axis directions and reversed ranges. They also cover the slot block, slot reads and name
 * wrapping. Labels are compared as narrow strings, so every expected text is ASCII.
 */
#include "annotation/label_text.h"

#include "annotation/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace lmc32 {
namespace {

// Narrows each char16_t to char by truncation, which the ASCII expectations allow.
std::string Narrow(std::u16string_view text) { return {text.begin(), text.end()}; }

TEST(NumberLabel, TextByFormat) {
    const struct {
        double value;
        int format;
        int precision;
        bool fixed;
        bool log;
        const char* base;
        const char* exponent;
    } cases[] = {
        {0.25, LabelFormat::Decimal, 2, false, false, "0.25", ""},
        {0, LabelFormat::Decimal, 2, false, false, "0", ""},
        {1000, LabelFormat::Scientific, 0, false, true, "10", "3"},
        {1, LabelFormat::Scientific, 0, false, true, "10", "0"},
        {0.0025, LabelFormat::Scientific, 1, false, false, "2.5x10", "-3"},
        {1e-41, LabelFormat::Scientific, 1, false, false, "0", ""},
        {1e20, LabelFormat::Scientific, 2, false, false, "*.**", ""},  // the bad value keeps its characters
        {1e20, LabelFormat::Scientific, 2, false, true, "*.**", ""},
        {1500, LabelFormat::Engineering, 0, false, false, "1.5K", ""},
        {0.0025, LabelFormat::Engineering, 0, false, false, "2.5m", ""},
        {2e6, LabelFormat::Engineering, 2, true, false, "2.00M", ""},
        {1e13, LabelFormat::Engineering, 0, false, false, "1x10", "13"},
        {1e-19, LabelFormat::Engineering, 0, false, false, "1x10", "-19"},
        {0, LabelFormat::Engineering, 0, false, false, "0", ""},
        {90, LabelFormat::Time, 0, false, false, "0:01:30", ""},
        {31, LabelFormat::Date, 0, false, false, "02/01/98", ""},
        {31, 5, 0, false, false, "", ""},
        {31, 6, 0, false, false, "", ""},
    };
    // Every case runs with metafile false, so the logarithmic rows expect the base "10" with no
    // leading blanks.
    for (const auto& c : cases) {
        NumberLabelStyle style;
        style.format = c.format;
        style.precision = c.precision;
        style.fixedPrecision = c.fixed;
        const TickLabel label = NumberLabel(c.value, style, c.log, false);
        EXPECT_EQ(Narrow(label.base), c.base) << c.value << " format " << c.format;
        EXPECT_EQ(Narrow(label.exponent), c.exponent) << c.value << " format " << c.format;
    }
}

TEST(NumberLabel, EngineeringLabelsReportTheirPrecision) {
    NumberLabelStyle style;
    style.format = LabelFormat::Engineering;
    style.precision = 3;
    // Without fixedPrecision the style's 3 is ignored and each label reports the digits its own
    // mantissa needs.
    EXPECT_EQ(NumberLabel(1500, style, false, false).precision, 1);
    EXPECT_EQ(NumberLabel(2000, style, false, false).precision, 0);
    style.fixedPrecision = true;
    // With fixedPrecision the host's 3 places are written, trailing zeros included.
    EXPECT_EQ(Narrow(NumberLabel(1500, style, false, false).base), "1.500K");
}

TEST(SplitScientific, BaseAndExponent) {
    const struct {
        const char* text;
        bool log, metafile;
        const char* base;
        const char* exponent;
    } cases[] = {
        {"1.5x10-3", false, false, "1.5x10", "-3"},
        {"1x10+4", false, false, "1x10", "4"},
        {"1x10-04", false, false, "1x10", "-4"},
        {"1x102", true, false, "10", "2"},
        {"1x102", true, true, "  10", "2"},          // the layout measured on the screen
        {"1.00x103", true, false, "10", "3"},        // the whole mantissa goes, not two characters
        {"1.00x103", true, true, "     10", "3"},
        {"*.***", true, false, "*.***", ""},
        {"12345678901234567890x1012", false, false, "12345678901234567890x10", "12"},
    };
    for (const auto& c : cases) {
        const std::string original = c.text;
        // The input is a view of a separate string so that its contents can be compared
        // afterwards.
        const TickLabel label = SplitScientific(original, c.log, c.metafile);
        EXPECT_EQ(Narrow(label.base), c.base) << c.text;
        EXPECT_EQ(Narrow(label.exponent), c.exponent) << c.text;
        // SplitScientific works on a copy, so the text it split must come back unchanged.
        EXPECT_EQ(original, c.text);
    }
}

TEST(AutomaticLabelPrecision, ByFormatAndScale) {
    // Linear axes take their precision from the tick step whatever the format: 0.25 needs 2 places
    // and 0.5 needs 1.
    EXPECT_EQ(AutomaticLabelPrecision(LabelFormat::Decimal, false, 0.25, 0, 0), 2);
    EXPECT_EQ(AutomaticLabelPrecision(LabelFormat::Scientific, false, 0.5, 0, 0), 1);
    // Scientific labels on a logarithmic axis get 0 regardless of the bounds.
    EXPECT_EQ(AutomaticLabelPrecision(LabelFormat::Scientific, true, 0.5, 0.01, 100), 0);
    EXPECT_EQ(AutomaticLabelPrecision(LabelFormat::Decimal, true, 200, 0.01, 1000), 2);
    // The lower bound counts whichever end holds it: min(1000, 0.001) gives 3.
    EXPECT_EQ(AutomaticLabelPrecision(LabelFormat::Decimal, true, 200, 1000, 0.001), 3);
    EXPECT_EQ(AutomaticLabelPrecision(LabelFormat::Decimal, true, 200, 100, 1e5), 0);
    // A zero bound has no logarithm and gives 0; 1e-300 would need 300 places and is held at
    // kMaxPrecision.
    EXPECT_EQ(AutomaticLabelPrecision(LabelFormat::Decimal, true, 200, 0, 1e5), 0);
    EXPECT_EQ(AutomaticLabelPrecision(LabelFormat::Decimal, true, 200, 1e-300, 1), kMaxPrecision);
}

TEST(CrossingRule, LabelAtTheOtherAxisIsLeftOutInsideThePlot) {
    const struct {
        bool horizontal;
        int position;
        double axisAt, crossFirst, crossLast;
        bool leftOut;
    } cases[] = {
        {false, 1, 0, -5, 5, true},    // both axes cross inside the plot
        {false, 2, 0, -5, 5, true},
        {false, 8, 0, -5, 5, false},   // labels left of the plot
        {false, 9, 0, -5, 5, false},
        {false, 1, -5, -5, 5, false},  // the axis on the left edge, labels to its left
        {false, 2, -5, -5, 5, true},   // labels to its right run into the plot
        {false, 2, 5, -5, 5, false},
        {false, 1, 5, 5, -5, false},   // a reversed cross range
        {true, 0, -5, -5, 5, false},
        {true, 4, 5, -5, 5, false},
        {true, 0, 0, -5, 5, true},
        {true, 6, 0, -5, 5, false},
        {true, 7, 0, -5, 5, false},
        {true, 0, 5, 5, -5, false},
    };
    for (const auto& c : cases) {
        // otherAxisAt is 0, so the tick value 0 is the crossing tick in every case.
        const CrossingGeometry g{c.horizontal, c.position, 0, c.axisAt, c.crossFirst, c.crossLast};
        EXPECT_EQ(LabelLeftOutAtCrossing(0, g), c.leftOut)
            << (c.horizontal ? "horizontal" : "vertical") << " position " << c.position << " at " << c.axisAt;
        // A tick beside the crossing is never affected, whatever the geometry.
        EXPECT_FALSE(LabelLeftOutAtCrossing(0.5, g));  // only the crossing value itself
    }
}

TEST(LabelStrings, OwnBlockIsASplitCopyOfTheHostText) {
    // Two whole slots, each a name padded with blanks to 42, and a 5-character partial slot: 89
    // characters in all.
    const std::u16string host = u"Alpha" + std::u16string(37, u' ') + u"Beta" + std::u16string(38, u' ') + u"Gam  ";
    const std::u16string before = host;
    const std::vector<char16_t> block = OwnLabelBlock(host);
    EXPECT_EQ(host, before);  // the host's text is never written
    // 89 exceeds one slot, so 89 / 42 × 42 + 42 + 1 = 127 characters, plus the terminator.
    EXPECT_EQ(block.size(), 84u + 43u + 1u);
    EXPECT_EQ(Narrow(*SlotText(block, 0)), "Alpha");
    EXPECT_EQ(Narrow(*SlotText(block, 1)), "Beta");
    // The partial slot lay outside the split span, so its blanks remain.
    EXPECT_EQ(Narrow(*SlotText(block, 2)), "Gam  ");  // a part slot is left as it is
    // Slot 3 starts at 126 and holds two zeros: an empty text, not nullopt.
    EXPECT_EQ(Narrow(*SlotText(block, 3)), "");
    // 128 characters make ceil(128 / 42) = 4 slots, so index 4 is past the end.
    EXPECT_FALSE(SlotText(block, 4));

    const std::vector<char16_t> small = OwnLabelBlock(u"Jan");
    // Three characters fit in one slot, so the block gets the default 30 slots and the terminator.
    EXPECT_EQ(small.size(), 30u * 42u + 1u);
    EXPECT_EQ(Narrow(*SlotText(small, 0)), "Jan");
    // The last default slot is all zeros and reads as empty.
    EXPECT_EQ(Narrow(*SlotText(small, 29)), "");
    // 1261 characters make 31 slots; an index of 30 × 42 + 1 is far beyond them.
    EXPECT_FALSE(SlotText(small, 30 * 42 + 1));

    // A slot full to its end keeps 41 characters: the 42nd ends it.
    const std::u16string full(84, u'x');
    // Both 42-character slots are whole, so each loses its last character to the end mark.
    EXPECT_EQ(SlotText(OwnLabelBlock(full), 0)->size(), 41u);
}

TEST(LabelStrings, SlotsAreBoundedByTheirBlock) {
    // No terminator anywhere: a slot ends at its own end, the last part
    // slot at the end of the block.
    const std::u16string block(100, u'y');
    // A slot without a NUL runs its full 42 characters; slot 2 starts at 84 and holds the
    // remaining 16.
    EXPECT_EQ(SlotText(block, 0)->size(), 42u);
    EXPECT_EQ(SlotText(block, 2)->size(), 16u);
    // ceil(100 / 42) = 3 slots, so index 3 is out.
    EXPECT_FALSE(SlotText(block, 3));
    EXPECT_FALSE(SlotText(block, -1));
    // Negative and very large indices are rejected before any multiplication by the slot size.
    EXPECT_FALSE(SlotText(block, INT64_MAX));
    // An empty block has no slots at all.
    EXPECT_FALSE(SlotText({}, 0));
    std::u16string empty;
    // SplitString reports 0 only for an empty block.
    EXPECT_EQ(SplitString(empty), 0);
}

TEST(LabelStrings, NamesWrapAroundAndIndicesAreChecked) {
    // First month 11 (index 10) from tick 0: Nov, Dec, Jan.
    EXPECT_EQ(NameOfTick(0, 0, 10, 12), 10);
    EXPECT_EQ(NameOfTick(1, 0, 10, 12), 11);
    EXPECT_EQ(NameOfTick(2, 0, 10, 12), 0);
    // Tick 5 is slot 3 after first labelled tick 2; with first name 0 and 7 names that is name 3.
    EXPECT_EQ(NameOfTick(5, 2, 0, 7), 3);
    // Tick 1 lies before the first labelled tick, so it shows no name.
    EXPECT_FALSE(NameOfTick(1, 2, 0, 7));
    EXPECT_EQ(NameOfTick(0, 0, -1, 12), 11);            // a host's negative first name
    // INT32_MIN % 7 is negative in C++; the expected result is its non-negative remainder.
    EXPECT_EQ(NameOfTick(0, 0, INT32_MIN, 7), (INT32_MIN % 7 + 7) % 7);
    // Zero names give nullopt rather than a division by zero.
    EXPECT_FALSE(NameOfTick(0, 0, 0, 0));
    EXPECT_EQ(SlotOfTick(4, 1), 3);
    EXPECT_FALSE(SlotOfTick(0, 1));
    EXPECT_EQ(Narrow(NameLabel(u"November", true)), "Nov");
    // A three-letter name reads the same abbreviated or not.
    EXPECT_EQ(Narrow(NameLabel(u"May", true)), "May");
    EXPECT_EQ(Narrow(NameLabel(u"May", false)), "May");
}

}  // namespace
}  // namespace lmc32
