/*
 * Turns tick values and host strings into label text. NumberLabel picks a formatter by the style's
 * format code. The scientific path is reached directly or as the engineering fallback. Unless the
 * value is near zero, that path formats in the "x10" form and hands the text to SplitScientific,
 * which cuts it into a base and a raised exponent. Host label strings live in a block of fixed
 * slots: OwnLabelBlock copies the host text and ends its slots with SplitString, and SlotText
 * reads one slot back. SlotOfTick and NameOfTick map a tick to a slot or to a wrapped name index.
 */
#include "annotation/label_text.h"

#include <algorithm>
#include <cmath>

#include "annotation/number_text.h"
#include "annotation/time_text.h"

namespace lmc32 {
namespace {

// Engineering labels beyond these magnitudes have no suffix and are
// written in scientific form; scientific labels this close to 0 are 0.
constexpr double kLargestEngineering = 1e12;
constexpr double kSmallestEngineering = 1e-18;
constexpr double kScientificZero = 1e-40;

// Widens one char16_t per byte with no decoding, so only ASCII text keeps its meaning.
std::u16string Widened(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

TickLabel Plain(std::u16string text, int precision) { return {std::move(text), {}, precision}; }

TickLabel ScientificLabel(double value, int precision, bool logarithmicAxis, bool metafile) {
    // Values within 1e-40 of zero skip the exponent form and are written in fixed form; the tests
    // expect 1e-41 at precision 1 to read "0".
    if (std::abs(value) <= kScientificZero) return Plain(Widened(ftoa(value, precision, NumberForm::Fixed)), precision);
    TickLabel label = SplitScientific(ftoa(value, precision, NumberForm::Times10), logarithmicAxis, metafile);
    // SplitScientific reports precision 0, so the requested precision is put back here.
    label.precision = precision;
    return label;
}

// Position codes by the side of the axis line the labels are on.
namespace Position {
constexpr int Left = 1, Right = 2, LeftOfPlot = 8, RightOfPlot = 9;  // vertical axes
constexpr int Below = 0, Above = 4, BelowPlot = 6, AbovePlot = 7;    // horizontal axes
}  // namespace Position

}  // namespace

TickLabel NumberLabel(double value, const NumberLabelStyle& style, bool logarithmicAxis, bool metafile) {
    const int precision = style.precision;
    switch (style.format) {
        case LabelFormat::Decimal: return Plain(Widened(ftoa(value, precision, NumberForm::Fixed)), precision);
        case LabelFormat::Scientific: return ScientificLabel(value, precision, logarithmicAxis, metafile);
        case LabelFormat::Engineering: {
            const double magnitude = std::abs(value);
            // Zero is tested first because it would also fall below the smallest engineering
            // magnitude and be sent to the scientific form.
            if (magnitude == 0) return Plain(u"0", precision);
            // NaN compares false with both limits, so it needs its own test to reach the
            // scientific form; 1e13 exceeds 1e12 and reads "1x10" with exponent "13".
            if (magnitude > kLargestEngineering || magnitude < kSmallestEngineering || std::isnan(magnitude))
                return ScientificLabel(value, precision, logarithmicAxis, metafile);
            const EngineeringParts parts = ToEngineering(value);
            // Without fixedPrecision the precision comes from the mantissa rather than the style:
            // the tests expect 1500 to report 1 and 2000 to report 0.
            const int used = style.fixedPrecision ? precision : EngineeringPrecision(parts.mantissa);
            return Plain(Widened(EngineeringText(parts, used)), used);
        }
        case LabelFormat::Time: return Plain(Widened(TimeText(value, precision, style.timeFormat)), precision);
        case LabelFormat::Date: return Plain(DateText(value, style.date), precision);
        // Every code not handled above, negative ones included, ends here with an empty base and
        // exponent.
        default: return Plain({}, precision);
    }
}

TickLabel SplitScientific(std::string_view text, bool logarithmicAxis, bool metafile) {
    const size_t times = text.find("x10");
    // With no "x10" the whole text becomes the base, even on a logarithmic axis, since this return
    // comes before the logarithmic branch.
    if (times == std::string_view::npos) return Plain(Widened(text), 0);
    // The base keeps the "x10" itself; find takes the first occurrence, so "...x1012" gives
    // exponent "12".
    std::string_view base = text.substr(0, times + 3);
    std::string exponent(text.substr(times + 3));
    if (!exponent.empty() && exponent[0] == '+') exponent.erase(0, 1);
    // Only one zero after the minus is removed: "-04" becomes "-4".
    if (exponent.size() > 1 && exponent[0] == '-' && exponent[1] == '0') exponent.erase(1, 1);

    TickLabel label;
    if (logarithmicAxis) {
        // The mantissa of a decade is 1: the base reads "10".
        const size_t dropped = times + 1;
        label.base = metafile ? std::u16string(dropped, u' ') : std::u16string();
        label.base += Widened(base.substr(dropped));
    } else {
        label.base = Widened(base);
    }
    label.exponent = Widened(exponent);
    return label;
}

int AutomaticLabelPrecision(int format, bool logarithmicAxis, double tickStep, double logMin, double logMax) {
    if (!logarithmicAxis) return GetPrec(tickStep);
    if (format == LabelFormat::Scientific) return 0;
    const double lowest = std::min(logMin, logMax);
    // The negated comparison also rejects NaN; zero, negative and infinite bounds give 0 instead
    // of taking their logarithm.
    if (!(lowest > 0) || !std::isfinite(lowest)) return 0;
    // The decimal places needed to show the lowest bound: 0.01 gives -floor(-2) = 2, 0.001 gives
    // 3, bounds of 1 or more clamp to 0, and 1e-300 is held at kMaxPrecision.
    return static_cast<int>(std::clamp(-std::floor(std::log10(lowest)), 0.0, static_cast<double>(kMaxPrecision)));
}

bool LabelLeftOutAtCrossing(double tickValue, const CrossingGeometry& g) {
    // Exact equality: only the tick whose value is the crossing point itself can be left out.
    if (tickValue != g.otherAxisAt) return false;
    const int lowSide = g.horizontal ? Position::Below : Position::Left;
    const int highSide = g.horizontal ? Position::Above : Position::Right;
    const bool outsidePlot = g.horizontal
                                 ? g.position == Position::BelowPlot || g.position == Position::AbovePlot
                                 : g.position == Position::LeftOfPlot || g.position == Position::RightOfPlot;
    if (outsidePlot) return false;
    // The cross range may run either way, so the edges follow its direction: with crossFirst 5 and
    // crossLast -5, an axis at 5 is on the low edge.
    const bool ascending = g.crossFirst < g.crossLast;
    const bool atLowEdge = ascending ? g.axisAt <= g.crossFirst : g.axisAt >= g.crossFirst;
    const bool atHighEdge = ascending ? g.axisAt >= g.crossLast : g.axisAt <= g.crossLast;
    if (g.position == lowSide && atLowEdge) return false;
    if (g.position == highSide && atHighEdge) return false;
    // Any other placement leaves the label out. This includes labels facing into the plot, such as
    // labels right of an axis on the left edge, and position codes outside both sets.
    return true;
}

int SplitString(std::span<char16_t> block, size_t slot) {
    if (block.empty()) return 0;
    // A zero slot size cannot divide the block; nothing is changed and 1 is still returned.
    if (slot == 0) return 1;
    // Counts whole slots only and walks from the last one down; a partial slot after the last
    // whole one is never touched.
    for (size_t field = block.size() / slot; field-- > 0;) {
        const std::span<char16_t> text = block.subspan(field * slot, slot);
        text[slot - 1] = 0;
        // Stops at the first non-blank from the end, so inner blanks survive: "Beta" and 38 blanks
        // becomes "Beta" and zeros, and a slot of 42 letters keeps 41 because its last is
        // overwritten.
        for (size_t k = slot - 1; k-- > 0 && text[k] == u' ';) text[k] = 0;
    }
    return 1;
}

std::vector<char16_t> OwnLabelBlock(std::u16string_view hostText) {
    constexpr size_t kDefaultSlots = 30;
    const size_t length = hostText.size();
    // Long text gets its whole slots plus one spare slot and one character, always more than
    // length, so the copy fits: 89 characters give 2 × 42 + 42 + 1 = 127. Text of at most one slot
    // gets 30 slots.
    const size_t size = length > kLabelSlot ? length / kLabelSlot * kLabelSlot + kLabelSlot + 1 : kDefaultSlots * kLabelSlot;
    std::vector<char16_t> block(size + 1, 0);  // and the terminator
    std::copy(hostText.begin(), hostText.end(), block.begin());
    // Only the whole slots of the host text are split; a trailing partial slot keeps its blanks,
    // and text shorter than one slot is not split at all.
    SplitString(std::span<char16_t>(block.data(), length / kLabelSlot * kLabelSlot));
    return block;
}

std::optional<std::u16string_view> SlotText(std::span<const char16_t> block, int64_t index, size_t slot) {
    // The slot count rounds up, so a short tail is a slot: a 128-character block has slots 0 to 3.
    // Negative indices are rejected before the unsigned cast would make them huge.
    if (index < 0 || slot == 0 || static_cast<uint64_t>(index) >= (block.size() + slot - 1) / slot) return std::nullopt;
    const size_t start = static_cast<size_t>(index) * slot;
    // The last slot may be short, so its length is capped at what remains of the block.
    const std::span<const char16_t> text = block.subspan(start, std::min(slot, block.size() - start));
    // A slot with no NUL runs to its own end.
    const auto end = std::find(text.begin(), text.end(), u'\0');
    return std::u16string_view(text.data(), static_cast<size_t>(end - text.begin()));
}

std::optional<int64_t> SlotOfTick(int64_t tick, int64_t firstLabelledTick) {
    if (tick < firstLabelledTick) return std::nullopt;
    return tick - firstLabelledTick;
}

std::optional<int32_t> NameOfTick(int64_t tick, int64_t firstLabelledTick, int64_t firstName, int32_t names) {
    const std::optional<int64_t> slot = SlotOfTick(tick, firstLabelledTick);
    if (!slot || names <= 0) return std::nullopt;
    // The first name comes from the host and may be any number.
    const int64_t index = (*slot % names + firstName % names + names) % names;
    return static_cast<int32_t>(index);
}

std::u16string NameLabel(std::u16string_view name, bool abbreviate) {
    // substr stops at the end of the text, so names shorter than three characters are kept whole.
    return std::u16string(abbreviate ? name.substr(0, 3) : name);
}

}  // namespace lmc32
