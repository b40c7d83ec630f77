/*
 * Pins down how numbers become display text: digit grouping, rounding and patterns.
 */
#include <gtest/gtest.h>

#include "platform/ui/NumberFormat.h"

using platform::NumberFormat;

TEST(NumberFormatTest, GroupsEveryThreeDigits) {
    struct Case {
        double value;
        const char* shown;
    };
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3; -0.4 rounds to zero and drops
    // its sign.
    const Case cases[] = {
        {0, "0"},           {999, "999"},   {1000, "1,000"},  {1234567, "1,234,567"},
        {-1234, "-1,234"},  {269.5, "270"}, {2.5, "3"},       {-2.5, "-3"},
        {-0.4, "0"},        {100000, "100,000"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Grouped(c.value), c.shown) << c.value;
}

TEST(NumberFormatTest, WholeNumbersKeepEveryDigit) {
    EXPECT_EQ(NumberFormat::Grouped(int64_t{1234567}), "1,234,567");
    // This is 2^53 + 1, which a double cannot hold, so the integer overload must not convert.
    EXPECT_EQ(NumberFormat::Grouped(int64_t{9007199254740993}), "9,007,199,254,740,993");
    // INT64_MIN has no positive counterpart in int64_t; plainly negating it would overflow.
    EXPECT_EQ(NumberFormat::Grouped(INT64_MIN), "-9,223,372,036,854,775,808");
}

TEST(NumberFormatTest, OtherPatterns) {
    EXPECT_EQ(NumberFormat::Format(1234.5, "0"), "1235");
    EXPECT_EQ(NumberFormat::Format(3.14159, "0.00"), "3.14");
    EXPECT_EQ(NumberFormat::Format(1234.5, "#,##0.0"), "1,234.5");
    EXPECT_EQ(NumberFormat::Format(2.5, "0.##"), "2.5");
    // '#' shows no digit for a zero, and 0.25 rounds to zero.
    EXPECT_EQ(NumberFormat::Format(0.25, "#"), "");
}
