/*
 * Holds the game's remotely tunable numbers, switches and texts together with their built-in
 * defaults. Fields() ties each member to its JSON key, and DictionaryUtils uses that list both to
 * read an answer and to write the object back. The expected order is to construct, which sets the
 * defaults, then decode over them, then call Sanitize() to undo numbers that are out of range. The
 * initializers therefore serve twice: as starting values and as what Sanitize() falls back to.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "services/DictionaryUtils.h"

namespace QVNetWork {

// The tunable values of the remote configuration, in the order of their stored JSON. A member
// an answer lacks keeps the default here; the cross-promotion texts default to settings of
// the build.
class DataRemote {
  public:
    // Zero is accepted here, and a negative value returns to 2500.
    int CoinToUseLuckyWheel = 2500;
    // Not in the range table, so whatever int an answer holds is kept.
    int Color_Egg = 1;
    int CountTimePlaytoCheckUser = 1;
    int FirstPlay_GiftGems_Number = 10;
    // Zero is valid and is also the default, so it cannot be told apart from a value that was
    // never sent.
    int FirstPlay_GiftGold_Number = 0;
    // This and LevelNextShowAds may be 0 but not negative; a negative one returns to 1.
    int LevelFirstShowAds = 1;
    int LevelNextShowAds = 1;
    // The ten Minutes_ values start at 0, the lowest value Sanitize() accepts, so a negative one
    // ends up as 0.
    int Minutes_FreeUser_RewardFreeShop_Coins = 0;
    int Minutes_FreeUser_RewardFreeShop_Gems = 0;
    int Minutes_FreeUser_RewardLuckyWheel = 0;
    int Minutes_FreeUser_RewardShop_Coins = 0;
    int Minutes_FreeUser_RewardShop_Gems = 0;
    int Minutes_NewUser_RewardFreeShop_Coins = 0;
    int Minutes_NewUser_RewardFreeShop_Gems = 0;
    int Minutes_NewUser_RewardLuckyWheel = 0;
    int Minutes_NewUser_RewardShop_Coins = 0;
    int Minutes_NewUser_RewardShop_Gems = 0;
    // The seven coefficients must be above 0, since a factor of 0 would wipe out what it
    // multiplies. A 0 from an answer is replaced by that member's own default: 140 for Fighter2,
    // 100 for the other six.
    int New_Coefficient_Of_Damage_Fighter0 = 100;
    int New_Coefficient_Of_Damage_Fighter1 = 100;
    int New_Coefficient_Of_Damage_Fighter2 = 140;
    int New_Coefficient_Of_Damage_Fighter3 = 100;
    int New_Coefficient_Of_Damage_Fighter4 = 100;
    int New_Coefficient_Of_Damage_Fighter5 = 100;
    int New_Coefficient_Of_Damage_Fighter6 = 100;
    // The four NumberReward_ values accept 0; a negative one takes its own default, 100 for coins
    // and 1 for gems.
    int NumberReward_ReceivedCoins_FreeShop = 100;
    int NumberReward_ReceivedCoins_ShopCoins = 100;
    int NumberReward_ReceivedGems_FreeShop = 1;
    int NumberReward_ReceivedGems_ShopGems = 1;
    // Each of the five gem counts is checked and restored by itself. A -1 in Revival_Gems_Number3
    // becomes 30 and leaves the others as received.
    int Revival_Gems_Number = 6;
    int Revival_Gems_Number1 = 10;
    int Revival_Gems_Number2 = 20;
    int Revival_Gems_Number3 = 30;
    int Revival_Gems_Number4 = 50;
    int Revival_Gold_Number = 2500;
    // An int rather than a bool, so JSON true or false does not fit it and is refused. It has no
    // row in the range table.
    int ShowAdsBefore = 1;
    int StepJumpPressReplay = 5;
    int limit_saveme = 2;
    // maxRate, minRate and stepRate are each held to 0 or more on their own.
    int maxRate = 11;
    int minRate = 8;
    int stepRate = 2;
    // A whole number in the JSON is fine here: 2 is read as 2.0. Zero or less returns to 1,
    // because the ratio multiplies the boss's health.
    float bossHP_Ratio = 1.0f;
    // Both switches need JSON true or false. A 0 or 1 is not converted; it is logged and the
    // member keeps its value.
    bool isShowAdsOnBtnBack = false;
    bool UptoCloud = true;
    // The versions are numbers, so an answer with "9.5" in quotes is refused. On writing, they go
    // through FloatValue(), which puts out 9.4 rather than the float's longer binary expansion.
    float versionIOS = 9.4f;
    float versionAndroid = 10.1f;
    // The six texts have no initializer because the constructor fills them. They stay empty when
    // no world exists at that moment, and Sanitize() does not touch them.
    std::string z_UrlPush_Android;
    std::string z_PushGameName_Android;
    std::string z_PushGameName_iOS;
    std::string z_UrlIconPush_Android;
    std::string z_UrlPush_iOS;
    std::string z_UrlIconPush_iOS;
    // The two z_statusPush values are not range checked, unlike the two z_coinRewardPush values,
    // where a negative number returns to 1500.
    int z_statusPush_Android = 1;
    int z_coinRewardPush_Android = 1500;
    int z_statusPush_iOS = 1;
    int z_coinRewardPush_iOS = 1500;

    // Fills the cross-promotion texts from the settings of the current world, if any.
    DataRemote();

    // Reading finds members by key, so the order here matters only for the JSON that is written. A
    // member missing from the list would keep its default whatever the answer says, and would be
    // absent from the stored text. The keys are part of the stored format: changing one makes
    // older stored JSON lose that value. There are no base fields to join, as the class has no
    // base.
    static constexpr auto Fields() {
        return std::make_tuple(
            MakeField("CoinToUseLuckyWheel", &DataRemote::CoinToUseLuckyWheel),
            MakeField("Color_Egg", &DataRemote::Color_Egg),
            MakeField("CountTimePlaytoCheckUser", &DataRemote::CountTimePlaytoCheckUser),
            MakeField("FirstPlay_GiftGems_Number", &DataRemote::FirstPlay_GiftGems_Number),
            MakeField("FirstPlay_GiftGold_Number", &DataRemote::FirstPlay_GiftGold_Number),
            MakeField("LevelFirstShowAds", &DataRemote::LevelFirstShowAds),
            MakeField("LevelNextShowAds", &DataRemote::LevelNextShowAds),
            MakeField("Minutes_FreeUser_RewardFreeShop_Coins",
                      &DataRemote::Minutes_FreeUser_RewardFreeShop_Coins),
            MakeField("Minutes_FreeUser_RewardFreeShop_Gems",
                      &DataRemote::Minutes_FreeUser_RewardFreeShop_Gems),
            MakeField("Minutes_FreeUser_RewardLuckyWheel",
                      &DataRemote::Minutes_FreeUser_RewardLuckyWheel),
            MakeField("Minutes_FreeUser_RewardShop_Coins",
                      &DataRemote::Minutes_FreeUser_RewardShop_Coins),
            MakeField("Minutes_FreeUser_RewardShop_Gems",
                      &DataRemote::Minutes_FreeUser_RewardShop_Gems),
            MakeField("Minutes_NewUser_RewardFreeShop_Coins",
                      &DataRemote::Minutes_NewUser_RewardFreeShop_Coins),
            MakeField("Minutes_NewUser_RewardFreeShop_Gems",
                      &DataRemote::Minutes_NewUser_RewardFreeShop_Gems),
            MakeField("Minutes_NewUser_RewardLuckyWheel",
                      &DataRemote::Minutes_NewUser_RewardLuckyWheel),
            MakeField("Minutes_NewUser_RewardShop_Coins",
                      &DataRemote::Minutes_NewUser_RewardShop_Coins),
            MakeField("Minutes_NewUser_RewardShop_Gems",
                      &DataRemote::Minutes_NewUser_RewardShop_Gems),
            MakeField("New_Coefficient_Of_Damage_Fighter0",
                      &DataRemote::New_Coefficient_Of_Damage_Fighter0),
            MakeField("New_Coefficient_Of_Damage_Fighter1",
                      &DataRemote::New_Coefficient_Of_Damage_Fighter1),
            MakeField("New_Coefficient_Of_Damage_Fighter2",
                      &DataRemote::New_Coefficient_Of_Damage_Fighter2),
            MakeField("New_Coefficient_Of_Damage_Fighter3",
                      &DataRemote::New_Coefficient_Of_Damage_Fighter3),
            MakeField("New_Coefficient_Of_Damage_Fighter4",
                      &DataRemote::New_Coefficient_Of_Damage_Fighter4),
            MakeField("New_Coefficient_Of_Damage_Fighter5",
                      &DataRemote::New_Coefficient_Of_Damage_Fighter5),
            MakeField("New_Coefficient_Of_Damage_Fighter6",
                      &DataRemote::New_Coefficient_Of_Damage_Fighter6),
            MakeField("NumberReward_ReceivedCoins_FreeShop",
                      &DataRemote::NumberReward_ReceivedCoins_FreeShop),
            MakeField("NumberReward_ReceivedCoins_ShopCoins",
                      &DataRemote::NumberReward_ReceivedCoins_ShopCoins),
            MakeField("NumberReward_ReceivedGems_FreeShop",
                      &DataRemote::NumberReward_ReceivedGems_FreeShop),
            MakeField("NumberReward_ReceivedGems_ShopGems",
                      &DataRemote::NumberReward_ReceivedGems_ShopGems),
            MakeField("Revival_Gems_Number", &DataRemote::Revival_Gems_Number),
            MakeField("Revival_Gems_Number1", &DataRemote::Revival_Gems_Number1),
            MakeField("Revival_Gems_Number2", &DataRemote::Revival_Gems_Number2),
            MakeField("Revival_Gems_Number3", &DataRemote::Revival_Gems_Number3),
            MakeField("Revival_Gems_Number4", &DataRemote::Revival_Gems_Number4),
            MakeField("Revival_Gold_Number", &DataRemote::Revival_Gold_Number),
            MakeField("ShowAdsBefore", &DataRemote::ShowAdsBefore),
            MakeField("StepJumpPressReplay", &DataRemote::StepJumpPressReplay),
            MakeField("limit_saveme", &DataRemote::limit_saveme),
            MakeField("maxRate", &DataRemote::maxRate), MakeField("minRate", &DataRemote::minRate),
            MakeField("stepRate", &DataRemote::stepRate),
            MakeField("bossHP_Ratio", &DataRemote::bossHP_Ratio),
            MakeField("isShowAdsOnBtnBack", &DataRemote::isShowAdsOnBtnBack),
            MakeField("UptoCloud", &DataRemote::UptoCloud),
            MakeField("versionIOS", &DataRemote::versionIOS),
            MakeField("versionAndroid", &DataRemote::versionAndroid),
            MakeField("z_UrlPush_Android", &DataRemote::z_UrlPush_Android),
            MakeField("z_PushGameName_Android", &DataRemote::z_PushGameName_Android),
            MakeField("z_PushGameName_iOS", &DataRemote::z_PushGameName_iOS),
            MakeField("z_UrlIconPush_Android", &DataRemote::z_UrlIconPush_Android),
            MakeField("z_UrlPush_iOS", &DataRemote::z_UrlPush_iOS),
            MakeField("z_UrlIconPush_iOS", &DataRemote::z_UrlIconPush_iOS),
            MakeField("z_statusPush_Android", &DataRemote::z_statusPush_Android),
            MakeField("z_coinRewardPush_Android", &DataRemote::z_coinRewardPush_Android),
            MakeField("z_statusPush_iOS", &DataRemote::z_statusPush_iOS),
            MakeField("z_coinRewardPush_iOS", &DataRemote::z_coinRewardPush_iOS));
    }

    // Puts every value that the range table beside this class refuses back to its default,
    // one log line under `where` for each.
    void Sanitize(std::string_view where);
};

}  // namespace QVNetWork
