#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/store/DateTime.h"
#include "platform/ui/Signal.h"

namespace platform {
class Text;
class Button;
class WheelMiniGame;
}
class Done_GameController;
class UIcontroler;
class Control_VipSystem;

// The timed-reward holder: the remotely tunable values (at the holder's own values until the
// remote configuration replaces them), the six reward timers, the play-time count of the daily
// tasks, the launch count and a few menu texts. Its clock is the reward clock of the economy.
class watchtoEarnCoins : public platform::Behaviour<watchtoEarnCoins> {
public:
    static inline watchtoEarnCoins* Current = nullptr;

    // Tunables.
    int LevelFirstShowAds = 2;
    int LevelNextShowAds = 1;
    // 1: the pacing runs after a level; 0: when an end button is pressed.
    int ShowAdsBefore = 0;
    bool isShowAdsOnBtnBack = true;
    int limit_saveme = 3;
    // Gem price of a revive by revive count 1, 2, 3, 4 and any other.
    int Revival_Gems_Number = 5;
    int Revival_Gems_Number1 = 5;
    int Revival_Gems_Number2 = 5;
    int Revival_Gems_Number3 = 5;
    int Revival_Gems_Number4 = 5;
    // The factor on every boss's health; the scene supplies a working value.
    float bossHP_Ratio = 0.0f;
    int Color_Egg = 0;
    int minRate = 30;
    int maxRate = 50;
    int stepRate = 3;
    int FirstPlay_GiftGold_Number = 0;
    int FirstPlay_GiftGems_Number = 5;
    int CoinToUseLuckyWheel = 2500;
    // What the shop's videos grant (reward ids 3, 5, 7 and 6).
    int NumberReward_ReceivedCoins_ShopCoins = 200;
    int NumberReward_ReceivedCoins_FreeShop = 200;
    int NumberReward_ReceivedGems_ShopGems = 1;
    int NumberReward_ReceivedGems_FreeShop = 1;
    int Minutes_NewUser_RewardShop_Coins = 20;
    int Minutes_NewUser_RewardFreeShop_Coins = 20;
    int Minutes_NewUser_RewardShop_Gems = 20;
    int Minutes_NewUser_RewardFreeShop_Gems = 20;
    int Minutes_NewUser_RewardLuckyWheel = 20;
    int Minutes_FreeUser_RewardShop_Coins = 0;
    int Minutes_FreeUser_RewardFreeShop_Coins = 0;
    int Minutes_FreeUser_RewardShop_Gems = 0;
    int Minutes_FreeUser_RewardFreeShop_Gems = 0;
    int Minutes_FreeUser_RewardLuckyWheel = 0;
    int CountTimePlaytoCheckUser = 20;
    // Damage factor of each fighter's shots, stored for the weapons by SetDamage; the scene
    // supplies working values.
    std::array<float, 7> hesodame{};
    float versionAndroid = 0.0f;
    // The last damage-table factor used.
    float add = 0.0f;
    // Victories count towards the offers above this frontier.
    int donate_level_show = 5;
    // The daily fighter sale, off unless the scene switches it on (the remote record has no
    // switch): from campaign progress above `LevelSaleFighter`, a window of `HoursSaleFighter`.
    bool SaleFighterOn = false;
    int LevelSaleFighter = 0;
    int HoursSaleFighter = 24;

    // The six reward timers: shop coins, free-shop coins, free-shop gems, shop gems, free wheel
    // spin, video wheel spin. At or before now the reward is available.
    platform::DateTime unbiasedTimerEndTimestamp;
    platform::DateTime earncoin2;
    platform::DateTime earnGemFree;
    platform::DateTime earnGemCoin;
    platform::DateTime LuckyWheelFreeTime;
    platform::DateTime LucKyWheelVideoTime;
    static constexpr std::array<const char*, 6> kTimerKeys = {"unbiasedTimer", "earnCoin2",          "earnGemFree",
                                                              "earnGemCoin",   "LuckyWheelFreeTime", "LucKyWheelVideoTime"};

    // Play time counted today (seconds), its whole minutes, and seconds since the task keys
    // were last written.
    float countTime = 0.0f;
    int minute = 0;
    float tempMinute = 0.0f;
    int LvReSetDailyChallenger = 0;

    // Scene links.
    platform::Ref<Done_GameController> controller;
    platform::Ref<UIcontroler> uIcontroler;
    platform::Ref<Control_VipSystem> VipSystem;
    platform::Ref<platform::WheelMiniGame> miniGame;
    std::vector<platform::Ref<platform::Text>> CoinToUseLuckyWheel1;
    platform::Ref<platform::GameObject> ShowBenefitLuckyWheel;
    std::vector<platform::Ref<platform::GameObject>> SENSORE;
    platform::Ref<platform::Text> ShowCoinFree;
    platform::Ref<platform::Text> ShowCoinShop;
    platform::Ref<platform::Text> ShowGemFree;
    platform::Ref<platform::Text> ShowGemShop;
    platform::Ref<platform::Text> Version_text;
    platform::Ref<platform::GameObject> PopUpdate;
    platform::Ref<platform::GameObject> SaleFighterPanel;
    // Timer labels and buttons, in the order of the six timers.
    platform::Ref<platform::Text> timeFreeBtnShop;
    platform::Ref<platform::Button> FreeBtnShop;
    platform::Ref<platform::Text> timeFreeBtnFree;
    platform::Ref<platform::Button> FreeBtnFree;
    platform::Ref<platform::Text> timeGemFree;
    platform::Ref<platform::Button> GemFree;
    platform::Ref<platform::Text> timeGemCoin;
    platform::Ref<platform::Button> GemCoin;
    platform::Ref<platform::Text> LucKyWheelFreeTextTime;
    platform::Ref<platform::Button> LuckyWheelFreeBtn;
    platform::Ref<platform::Text> LuckyWheelVideoTextTime;
    platform::Ref<platform::Button> LuckyWheelVideoBtn;
    // The not-enough-gold popup of a gold spin.
    platform::Ref<platform::GameObject> buymore3;

    // The damage factors of the fighter types, in single precision.
    static constexpr std::array<float, 7> kDamageTable = {0.007f, 0.007f, 0.007f, 0.00805f, 0.01f, 0.01799f, 0.01f};

    // A video reward was taken (ids 3, 5, 6, 7 and the wheel's 4): its cooldown starts. False,
    // and nothing changes, while the cooldown still runs (a stale button or a repeated completion).
    bool Click();
    bool Click2();
    bool Click3();
    bool Click4();
    bool VideoLucKyWheel();
    // Whether the timer of reward id 3..7 is due now, so a caller can check before it credits.
    bool RewardDue(int id) const;
    // The wheel screen's controls: free spin, gold spin, and the check made when the wheel opens.
    void FreeLucKyWheel();
    void UseLuckyWheel();
    void CheckFreeLuckyWheel();
    // One timer's label and button; the frame step calls it for the six timers.
    void TrungGianUpdate(const platform::DateTime& end, platform::Text* label, platform::Button* button);
    // On a day later than the last sale's, a sale window for the first fighter not owned whose
    // level gate is met, its panel shown at once.
    void SaleFighter();
    // The start-up refresh of the timer labels; an expired sale ends.
    void CapNhat();
    // Spins paid for whose prize has not landed yet ("OwedSpin"); they survive a restart.
    static int OwedSpins();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;

    // "Now" of every timed reward: the cheat-resistant clock, or the device clock while a
    // developer build has "HackTime".
    static platform::DateTime RewardNow();

    void GetRemoteConfig();
    void CheckUser();
    void SetText();
    // Stores the damage factors as "hesodame0" .. "hesodame6".
    void SetDamage();
    float AdditionalCoefficients(int fighter);
    void ShowVerSionUpdate();
    // Times the daily sale was asked for, as the home screen's tests read them.
    int saleFighterChecks = 0;
    static void CheckHasKey(const std::string& name, int value);
    static platform::DateTime ReadTimestamp(std::string_view key, const platform::DateTime& def);
    static void WriteTimestamp(std::string_view key, const platform::DateTime& time);
    // The daily reset starts today's play count afresh.
    void RestartPlayCount();

private:
    platform::Routine DelayGetRemote();
    void ReadTimers();
    void WriteTimers();
    std::array<platform::DateTime*, 6> Timers();
    int CooldownMinutes(int newUser, int returningUser) const;
    bool StartCooldown(platform::DateTime& timer, const char* key, int minutes, bool rewardClock);
    // Lets the wheel spin once: the spin is owed from the same store change as its payment.
    void AllowSpin();
    void LinkWheel();
    void OnWheelResult(int segment);
    void UpdateLabels();
    void ShowTimer(const platform::DateTime& end, platform::Text* label, platform::Button* button,
                   const platform::DateTime& now);
    bool wheelLinked_ = false;

    platform::Signal<>::Id remoteListener_ = 0;
    bool listening_ = false;
};
