/*
 * Turns the text that the current world's SettingsTable finds into strings, ints, floats and
 * bools. Nothing is cached here: a getter looks its name up anew, so a switch of world or sources
 * shows at the next call. The numeric getters share one parser.
 */
#include "platform/settings/Settings.h"

#include <charconv>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsTable.h"

namespace platform {

namespace {

SettingsTable& Table() { return World::Current().Module<SettingsTable>(); }

template <class T>
T Parsed(std::string_view name, T def, const char* typeName) {
    auto text = Table().Find(name);
    if (!text) return def;
    T value{};
    const char* first = text->data();
    const char* last = first + text->size();
    // from_chars skips no leading spaces and stops at the first character it can't use, hence the
    // check on end: "12px" stops after 12 and gives the default, as does an int out of range.
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc() && end == last) return value;
    if (SettingsTable::IsSecretName(name)) {
        Log::Warning("Settings: ", name, " is not ", typeName, "; using the default");
    } else {
        Log::Warning("Settings: ", name, " = \"", *text, "\" is not ", typeName, "; using the default");
    }
    return def;
}

}  // namespace

bool Settings::Has(std::string_view name) { return Table().Find(name).has_value(); }

std::string Settings::GetString(std::string_view name, const std::string& def) {
    return Table().Find(name).value_or(def);
}

int Settings::GetInt(std::string_view name, int def) { return Parsed<int>(name, def, "an integer"); }

float Settings::GetFloat(std::string_view name, float def) { return Parsed<float>(name, def, "a number"); }

bool Settings::GetBool(std::string_view name, bool def) {
    auto text = Table().Find(name);
    if (!text) return def;
    // The match is exact, so "True" or "yes" warns and gives the default.
    if (*text == "true" || *text == "1") return true;
    if (*text == "false" || *text == "0") return false;
    Log::Warning("Settings: ", name, " is not true or false; using the default");
    return def;
}

bool Settings::IsSecret(std::string_view name) { return SettingsTable::IsSecretName(name); }

}  // namespace platform
