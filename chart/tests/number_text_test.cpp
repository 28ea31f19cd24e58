// The number formatter through the DLL: the same digits as the library's
// own rounding (half away from zero, whatever the runtime's printf does),
// one process-wide buffer, and GetPrec.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lmc32.h"

namespace {

TEST(NumberTextExport, FormsThroughTheInterface) {
    const struct {
        double value;
        int precision, form;
        const wchar_t* want;
    } cases[] = {
        {0.05, 2, 0, L"0.05"},      {-1.5, 0, 0, L"-2"},        {0.125, 2, 0, L"0.13"},
        {-0.001, 2, 0, L"0.00"},    {12345, 2, 5, L"1.23e+4"},  {12345, 2, 1, L"1.23x104"},
        {123.456, 4, 6, L"123.5"},  {1e20, 3, 0, L"*.***"},     {0, 5, 5, L"0"},
    };
    for (const auto& c : cases) EXPECT_STREQ(ftoa(c.value, c.precision, c.form), c.want) << c.value;
}

TEST(NumberTextExport, OneBufferBoundedForAnyPrecision) {
    LPCWSTR first = ftoa(1.0 / 3, 100000, 0);
    EXPECT_STREQ(first, L"0.33333333333333331483");  // precision clamped to 20
    LPCWSTR second = ftoa(2, 0, 0);
    EXPECT_EQ(first, second);  // the next call overwrites the text
    EXPECT_STREQ(second, L"2");
    EXPECT_STREQ(ftoa(std::nan(""), -4, 6), L"*.");
}

TEST(NumberTextExport, GetPrec) {
    EXPECT_EQ(GetPrec(0.25), 2);
    EXPECT_EQ(GetPrec(-0.25), 2);
    EXPECT_EQ(GetPrec(0), 0);
    EXPECT_EQ(GetPrec(1.0 / 3), 5);
}

}  // namespace
