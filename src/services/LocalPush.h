#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Schedules the two daily reminders (lunch and dinner) at every launch through the
// local-notification scheduler's set-up object.
class LocalPush : public platform::Behaviour<LocalPush> {
  public:
    std::string Title = "Game Name";
    std::string Message = "Have a nice day";
    float timeToLocalPush = 86400.0f;
    platform::Ref<platform::GameObject> AndroidLocalPushObj;

    static constexpr const char* kLunch = "Have a good lunch. Hunt some chickens for lunch";
    static constexpr const char* kDinner = "Have a good dinner. Hunt some chickens for dinner";

    void OnFirstFrame() override;

    // First at the next `timeInday`:00:00 local time, then daily.
    void ScheduleLocalNoti_hourInDay(int idPush, const std::string& Title, const std::string& mess, int timeInday);
    // First at this time of day tomorrow, then `numberOfNoti` times every `timeToPush` seconds.
    void ScheduleLocalNoti_Repeat(int idPush, const std::string& Title, const std::string& mess, float timeToPush,
                                  int numberOfNoti);
};
