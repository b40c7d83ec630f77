/*
 * Turns a count of 100-ns ticks into calendar fields, text and a 64-bit serialised form, and back.
 * Dates pass through day numbers counted from 1970, shifted to the year 1 start that ticks use.
 * Added times end in a constructor that clamps the count to 0..kMaxTicks, so they stop at the
 * calendar's ends. The readers instead check ranges before constructing and return nothing for bad
 * input. Local and universal time are converted with the system time zone's offset at the moment
 * concerned.
 */
#include "platform/store/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {

namespace {

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01
constexpr int64_t kDaysToUnixEpoch = 719'162;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
constexpr uint64_t kUtcBit = uint64_t{1} << 62;
constexpr uint64_t kLocalBit = uint64_t{1} << 63;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;

int64_t Clamp(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks); }

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // The year is counted from March, which puts the leap day last. So 1970-01-01 is day 306 of
    // year 1969, and 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the era's leap days so far before dividing by 365; otherwise they would add up and
    // push late days into the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// The local time zone's offset from universal time at a universal clock reading, in ticks.
int64_t LocalOffsetAtUtc(int64_t utcTicks) {
    const std::time_t t = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / DateTime::kTicksPerSecond);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return 0;
    return static_cast<int64_t>(tm.tm_gmtoff) * DateTime::kTicksPerSecond;
}

// Universal ticks of a local clock reading; not clamped, so it may leave the calendar's range.
int64_t LocalToUtcTicks(int64_t localTicks) {
    // The offset depends on the universal time being sought, so the first pass guesses with the
    // local reading and the second looks up the offset at that guess. Near a change of offset, one
    // pass could pick the wrong side.
    int64_t utc = localTicks - LocalOffsetAtUtc(localTicks);
    utc = localTicks - LocalOffsetAtUtc(utc);
    return utc;
}

// Reads an unsigned decimal of 1..maxDigits digits at `pos`.
bool ReadNumber(std::string_view s, size_t& pos, int maxDigits, int& out) {
    size_t start = pos;
    int v = 0;
    // Stops after maxDigits and leaves a further digit for the caller's next test to refuse;
    // callers ask for four at most, so v can't overflow.
    while (pos < s.size() && pos - start < static_cast<size_t>(maxDigits) && s[pos] >= '0' && s[pos] <= '9')
        v = v * 10 + (s[pos++] - '0');
    out = v;
    return pos > start;
}

bool Expect(std::string_view s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(Clamp(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Uses the clamped year and month, so 2023-02-31 becomes 2023-02-28.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    const int64_t days = DaysFromCivil(year, month, day) + kDaysToUnixEpoch;
    // Time parts aren't clamped one by one but carry over: hour 25 is 1:00 on the next day.
    // Widening first keeps the products from overflowing.
    const int64_t seconds = int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
    ticks_ = Clamp(days * kTicksPerDay + seconds * kTicksPerSecond + int64_t{millisecond} * kTicksPerMillisecond);
}

DateTime DateTime::UtcNow() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    int64_t hundredNs = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(kUnixEpochTicks + hundredNs, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().date(); }

int64_t DateTime::ToBinary() const {
    switch (kind_) {
        case DateTimeKind::Local: {
            int64_t utc = LocalToUtcTicks(ticks_);
            if (utc < 0) utc += kTicksCeiling;  // the first hours of year 1 east of Greenwich
            return static_cast<int64_t>((static_cast<uint64_t>(utc) & kTicksMask) | kLocalBit);
        }
        case DateTimeKind::Utc: return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | kUtcBit);
        case DateTimeKind::Unspecified: break;
    }
    return ticks_;
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
    const uint64_t bits = static_cast<uint64_t>(binary);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    switch (bits >> 62) {
        case 0:
        case 1:
            if (ticks > kMaxTicks) return std::nullopt;
            return DateTime(ticks, (bits >> 62) == 1 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
        case 2: {
            // Undoes the wrap ToBinary gives a negative universal time. kMaxTicks lies far below
            // 2^62, so a count within a day of 2^62 can't be an ordinary one.
            if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
            const int64_t local = ticks + LocalOffsetAtUtc(ticks);
            // Checked here because the constructor would clamp a bad value instead of refusing it.
            if (local < 0 || local > kMaxTicks) return std::nullopt;
            return DateTime(local, DateTimeKind::Local);
        }
        default: return std::nullopt;
    }
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(LocalToUtcTicks(ticks_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + LocalOffsetAtUtc(ticks_), DateTimeKind::Local);
}

void DateTime::Civil(int& year, int& month, int& day) const {
    CivilFromDays(ticks_ / kTicksPerDay - kDaysToUnixEpoch, year, month, day);
}

int DateTime::year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}

int DateTime::month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}

int DateTime::day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

// Day 0 gives (0 + 1) % 7 = 1, and day 6, a Sunday, gives 0.
int DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}

int DateTime::dayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    return static_cast<int>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Limiting the step first keeps the sum within int64_t, as ticks_ is itself at most kMaxTicks;
    // the constructor then clamps the sum.
    if (ticks > kMaxTicks) ticks = kMaxTicks;
    if (ticks < -kMaxTicks) ticks = -kMaxTicks;
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN would pass through the clamp below, and casting it to an integer is undefined.
    if (std::isnan(seconds)) return *this;
    // Steps are whole milliseconds: 0.0004 s adds nothing, 0.0006 s adds 10,000 ticks.
    const double t = std::round(seconds * 1000.0) * static_cast<double>(kTicksPerMillisecond);
    const double limit = static_cast<double>(kMaxTicks);
    return AddTicks(static_cast<int64_t>(std::clamp(t, -limit, limit)));
}

double DateTime::SecondsSince(const DateTime& other) const {
    return static_cast<double>(ticks_ - other.ticks_) / static_cast<double>(kTicksPerSecond);
}

int64_t DateTime::ToUnixMilliseconds() const {
    const int64_t diff = ticks_ - kUnixEpochTicks;
    return diff / kTicksPerMillisecond;  // truncated toward zero
}

std::string DateTime::ToText() const {
    int y, m, d;
    Civil(y, m, d);
    const int h = hour();
    // Hours 0 and 12 are both written as 12: 0:05 gives "12:05:00 AM" and 13:05 gives "1:05:00
    // PM".
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", m, d, y, h12, minute(), second(),
                  h < 12 ? "AM" : "PM");
    return buf;
}

std::optional<DateTime> DateTime::ParseText(std::string_view s, DateTimeKind kind) {
    size_t pos = 0;
    int m, d, y, h, mi, sec = 0;
    if (!ReadNumber(s, pos, 2, m) || !Expect(s, pos, '/') || !ReadNumber(s, pos, 2, d) ||
        !Expect(s, pos, '/') || !ReadNumber(s, pos, 4, y) || !Expect(s, pos, ' ') ||
        !ReadNumber(s, pos, 2, h) || !Expect(s, pos, ':') || !ReadNumber(s, pos, 2, mi))
        return std::nullopt;
    // Seconds may be left out and stay 0, but a colon must be followed by a digit.
    if (pos < s.size() && s[pos] == ':' && !(++pos, ReadNumber(s, pos, 2, sec))) return std::nullopt;
    std::string_view rest = s.substr(pos);
    if (rest == " AM" || rest == " PM") {
        if (h < 1 || h > 12) return std::nullopt;
        // 12 AM becomes 0 and 12 PM stays 12; without a suffix the hour is read on the 24-hour
        // clock.
        h = h % 12 + (rest == " PM" ? 12 : 0);
    } else if (!rest.empty()) {
        return std::nullopt;
    }
    // The month is tested before DaysInMonth, which indexes a table with it. Refusing here keeps
    // 2/30 from being clamped to the month's last day.
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m) || h > 23 || mi > 59 || sec > 59)
        return std::nullopt;
    return DateTime(y, m, d, h, mi, sec, 0, kind);
}

std::optional<DateTime> DateTime::FromBinaryText(std::string_view text) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number; a leading minus is accepted, which local values need.
    if (ec != std::errc() || end != text.data() + text.size() || value == 0) return std::nullopt;
    return FromBinary(value);
}

}  // namespace platform
