#include "data/pasted_table.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "frame/bad_value.h"

namespace lmc32::data {
namespace {

bool StartsNumber(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+'; }
bool InNumber(char16_t c) { return StartsNumber(c) || c == u'e' || c == u'E'; }
bool EndsLine(char16_t c) { return c == u'\r' || c == u'\n'; }

// The numbers of one line, as [begin, end) offsets.
struct Token {
    std::size_t begin, end;
};

}  // namespace

double ParseCNumber(const char16_t* text, std::size_t length) {
    char narrow[kMaxNumberChars + 1];
    std::size_t n = 0;
    for (; n < length && n < kMaxNumberChars; ++n) {
        if (!InNumber(text[n])) break;
        narrow[n] = static_cast<char>(text[n]);
    }
    const char* begin = narrow;
    const char* end = narrow + n;
    // from_chars reads the "C" form but takes no leading plus.
    if (begin != end && *begin == '+') ++begin;
    double value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the double range: as large as it gets, with its sign.
        return *begin == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (result.ec != std::errc()) return std::nan("");
    return value;
}

bool ReadPastedTable(const char16_t* text, std::size_t length, PastedTable& table) {
    table = {};
    std::vector<double> row;
    std::size_t i = 0;
    auto finishRow = [&] {
        if (row.empty()) return;
        if (table.columns == 0) table.columns = static_cast<int32_t>(row.size());
        row.resize(static_cast<std::size_t>(table.columns), 0.0);
        table.values.insert(table.values.end(), row.begin(), row.end());
        ++table.rows;
        row.clear();
    };
    while (i < length && text[i]) {
        const char16_t c = text[i];
        if (EndsLine(c)) {
            finishRow();
            ++i;
        } else if (StartsNumber(c)) {
            std::size_t end = i;
            while (end < length && InNumber(text[end])) ++end;
            // Numbers beyond the first row's columns have no place.
            if (table.columns == 0 || row.size() < static_cast<std::size_t>(table.columns)) {
                // Not a number, or beyond the limits: a missing value.
                const double value = ParseCNumber(text + i, end - i);
                row.push_back(IsBadValue(value) ? kBadValueMarker : value);
            }
            i = end;
        } else {
            ++i;
        }
    }
    finishRow();
    if (table.rows < 1 || table.columns < 2) {
        table = {};
        return false;
    }
    return true;
}

}  // namespace lmc32::data
