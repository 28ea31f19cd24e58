// The number formatter and the precision finder through the interface.
// Hosts get the text in one process-wide buffer that the next call
// overwrites; the buffer holds the longest text the formatter makes.
#include <windows.h>

#include <algorithm>
#include <string>

#include "include/lmc32.h"
#include "annotation/number_text.h"

namespace {

wchar_t g_numberText[lmc32::kMaxNumberText + 1];

}  // namespace

extern "C" {

LPCWSTR WINAPI ftoa(double value, int precision, int form) {
    const std::string text = lmc32::ftoa(value, precision, form);
    const size_t length = std::min(text.size(), lmc32::kMaxNumberText);
    std::copy_n(text.begin(), length, g_numberText);  // the texts are ASCII
    g_numberText[length] = L'\0';
    return g_numberText;
}

int WINAPI GetPrec(double value) { return lmc32::GetPrec(value); }

}  // extern "C"
