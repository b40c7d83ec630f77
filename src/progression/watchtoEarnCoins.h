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
    platform::Ref<platform::GameObject> SaleFighterPanel;
    // The gem prices of the 1st, 2nd, 3rd, 4th and every further paid revive of a level.
    int Revival_Gems_Number = 5;
    int Revival_Gems_Number1 = 5;
    int Revival_Gems_Number2 = 5;
    int Revival_Gems_Number3 = 5;
    int Revival_Gems_Number4 = 5;

    // The update prompt when the remote version is newer; so far there is no remote version.
    void ShowVerSionUpdate();

    void OnCreate() override;
    void OnDestroy() override;
};
