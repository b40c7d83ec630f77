#pragma once

#include <string>

#include "platform/core/Component.h"

// The services facade. So far which leaderboard it offers.
class Dorv_Interface : public platform::Behaviour<Dorv_Interface> {
public:
    static inline Dorv_Interface* Current = nullptr;

    std::string showRankMode;
    // A cross-promotion offer is available.
    bool PushState = false;
    // So far the interstitials asked for and the cross-promotion panels shown are counted.
    int interstitialsAsked = 0;
    int pushShown = 0;

    void ShowInterstitialAd();
    // Shows the cross-promotion panel when an offer is available.
    void EnablePush();

    void OnCreate() override;
    void OnDestroy() override;
};
