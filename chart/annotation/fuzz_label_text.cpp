// Number, time and date texts over arbitrary host input: any value,
// precision, form and date format (and any string-label text) gives a
// bounded text, and no conversion reaches undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_input.h"
#include "annotation/label_text.h"
#include "annotation/number_text.h"
#include "annotation/time_text.h"

namespace {

using zu_fuzz::Take;

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lmc32;
    const auto value = Take<double>(data, size);
    const auto precision = Take<int32_t>(data, size);
    const auto form = Take<int32_t>(data, size);
    const auto flags = Take<uint8_t>(data, size);

    NumberLabelStyle style;
    style.format = Take<int8_t>(data, size);
    style.precision = precision;
    style.fixedPrecision = flags & 1;
    style.timeFormat = Take<int8_t>(data, size);
    style.date.units = Take<int8_t>(data, size);
    style.date.formatCode = Take<int8_t>(data, size);
    style.date.start.second = Take<int32_t>(data, size);
    style.date.start.minute = Take<int32_t>(data, size);
    style.date.start.dayOfMonth = Take<int32_t>(data, size);
    style.date.start.month = Take<int32_t>(data, size);
    style.date.start.yearsSince1900 = Take<int32_t>(data, size);
    // The rest is the host's date format and, as well, a string-label text.
    std::u16string rest(size / 2, u'\0');
    std::memcpy(rest.data(), data, rest.size() * 2);
    style.date.format = rest;

    Require(ftoa(value, precision, form).size() <= kMaxNumberText);
    (void)GetPrec(value);
    Require(TimeText(value, precision, style.timeFormat).size() <= 64);
    Require(DateText(value, style.date).size() <= kMaxDateText);
    const TickLabel label = NumberLabel(value, style, flags & 2, flags & 4);
    Require(label.base.size() + label.exponent.size() <= 64);

    const std::vector<char16_t> block = OwnLabelBlock(rest);
    Require(block.size() > rest.size());
    const int64_t slot = Take<int16_t>(data, size);
    if (const auto text = SlotText(block, slot)) Require(text->size() <= kLabelSlot);
    (void)NameOfTick(slot, precision, form, 12);
    return 0;
}
