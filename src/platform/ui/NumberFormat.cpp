/*
 * Turns numbers into display text. Format reads digit counts and grouping from the pattern, rounds
 * the scaled magnitude to a whole number, splits its digits around the point, pads or trims each
 * side and adds the sign last. The integer overload of Grouped bypasses Format, so large values
 * keep digits that a double would lose.
 */
#include "platform/ui/NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace platform {

namespace {

std::string GroupDigits(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    // `lead` is the length of the short first group. For 1234567 it is 1, so commas go before
    // indexes 1 and 4, giving 1,234,567.
    int lead = static_cast<int>(digits.size()) % 3;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (static_cast<int>(i) - lead) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string NumberFormat::Grouped(double value) { return Format(value, "#,##0"); }

std::string NumberFormat::Grouped(int64_t value) {
    // Through the magnitude as unsigned, so that the most negative value has its digits too.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string s = GroupDigits(std::to_string(magnitude));
    return value < 0 ? "-" + s : s;
}

std::string NumberFormat::Format(double value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    size_t point = pattern.find('.');
    std::string_view whole = pattern.substr(0, point);
    int decimals = 0, minDecimals = 0;
    if (point != std::string_view::npos) {
        for (char c : pattern.substr(point + 1)) {
            if (c == '0' || c == '#') ++decimals;
            // Ends up as the position of the last '0'. "0.0#" gives decimals 2 and minDecimals 1,
            // so 1.5 prints as 1.5 and 2 as 2.0.
            if (c == '0') minDecimals = decimals;
        }
    }
    bool grouping = whole.find(',') != std::string_view::npos;
    int minWholeDigits = 0;
    for (char c : whole) {
        if (c == '0') ++minWholeDigits;
    }

    double scale = std::pow(10.0, decimals);
    double rounded = std::round(std::fabs(value) * scale);  // half away from zero
    // A value that rounds to zero loses its sign: -0.4 with "0" prints 0, not -0.
    bool negative = value < 0 && rounded != 0.0;

    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", rounded);
    std::string digits = buf;
    // Leaves at least one digit before the point, so the split below cannot go under zero. 0.05
    // with "0.00" rounds to "5", is padded to "005" and splits into "0" and "05".
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, static_cast<size_t>(decimals + 1 - static_cast<int>(digits.size())), '0');
    std::string intPart = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
    std::string fracPart = digits.substr(digits.size() - static_cast<size_t>(decimals));

    // "#" alone shows nothing for zero; "0" keeps at least that many digits.
    size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? std::string() : intPart.substr(firstNonZero);
    if (static_cast<int>(intPart.size()) < minWholeDigits)
        intPart.insert(0, static_cast<size_t>(minWholeDigits - static_cast<int>(intPart.size())), '0');

    while (static_cast<int>(fracPart.size()) > minDecimals && fracPart.back() == '0') fracPart.pop_back();

    std::string out = grouping ? GroupDigits(intPart) : intPart;
    if (!fracPart.empty()) out += "." + fracPart;
    return negative ? "-" + out : out;
}

}  // namespace platform
