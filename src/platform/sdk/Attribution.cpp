/*
 * Gives the install a lasting id and logs named events that carry it. The id is resolved on first
 * need: from memory, then from the data folder, and only then newly made and saved. Both
 * GetInstallId and SendEvent go through installId(), so whichever comes first creates it.
 * Configure should come before them, since it sets the folder and forgets the id held in memory.
 */
#include "platform/sdk/Attribution.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/JsonFile.h"
#include "platform/sdk/SdkCallbacks.h"

namespace platform {

namespace {

std::string NewId() {
    std::random_device rd;
    // Two random_device draws are combined so that all 64 bits of the seed vary.
    std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
    static constexpr char kDigits[] = "0123456789";
    std::string id = std::to_string(std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1));
    id += '-';
    // The result is the Unix time in milliseconds, a dash and 19 random digits, so ids made in the
    // same millisecond still differ in practice.
    for (int i = 0; i < 19; ++i) id += kDigits[gen() % 10];
    return id;
}

}  // namespace

void Attribution::Configure(Config config) {
    config_ = std::move(config);
    // The next installId() call then looks in the new folder instead of reusing the old id.
    installId_.clear();
}

const std::string& Attribution::installId() {
    if (!installId_.empty()) return installId_;
    const auto file = config_.dataFolder.empty() ? std::filesystem::path() : config_.dataFolder / "attribution.json";
    if (auto doc = JsonFile::Load(file)) {
        // On a non-const object, [] adds a null for a missing key, so an absent id fails is_string
        // just as one of the wrong type does.
        if (doc->is_object() && (*doc)["installId"].is_string()) {
            installId_ = (*doc)["installId"].get<std::string>();
        } else {
            Log::Warning("Attribution: ", file.string(), " holds no \"installId\" text; making a new id");
        }
    }
    // Reached with an empty id when no usable one was stored, including a stored empty text.
    if (installId_.empty()) {
        installId_ = NewId();
        JsonFile::Save(file, nlohmann::json{{"installId", installId_}});
    }
    return installId_;
}

void Attribution::GetInstallId(std::function<void(const std::string&)> callback) {
    // The id is fetched now and copied into the callback, so a Configure before the answer doesn't
    // change what is delivered.
    const std::string id = installId();
    world().Module<SdkCallbacks>().Post([callback = std::move(callback), id] {
        if (callback) callback(id);
    });
}

void Attribution::SendEvent(const std::string& name,
                            const std::optional<std::map<std::string, std::string>>& values) {
    nlohmann::ordered_json record;
    record["time"] = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    record["installId"] = installId();
    record["event"] = name;
    // Absent values are written as null and an empty map as {}, which keeps the two apart in the
    // file.
    record["values"] = values ? nlohmann::ordered_json(*values) : nlohmann::ordered_json();
    ++sent_;
    names_.push_back(name);
    if (!config_.dataFolder.empty()) JsonFile::AppendLine(config_.dataFolder / "attribution_events.jsonl", record.dump());
    Log::Debug("Attribution: ", name);
}

}  // namespace platform
