/*
 * Fills the fields of one shared notification set-up object and arms it by activating that object.
 * Both schedule methods follow the same path: find the set-up, write the texts and repeat
 * interval, work out the first start from the local clock, then arm. The fields must be complete
 * before Arm runs, because the activation is what arms the notification.
 */
#include "services/LocalPush.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/LocalNotificationSetup.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/store/DateTime.h"

using namespace platform;

namespace {

LocalNotificationSetup* SetupOf(const Ref<GameObject>& object) {
    LocalNotificationSetup* setup = object ? object->GetComponent<LocalNotificationSetup>() : nullptr;
    if (!setup) Log::Warning("LocalPush: no notification set-up object; nothing scheduled");
    return setup;
}

void SetStart(LocalNotificationSetup& setup, const DateTime& day, int hour, int minute, int second) {
    setup.year = day.year();
    setup.month = day.month();
    setup.day = day.day();
    setup.hour = hour;
    setup.minute = minute;
    setup.second = second;
}

// The activation arms the notification.
void Arm(LocalNotificationSetup& setup) {
    GameObject& object = setup.gameObject();
    // Activating an object that is already active would change nothing, so it is switched off
    // first. It is also left inactive at the end, ready for the next reminder.
    if (object.activeSelf()) object.SetActive(false);
    object.SetActive(true);
    object.SetActive(false);
}

}  // namespace

void LocalPush::OnFirstFrame() {
    // Both calls write to the same set-up object, so the first reminder must be armed before the
    // second overwrites its fields. The different ids keep the two reminders apart.
    ScheduleLocalNoti_hourInDay(1, "Vexora", kLunch, 12);
    ScheduleLocalNoti_hourInDay(2, "Vexora", kDinner, 20);
}

void LocalPush::ScheduleLocalNoti_hourInDay(int idPush, const std::string& title, const std::string& mess,
                                            int timeInday) {
    LocalNotificationSetup* setup = SetupOf(AndroidLocalPushObj);
    if (!setup) return;
    setup->notificationId = idPush;
    setup->title = title;
    setup->content = mess;
    // Exactly a day apart: hours, minutes or seconds left in the set-up would make the
    // reminder drift later every day.
    setup->repeatCount = 20;
    setup->intervalDays = 1;
    setup->intervalHours = 0;
    setup->intervalMinutes = 0;
    setup->intervalSeconds = 0;
    setup->schedule = true;
    const DateTime now = world().Module<LocalNotifications>().LocalNow();
    // For hour 12, a launch at 11:59 starts today, while one at 12:00 or later starts tomorrow,
    // because 12 < 12 is false. The start therefore never lies in the past.
    const DateTime day = now.hour() < timeInday ? now.date() : now.date().AddDays(1);
    SetStart(*setup, day, timeInday, 0, 0);
    Arm(*setup);
    Log::Debug("push");
}

void LocalPush::ScheduleLocalNoti_Repeat(int idPush, const std::string& title, const std::string& mess,
                                         float timeToPush, int numberOfNoti) {
    LocalNotificationSetup* setup = SetupOf(AndroidLocalPushObj);
    if (!setup) return;
    setup->notificationId = idPush;
    setup->title = title;
    setup->content = mess;
    setup->schedule = true;
    setup->repeatCount = numberOfNoti;
    // The cast drops any fraction: 90.7 becomes 90 seconds.
    setup->intervalSeconds = static_cast<int>(timeToPush);
    const DateTime now = world().Module<LocalNotifications>().LocalNow();
    SetStart(*setup, now.date().AddDays(1), now.hour(), now.minute(), now.second());
    Arm(*setup);
}
