#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Numbers as screens show them.
class NumberFormat {
public:
    // "#,##0": whole number with a comma every three digits, rounded half away from zero.
    static std::string Grouped(double value);
    static std::string Grouped(int64_t value);
    // A custom pattern of '#', '0', ',' and '.': "#,##0", "0", "0.00", "#,##0.0".
    // Digits after the point are rounded half away from zero.
    static std::string Format(double value, std::string_view pattern);
};

}  // namespace platform
