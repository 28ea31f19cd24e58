// What an axis label says, apart from how it is drawn: the text of a
// number label by format, the two parts of a scientific label, the
// automatic precision, the crossing rule, and the host's label strings
// and the month and day names by tick.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "annotation/date_text.h"

namespace lmc32 {

namespace LabelFormat {
inline constexpr int Decimal = 0, Scientific = 1, Engineering = 2, Time = 3, Date = 4;
}

struct NumberLabelStyle {
    int format = LabelFormat::Decimal;
    int precision = 0;
    bool fixedPrecision = false;  // engineering labels keep the host's precision
    int timeFormat = 1;
    DateLabelStyle date;
};

// A scientific label is drawn in two parts, the exponent raised; every
// other label has only a base.
struct TickLabel {
    std::u16string base;
    std::u16string exponent;
    int precision = 0;  // the precision used (engineering labels choose their own)
};

// The label of one tick value. Formats the labels object accepts but does
// not define (5, 6) give an empty label. `metafile`: see SplitScientific.
TickLabel NumberLabel(double value, const NumberLabelStyle& style, bool logarithmicAxis, bool metafile);

// Splits a scientific text ("1.5x10-3") into its base ("1.5x10") and its
// exponent ("-3"), working on a copy: a leading "+" of the exponent and a
// "0" after its "-" are dropped. A text without the "x10" (such as the
// "*." of a bad value) is all base. On a logarithmic axis the base reads
// "10": what stands before it is dropped, or replaced by as many blanks
// in a metafile, whose layout was measured on the screen.
TickLabel SplitScientific(std::string_view text, bool logarithmicAxis, bool metafile);

// Digits after the point when the host gave none.
int AutomaticLabelPrecision(int format, bool logarithmicAxis, double tickStep, double logMin, double logMax);

// The crossing rule: the number label of the tick at which the other axis
// crosses is left out, so that the two do not collide, unless the labels
// lie outside the plot or the axis lies at or beyond the plot's edge on the
// side of its labels.
struct CrossingGeometry {
    bool horizontal;         // the labelled axis
    int position;            // its label position code
    double otherAxisAt;      // where the other axis crosses, on this axis's scale
    double axisAt;           // this axis's position on the other scale
    double crossFirst;       // the other scale's range
    double crossLast;
};
bool LabelLeftOutAtCrossing(double tickValue, const CrossingGeometry& g);

// Host label strings: slots of kLabelSlot characters, each a text ended by
// a NUL inside its slot.
inline constexpr size_t kLabelSlot = 42;

// Ends each whole slot at its last character and clears the blanks before
// that end; a part slot at the end is left as it is. 0 for an empty block.
int SplitString(std::span<char16_t> block, size_t slot = kLabelSlot);

// The library's own block for a host text of blank-padded slots: a split
// copy, (length / slot) × slot + slot + 1 characters for a text longer than
// one slot, else 30 slots, and a terminator; never the host's text itself.
std::vector<char16_t> OwnLabelBlock(std::u16string_view hostText);

// The text of slot `index`, never reaching past its slot or the block;
// nullopt for an index outside the block.
std::optional<std::u16string_view> SlotText(std::span<const char16_t> block, int64_t index, size_t slot = kLabelSlot);

// The slot or name a tick shows: tick - first labelled tick, offset by the
// first name and wrapped around `names` for names; nullopt for a tick before
// the first labelled one.
std::optional<int64_t> SlotOfTick(int64_t tick, int64_t firstLabelledTick);
std::optional<int32_t> NameOfTick(int64_t tick, int64_t firstLabelledTick, int64_t firstName, int32_t names);

// A month or day name as a label: the first 3 characters when abbreviated.
std::u16string NameLabel(std::u16string_view name, bool abbreviate);

}  // namespace lmc32
