/*
 * Builds event names and sends them through one helper to the attribution module; a number becomes
 * part of the name, so level 5 goes out as af_pass_level_5.
 */
#include "services/Dorv_Tracking.h"

#include <string>

#include "platform/core/World.h"
#include "platform/sdk/Attribution.h"

namespace {

void Send(const std::string& name) {
    // The module is looked up at each call, so a current world must exist whenever an event is
    // sent.
    platform::World::Current().Module<platform::Attribution>().SendEvent(name);
}

}  // namespace

void Dorv_Tracking::OnInterDisplayed() {
    Send("af_inters_displayed");
}
void Dorv_Tracking::LogInter(int count) {
    Send("af_inters_" + std::to_string(count));
}
void Dorv_Tracking::LogRewardAds(int count) {
    Send("af_rv_" + std::to_string(count));
}
void Dorv_Tracking::LogPassTutorial() {
    Send("af_pass_tutorial");
}
void Dorv_Tracking::LogPassLevel(int level) {
    Send("af_pass_level_" + std::to_string(level));
}
void Dorv_Tracking::LogSessionStart(int count) {
    Send("af_session_start_" + std::to_string(count));
}
void Dorv_Tracking::LogScreenView(int count) {
    Send("af_screen_view_" + std::to_string(count));
}
