#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The timed-reward holder and the remotely tunable values, at the holder's own values until
// the remote configuration replaces them. So far the rate prompt, the first-play gift, the
// interstitial pacing, the revives allowed per run, the victory offers and the fighters'
// damage factors.
class watchtoEarnCoins : public platform::Behaviour<watchtoEarnCoins> {
public:
    static inline watchtoEarnCoins* Current = nullptr;

    int minRate = 30;
    int maxRate = 50;
    int FirstPlay_GiftGold_Number = 0;
    int FirstPlay_GiftGems_Number = 5;
    int limit_saveme = 3;
    // The remote factor on every boss's health.
    float bossHP_Ratio = 1.0f;
    int stepRate = 3;
    // Interstitial pacing: the first frontier that gets one and the frontiers between two.
    int LevelFirstShowAds = 2;
    int LevelNextShowAds = 1;
    // 1: the pacing runs after a level; 0: when an end button is pressed.
    int ShowAdsBefore = 0;
    bool isShowAdsOnBtnBack = true;
    // Victories count towards the offers above this frontier.
    int donate_level_show = 5;
    // Damage factor of each fighter's shots, stored for the weapons by SetDamage.
    std::array<float, 7> hesodame{};
    platform::Ref<platform::GameObject> SaleFighterPanel;
    // What the shop's videos grant (reward ids 3, 5, 7 and 6).
    int NumberReward_ReceivedCoins_ShopCoins = 200;
    int NumberReward_ReceivedCoins_FreeShop = 200;
    int NumberReward_ReceivedGems_ShopGems = 1;
    int NumberReward_ReceivedGems_FreeShop = 1;

    // A video reward was taken (ids 3, 5, 6, 7 and the wheel's 4); so far no timer starts.
    void Click() {}
    void Click2() {}
    void Click3() {}
    void Click4() {}
    void VideoLucKyWheel() {}

    // The gem prices of the 1st, 2nd, 3rd, 4th and every further paid revive of a level.
    int Revival_Gems_Number = 5;
    int Revival_Gems_Number1 = 5;
    int Revival_Gems_Number2 = 5;
    int Revival_Gems_Number3 = 5;
    int Revival_Gems_Number4 = 5;

    // The update prompt when the remote version is newer; so far there is no remote version.
    void ShowVerSionUpdate();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    // Stores the damage factors as "hesodame0" .. "hesodame6".
    void SetDamage();
};
