/*
 * Tests the pasted-table reader: row and column counting, the accepted number forms, independence
 * from the C locale, padding and cutting of rows, the length and NUL bounds, and missing values.
 */
#include "data/pasted_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace lmc32::data {
namespace {

// Passes the string's own length, and narrows the text for the failure message.
PastedTable Read(const std::u16string& text, bool expectTable = true) {
    PastedTable table;
    EXPECT_EQ(ReadPastedTable(text.data(), text.size(), table), expectTable) << std::string(text.begin(), text.end());
    return table;
}

TEST(PastedTable, RowsAndColumns) {
    const PastedTable t = Read(u"1 2 3\r\n4 5 6\r\n");
    EXPECT_EQ(t.rows, 2);
    EXPECT_EQ(t.columns, 3);
    EXPECT_EQ(t.values, (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST(PastedTable, TheFormsOfNumbers) {
    struct Case {
        std::u16string text;
        double value;
    };
    const Case cases[] = {{u".5", 0.5},  {u"-.25", -0.25}, {u"+4", 4},        {u"1e3", 1000},
                          {u"2.5E-2", 0.025}, {u"7.", 7},   {u"1e", 1},        {u"12345678901234567890123456789", 1234567890123456789012345678.0}};
    for (const Case& c : cases) EXPECT_EQ(ParseCNumber(c.text.data(), c.text.size()), c.value) << std::string(c.text.begin(), c.text.end());
    // None of these starts a number from_chars accepts, so each gives not-a-number.
    for (std::u16string junk : {u"-", u".", u"e5", u"--1"})
        EXPECT_TRUE(std::isnan(ParseCNumber(junk.data(), junk.size()))) << std::string(junk.begin(), junk.end());
}

TEST(PastedTable, NumbersAreReadInTheCFormUnderAnyLocale) {
    // The C library's own reading follows the locale where one is
    // installed; ours never does.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        EXPECT_NE(std::strtod("1.5", nullptr), 1.5);
    }
    const PastedTable t = Read(u"0.5\t1.25\n");
    EXPECT_EQ(t.values, (std::vector<double>{0.5, 1.25}));
    // Restores the C locale so later tests are unaffected.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(PastedTable, ShortRowsArePaddedAndLongRowsCut) {
    const PastedTable t = Read(u"x y z\n1 2 3\n4\n5 6 7 8 9\n");
    EXPECT_EQ(t.columns, 3) << "the header line holds no numbers";
    EXPECT_EQ(t.values, (std::vector<double>{1, 2, 3, 4, 0, 0, 5, 6, 7}));
}

TEST(PastedTable, TheLastRowNeedsNoLineEnd) {
    const PastedTable t = Read(u"1,2\r\n3,4");
    EXPECT_EQ(t.rows, 2);
    EXPECT_EQ(t.values, (std::vector<double>{1, 2, 3, 4}));
}

TEST(PastedTable, TextIsReadOnlyWithinItsLength) {
    const std::u16string text = u"1 2\n3 4\n5 6\n";
    PastedTable t;
    // Six characters end after "3 ", so the last row holds one value and is padded with 0.
    ASSERT_TRUE(ReadPastedTable(text.data(), 6, t));  // "1 2\n3 "
    EXPECT_EQ(t.values, (std::vector<double>{1, 2, 3, 0}));
    // The NUL at index 4 ends the text before its length does, so only the first row is read.
    const std::u16string withNul(u"1 2\n\0 9 9\n", 11);
    t = Read(withNul);
    EXPECT_EQ(t.rows, 1);
}

TEST(PastedTable, ValuesThatAreNoNumbersAreMissing) {
    // A lone "-" and 1e400, which is out of range, both become the bad-value marker, 1e20.
    const PastedTable t = Read(u"1 - 1e400\n");
    ASSERT_EQ(t.values.size(), 3u);
    EXPECT_EQ(t.values[1], 1e20);
    EXPECT_EQ(t.values[2], 1e20);
}

TEST(PastedTable, NoTable) {
    // Empty text, words only, a single column and blank lines each give no table.
    for (std::u16string text : {u"", u"abc def\n", u"42\n43\n", u"\r\n\r\n"}) Read(text, false);
}

}  // namespace
}  // namespace lmc32::data
