#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time of day in 100-ns ticks since 0001-01-01 00:00, with its kind.
// The stored player state keeps date-times as the decimal text of ToBinary() ("0" = unset)
// and calendar days as the text of their midnight (ToDateText()).
class DateTime {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();     // local
    static DateTime UtcNow();
    static DateTime Today();   // local midnight

    int64_t ticks() const { return ticks_; }
    DateTimeKind kind() const { return kind_; }

    // The 64-bit serialised form: ticks in the low 62 bits, the kind in the top two. A local
    // value is stored as its universal time with the local kind, so it is negative.
    int64_t ToBinary() const;
    // Empty for a value no date-time serialises to (ticks out of range, kind 3).
    static std::optional<DateTime> FromBinary(int64_t binary);

    // A local value as universal time and back; an unspecified value counts as the other kind.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    int year() const;
    int month() const;      // 1..12
    int day() const;        // 1..31
    int hour() const { return static_cast<int>(ticks_ / (kTicksPerSecond * 3600) % 24); }
    int minute() const { return static_cast<int>(ticks_ / (kTicksPerSecond * 60) % 60); }
    int second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    int millisecond() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
    int dayOfWeek() const;  // Sunday 0 .. Saturday 6
    int dayOfYear() const;  // 1..366
    DateTime date() const;  // midnight of the same day, same kind

    // Added times are clamped to the calendar's range.
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }

    // this - other, by the clock readings (kinds are not converted).
    double SecondsSince(const DateTime& other) const;
    double DaysSince(const DateTime& other) const { return SecondsSince(other) / 86400.0; }

    // Milliseconds from 1970-01-01 00:00 to this clock reading (local readings stay local).
    int64_t ToUnixMilliseconds() const;

    // The general text form, "3/15/2024 2:07:09 PM", and its parser.
    std::string ToText() const;
    static std::optional<DateTime> ParseText(std::string_view text,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    // A calendar day: the text of its midnight.
    std::string ToDateText() const { return date().ToText(); }

    // Decimal text of ToBinary(), and its reader: "0", empty or non-decimal text is unset.
    std::string ToBinaryText() const { return std::to_string(ToBinary()); }
    static std::optional<DateTime> FromBinaryText(std::string_view text);

    // Equal clock readings compare equal whatever their kind.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

private:
    void Civil(int& year, int& month, int& day) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace platform
