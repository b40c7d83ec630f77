/*
 * Drives interstitial, rewarded and banner ads through the mediation SDK. OnCreate() starts the
 * SDK, and once that reports back, each format gets its handlers and its first load or banner.
 * After that the events keep the cycle going: a failed load is retried with a growing delay, and a
 * closed ad triggers the next load. For rewarded videos, ShowRewardedAd() stores the callbacks,
 * the reward event only marks the view as earned, and the hidden event decides which callback
 * runs.
 */
#include "services/Dorv_Ad.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Analytics.h"
#include "platform/store/Store.h"
#include "services/AppOpenAdManager.h"
#include "services/Dorv_Interface.h"
#include "services/Sdk_Analytics.h"

using namespace platform;
using Format = AdMediation::Format;

void Dorv_Ad::OnCreate() {
    Current = this;
    AdMediation& sdk = world().Module<AdMediation>();
    sdk.SetSdkKey(sdkKey);
    // The capture is a Ref, tested before use, because the SDK may answer after this object is
    // gone.
    sdk.Initialize([self = Ref<Dorv_Ad>(this)] {
        if (self) self->OnSdkInitialized();
    });
}

void Dorv_Ad::OnDestroy() {
    // Clears the pointer only if it is still this object, so a newer driver that took over Current
    // is not dropped.
    if (Current == this) Current = nullptr;
}

void Dorv_Ad::OnSdkInitialized() {
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
}

// The SDK's events reach this driver only while it exists.
#define DORV_AD_BIND(handler)                          \
    [self = Ref<Dorv_Ad>(this)](const auto&... args) { \
        if (self) self->handler(args...);              \
    }

// Handlers are set before LoadInterstitial(), so the outcome of the very first load is not missed.
void Dorv_Ad::InitializeInterstitialAds() {
    AdMediation::Events& ev = world().Module<AdMediation>().events(Format::Interstitial);
    ev.loaded = DORV_AD_BIND(OnInterstitialLoadedEvent);
    ev.loadFailed = DORV_AD_BIND(OnInterstitialLoadFailedEvent);
    ev.displayed = DORV_AD_BIND(OnInterstitialDisplayedEvent);
    ev.clicked = DORV_AD_BIND(OnInterstitialClickedEvent);
    ev.hidden = DORV_AD_BIND(OnInterstitialHiddenEvent);
    ev.displayFailed = DORV_AD_BIND(OnInterstitialAdFailedToDisplayEvent);
    ev.revenuePaid = DORV_AD_BIND(OnAdRevenuePaidEvent);
    LoadInterstitial();
}

void Dorv_Ad::InitializeRewardedAds() {
    AdMediation::Events& ev = world().Module<AdMediation>().events(Format::Rewarded);
    ev.loaded = DORV_AD_BIND(OnRewardedAdLoadedEvent);
    ev.loadFailed = DORV_AD_BIND(OnRewardedAdLoadFailedEvent);
    ev.displayed = DORV_AD_BIND(OnRewardedAdDisplayedEvent);
    ev.clicked = DORV_AD_BIND(OnRewardedAdClickedEvent);
    ev.revenuePaid = DORV_AD_BIND(OnAdRevenuePaidEvent);
    ev.hidden = DORV_AD_BIND(OnRewardedAdHiddenEvent);
    ev.displayFailed = DORV_AD_BIND(OnRewardedAdFailedToDisplayEvent);
    ev.rewardReceived = DORV_AD_BIND(OnRewardedAdReceivedRewardEvent);
    LoadRewardedAd();
}

// Only the revenue event is bound for banners. The banner has to be created before it can be
// shown.
void Dorv_Ad::InitializeBannerAds() {
    AdMediation& sdk = world().Module<AdMediation>();
    sdk.events(Format::Banner).revenuePaid = DORV_AD_BIND(OnAdRevenuePaidEvent);
    sdk.CreateBanner(bannerAdUnitId);
    ShowBanner();
}

#undef DORV_AD_BIND

void Dorv_Ad::LoadInterstitial() {
    world().Module<AdMediation>().Load(Format::Interstitial, interAdUnitId);
}
void Dorv_Ad::LoadRewardedAd() {
    world().Module<AdMediation>().Load(Format::Rewarded, RewardAdUnitId);
}
void Dorv_Ad::ShowBanner() {
    world().Module<AdMediation>().ShowBanner(bannerAdUnitId);
}
void Dorv_Ad::HideBanner() {
    world().Module<AdMediation>().HideBanner(bannerAdUnitId);
}

// Doubles the delay with each failure and stops growing at the sixth: attempt 1 gives 2, attempt 3
// gives 8, and attempt 6 or later gives 64. The callers count the failure first, so the attempt
// starts at 1.
float Dorv_Ad::RetryDelay(int attempt) {
    return static_cast<float>(std::pow(2.0, std::min(6, attempt)));
}

// False while a video is up, even if the SDK already has another, because the stored callbacks can
// serve only one view at a time.
bool Dorv_Ad::RewardedReady() const {
    return !rewardedUp_ && world().Module<AdMediation>().IsReady(Format::Rewarded, RewardAdUnitId);
}

// On false nothing is stored and neither callback runs, so the caller must deal with that result
// itself. On true the outcome arrives later, from OnRewardedAdHiddenEvent().
bool Dorv_Ad::ShowRewardedAd(std::function<void()> callback, std::function<void()> failedCallback) {
    if (!RewardedReady()) {
        Log::Debug("Show Reward Ads : False");
        return false;
    }
    world().Module<AdMediation>().Show(Format::Rewarded, RewardAdUnitId);
    rewardedUp_ = true;
    // Reset for each view, so a reward earned in an earlier video cannot count for this one.
    isWatchedVideo = false;
    RewardedCompleteCallback = std::move(callback);
    // Drops the previous view's failure callback; otherwise a caller that passes none would
    // inherit it.
    RewardedFailedCallback = nullptr;
    if (Dorv_Interface* facade = Dorv_Interface::Current)
        facade->LogReward();
    else
        Log::Warning("Dorv_Ad: no services facade; the rewarded view is not counted");
    if (failedCallback) RewardedFailedCallback = std::move(failedCallback);
    return true;
}

// Prefers the mediation ad and turns to the app-open driver only when none is ready.
// OnStartInterAds fires only on the mediation path, so its listeners do not hear of the fallback.
void Dorv_Ad::ShowInterstitial() {
    AdMediation& sdk = world().Module<AdMediation>();
    if (sdk.IsReady(Format::Interstitial, interAdUnitId)) {
        sdk.Show(Format::Interstitial, interAdUnitId);
        OnStartInterAds.Fire();
        Log::Debug("---------SHOW INTER ADS ------------");
        return;
    }
    if (AppOpenAdManager* fallback = AppOpenAdManager::Instance) {
        fallback->ShowFallbackInterstitialAd();
        Log::Debug(
            "Dorv_Ad: no mediation interstitial ready; the fallback interstitial was asked for");
    } else {
        Log::Warning(
            "Dorv_Ad: no mediation interstitial ready and no app-open ad driver for the fallback");
    }
}

void Dorv_Ad::OnInterstitialLoadedEvent(const std::string&, const AdInfo&) {
    Log::Debug("INTER ADS IS ALREADY");
    // The next failure then starts again from the shortest delay.
    retryAttemptInter = 0;
}

void Dorv_Ad::OnInterstitialLoadFailedEvent(const std::string&, const AdError& error) {
    Log::Info("LogEventAdsInterFail : ", error.message);
    ++retryAttemptInter;
    CallLater("LoadInterstitial", RetryDelay(retryAttemptInter), [this] { LoadInterstitial(); });
}

void Dorv_Ad::OnInterstitialDisplayedEvent(const std::string&, const AdInfo&) {
    isShowingNormalAd = true;
    Log::Debug("Dorv_Ad: interstitial opened");
    // Stops scaled game time while the ad covers the game. The hidden and failed-to-display
    // handlers both set it back to 1.
    Time::SetScale(0.0f);
}

void Dorv_Ad::OnInterstitialAdFailedToDisplayEvent(const std::string&, const AdError& error,
                                                   const AdInfo&) {
    Log::Info("LogEventAdsInterFail : ", error.message);
    Time::SetScale(1.0f);
    LoadInterstitial();
}

void Dorv_Ad::OnInterstitialClickedEvent(const std::string&, const AdInfo&) {}

// Game time runs again before OnCloseInterAds fires, so its listeners already see the normal
// scale. The next ad is requested at once, to have it ready in time.
void Dorv_Ad::OnInterstitialHiddenEvent(const std::string&, const AdInfo&) {
    Time::SetScale(1.0f);
    OnCloseInterAds.Fire();
    StartRoutine(DelayChangeIsShowingAd());
    LoadInterstitial();
}

void Dorv_Ad::OnRewardedAdLoadedEvent(const std::string& unit, const AdInfo&) {
    // A snapshot taken at load time; RewardedReady() asks the SDK afresh instead.
    isRewardAdsIsReady = world().Module<AdMediation>().IsReady(Format::Rewarded, unit);
    retryAttemptReward = 0;
}

void Dorv_Ad::OnRewardedAdLoadFailedEvent(const std::string&, const AdError&) {
    // Counted apart from interstitial failures, so trouble with one format does not slow the
    // other.
    ++retryAttemptReward;
    CallLater("LoadRewardedAd", RetryDelay(retryAttemptReward), [this] { LoadRewardedAd(); });
}

void Dorv_Ad::OnRewardedAdDisplayedEvent(const std::string&, const AdInfo&) {
    isShowingNormalAd = true;
}

void Dorv_Ad::OnRewardedAdFailedToDisplayEvent(const std::string&, const AdError& error,
                                               const AdInfo&) {
    // Lets RewardedReady() become true again once a new video has loaded.
    rewardedUp_ = false;
    Log::Info("Dorv_Ad: rewarded video failed to display: ", error.codeName, " ", error.message);
    LoadRewardedAd();
}

void Dorv_Ad::OnRewardedAdClickedEvent(const std::string&, const AdInfo&) {}

void Dorv_Ad::OnRewardedAdReceivedRewardEvent(const std::string&, const std::string&, int,
                                              const AdInfo&) {
    // Only notes the reward. Paying out waits for the hidden event, so the callback runs after the
    // video has closed.
    isWatchedVideo = true;
    Log::Debug("Dorv_Ad: rewarded video granted its reward");
}

void Dorv_Ad::OnRewardedAdHiddenEvent(const std::string&, const AdInfo&) {
    // Cleared before the callbacks, since one that calls ShowRewardedAd() would otherwise be
    // turned down by RewardedReady().
    rewardedUp_ = false;
    if (isWatchedVideo) {
        // Copies: a callback may ask for the next video, which replaces both.
        if (auto complete = RewardedCompleteCallback) complete();
        OnRewardedVideoAds.Fire();
    } else if (auto failed = RewardedFailedCallback) {
        failed();
    }
    Time::SetScale(1.0f);
    LoadRewardedAd();
    StartRoutine(DelayChangeIsShowingAd());
}

// Shared by all three formats; info.adFormat tells them apart in the report. Revenue that arrives
// before analytics is initialized is dropped, not queued.
void Dorv_Ad::OnAdRevenuePaidEvent(const std::string& unit, const AdInfo& info) {
    Sdk_Analytics* analytics = Sdk_Analytics::current;
    if (!analytics || !analytics->isInit_analytics()) return;
    const std::vector<Analytics::Param> params = {
        {"ad_platform", adPlatform}, {"ad_source", info.networkName},
        {"ad_unit_name", unit},      {"ad_format", info.adFormat},
        {"value", info.revenue},     {"currency", std::string("USD")},
    };
    Analytics& sdk = world().Module<Analytics>();
    sdk.LogEvent("ad_impression", params);
    sdk.LogEvent("ad_impression_mediation", params);
    std::ostringstream revenue;
    revenue << info.revenue;
    Log::Debug("SEND EVENT AD IMPRESSION: Network", info.networkName, "---AdID", unit,
               "---Format: ", info.adFormat, "----Rev: ", revenue.str());
}

// Keeps isShowingNormalAd true for two seconds after an ad closes, so code that tests the flag
// still treats the ad as present just after the return to the game.
Routine Dorv_Ad::DelayChangeIsShowingAd() {
    co_await Seconds(2.0);
    isShowingNormalAd = false;
}

// Waits first, so readers of CheckTracking see the earlier value for two more seconds.
Routine Dorv_Ad::delaySetTrackingBool() {
    co_await Seconds(2.0);
    Store::SetInt("CheckTracking", 1);
}
