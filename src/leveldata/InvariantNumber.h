#pragma once

#include <string>
#include <string_view>

// The one number format of the packaged tables: decimal digits, a decimal point, an optional
// exponent; no group separators. Reading and writing never depend on the machine's locale, so a
// table reads the same on a decimal-comma desktop.
class InvariantNumber {
public:
    // Surrounding blanks and a leading '+' are allowed; anything else must be the number.
    static bool ParseInt(std::string_view text, int& out);
    // Also rejects infinities and NaN: no table value is meant to be one.
    static bool ParseFloat(std::string_view text, float& out);
    // The shortest text that reads back as exactly `value`.
    static std::string Format(float value);
    static std::string Format(int value);
};
