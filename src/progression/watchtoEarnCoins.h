#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The timed-reward holder and the remotely tunable values, at the holder's own values until
// the remote configuration replaces them. So far the rate prompt, the first-play gift, the
// interstitial pacing, the revives allowed per run and the victory offers.
class watchtoEarnCoins : public platform::Behaviour<watchtoEarnCoins> {
public:
    static inline watchtoEarnCoins* Current = nullptr;

    int minRate = 30;
    int maxRate = 50;
    int FirstPlay_GiftGold_Number = 0;
    int FirstPlay_GiftGems_Number = 5;
    int limit_saveme = 3;
    int stepRate = 3;
    // Interstitial pacing: the first frontier that gets one and the frontiers between two.
    int LevelFirstShowAds = 2;
    int LevelNextShowAds = 1;
    // 1: the pacing runs after a level; 0: when an end button is pressed.
    int ShowAdsBefore = 0;
    bool isShowAdsOnBtnBack = true;
    // Victories count towards the offers above this frontier.
    int donate_level_show = 5;
    // Falling eggs: 1 white, 2 green, anything else red.
    int Color_Egg = 1;
    platform::Ref<platform::GameObject> SaleFighterPanel;

    void OnCreate() override;
    void OnDestroy() override;
};
