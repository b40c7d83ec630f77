#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {

// The scheduler's set-up object: the game writes its fields, then activates the object, and
// each activation arms one notification through LocalNotifications from them.
class LocalNotificationSetup : public Behaviour<LocalNotificationSetup> {
public:
    int notificationId = 0;
    std::string title;
    std::string content;
    bool schedule = false;
    // First firing, local date and time.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    // Repeats after the first firing, and the interval between firings.
    int repeatCount = 0;
    int intervalDays = 0, intervalHours = 0, intervalMinutes = 0, intervalSeconds = 15;

    void OnActivate() override;
};

}  // namespace platform
