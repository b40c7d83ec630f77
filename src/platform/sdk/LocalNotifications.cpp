/*
 * Keeps a list of timed notifications in memory and mirrors its changes to a JSON file when a data
 * folder is set. Configure replaces the list with what the file holds, and scheduling or
 * cancelling edits it. Each frame compares the entries with the clock, shows the due ones, and
 * either moves them to their next firing or drops them.
 */
#include "platform/sdk/LocalNotifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/sdk/JsonFile.h"

namespace platform {

using namespace std::chrono;

LocalNotifications::LocalNotifications(World& world) : WorldModule(world), clock_([] { return system_clock::now(); }) {
    notifier_ = [](const std::vector<std::string>& argv) {
        // The program is looked up first, so nothing is spawned when it is not installed; the
        // false result makes Show fall back to the log.
        return ProcessLauncher::OnPath(argv[0]) && ProcessLauncher::Spawn(argv);
    };
}

std::filesystem::path LocalNotifications::File() const {
    return config_.dataFolder.empty() ? std::filesystem::path() : config_.dataFolder / "notifications.json";
}

void LocalNotifications::Configure(Config config) {
    // Load builds its path from config_, so the new settings must be in place first. Load also
    // clears the list, which drops anything scheduled before this call.
    config_ = std::move(config);
    Load();
}

void LocalNotifications::Load() {
    scheduled_.clear();
    auto doc = JsonFile::Load(File());
    if (!doc) return;
    if (!doc->is_array()) {
        Log::Warning("LocalNotifications: ", File().string(), " is not a list; the schedule starts empty");
        return;
    }
    for (const auto& item : *doc) {
        // The try sits inside the loop so that a bad entry costs only itself. A missing key or a
        // wrong type throws before push_back, so no half-read notification enters the list.
        try {
            Notification n;
            n.id = item.at("id").get<int>();
            n.title = item.at("title").get<std::string>();
            n.body = item.at("body").get<std::string>();
            n.fireAt = TimePoint(milliseconds(item.at("fireAtMs").get<int64_t>()));
            n.repeatInterval = seconds(item.at("repeatSeconds").get<int64_t>());
            n.repeatCount = item.at("repeatCount").get<int>();
            scheduled_.push_back(std::move(n));
        } catch (const nlohmann::json::exception& e) {
            Log::Warning("LocalNotifications: an entry of ", File().string(), " is unreadable (", e.what(), "); skipped");
        }
    }
}

void LocalNotifications::Save() const {
    if (File().empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& n : scheduled_) {
        list.push_back({{"id", n.id},
                        {"title", n.title},
                        {"body", n.body},
                        {"fireAtMs", duration_cast<milliseconds>(n.fireAt.time_since_epoch()).count()},
                        {"repeatSeconds", n.repeatInterval.count()},
                        {"repeatCount", n.repeatCount}});
    }
    JsonFile::Save(File(), list);
}

void LocalNotifications::Schedule(Notification notification) {
    // Negative counts and intervals become 0, which BeginFrame takes as no further firing.
    notification.repeatCount = std::max(0, notification.repeatCount);
    if (notification.repeatInterval.count() < 0) notification.repeatInterval = seconds(0);
    std::erase_if(scheduled_, [&](const Notification& n) { return n.id == notification.id; });
    scheduled_.push_back(std::move(notification));
    Save();
}

void LocalNotifications::Cancel(int id) {
    if (std::erase_if(scheduled_, [&](const Notification& n) { return n.id == id; }) > 0) Save();
}

void LocalNotifications::CancelAll() {
    scheduled_.clear();
    Save();
}

void LocalNotifications::Show(const Notification& n) {
    // "--" ends the options, so a title that starts with a dash is still a title.
    if (notifier_({"notify-send", "--app-name=Vexora", "--", n.title, n.body})) return;
    Log::Info("Notification: ", n.title, " - ", n.body);
}

void LocalNotifications::BeginFrame() {
    if (scheduled_.empty()) return;
    const TimePoint now = clock_();
    bool changed = false;
    // The index moves only when an entry stays, because erasing shifts the next entry into the
    // same slot.
    for (size_t i = 0; i < scheduled_.size();) {
        Notification& n = scheduled_[i];
        if (n.fireAt > now) {
            ++i;
            continue;
        }
        // Firings missed while the game was closed show once.
        Show(n);
        changed = true;
        bool more = false;
        // Steps over missed firings. With a 15 s interval and a firing 40 s overdue, the steps
        // land 25 s ago, 10 s ago and 5 s ahead. With 3 repeats the entry stays with none left and
        // fires once more; with 2 the count runs out in the past and it is erased.
        while (n.repeatCount > 0 && n.repeatInterval.count() > 0) {
            n.fireAt += n.repeatInterval;
            --n.repeatCount;
            if (n.fireAt > now) {
                more = true;
                break;
            }
        }
        if (more) {
            ++i;
        } else {
            scheduled_.erase(scheduled_.begin() + static_cast<long>(i));
        }
    }
    if (changed) Save();
}

}  // namespace platform
