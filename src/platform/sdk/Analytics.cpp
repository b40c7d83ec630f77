/*
 * Records events in memory and, when a data folder is set, as one JSON line each, and answers
 * dependency checks after a delay. The LogEvent overloads all end in the one taking a parameter
 * list, which holds the mutex while it counts, stores and writes. Checks wait in pending_ until
 * BeginFrame finds them due. That list is left out of the mutex's protection and belongs to the
 * main thread, while the configuration, the counter and the sent list are shared under the lock.
 */
#include "platform/sdk/Analytics.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/JsonFile.h"

namespace platform {

namespace {

double UnixSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

Analytics::~Analytics() { WorldEnding(); }

// Checks still waiting are dropped and their continuations are not called.
void Analytics::WorldEnding() { pending_.clear(); }

void Analytics::Configure(Config config) {
    std::lock_guard lock(mutex_);
    config_ = std::move(config);
}

const char* Analytics::ToString(DependencyStatus status) {
    // The order must match DependencyStatus, because the enum value is used as the index.
    static const char* names[] = {"Available", "UnavailableDisabled", "UnavailableInvalid",
                                  "UnavailableMissing", "UnavailablePermission",
                                  "UnavailableUpdateRequired", "UnavailableUpdating", "UnavailableOther"};
    return names[static_cast<int>(status)];
}

void Analytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
    std::lock_guard lock(mutex_);
    // Due on the world's real clock, so that a headless run answers in the same frame every time.
    pending_.push_back({world().clock().realTime() + std::max(0.0, config_.checkSeconds),
                        config_.dependencyStatus, std::move(continuation)});
}

void Analytics::BeginFrame() {
    if (pending_.empty()) return;
    // The small margin lets a check fire in its intended frame when summed frame times fall just
    // short of the due time.
    const double now = world().clock().realTime() + 1e-9;
    std::vector<PendingCheck> due;
    // Due checks are moved out first, so no continuation runs while pending_ is being rearranged.
    std::erase_if(pending_, [&](PendingCheck& c) {
        if (c.due > now) return false;
        due.push_back(std::move(c));
        return true;
    });
    for (PendingCheck& c : due) {
        // The answer still comes from a worker, as the real one may; joined so that it has
        // landed before this frame's hooks read the flag it sets.
        std::thread worker([&c] {
            // The mutex is not held here, so a continuation can call LogEvent or
            // SetCollectionEnabled without deadlock.
            if (c.continuation) c.continuation(c.status);
        });
        // Joining inside the loop also keeps c valid for the thread and runs the continuations one
        // by one, in the order they were requested.
        worker.join();
    }
}

void Analytics::SetCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    collecting_ = enabled;
}

void Analytics::LogEvent(const std::string& name) { LogEvent(name, std::vector<Param>{}); }

void Analytics::LogEvent(const std::string& name, const std::string& param, int64_t value) {
    LogEvent(name, std::vector<Param>{{param, value}});
}

void Analytics::LogEvent(const std::string& name, const std::vector<Param>& params) {
    nlohmann::ordered_json record;
    record["time"] = UnixSeconds();
    record["event"] = name;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const Param& p : params) {
        // Visiting the variant keeps each value's JSON type: the integer 3 is written as 3, the
        // text "3" in quotes. If two parameters share a name, the later one wins in the file.
        std::visit([&](const auto& v) { values[p.name] = v; }, p.value);
    }
    record["params"] = values;

    std::lock_guard lock(mutex_);
    // Collection starts switched off, and events logged before it is enabled are neither counted,
    // stored nor queued for later.
    if (!collecting_) {
        Log::Debug("Analytics: collection is off; dropped \"", name, "\"");
        return;
    }
    ++written_;
    sent_.push_back({name, params});
    if (!config_.dataFolder.empty()) {
        JsonFile::AppendLine(config_.dataFolder / "analytics_events.jsonl", record.dump());
    }
    // The wall-clock time stays out of the log, so that a headless run logs the same every time.
    Log::Debug("Analytics: ", name, " ", values.dump());
}

int Analytics::eventsWritten() const {
    std::lock_guard lock(mutex_);
    return written_;
}

std::vector<Analytics::Sent> Analytics::sent() const {
    // A copy is returned under the lock, so the caller's list doesn't change while other threads
    // log.
    std::lock_guard lock(mutex_);
    return sent_;
}

std::vector<std::string> Analytics::sentNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const Sent& s : sent_) names.push_back(s.name);
    return names;
}

std::filesystem::path Analytics::eventsFile() const {
    std::lock_guard lock(mutex_);
    return config_.dataFolder.empty() ? std::filesystem::path() : config_.dataFolder / "analytics_events.jsonl";
}

}  // namespace platform
