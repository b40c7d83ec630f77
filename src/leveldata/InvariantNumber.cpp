/*
 * Converts numbers to and from text with from_chars and to_chars, which ignore the locale. Both
 * parsers go through ParseWhole, and `out` is written only on success.
 */
#include "leveldata/InvariantNumber.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view Trimmed(std::string_view s) {
    constexpr std::string_view kBlanks = " \t\r\n";
    size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

// from_chars takes no '+'; a sign after it ("+-1") stays an error.
std::string_view WithoutPlus(std::string_view s) {
    // A lone "+" is kept and then fails to parse.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

template <class T, class... Format>
bool ParseWhole(std::string_view text, T& out, Format... format) {
    std::string_view s = WithoutPlus(Trimmed(text));
    if (s.empty()) return false;
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, format...);
    // The number must use up the text: "12a" fails, and so does "1.5" read as an int, which stops
    // at the point.
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = value;
    return true;
}

}  // namespace

bool InvariantNumber::ParseInt(std::string_view text, int& out) {
    return ParseWhole(text, out);
}

bool InvariantNumber::ParseFloat(std::string_view text, float& out) {
    float value = 0;
    // from_chars accepts "inf" and "nan", hence the extra test.
    if (!ParseWhole(text, value, std::chars_format::general) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

std::string InvariantNumber::Format(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string InvariantNumber::Format(int value) {
    return std::to_string(value);
}
