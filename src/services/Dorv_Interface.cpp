#include "services/Dorv_Interface.h"

#include "platform/store/Store.h"

#include "battle/Done_GameController.h"
#include "screens/FormSaveMe.h"

void Dorv_Interface::OnCreate() {
    if (!Current) Current = this;
}

void Dorv_Interface::OnDestroy() {
    if (Current == this) Current = nullptr;
}

void Dorv_Interface::SubmitScore() {
    using platform::Store;
    submittedScores.push_back({Store::GetInt("totalscore"), Store::GetInt("totalstar"), Store::GetInt("highscore200")});
}

void Dorv_Interface::LogLevel(int level) { loggedLevels.push_back(level); }

void Dorv_Interface::LogEventInt(const std::string& name, int value) { loggedEvents.emplace_back(name, value); }
void Dorv_Interface::ShowInterstitialAd() { ++interstitialsAsked; }

void Dorv_Interface::EnablePush() {
    if (PushState) ++pushShown;
}

void Dorv_Interface::LogEventString(const std::string& name) { loggedEvents.emplace_back(name, 0); }

void Dorv_Interface::Respawn() { LogEventString("Respawn"); }

bool Dorv_Interface::ShowVideoAd(int id, std::function<void()> /*callback*/, std::function<void()> /*failCallback*/) {
    rewardId = id;
    return rewardedReady;
}

void Dorv_Interface::OnRewardAdcallback() {
    Done_GameController* c = Done_GameController::Current;
    if (rewardId == 0 && c && c->formSaveMe) c->formSaveMe->RewardCallBack();
}
