/*
 * Compares words without regard to case by folding ASCII and Latin-1 capitals, and reads a leading
 * decimal integer with overflow checked.
 */
#include "common/text_util.h"

namespace zu {

wchar_t FoldCase(wchar_t c) {
    if (c >= L'A' && c <= L'Z') return static_cast<wchar_t>(c + 32);
    // Latin-1 capitals À…Þ, except the multiplication sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<wchar_t>(c + 32);
    return c;
}

bool EqualsIgnoreCase(const std::wstring& a, const std::wstring& b) {
    // Equal lengths plus a matching folded prefix mean the whole strings match.
    return a.size() == b.size() && StartsWithIgnoreCase(a, b);
}

bool StartsWithIgnoreCase(const std::wstring& text, const std::wstring& prefix) {
    if (prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (FoldCase(text[i]) != FoldCase(prefix[i])) return false;
    }
    return true;
}

std::optional<std::int32_t> ParseLeadingInt(const std::wstring& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        negative = text[i] == L'-';
        ++i;
    }
    // Accumulate as a negative number: its range includes INT32_MIN.
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 - (text[i] - L'0');
        // This stops the 64-bit value before it can grow past any 32-bit result.
        if (value < INT32_MIN) return std::nullopt;
    }
    if (!negative) {
        // With "2147483648" the value reaches -2147483648, which is still in range, but negating
        // it exceeds INT32_MAX, so the result is nullopt; "-2147483648" keeps that value.
        if (-value > INT32_MAX) return std::nullopt;
        value = -value;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace zu
