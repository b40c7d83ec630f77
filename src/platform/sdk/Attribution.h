#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/WorldModule.h"

namespace platform {

// Stand-in for the attribution SDK: a per-install id kept in "attribution.json" of the data
// folder, and named events as JSON lines in "attribution_events.jsonl".
class Attribution : public WorldModule {
public:
    struct Config {
        std::filesystem::path dataFolder;  // empty: the id lives for this run only
    };

    explicit Attribution(World& world) : WorldModule(world) {}
    void Configure(Config config);

    // Answers on the main thread at the start of the next frame.
    void GetInstallId(std::function<void(const std::string&)> callback);
    void SendEvent(const std::string& name,
                   const std::optional<std::map<std::string, std::string>>& values = std::nullopt);

    const std::string& installId();
    int eventsSent() const { return sent_; }
    // The names sent this run, in order.
    const std::vector<std::string>& sentNames() const { return names_; }

private:
    Config config_;
    std::string installId_;
    int sent_ = 0;
    std::vector<std::string> names_;
};

}  // namespace platform
