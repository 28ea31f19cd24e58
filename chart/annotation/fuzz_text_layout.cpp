// Text layout over whatever a text record holds: any anchor, alignment,
// angle, aspect, extent and metrics give positions inside the 32-bit
// range and no undefined conversion; splitting any text into lines keeps
// every character that is not a line break.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_input.h"
#include "annotation/text_layout.h"

using zu_fuzz::Take;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lmc32;
    TextPlacement at;
    at.anchorX = Take<int32_t>(data, size);
    at.anchorY = Take<int32_t>(data, size);
    at.alignment = Take<int32_t>(data, size);
    at.angle = Take<int32_t>(data, size);
    at.aspect = Take<double>(data, size);
    const int32_t width = Take<int32_t>(data, size), height = Take<int32_t>(data, size);
    FontMetrics font;
    font.height = Take<int32_t>(data, size);
    font.ascent = Take<int32_t>(data, size);
    font.internalLeading = Take<int32_t>(data, size);
    font.externalLeading = Take<int32_t>(data, size);
    font.trueType = Take<uint8_t>(data, size) & 1;
    const int32_t lines = Take<int32_t>(data, size);
    const TextLayout single = LayOutSingleLine(at, width, height, font);
    const TextLayout multi = LayOutMultiLine(at, width, height, font, lines);
    for (int32_t k = 0; k < 3; ++k) LineOrigin(multi, at.angle, font.height, k);
    (void)single;

    std::u16string text(size / 2, u'\0');
    std::memcpy(text.data(), data, text.size() * 2);
    size_t kept = 0, breaks = 0;
    for (const std::u16string& line : SplitLines(text)) {
        if (line.empty()) std::abort();
        kept += line.size();
    }
    for (char16_t c : text) breaks += c == u'\n' || c == u'\f' || c == u'\r';
    if (kept + breaks != text.size()) std::abort();
    return 0;
}
