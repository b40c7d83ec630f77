#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/sdk/AdNetwork.h"

// The ad network driver: keeps one app-open ad loaded and, on demand, the interstitial that
// stands in when the mediation interstitial is not ready. Each kind walks three ad units
// (tiers) on failed loads.
class AppOpenAdManager : public platform::Behaviour<AppOpenAdManager> {
  public:
    static inline AppOpenAdManager* Instance = nullptr;

    // Ad-unit ids by tier, build settings set by the scene before the object comes up.
    std::string ID_TIER_1, ID_TIER_2, ID_TIER_3;
    std::string ID_INTER_TIER_1, ID_INTER_TIER_2, ID_INTER_TIER_3;
    std::vector<std::string> testDeviceIds;

    std::shared_ptr<platform::AdNetwork::Interstitial> interstitial;
    // An app-open ad is on screen, or closed less than 10 s ago.
    bool isShowingAd = false;
    std::shared_ptr<platform::AdNetwork::AppOpenAd> appOpenAd;
    int tierIndex = 1;
    int tier_inter_index = 1;

    void OnCreate() override;
    void OnDestroy() override;

    void ShowAdIfAvailable();
    void ShowFallbackInterstitialAd();
    void LoadAd();
    void RequestAndLoadInterstitialAd();

    // Present; nothing calls them.
    bool IsAdAvailable() const { return appOpenAd != nullptr; }
    struct AdRequest {};
    AdRequest CreateAdRequest() const { return {}; }
    void DestroyInterstitialAd();

    const std::string& AppOpenUnit(int tier) const;
    const std::string& InterstitialUnit(int tier) const;

  private:
    void OnAppOpenAnswer(std::shared_ptr<platform::AdNetwork::AppOpenAd> ad,
                         const platform::AdError* error);
    void HandleInterstitialFailedToLoad(const platform::AdError& error);
    platform::Routine delayIsShowingAdFalse();
    platform::Routine delayChangeNormalAdBool();
};
