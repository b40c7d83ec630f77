/*
 * Claims `Current` for one facade, passes ad requests to the ad drivers and keeps the view
 * counters. A rewarded request sets `RewardId` before it reaches `Dorv_Ad`, because the reward
 * handler reads that field when the video pays out, and a refusal puts the old id back. App-open
 * requests pass a first-play and a review test, then wait briefly in a routine. The counters live
 * in `Store`, so they go on from one launch to the next, and they send events only at chosen
 * totals.
 */
#include "services/Dorv_Interface.h"

#include "battle/DeveloperSwitch.h"
#include "foundation/Earn_gift.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/settings/Settings.h"
#include "platform/store/Store.h"
#include "services/AppOpenAdManager.h"
#include "services/Dorv_Ad.h"

using namespace platform;

// A duplicate returns before anything is counted or loaded, so one launch adds one play in
// `LogCountPlay`. Leaderboard ids set in the scene win; the settings fill only the empty ones.
void Dorv_Interface::OnCreate() {
    if (Current && Current != this) {
        Log::Info("Dorv_Interface: a facade is already running; the second one on \"",
                  gameObject().name(), "\" removes itself");
        world().Destroy(gameObject());
        return;
    }
    Current = this;
    iconArray.clear();
    if (leaderboardCampaign.empty()) leaderboardCampaign = Settings::GetString("leaderboard_campaign");
    if (leaderboardBoss.empty()) leaderboardBoss = Settings::GetString("leaderboard_boss");
    if (leaderboardEndless.empty()) leaderboardEndless = Settings::GetString("leaderboard_endless");
    LogCountPlay();
}

void Dorv_Interface::OnFirstFrame() {
    // `OnPlayerConnected` stores this 1, so the automatic sign-in is for players who have
    // connected before.
    if (Store::GetInt("signInGPS") == 1) SignInGPS("default");
    StartRoutine(GeneralIcon());
}

void Dorv_Interface::OnDestroy() {
    // A duplicate that removes itself also comes through here; the test keeps it from clearing the
    // running facade's pointer.
    if (Current == this) Current = nullptr;
}

void Dorv_Interface::OnAppPause(bool paused) {
    // A resume while the launch overlay is still up asks for no ad.
    if (!paused && !isJustLaunch) ShowAppOpenAd();
}

// The reward paid is that of `RewardId` at the moment the callback runs, not when it was made, so
// hand it to `ShowVideoAd`, which sets the id.
std::function<void()> Dorv_Interface::RewardCallback() {
    return [self = Ref<Dorv_Interface>(this)] {
        if (self) self->OnRewardAdcallback();
    };
}

bool Dorv_Interface::ShowVideoAd(int id, std::function<void()> callback,
                                 std::function<void()> failCallback) {
    // The developer path grants the table's reward without a video; never in a release build.
    if (DeveloperSwitch::GetInt("HackAds") == 1) {
        // The id must be in place before the handler reads it. Neither callback is called on this
        // path.
        RewardId = id;
        OnRewardAdcallback();
        return true;
    }
    Dorv_Ad* ad = Dorv_Ad::Current;
    if (!ad) {
        Log::Warning("Dorv_Interface: no ad driver in the scene; video ", id, " not shown");
        return false;
    }
    // A refused request must not take over the reward of a video already on screen.
    const int previous = RewardId;
    // With video 4 on screen, a refused request for 7 sets the field to 7 and then back to 4, so
    // the running video still pays reward 4.
    RewardId = id;
    // Each video watched to its reward is one VIP point: the way VIP levels are reached.
    auto earned = [callback = std::move(callback)] {
        // The point is added before the caller's callback runs. That callback may be empty, and
        // calling an empty `std::function` throws, hence the test.
        Earn_gift::EarnFloat("VipPoint", 1.0f);
        if (callback) callback();
    };
    if (ad->ShowRewardedAd(std::move(earned), std::move(failCallback))) return true;
    RewardId = previous;
    return false;
}

void Dorv_Interface::ShowInterstitialAd() {
    Log::Debug("Hienthi quang cao");
    if (Dorv_Ad* ad = Dorv_Ad::Current)
        ad->ShowInterstitial();
    else
        Log::Warning("Dorv_Interface: no ad driver in the scene; interstitial not shown");
    FireEventShowInterAds();
}

// The very first call only stores the first-play mark, so an ad is possible from the second call
// on. The review test matters because the review prompt sends the player to the store page, and
// coming back would otherwise bring up an ad.
void Dorv_Interface::ShowAppOpenAd() {
    Log::Debug("Show AOA");
    if (Store::GetInt("FirstPlay") == 0) {
        Log::Debug("First play : not show AOA");
        Store::SetInt("FirstPlay", 1);
        return;
    }
    if (isRateProgress) {
        Log::Debug("Review in progress : not show AOA");
        return;
    }
    StartRoutine(AppOpenAfterDelay());
}

Routine Dorv_Interface::AppOpenAfterDelay() {
    co_await Seconds(0.1);
    // The driver is looked up after the wait, so one that went away in the meantime is not used.
    if (AppOpenAdManager* manager = AppOpenAdManager::Instance)
        manager->ShowAdIfAvailable();
    else
        Log::Warning("Dorv_Interface: no app-open ad driver in the scene; app-open ad not shown");
}

namespace {

// Tested by equality: a count that rises by one meets each value once, and totals such as 4 or 11
// send nothing.
bool IsMilestone(int n) {
    return n == 3 || n == 5 || n == 10;
}

}  // namespace

void Dorv_Interface::FireEventShowInterAds() {
    const int n = Store::GetInt("ShowInterCount") + 1;
    Store::SetInt("ShowInterCount", n);
    Log::Debug("Show ", n);
    if (!IsMilestone(n)) return;
    LogEvent("AW_ShowInterAds_" + std::to_string(n) + "times");
    Log::Debug("inter show ", n, " times");
}

// Advances the same stored `ShowInterCount` as `FireEventShowInterAds`, but names its event
// differently: at 3 this sends `inter_show_3`, the other `AW_ShowInterAds_3times`.
void Dorv_Interface::LogInter() {
    const int n = Store::GetInt("ShowInterCount") + 1;
    Store::SetInt("ShowInterCount", n);
    Log::Debug("Show ", n);
    if (!IsMilestone(n)) return;
    LogEvent("inter_show_" + std::to_string(n));
    Log::Debug("inter show ", n, " times");
}

// The video's start advances the count; the pass through the reward table reads the same
// count, so one granted video reaches both milestones at once.
void Dorv_Interface::LogReward() {
    const int n = Store::GetInt("ShowRVCount") + 1;
    Store::SetInt("ShowRVCount", n);
    Log::Debug("Show ", n);
    if (!IsMilestone(n)) return;
    LogEvent("reward_show_" + std::to_string(n));
    Log::Debug("rv show ", n, " times");
}

// Reads the count without advancing it, so `LogReward` has to run first for the same video. From a
// stored 2, `LogReward` makes it 3 and this then sends `AW_ShowRewardAds_3times`; called first, it
// would see 2 and send nothing.
void Dorv_Interface::FireEventShowRewardAds() {
    const int n = Store::GetInt("ShowRVCount");
    Log::Debug("Show ", n);
    if (!IsMilestone(n)) return;
    LogEvent("AW_ShowRewardAds_" + std::to_string(n) + "times");
    Log::Debug("rv show ", n, " times");
}

// Decided by the device language alone; the country plays no part.
bool Dorv_Interface::isUS_User() const {
    return Device::systemLanguage() == "English";
}


