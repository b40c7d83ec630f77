/*
 * Gives the remote configuration its starting texts and repairs numbers that are out of range. The
 * constructor reads the texts from the settings, and Sanitize() tests members against two tables
 * of member pointers, taking replacements from a newly built DataRemote. It belongs after
 * decoding, because the JSON reader checks only that a value fits its C++ type, not that it makes
 * sense. A further int or float is covered by adding a row to the matching table.
 */
#include "services/DataRemote.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/settings/Settings.h"

namespace QVNetWork {

namespace {

// The sane range of each checked value: prices, rewards, minutes, levels and counts are never
// negative; the boss health ratio and the damage coefficients multiply, so they stay above 0.
enum class Bound { NotNegative, AboveZero };

// One checked int. A pointer to member, unlike a plain address, can be applied to both the object
// under test and the defaults, and lets the table be constexpr.
struct IntRange {
    const char* name;
    int DataRemote::*member;
    Bound bound;
};

// Kept apart from IntRange because a pointer to a float member is a different type from a pointer
// to an int member.
struct FloatRange {
    const char* name;
    float DataRemote::*member;
    Bound bound;
};

// Color_Egg, ShowAdsBefore and the two z_statusPush values have no row, so Sanitize() leaves them
// as they are, even when negative. The name in a row is used only for the log; the member pointer
// decides what is tested, so both must refer to the same member.
constexpr IntRange kIntRanges[] = {
    {"CoinToUseLuckyWheel", &DataRemote::CoinToUseLuckyWheel, Bound::NotNegative},
    {"CountTimePlaytoCheckUser", &DataRemote::CountTimePlaytoCheckUser, Bound::NotNegative},
    {"FirstPlay_GiftGems_Number", &DataRemote::FirstPlay_GiftGems_Number, Bound::NotNegative},
    {"FirstPlay_GiftGold_Number", &DataRemote::FirstPlay_GiftGold_Number, Bound::NotNegative},
    {"LevelFirstShowAds", &DataRemote::LevelFirstShowAds, Bound::NotNegative},
    {"LevelNextShowAds", &DataRemote::LevelNextShowAds, Bound::NotNegative},
    {"Minutes_FreeUser_RewardFreeShop_Coins", &DataRemote::Minutes_FreeUser_RewardFreeShop_Coins,
     Bound::NotNegative},
    {"Minutes_FreeUser_RewardFreeShop_Gems", &DataRemote::Minutes_FreeUser_RewardFreeShop_Gems,
     Bound::NotNegative},
    {"Minutes_FreeUser_RewardLuckyWheel", &DataRemote::Minutes_FreeUser_RewardLuckyWheel,
     Bound::NotNegative},
    {"Minutes_FreeUser_RewardShop_Coins", &DataRemote::Minutes_FreeUser_RewardShop_Coins,
     Bound::NotNegative},
    {"Minutes_FreeUser_RewardShop_Gems", &DataRemote::Minutes_FreeUser_RewardShop_Gems,
     Bound::NotNegative},
    {"Minutes_NewUser_RewardFreeShop_Coins", &DataRemote::Minutes_NewUser_RewardFreeShop_Coins,
     Bound::NotNegative},
    {"Minutes_NewUser_RewardFreeShop_Gems", &DataRemote::Minutes_NewUser_RewardFreeShop_Gems,
     Bound::NotNegative},
    {"Minutes_NewUser_RewardLuckyWheel", &DataRemote::Minutes_NewUser_RewardLuckyWheel,
     Bound::NotNegative},
    {"Minutes_NewUser_RewardShop_Coins", &DataRemote::Minutes_NewUser_RewardShop_Coins,
     Bound::NotNegative},
    {"Minutes_NewUser_RewardShop_Gems", &DataRemote::Minutes_NewUser_RewardShop_Gems,
     Bound::NotNegative},
    {"New_Coefficient_Of_Damage_Fighter0", &DataRemote::New_Coefficient_Of_Damage_Fighter0,
     Bound::AboveZero},
    {"New_Coefficient_Of_Damage_Fighter1", &DataRemote::New_Coefficient_Of_Damage_Fighter1,
     Bound::AboveZero},
    {"New_Coefficient_Of_Damage_Fighter2", &DataRemote::New_Coefficient_Of_Damage_Fighter2,
     Bound::AboveZero},
    {"New_Coefficient_Of_Damage_Fighter3", &DataRemote::New_Coefficient_Of_Damage_Fighter3,
     Bound::AboveZero},
    {"New_Coefficient_Of_Damage_Fighter4", &DataRemote::New_Coefficient_Of_Damage_Fighter4,
     Bound::AboveZero},
    {"New_Coefficient_Of_Damage_Fighter5", &DataRemote::New_Coefficient_Of_Damage_Fighter5,
     Bound::AboveZero},
    {"New_Coefficient_Of_Damage_Fighter6", &DataRemote::New_Coefficient_Of_Damage_Fighter6,
     Bound::AboveZero},
    {"NumberReward_ReceivedCoins_FreeShop", &DataRemote::NumberReward_ReceivedCoins_FreeShop,
     Bound::NotNegative},
    {"NumberReward_ReceivedCoins_ShopCoins", &DataRemote::NumberReward_ReceivedCoins_ShopCoins,
     Bound::NotNegative},
    {"NumberReward_ReceivedGems_FreeShop", &DataRemote::NumberReward_ReceivedGems_FreeShop,
     Bound::NotNegative},
    {"NumberReward_ReceivedGems_ShopGems", &DataRemote::NumberReward_ReceivedGems_ShopGems,
     Bound::NotNegative},
    {"Revival_Gems_Number", &DataRemote::Revival_Gems_Number, Bound::NotNegative},
    {"Revival_Gems_Number1", &DataRemote::Revival_Gems_Number1, Bound::NotNegative},
    {"Revival_Gems_Number2", &DataRemote::Revival_Gems_Number2, Bound::NotNegative},
    {"Revival_Gems_Number3", &DataRemote::Revival_Gems_Number3, Bound::NotNegative},
    {"Revival_Gems_Number4", &DataRemote::Revival_Gems_Number4, Bound::NotNegative},
    {"Revival_Gold_Number", &DataRemote::Revival_Gold_Number, Bound::NotNegative},
    {"StepJumpPressReplay", &DataRemote::StepJumpPressReplay, Bound::NotNegative},
    {"limit_saveme", &DataRemote::limit_saveme, Bound::NotNegative},
    {"maxRate", &DataRemote::maxRate, Bound::NotNegative},
    {"minRate", &DataRemote::minRate, Bound::NotNegative},
    {"stepRate", &DataRemote::stepRate, Bound::NotNegative},
    {"z_coinRewardPush_Android", &DataRemote::z_coinRewardPush_Android, Bound::NotNegative},
    {"z_coinRewardPush_iOS", &DataRemote::z_coinRewardPush_iOS, Bound::NotNegative},
};

// versionIOS and versionAndroid have no row and pass through unchecked.
constexpr FloatRange kFloatRanges[] = {
    {"bossHP_Ratio", &DataRemote::bossHP_Ratio, Bound::AboveZero},
};

// Serves both int and float rows. Zero is where the bounds differ: it passes NotNegative and fails
// AboveZero. A float NaN fails either comparison and so counts as out of range.
template <class V>
bool Within(V value, Bound bound) {
    return bound == Bound::AboveZero ? value > 0 : value >= 0;
}

// The wording completes the "must be" of the warning in Sanitize(), so it has to read on from
// there.
const char* Describe(Bound bound) {
    return bound == Bound::AboveZero ? "above 0" : "not negative";
}

}  // namespace

DataRemote::DataRemote() {
    // Settings are read only when a world exists. Without one the six texts stay empty, while the
    // numbers still have their initializers from the header.
    if (!platform::World::CurrentOrNull()) return;
    z_UrlPush_Android = platform::Settings::GetString("push_url_android");
    z_PushGameName_Android = platform::Settings::GetString("push_game_name_android");
    z_PushGameName_iOS = platform::Settings::GetString("push_game_name_ios");
    z_UrlIconPush_Android = platform::Settings::GetString("push_icon_url_android");
    z_UrlPush_iOS = platform::Settings::GetString("push_url_ios");
    z_UrlIconPush_iOS = platform::Settings::GetString("push_icon_url_ios");
}

// Repairs the object in place, one member at a time; a bad value does not affect its neighbours.
// Running it again changes nothing, since the int and float defaults in the tables all satisfy
// their bounds.
void DataRemote::Sanitize(std::string_view where) {
    // Built once per call, so the replacements come from the header's initializers and are not
    // repeated in the tables.
    const DataRemote defaults;
    for (const IntRange& r : kIntRanges) {
        if (Within(this->*r.member, r.bound)) continue;
        // Logged before the assignment, because the message shows the refused value. A
        // Revival_Gems_Number of -3 is reported as -3 and then becomes 6.
        platform::Log::Warning(where, ": \"data.", r.name, "\" = ", this->*r.member, " must be ",
                               Describe(r.bound), "; it takes its default ", defaults.*r.member);
        this->*r.member = defaults.*r.member;
    }
    // The same steps for floats: a bossHP_Ratio of 0 fails AboveZero and becomes 1.
    for (const FloatRange& r : kFloatRanges) {
        if (Within(this->*r.member, r.bound)) continue;
        platform::Log::Warning(where, ": \"data.", r.name, "\" = ", this->*r.member, " must be ",
                               Describe(r.bound), "; it takes its default ", defaults.*r.member);
        this->*r.member = defaults.*r.member;
    }
}

}  // namespace QVNetWork
