/*
 * Checks the number formatter by tables of cases: each TextCase row goes through ExpectTexts,
 * while GetPrec and the engineering helpers keep their own inline tables. Forms are given as raw
 * integers: 0 and 2 are fixed, 1 is the x10 form, 5 the e form and 6 general, while 3 and 9 stand
 * for unlisted forms, which fall back to fixed.
 */
#include "annotation/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace lmc32 {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

struct TextCase {
    double value;
    int precision;
    int form;
    const char* want;
};

// Uses EXPECT rather than ASSERT, so every row is checked even after one fails, and streams the
// inputs so the failing row can be told apart.
void ExpectTexts(std::initializer_list<TextCase> cases) {
    for (const TextCase& c : cases)
        EXPECT_EQ(ftoa(c.value, c.precision, c.form), c.want)
            << "value " << c.value << ", precision " << c.precision << ", form " << c.form;
}

// Rounding works on the stored double: 2.5 and 0.125 are exact ties and go away from zero, while
// 999.96 at one decimal carries into a fourth integer digit.
TEST(Ftoa, FixedFormRoundsTheExactValueHalfAwayFromZero) {
    ExpectTexts({
        {0.05, 2, 0, "0.05"},
        {123.456, 1, 0, "123.5"},
        {-1.5, 0, 0, "-2"},
        {2.5, 0, 0, "3"},       // printf's ties-to-even would give 2
        {0.125, 2, 0, "0.13"},  // and 0.12 here
        {-0.125, 2, 2, "-0.13"},
        {1.005, 2, 0, "1.00"},  // the double lies below the tie
        {1, 2, 0, "1.00"},
        {999.96, 1, 0, "1000.0"},
        {0.096, 1, 0, "0.1"},
        {0.005, 2, 0, "0.01"},
        {1e19, 2, 0, "10000000000000000000.00"},
        {1.5, 1, 3, "1.5"},  // forms not listed are fixed
    });
}

TEST(Ftoa, ZeroAndValuesThatRoundToZeroHaveNoSign) {
    ExpectTexts({
        {0, 3, 0, "0"},
        {-0.0, 3, 5, "0"},
        {0, 2, 6, "0"},
        {-0.001, 2, 0, "0.00"},
        {-0.4, 0, 0, "0"},
        {-0.0001, 2, 0, "0"},  // not even the last decimal place is reached
        {0.001, 2, 0, "0.00"},
    });
}

// Each case keeps precision + 1 significant digits: 9.996 rounds to 10.0, which moves the exponent
// to +1. The x10 form writes a positive exponent with no sign.
TEST(Ftoa, ExponentFormsRoundToTheirDigits) {
    ExpectTexts({
        {12345, 2, 5, "1.23e+4"},
        {0.0012345, 2, 5, "1.23e-3"},
        {12345, 2, 1, "1.23x104"},
        {12355, 2, 5, "1.24e+4"},  // rounded, not cut
        {9.996, 2, 5, "1.00e+1"},
        {9.9949, 2, 5, "9.99e+0"},
        {1, 0, 5, "1e+0"},
        {0.001, 0, 1, "1x10-3"},
        {-2.5e-7, 1, 5, "-2.5e-7"},
        {1e-300, 1, 5, "1.0e-300"},
        {5e-324, 2, 1, "4.94x10-324"},
    });
}

// 99999 with four significant digits rounds to 1.000e+5, and its trailing zeros go with the point.
// 0.0001234 has exponent -4 and stays plain, while 0.00001234 has -5 and switches to e.
TEST(Ftoa, GeneralFormWritesSignificantDigits) {
    ExpectTexts({
        {123.456, 4, 6, "123.5"},
        {0.0001234, 3, 6, "0.000123"},
        {0.00001234, 3, 6, "1.23e-5"},
        {1234567, 4, 6, "1.235e+6"},
        {100, 7, 6, "100"},
        {2.5, 0, 6, "3"},  // at least one digit
        {-0.5, 7, 6, "-0.5"},
        {99999, 4, 6, "1e+5"},
    });
}

TEST(Ftoa, BadValuesAreAsterisks) {
    ExpectTexts({
        {1e20, 3, 0, "*.***"},
        {kNaN, 2, 5, "*.**"},
        {-1e20, 0, 0, "*."},
        {9.9999e19, 1, 6, "*.*"},
        {-kInf, -3, 1, "*."},
    });
}

// 1/3 at precision 1000 clamps to 20 decimals and shows the double's exact digits. At -5 it clamps
// to 0 decimals and rounds to 0. The loop then bounds every mix of values, precisions and forms.
TEST(Ftoa, PrecisionIsClampedAndTextsBounded) {
    EXPECT_EQ(ftoa(1.0 / 3, 1000, 0), "0.33333333333333331483");
    EXPECT_EQ(ftoa(1.0 / 3, -5, 0), "0");
    EXPECT_EQ(ftoa(1e20, 1000, 0), "*." + std::string(kMaxPrecision, '*'));
    for (double v : {-9.99e19, 1e19, -1.0 / 3, 5e-324, -1.7e-308, 123456789.123})
        for (int p : {-1, 0, 7, 20, 400})
            for (int form : {0, 1, 2, 5, 6, 9}) EXPECT_LE(ftoa(v, p, form).size(), kMaxNumberText) << v << " " << p << " " << form;
}

// 2.9999999 gives 0: scaled by 1.000001 it floors to 3, and |3 - 2.9999999| = 1e-7 is below
// 2.9999999e-6. Both 1e-6 and 0.123456 stop at the cap of 5.
TEST(GetPrec, DigitsThatShowTheValueExactly) {
    const struct {
        double value;
        int want;
    } cases[] = {{0, 0},      {1, 0},      {250, 0},    {0.5, 1},      {0.1, 1}, {0.3, 1},
                 {0.25, 2},   {0.125, 3},  {1e-6, 5},   {0.123456, 5}, {2.9999999, 0},  // just below whole counts as whole
                 {-0.25, 2},  {-2, 0},     {kNaN, 0},   {kInf, 0}};
    for (const auto& c : cases) EXPECT_EQ(GetPrec(c.value), c.want) << c.value;
}

// 0.5 becomes 500m because one step down already reaches 1, and 999 stays unscaled because it is
// below 1000.
TEST(Engineering, SuffixesByPowersOfAThousand) {
    const struct {
        double value;
        int precision;
        const char* want;
    } cases[] = {
        {1500, 1, "1.5K"},   {0.0025, 1, "2.5m"}, {2e6, 0, "2M"},   {1, 0, "1"},       {999, 0, "999"},
        {1e12, 0, "1T"},     {1e-18, 0, "1a"},    {-1500, 1, "-1.5K"}, {0.5, 0, "500m"}, {3.3e-9, 1, "3.3n"},
        {1e15, 0, "1000T"},  // the suffixes end at T
        {1e-21, 3, "0.001a"},  // and at a: 1e-21 × 1000^6
    };
    for (const auto& c : cases) EXPECT_EQ(EngineeringText(ToEngineering(c.value), c.precision), c.want) << c.value;
}

TEST(Engineering, AutomaticPrecisionShowsAFraction) {
    EXPECT_EQ(EngineeringPrecision(1.5), 1);
    EXPECT_EQ(EngineeringPrecision(-2.25), 1);
    EXPECT_EQ(EngineeringPrecision(2.0), 0);
    EXPECT_EQ(EngineeringPrecision(2.0005), 0);
}

}  // namespace
}  // namespace lmc32
