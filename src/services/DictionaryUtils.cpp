/*
 * Does the non-template half of the record mapping: turning single JSON values into C++ ones,
 * printing, and logging refusals. Each ReadPrimitive() writes its output only on success, so a
 * refused value cannot leave a half-changed result.
 */
#include "services/DictionaryUtils.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace QVNetWork {

using platform::Log;

std::string DictionaryUtils::Dump(const Dictionary& d) {
    // An indent of -1 prints everything on one line.
    return d.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

const char* DictionaryUtils::KindOf(const Dictionary& v) {
    if (v.is_null()) return "null";
    if (v.is_boolean()) return "true or false";
    // Must come before is_number(), which is also true for whole numbers.
    if (v.is_number_integer()) return "a whole number";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "text";
    if (v.is_array()) return "a list";
    if (v.is_object()) return "an object";
    return "something else";
}

// Reads through the 64-bit overload and then narrows. 3000000000 fits there but not in an int, so
// it is refused instead of wrapping.
bool DictionaryUtils::ReadPrimitive(const Dictionary& v, int& out) {
    int64_t wide = 0;
    if (!ReadPrimitive(v, wide)) return false;
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(wide);
    return true;
}

bool DictionaryUtils::ReadPrimitive(const Dictionary& v, int64_t& out) {
    // Tested first because is_number_integer() also accepts unsigned values, and reading one above
    // the int64_t maximum as signed would turn it negative.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
        out = static_cast<int64_t>(u);
        return true;
    }
    if (!v.is_number_integer()) return false;
    out = v.get<int64_t>();
    return true;
}

bool DictionaryUtils::ReadPrimitive(const Dictionary& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // 1e39 is a valid double but too large for a float, so it is refused before the cast.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool DictionaryUtils::ReadPrimitive(const Dictionary& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool DictionaryUtils::ReadPrimitive(const Dictionary& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

// Prints the shortest text that identifies the float and reads that back as a double: 9.4f gives
// "9.4", then 9.4.
Dictionary DictionaryUtils::FloatValue(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double wide = value;
    if (ec == std::errc()) std::from_chars(buffer, end, wide);
    return Dictionary(wide);
}

// Returns false so that a reader can log and fail in one return statement.
bool DictionaryUtils::Refuse(std::string_view where, const std::string& path, const Dictionary& v,
                             const char* expected) {
    Log::Warning(where, ": \"", path, "\" holds ", KindOf(v), " where ", expected,
                 " belongs; that value is not taken");
    return false;
}

}  // namespace QVNetWork
