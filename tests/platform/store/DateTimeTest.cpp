/*
 * Pins down DateTime: its tick count, its arithmetic, and its binary and text forms. Times go out
 * through ToBinary, ToBinaryText or ToText and are read back, while damaged input must come back
 * empty instead of as some wrong time. Local times depend on the zone of the process, so the tests
 * concerned set one through ZoneScope before they make a DateTime.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/store/DateTime.h"

using platform::DateTime;
using platform::DateTimeKind;

namespace {

// Puts the process in a time zone for one test.
class ZoneScope {
public:
    explicit ZoneScope(const char* tz) {
        // The old value is copied at once, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", tz, 1);
        // The C library takes over a changed TZ for certain only after tzset, here and again on
        // the way out.
        tzset();
    }
    ~ZoneScope() {
        // An empty string stands for "was not set", so a TZ that was set but empty also ends up
        // unset.
        if (saved_.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", saved_.c_str(), 1);
        }
        tzset();
    }

private:
    std::string saved_;
};

}  // namespace

TEST(DateTime, TicksCountFromYearOneAndTheCalendarIsProlepticGregorian) {
    EXPECT_EQ(DateTime(2024, 1, 1).ticks(), 638'396'640'000'000'000);
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    // A tick is 100 ns, so a millisecond has 10,000 of them. 9,999 more than the last
    // millisecond's first tick is the last tick of year 9999.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).ticks() + 9'999, DateTime::kMaxTicks);

    const DateTime t(2024, 2, 29, 13, 5, 9, 250);
    EXPECT_EQ(t.year(), 2024);
    EXPECT_EQ(t.month(), 2);
    EXPECT_EQ(t.day(), 29);
    EXPECT_EQ(t.hour(), 13);
    EXPECT_EQ(t.minute(), 5);
    EXPECT_EQ(t.second(), 9);
    EXPECT_EQ(t.millisecond(), 250);
    EXPECT_EQ(t.dayOfWeek(), 4);  // a Thursday
    // 31 days of January plus 29 of February.
    EXPECT_EQ(t.dayOfYear(), 60);
    EXPECT_EQ(DateTime(2023, 12, 31).dayOfYear(), 365);
    EXPECT_EQ(DateTime(2024, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(DateTime(2024, 3, 17).dayOfWeek(), 0);  // Sunday
    EXPECT_EQ(t.date(), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 1, 500).ToUnixMilliseconds(), 1500);
}

TEST(DateTime, ArithmeticCrossesMonthsAndYearsAndStaysInRange) {
    const DateTime t(2023, 12, 31, 23, 30);
    EXPECT_EQ(t.AddMinutes(45), DateTime(2024, 1, 1, 0, 15));
    // 31 days lead to January 31 and 29 more to February 29, which exists because 2024 is a leap
    // year.
    EXPECT_EQ(t.AddDays(60), DateTime(2024, 2, 29, 23, 30));
    EXPECT_EQ(t.AddSeconds(-86400.0 * 365), DateTime(2022, 12, 31, 23, 30));
    EXPECT_DOUBLE_EQ(t.AddHours(1.5).SecondsSince(t), 5400.0);
    // The result is this time minus the argument, so it is negative when the argument is later.
    EXPECT_DOUBLE_EQ(t.SecondsSince(t.AddSeconds(30)), -30.0);
    EXPECT_DOUBLE_EQ(DateTime(2024, 1, 3, 12).DaysSince(DateTime(2024, 1, 1)), 2.5);
    // Results outside the range stop at its ends, here the last tick and, below, tick 0, rather
    // than wrapping or failing.
    EXPECT_EQ(DateTime(9999, 12, 31).AddDays(10).ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(DateTime(1, 1, 1).AddDays(-1).ticks(), 0);
    EXPECT_EQ(t.AddDays(1).kind(), DateTimeKind::Unspecified);
}

TEST(DateTime, LocalAndUniversalTimesComeBackFromTheirBinaryForm) {
    ZoneScope zone("ICT-7");  // seven hours east of Greenwich, no daylight saving
    const DateTime local(2024, 3, 15, 14, 7, 9, 0, DateTimeKind::Local);
    const int64_t binary = local.ToBinary();
    EXPECT_LT(binary, 0);
    EXPECT_EQ(local.ToBinaryText().front(), '-');
    // The universal equivalent, with the local kind in the top bit.
    EXPECT_EQ(static_cast<uint64_t>(binary) >> 62, 2u);
    // The low 62 bits hold the ticks in universal time: 14:07:09 less seven hours is 07:07:09. The
    // kind sits in the two bits above, 10 for Local, and the top one makes the number negative.
    EXPECT_EQ(binary & ((int64_t{1} << 62) - 1), DateTime(2024, 3, 15, 7, 7, 9).ticks());

    auto back = DateTime::FromBinaryText(local.ToBinaryText());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, local);
    EXPECT_EQ(back->kind(), DateTimeKind::Local);
    EXPECT_EQ(back->hour(), 14);

    const DateTime utc(2024, 3, 15, 7, 7, 9, 0, DateTimeKind::Utc);
    EXPECT_GT(utc.ToBinary(), 0);
    // Utc has the bits 01, so the number stays positive. An Unspecified time has 00 and keeps its
    // plain ticks.
    EXPECT_EQ(static_cast<uint64_t>(utc.ToBinary()) >> 62, 1u);
    auto utcBack = DateTime::FromBinary(utc.ToBinary());
    ASSERT_TRUE(utcBack);
    EXPECT_EQ(*utcBack, utc);
    EXPECT_EQ(utcBack->kind(), DateTimeKind::Utc);

    EXPECT_EQ(utc.ToLocalTime(), local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    const DateTime plain(2024, 3, 15);
    EXPECT_EQ(DateTime::FromBinary(plain.ToBinary())->kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime::FromBinary(plain.ToBinary())->ticks(), plain.ticks());

    const DateTime now = DateTime::Now();
    // The current time usually has a part below the millisecond, and that must survive too.
    EXPECT_EQ(DateTime::FromBinaryText(now.ToBinaryText())->ticks(), now.ticks());
}

TEST(DateTime, LocalTimesKeepTheirWallClockAcrossDaylightSaving) {
    // New York rules: five hours behind universal time, four from the second Sunday of March to
    // the first Sunday of November.
    ZoneScope zone("EST5EDT,M3.2.0,M11.1.0");
    for (const DateTime& t : {DateTime(2024, 1, 10, 8, 0, 0, 0, DateTimeKind::Local),
                              DateTime(2024, 7, 10, 8, 0, 0, 0, DateTimeKind::Local)}) {
        auto back = DateTime::FromBinary(t.ToBinary());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->hour(), 8);
        EXPECT_EQ(*back, t);
    }
    // The offset follows the date itself and not the season in which the test runs: 8:00 is 12:00
    // universal in July and 13:00 in January.
    EXPECT_EQ(DateTime(2024, 7, 10, 8, 0, 0, 0, DateTimeKind::Local).ToUniversalTime().hour(), 12);
    EXPECT_EQ(DateTime(2024, 1, 10, 8, 0, 0, 0, DateTimeKind::Local).ToUniversalTime().hour(), 13);
}

TEST(DateTime, UnsetAndImpossibleBinaryTextsReadAsNothing) {
    // "0" is a well-formed number but stands for a time never set. The others fail on missing
    // digits, trailing or leading characters, or a value too large for 64 bits.
    for (const char* text : {"0", "", "abc", "12x", " 5", "99999999999999999999"}) {
        EXPECT_FALSE(DateTime::FromBinaryText(text)) << '"' << text << '"';
    }
    EXPECT_FALSE(DateTime::FromBinary(DateTime::kMaxTicks + 1));
    // Both kind bits set is neither Utc (01) nor Local (10).
    EXPECT_FALSE(DateTime::FromBinary(static_cast<int64_t>(uint64_t{3} << 62 | 1000)));
    EXPECT_TRUE(DateTime::FromBinary(DateTime::kMaxTicks));
}

TEST(DateTime, TheTextFormRoundTripsAndDaysCompareAsText) {
    const DateTime t(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(t.ToText(), "3/5/2024 2:07:09 PM");
    EXPECT_EQ(DateTime(2024, 3, 5).ToText(), "3/5/2024 12:00:00 AM");
    // On the 12-hour clock midnight is 12 AM and noon is 12 PM; hour 0 does not occur.
    EXPECT_EQ(DateTime(2024, 3, 5, 12).ToText(), "3/5/2024 12:00:00 PM");
    EXPECT_EQ(DateTime::ParseText(t.ToText()), t);
    EXPECT_EQ(DateTime::ParseText("3/5/2024 12:00:00 AM"), DateTime(2024, 3, 5));
    // Without AM or PM the hour is read on the 24-hour clock.
    EXPECT_EQ(DateTime::ParseText("12/31/2023 23:59:58"), DateTime(2023, 12, 31, 23, 59, 58));

    // A missing time, a month 13, a February 30, hours outside 1 to 12 with a marker, an unknown
    // marker, a minute 60 and letters for numbers.
    for (const char* bad : {"", "3/5/2024", "13/5/2024 1:00:00 PM", "2/30/2024 1:00:00 AM",
                            "3/5/2024 13:00:00 PM", "3/5/2024 0:00:00 AM", "3/5/2024 1:00:00 XM",
                            "3/5/2024 1:60:00", "a/b/c d:e:f"}) {
        EXPECT_FALSE(DateTime::ParseText(bad)) << bad;
    }

    // The date text leaves the time out, so two moments of one day give equal texts, and one
    // minute past 23:59 gives another.
    EXPECT_EQ(DateTime(2024, 3, 5, 1).ToDateText(), DateTime(2024, 3, 5, 23, 59).ToDateText());
    EXPECT_NE(DateTime(2024, 3, 5, 23, 59).ToDateText(), DateTime(2024, 3, 6).ToDateText());
}
