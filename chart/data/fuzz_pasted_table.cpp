// Pasted text comes from any program on the desktop: the reader must stay
// within the text whatever it holds.
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/pasted_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy, so that a read past the end is caught.
    std::vector<char16_t> text(size / 2);
    if (!text.empty()) std::memcpy(text.data(), data, text.size() * 2);
    lmc32::data::PastedTable table;
    if (lmc32::data::ReadPastedTable(text.data(), text.size(), table)) {
        if (table.values.size() != static_cast<size_t>(table.rows) * static_cast<size_t>(table.columns)) __builtin_trap();
    }
    return 0;
}
