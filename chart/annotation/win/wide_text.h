// The host's UTF-16 strings as the platform-free code sees them, and
// bounded copies into the library's fixed text fields.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lmc32 {

// The text up to its terminator, reading no more than `limit` units; a null
// text is empty.
inline std::u16string_view Utf16View(const WCHAR* text, size_t limit = SIZE_MAX) {
    if (!text) return {};
    size_t n = 0;
    while (n < limit && text[n]) ++n;
    return {reinterpret_cast<const char16_t*>(text), n};
}

// Copies at most `limit` characters of `from` and a terminator into `to`,
// which holds limit + 1 units; a null text copies as empty.
inline void CopyCut(WCHAR* to, const WCHAR* from, size_t limit) {
    const std::u16string_view text = Utf16View(from, limit);
    for (size_t i = 0; i < text.size(); ++i) to[i] = static_cast<WCHAR>(text[i]);
    to[text.size()] = L'\0';
}

}  // namespace lmc32
