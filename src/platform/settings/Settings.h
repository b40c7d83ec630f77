#pragma once

#include <string>
#include <string_view>

namespace platform {

// The build's settings in the current world (SettingsTable): ad-unit ids, SDK keys, server
// addresses, leaderboard ids, store addresses. A value that does not read as the asked type
// gives the default, with a warning.
class Settings {
public:
    static bool Has(std::string_view name);
    static std::string GetString(std::string_view name, const std::string& def = "");
    static int GetInt(std::string_view name, int def = 0);
    static float GetFloat(std::string_view name, float def = 0.0f);
    static bool GetBool(std::string_view name, bool def = false);
    // True for names that mark secrets (key, token, secret, password): never log their values.
    static bool IsSecret(std::string_view name);
};

}  // namespace platform
