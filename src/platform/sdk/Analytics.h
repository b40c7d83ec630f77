#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/core/WorldModule.h"

namespace platform {

// Stand-in for the analytics SDK. Events go as JSON lines to "analytics_events.jsonl" in
// the data folder. The dependency check answers on a worker thread, as the real one may:
// its continuation must only set flags the main thread reads atomically.
class Analytics : public WorldModule {
public:
    enum class DependencyStatus {
        Available = 0, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
        UnavailablePermission, UnavailableUpdateRequired, UnavailableUpdating, UnavailableOther
    };
    struct Param {
        std::string name;
        std::variant<std::string, double, int64_t> value;
    };
    struct Config {
        std::filesystem::path dataFolder;  // empty: events are only counted
        DependencyStatus dependencyStatus = DependencyStatus::Available;
        double checkSeconds = 0.05;        // real seconds of the world's clock until the check answers
    };

    explicit Analytics(World& world) : WorldModule(world) {}
    ~Analytics() override;

    void Configure(Config config);

    // The continuation runs on a worker thread.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation);

    // Safe from any thread.
    void SetCollectionEnabled(bool enabled);
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& param, int64_t value);
    void LogEvent(const std::string& name, const std::vector<Param>& params);

    int eventsWritten() const;
    // What was sent this run, in order, for the tests and the developer overlay.
    struct Sent {
        std::string name;
        std::vector<Param> params;
    };
    std::vector<Sent> sent() const;
    // The names sent this run, in order.
    std::vector<std::string> sentNames() const;
    std::filesystem::path eventsFile() const;
    static const char* ToString(DependencyStatus status);

    void BeginFrame() override;
    void WorldEnding() override;

private:
    struct PendingCheck {
        double due;
        DependencyStatus status;
        std::function<void(DependencyStatus)> continuation;
    };

    mutable std::mutex mutex_;
    Config config_;
    bool collecting_ = false;
    int written_ = 0;
    std::vector<Sent> sent_;
    std::vector<PendingCheck> pending_;  // main thread only
};

}  // namespace platform
