#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/sdk/AdTypes.h"
#include "services/AdEvent.h"

// The ad mediation driver: one interstitial, one rewarded video and the banner. Keeps the two
// full-screen units loaded, shows them on request, stops the game clock under an interstitial
// and turns every paid impression into revenue events.
class Dorv_Ad : public platform::Behaviour<Dorv_Ad> {
  public:
    using Event = AdEvent;

    static inline Dorv_Ad* Current = nullptr;
    static inline Event OnStartInterAds;
    static inline Event OnCloseInterAds;
    static inline Event OnRewardedVideoAds;

    std::string interAdUnitId;
    std::string RewardAdUnitId;
    std::string bannerAdUnitId;
    int retryAttemptInter = 0;
    int retryAttemptReward = 0;
    // The rewarded video now showing has granted its reward.
    bool isWatchedVideo = false;
    bool isRewardAdsIsReady = false;
    std::function<void()> RewardedCompleteCallback;
    std::function<void()> RewardedFailedCallback;
    // A full-screen ad is up, or closed less than 2 s ago.
    bool isShowingNormalAd = false;

    // Build settings, set by the scene before the object comes up. The key is never logged.
    std::string sdkKey;
    // The mediation platform's name, sent as "ad_platform".
    std::string adPlatform;

    void OnCreate() override;
    void OnDestroy() override;

    // False when the video was refused: nothing ready, or a video already up. Then neither
    // callback is kept and nothing is counted.
    bool ShowRewardedAd(std::function<void()> callback, std::function<void()> failedCallback = {});
    // A rewarded video could be shown now.
    bool RewardedReady() const;
    void ShowInterstitial();
    void ShowBanner();
    void HideBanner();
    void LoadInterstitial();
    void LoadRewardedAd();

    // Handlers of the SDK's events.
    void OnInterstitialLoadedEvent(const std::string& unit, const platform::AdInfo& info);
    void OnInterstitialLoadFailedEvent(const std::string& unit, const platform::AdError& error);
    void OnInterstitialDisplayedEvent(const std::string& unit, const platform::AdInfo& info);
    void OnInterstitialAdFailedToDisplayEvent(const std::string& unit,
                                              const platform::AdError& error,
                                              const platform::AdInfo& info);
    void OnInterstitialClickedEvent(const std::string& unit, const platform::AdInfo& info);
    void OnInterstitialHiddenEvent(const std::string& unit, const platform::AdInfo& info);
    void OnRewardedAdLoadedEvent(const std::string& unit, const platform::AdInfo& info);
    void OnRewardedAdLoadFailedEvent(const std::string& unit, const platform::AdError& error);
    void OnRewardedAdDisplayedEvent(const std::string& unit, const platform::AdInfo& info);
    void OnRewardedAdFailedToDisplayEvent(const std::string& unit, const platform::AdError& error,
                                          const platform::AdInfo& info);
    void OnRewardedAdClickedEvent(const std::string& unit, const platform::AdInfo& info);
    void OnRewardedAdReceivedRewardEvent(const std::string& unit, const std::string& label,
                                         int amount, const platform::AdInfo& info);
    void OnRewardedAdHiddenEvent(const std::string& unit, const platform::AdInfo& info);
    void OnAdRevenuePaidEvent(const std::string& unit, const platform::AdInfo& info);

    platform::Routine DelayChangeIsShowingAd();
    // Present and never started or called.
    platform::Routine delaySetTrackingBool();
    void CheckTrackingStatus() {}

  private:
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    static float RetryDelay(int attempt);

    // Between an accepted show and its close or display failure.
    bool rewardedUp_ = false;
};
