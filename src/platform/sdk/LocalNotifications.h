#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/WorldModule.h"
#include "platform/net/ProcessLauncher.h"
#include "platform/store/DateTime.h"

namespace platform {

// Local notifications of a desktop: the schedule lives in "notifications.json" of the data
// folder, and a due notification is shown through notify-send when it is installed (started
// without a shell), otherwise written to the log.
class LocalNotifications : public WorldModule {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    struct Notification {
        int id = 0;
        std::string title;
        std::string body;
        TimePoint fireAt;
        std::chrono::seconds repeatInterval{0};  // 0: once
        int repeatCount = 0;                     // firings after the first
    };
    struct Config {
        std::filesystem::path dataFolder;  // empty: the schedule lives for this run only
    };

    explicit LocalNotifications(World& world);

    void Configure(Config config);
    // Replaces a notification of the same id.
    void Schedule(Notification notification);
    void Cancel(int id);
    void CancelAll();
    const std::vector<Notification>& scheduled() const { return scheduled_; }

    // Tests: the device clock, and what shows a notification.
    void SetClock(std::function<TimePoint()> clock) { clock_ = std::move(clock); }
    void SetNotifier(ProcessLauncher::Launch notifier) { notifier_ = std::move(notifier); }
    // The device's local date and time as the scheduling code reads it; tests fix it.
    DateTime LocalNow() const { return localNow_ ? localNow_() : DateTime::Now(); }
    void SetLocalNow(std::function<DateTime()> now) { localNow_ = std::move(now); }

    void BeginFrame() override;
    void EndFrame() override { ProcessLauncher::Reap(); }

private:
    std::filesystem::path File() const;
    void Load();
    void Save() const;
    void Show(const Notification& n);

    Config config_;
    std::vector<Notification> scheduled_;
    std::function<TimePoint()> clock_;
    ProcessLauncher::Launch notifier_;
    std::function<DateTime()> localNow_;
};

}  // namespace platform
