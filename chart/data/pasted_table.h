// Reading a table of numbers from pasted text (the clipboard's Unicode
// text): untrusted input, read only within its given length, numbers in
// the "C" form whatever the regional settings.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lmc32::data {

struct PastedTable {
    int32_t rows = 0;
    int32_t columns = 0;
    std::vector<double> values;  // rows * columns, row after row; a short row is padded with 0
};

// Longest number text converted; the rest of a longer one is skipped.
inline constexpr std::size_t kMaxNumberChars = 28;

// The table in `text` (at most `length` characters, ending early at a
// NUL). The first line that holds numbers gives the column count; every
// line holding numbers is a row, the last one with or without a line end.
// False when there is no row or fewer than two columns.
bool ReadPastedTable(const char16_t* text, std::size_t length, PastedTable& table);

// One number in the "C" form ("1.5", ".5", "-2e3", "+4"); a text that does
// not begin with a number gives not-a-number.
double ParseCNumber(const char16_t* text, std::size_t length);

}  // namespace lmc32::data
