/*
 * Turns the component's plain fields into one notification when it is activated. The local start
 * is range-checked, converted to a UTC time point and passed to LocalNotifications with the
 * interval summed into seconds.
 */
#include "platform/sdk/LocalNotificationSetup.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/store/DateTime.h"

namespace platform {

void LocalNotificationSetup::OnActivate() {
    if (!schedule) return;
    const bool valid = month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 && hour < 24 &&
                       minute >= 0 && minute < 60 && second >= 0 && second < 60 && year >= 1 && year <= 9999;
    if (!valid) {
        Log::Warning("LocalNotificationSetup: notification ", notificationId, " has no valid start (", year, "-",
                     month, "-", day, " ", hour, ":", minute, ":", second, "); not scheduled");
        return;
    }
    const DateTime local(year, month, day, hour, minute, second, 0, DateTimeKind::Local);
    LocalNotifications::Notification n;
    n.id = notificationId;
    n.title = title;
    n.body = content;
    // The time point counts from the Unix epoch in UTC, so without ToUniversalTime the firing
    // would be off by the local zone's offset.
    n.fireAt = LocalNotifications::TimePoint(
        std::chrono::milliseconds(local.ToUniversalTime().ToUnixMilliseconds()));
    // Widened before multiplying, since an int would overflow from 24856 days on. One day, 2 hours
    // and 15 seconds give 86400 + 7200 + 15 = 93615.
    const long long interval = static_cast<long long>(intervalDays) * 86400 + static_cast<long long>(intervalHours) * 3600 +
                               static_cast<long long>(intervalMinutes) * 60 + intervalSeconds;
    n.repeatInterval = std::chrono::seconds(interval);
    n.repeatCount = repeatCount;
    world().Module<LocalNotifications>().Schedule(std::move(n));
}

}  // namespace platform
