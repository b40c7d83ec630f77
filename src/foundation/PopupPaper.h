#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/LanguageTableReader.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace platform {
class Dropdown;
class GameObject;
class Outline;
class Text;
}

// The older text table and the language picker: reads the English or the Vietnamese table,
// writes its texts into the labels of every screen and fills the string fields that other
// subsystems compose texts from. Choosing a language stores it, refreshes this table and
// switches the localized labels too.
class PopupPaper : public platform::Behaviour<PopupPaper> {
public:
    using Label = platform::Ref<platform::Text>;
    using LabelGroup = std::vector<Label>;

    LanguageTable Language;  // the current table
    LanguageTable LanguageEN;
    LanguageTable LanguageVI;

    // Entry 0 English, entry 1 Vietnamese.
    platform::Ref<platform::Dropdown> ChosenLanguage;
    platform::Ref<platform::Outline> myOutline;
    platform::Color newColorOutLine;

    // The daily-gift calendar; its 28 day labels are found at the first frame.
    platform::Ref<platform::GameObject> allDay;

    // Texts other subsystems read.
    std::string
        thankForYourFeedBack, LockModeBoss, LockModeEndless, Fighter_CPDN, Each_CPDN, Total_CPDN,
        IncreaseCP, coinString, AddFreeTurnLuckyWheel1, AddFreeTurnLuckyWheel2, CompletedThisVip,
        yourVip, YouNeed, VpToReachVip, VipEffect, YouHaveToBeVip, First, FAILED, Friend, claims,
        Fighter_CP, total_CP, normalMode, HardMode, Hellmode, Request, notEnoughStar,
        NotCompleteHard, NotEnoughNotCompleted, UpgradeByCoin, UpgradebyGem, UpgradeByVideo,
        Unlock, PassLevel, toContinueUpgrading, Calculating, Timeleft, GetBtnAchie, GobtnAchie,
        CompletebtnAchie, Share, YourScore, YourReward, WAVE, TestFighter1, Score, Bonus_inGame,
        TimeInGame, NameBossInGame, CombatPowerIngame, ModeInGame, Ease, Medium, Hard, LockingEase,
        ToUnlock, LockingMedium, LockingHard, Sowave, Reward, Level, ENDLESS, Level1, LeaderLevel,
        LeaderStar, LeaderScore;
    std::string YourTime, Unknow, Progress;
    // Quest texts: 0..12 the quests, 100..124 the daily tasks.
    std::vector<std::string> Q = std::vector<std::string>(125);
    std::vector<std::string> Q2 = std::vector<std::string>(125);
    std::vector<std::string> NameBoss = std::vector<std::string>(31);
    std::vector<std::string> VipInFo = std::vector<std::string>(11);
    std::vector<std::string> vipEffectUp = std::vector<std::string>(4);

    // Labels, one text each.
    Label
        noThanks, onlyWatch20video, GetCoinSuperAds, comeBackTomorow, watchVideoEarnGift,
        superAdsText, wantTogetABonus, Tutorial_TitleBoss, Tutorial_InfoBoss,
        Tutorial_TitleEndless, Tutorial_InfoEndless, Great, LestFighter, Warning, EnemyDown,
        eligible, EarnGemEachDay, CollectVPnow, RewardVip, Benefit, VipEffect20, txtBonusReward,
        infoX2DailyGift, rightNow, Rate5starInfo, info_Friend, Friends, Booster_Invent,
        Fighter_Invent, Skin_Invent, Puzz_Invent, LuckyBox_Invent, NameUpdatePopUp, infoPush,
        Youbought, infoRate, RateBtn, thisModeisLocking, moreGame, SALE_OFFER, makeLife,
        Upgradetutorial, BuyMore1, BuyMore2, BuyMore3, BuyMore4, Complete, Wave, SignIn,
        ThisLevelIsLocking, TimeLeftSaleFighter, YouMust, LeaderLevel1, LeaderStar1, LeaderScore1,
        LeaderRank, LuckyWheelGetGift, JoinOutCommunity, WeLoveFeedBack, WeLoveFeedBack2, Loading,
        NameSaleOfferInMenu, StarterOfferBtn, StarterOfferDetails, GreatOfferBtn,
        GreatOfferDetails, SuperOfferBtn, SuperOfferDetails, iCountNormalBox, iCountEpicBox,
        iSuperRareBox, iMysticBox, iUniqueBox, CaptionEndless1, CaptionEndless2, wave10, wave20,
        wave30, wave40, wave50, HighestWave;
    // The three difficulty labels: normal, hard, hell.
    std::array<Label, 3> mode;
    // Shows the super-ad reward, which grows with the campaign progress.
    Label earn500gold;

    // Label groups: one text on every label of the group. `Day` is the calendar's too.
    LabelGroup
        Tutorial_next, Tutorial_next2, Tutorial_start, Tutorial_Upgrade_Power,
        Tutorial_Upgrade_Power1, Tutorial_Upgrade_Limit, Tutorial_Upgrade_Limit1,
        Tutorial_BackUpgrade, Tutorial_BackUpgrade1, Tutorial_PlayAgain, Tutorial_PlayAgain1,
        MoveFighter, YesIWill, titleX2Daily, Nothanks, BtnRate5star, Not_enough_friend,
        Invite_Success, Success, TitleFailed, Invite_failed, ListFriend, Invite, SpinFree,
        OpenBoxByGem, OpenBoxByAds, Inventory, Update, GetCoinUpto1500, TaptoPlay, DownLoad,
        UnlockMode, max, TitleRate, RateUs, Late, BUY, FOR, Pause, Resume, Menu, SAVE_ME,
        DoYouWant, Cancel, No, Gems, SaleMenu, Achievement, All, DailyTask, WorldRank,
        YourScore_Text, YourReward_Text, Victory, Defeat, Result, Time, ShopInGame, Change,
        Start_with_fighter, OK, SaleFighterTitle, UnlockFighterSale, UnlockSkinSale, Trynow,
        Title_LeaderBoard, Connect, FreeTitle, Join, WatchVideo, Rate, FighterTitle, Transform_,
        Skin_, TestFighter, LockFighterTitle, UnlockFighter, Buyfighter, UpgradeFighterTitle,
        Power, LimitLv, SkinFighter, TestSkin, BuySkin, Craft, Use_the_puzzle_pieces, UnUses, Use,
        SaleOff, StarterOffer, GreatOffer, SuperOffer, Claimed, TitleShop, CoinBtn, ItemBtn,
        GemBtn, Get, NewOffer, X2Coin, SuPerSale, CountNormalBox, CountEpicBox, SuperRareBox,
        MysticBox, UniqueBox, OpenLuckyBox_, FreeLuckyBox, LuckyBoxTitle, DropRateInfomation,
        CampaignTxt, Campaign, Boss_, Endless, claim, StartGame, EaseBoss, NormalBoss, HardBoss,
        DailiGift, Day, Claim, Close, Spin, Free, LuckySpin, LanguageSetting, Music, Sound,
        Setting;

    PopupPaper() = default;
    PopupPaper(const PopupPaper&) = default;

    void OnCreate() override;
    void OnFirstFrame() override;

    // The picker's change handler: stores the entry and refreshes both text systems.
    void SetInt();
    void UpdateLanguage();
    void OnChangeLanguage();
    // The text pass over the current table; false when a key was missing and it stopped.
    bool UpdateText();
    void Set(platform::Text* text, const std::string& name);
    void Set(const LabelGroup& text, const std::string& name);
    platform::Routine CheckLine(Label text);
    bool SetNameQuest();
    bool SetNameBoss();
    // The string fields and the VIP texts, a step of the pass each.
    bool SetStrings();
    bool SetVipTexts();

private:
    // The text of `key`, or nothing (with an error line) when the table lacks it.
    const std::string* TextOf(std::string_view key) const;
    // The same without a word when it is missing.
    const std::string* Find(std::string_view key) const;
    // Room in every label for the text the pass will write, made with the read-ahead.
    void ReserveLabels();
    bool LoadTable(const char* name, LanguageTable& into);
    // The first pass waits three seconds, by which time a battle may run: the table it will
    // take is read when the screens start, and fills the string fields then; the pass only
    // takes it.
    void ReadAhead(const char* name, LanguageTable& into);

    std::string languageName_;
    std::string readAheadName_;
    bool readAheadLoaded_ = false;
    LanguageTable readAhead_;
    // Kept buffers: the key being looked up, and the reward caption composed.
    mutable std::string key_;
    std::string earnText_;
};
