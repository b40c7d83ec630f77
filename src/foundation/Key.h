#pragma once

#include <array>
#include <string>

// The keys of the localized labels. Labels store a key as its number, so the numbers are
// fixed; a key's name is its element name in the language tables.
enum class Key {
    DailyRaidBoss = 0,
    BeatBoss = 1,
    ReturnDailyToWin = 2,
    ThisTimeYouWillGetX2 = 3,
    ThisTimeYouWillGetX4 = 4,
    beaten1 = 5,
    beaten2 = 6,
    ChooseTheFighter = 7,
    ChooseTheTransformer = 8,
    TransformerCard = 9,
    CommonPack = 10,
    PremiumPack = 11,
    OpenPack = 12,
    TodayPacks = 13,
    Accumulate = 14,
    DropRate = 15,
    ComeBacktomorrow = 16,
    UNLOCKTOUSETHISTRANSFORMER = 17,
    UnlockThisTransformer = 18,
    NotEnoughTransformer = 19,
    OpenTransformer = 20,
    UpgradeTransfomer = 21,
    Level = 22,
    SpinFree = 23,
    FighterTitle = 24,
    TransfomerTitle = 25,
    IGotIt = 26,
    Playagain2 = 27,
    Playagain4 = 28,
    YouMustOwnFighter = 29,
    Power = 30,
    LockModeRaidBoss = 31,
    CongratulationsEarnCard = 32,
    CongratulationsEarnCardBonus = 33,
    CongratulationsEarnCardBonus2 = 34,
    privacyPolicy = 43,
    TermsOfServiceBtn = 44,
    Everyday = 47,
    rewarDailyTask = 48,
    OneVipPoint = 49,
    Haveowned = 52,
    x2Reward = 53,
    benefit = 54,
    claim = 55,
    dailyReward = 56,
};

// Every key, in number order.
inline constexpr std::array<Key, 45> kAllKeys = {
    Key::DailyRaidBoss, Key::BeatBoss, Key::ReturnDailyToWin, Key::ThisTimeYouWillGetX2,
    Key::ThisTimeYouWillGetX4, Key::beaten1, Key::beaten2, Key::ChooseTheFighter,
    Key::ChooseTheTransformer, Key::TransformerCard, Key::CommonPack, Key::PremiumPack, Key::OpenPack,
    Key::TodayPacks, Key::Accumulate, Key::DropRate, Key::ComeBacktomorrow,
    Key::UNLOCKTOUSETHISTRANSFORMER, Key::UnlockThisTransformer, Key::NotEnoughTransformer,
    Key::OpenTransformer, Key::UpgradeTransfomer, Key::Level, Key::SpinFree, Key::FighterTitle,
    Key::TransfomerTitle, Key::IGotIt, Key::Playagain2, Key::Playagain4, Key::YouMustOwnFighter,
    Key::Power, Key::LockModeRaidBoss, Key::CongratulationsEarnCard, Key::CongratulationsEarnCardBonus,
    Key::CongratulationsEarnCardBonus2, Key::privacyPolicy, Key::TermsOfServiceBtn, Key::Everyday,
    Key::rewarDailyTask, Key::OneVipPoint, Key::Haveowned, Key::x2Reward, Key::benefit, Key::claim,
    Key::dailyReward,
};

// The element name of a key; the number itself for a number that names no key.
std::string KeyName(Key key);
