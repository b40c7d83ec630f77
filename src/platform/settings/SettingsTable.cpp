/*
 * Gathers settings from two JSON files and the environment into text looked up by name. SetSources
 * only records where to look and drops what was read; the first Find after it loads both files
 * into one map. The environment is not part of that map: Find asks it first at each lookup, so a
 * variable wins over both files.
 */
#include "platform/settings/SettingsTable.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

SettingsTable::Sources SettingsTable::DefaultSources() {
    Sources s;
    s.dataFile = (std::filesystem::path(Resources::dataDir()) / "settings.json").string();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // An empty variable counts as unset. With neither variable usable, userFile stays empty and
    // Load skips it.
    if (config && *config) {
        s.userFile = (std::filesystem::path(config) / "vexora" / "settings.json").string();
    } else if (home && *home) {
        s.userFile = (std::filesystem::path(home) / ".config" / "vexora" / "settings.json").string();
    }
    return s;
}

bool SettingsTable::IsSecretName(std::string_view name) {
    const std::string n = Lower(name);
    // The mark may sit anywhere in the lowered name, so "apiKeyId" counts as secret.
    for (const char* mark : {"key", "token", "secret", "password"}) {
        if (n.find(mark) != std::string::npos) return true;
    }
    return false;
}

std::string SettingsTable::EnvironmentName(std::string_view name) {
    std::string env = "VEXORA_";
    // "ads.bannerId" becomes VEXORA_ADS_BANNERID. Names that differ only in case or punctuation,
    // such as "a.b" and "a_b", share one variable.
    for (unsigned char c : name) env += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
    return env;
}

void SettingsTable::SetSources(Sources sources) {
    sources_ = std::move(sources);
    loaded_ = false;
    values_.clear();
    reportedEnvironment_.clear();
}

void SettingsTable::Load() {
    // Set even when a file turns out missing or damaged, so lookups don't retry the disk until
    // SetSources is called.
    loaded_ = true;
    // Order matters: the user's file is read second, and its entries overwrite those of the same
    // name.
    if (!sources_.dataFile.empty()) ReadFile(sources_.dataFile, true);
    if (!sources_.userFile.empty()) ReadFile(sources_.userFile, false);
}

void SettingsTable::ReadFile(const std::string& path, bool required) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (required) Log::Warning("Settings: ", path, " is missing; its settings take their defaults");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The false turns exceptions off; bad JSON comes back as a discarded value, tested below.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Settings: ", path, " is damaged (", doc.is_discarded() ? "not JSON" : "not a JSON object",
                   "); its values are ignored");
        return;
    }
    int count = 0;
    for (const auto& [name, value] : doc.items()) {
        std::string v;
        if (value.is_string()) {
            v = value.get<std::string>();
        } else if (value.is_number() || value.is_boolean()) {
            // Kept as text, so true is stored as "true", which Settings::GetBool accepts.
            v = value.dump();
        } else {
            Log::Warning("Settings: \"", name, "\" in ", path, " is not a text, number or bool; ignored");
            continue;
        }
        values_[name] = std::move(v);
        ++count;
    }
    Log::Debug("Settings: ", count, " values from ", path);
}

std::optional<std::string> SettingsTable::Find(std::string_view name) {
    if (!loaded_) Load();
    if (sources_.environment) {
        const std::string env = EnvironmentName(name);
        if (const char* v = std::getenv(env.c_str())) {
            // Inserts only the first time a name is found here, so the log gets one line per name
            // rather than one per lookup.
            auto [it, first] = reportedEnvironment_.try_emplace(std::string(name), true);
            if (first) {
                if (IsSecretName(name)) {
                    Log::Debug("Settings: ", name, " from ", env, " (hidden)");
                } else {
                    Log::Debug("Settings: ", name, " from ", env, " = ", v);
                }
            }
            return std::string(v);
        }
    }
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform
