/*
 * Checks the parsing of a leading whole number and case-insensitive comparison of wide strings.
 */
#include "common/text_util.h"

#include <gtest/gtest.h>

namespace zu {
namespace {

TEST(ParseLeadingInt, Table) {
    struct Case {
        const wchar_t* text;
        std::optional<std::int32_t> expected;
    };
    // No leading digits give 0; blanks and one sign are skipped, parsing stops at the first
    // non-digit, and a value outside 32 bits gives nullopt even where wrapping would land in
    // range.
    const Case cases[] = {
        {L"", 0},
        {L"abc", 0},
        {L"-", 0},
        {L"42", 42},
        {L"  42", 42},
        {L"+7", 7},
        {L"-15abc", -15},
        {L"12 34", 12},
        {L"2147483647", 2147483647},
        {L"-2147483648", INT32_MIN},
        {L"2147483648", std::nullopt},
        {L"-2147483649", std::nullopt},
        {L"4294967297", std::nullopt},  // would wrap to 1
        {L"99999999999999999999999", std::nullopt},
        {L"0000000000000000001500", 1500},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseLeadingInt(c.text), c.expected) << c.text;
    }
}

// Accented Latin capitals fold to their small letters, but never to the unaccented letter.
TEST(CaseFolding, LatinLettersFoldAndOthersDoNot) {
    EXPECT_TRUE(EqualsIgnoreCase(L"FRAN\u00C7AIS", L"fran\u00E7ais"));
    EXPECT_FALSE(EqualsIgnoreCase(L"Francais", L"Fran\u00E7ais"));
    EXPECT_FALSE(EqualsIgnoreCase(L"\u00D7", L"\u00F7"));  // × and ÷ are no pair
    EXPECT_FALSE(EqualsIgnoreCase(L"Deutsch", L"Deutsc"));
}

}  // namespace
}  // namespace zu
