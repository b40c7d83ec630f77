#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/WorldModule.h"

namespace platform {

// The build's settings by name: data/settings.json, overridden by the user's settings file,
// then by environment variables VEXORA_<NAME>. A damaged file is logged and left out.
// Values of settings whose names mark secrets (key, token, secret, password) are never logged.
class SettingsTable : public WorldModule {
public:
    struct Sources {
        std::string dataFile;  // empty: none
        std::string userFile;  // empty: none
        bool environment = true;
    };
    // The packaged file, $XDG_CONFIG_HOME/vexora/settings.json (or ~/.config/vexora/...), the environment.
    static Sources DefaultSources();
    static bool IsSecretName(std::string_view name);
    static std::string EnvironmentName(std::string_view name);

    explicit SettingsTable(World& world) : WorldModule(world) {}

    // The files are read at the first lookup after this.
    void SetSources(Sources sources);
    // The value's text (a number or bool as written in JSON); empty when no source has it.
    std::optional<std::string> Find(std::string_view name);

private:
    void Load();
    void ReadFile(const std::string& path, bool required);

    Sources sources_ = DefaultSources();
    bool loaded_ = false;
    std::map<std::string, std::string, std::less<>> values_;
    std::map<std::string, bool, std::less<>> reportedEnvironment_;
};

}  // namespace platform
