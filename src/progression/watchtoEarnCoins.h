#pragma once

#include "platform/core/Component.h"

// The timed-reward holder and the remotely tunable values. So far the rate-prompt range, the
// first-play gift, the interstitial switch after a level and the revives allowed per run.
class watchtoEarnCoins : public platform::Behaviour<watchtoEarnCoins> {
public:
    static inline watchtoEarnCoins* Current = nullptr;

    int minRate = 30;
    int maxRate = 50;
    int FirstPlay_GiftGold_Number = 0;
    int FirstPlay_GiftGems_Number = 5;
    // 1: the interstitial pacing runs after a level.
    int ShowAdsBefore = 0;
    int limit_saveme = 3;

    void OnCreate() override;
    void OnDestroy() override;
};
