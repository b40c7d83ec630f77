/*
 * Turns a Key into the text under which LocalizedText looks its label up in the language table.
 * The switch covers the named keys, and a number that matches none falls through to its digits.
 */
#include "foundation/Key.h"

std::string KeyName(Key key) {
    // There is no default case, so a compiler that checks enum switches can report a new key that
    // was not added here.
    switch (key) {
        // Each string repeats its enumerator letter for letter, odd spellings and lower-case
        // initials included, because the table lookup compares exact text. Changing
        // "UpgradeTransfomer" here but not in the tables would make that label show the
        // missing-text string.
        case Key::DailyRaidBoss: return "DailyRaidBoss";
        case Key::BeatBoss: return "BeatBoss";
        case Key::ReturnDailyToWin: return "ReturnDailyToWin";
        case Key::ThisTimeYouWillGetX2: return "ThisTimeYouWillGetX2";
        case Key::ThisTimeYouWillGetX4: return "ThisTimeYouWillGetX4";
        case Key::beaten1: return "beaten1";
        case Key::beaten2: return "beaten2";
        case Key::ChooseTheFighter: return "ChooseTheFighter";
        case Key::ChooseTheTransformer: return "ChooseTheTransformer";
        case Key::TransformerCard: return "TransformerCard";
        case Key::CommonPack: return "CommonPack";
        case Key::PremiumPack: return "PremiumPack";
        case Key::OpenPack: return "OpenPack";
        case Key::TodayPacks: return "TodayPacks";
        case Key::Accumulate: return "Accumulate";
        case Key::DropRate: return "DropRate";
        case Key::ComeBacktomorrow: return "ComeBacktomorrow";
        case Key::UNLOCKTOUSETHISTRANSFORMER: return "UNLOCKTOUSETHISTRANSFORMER";
        case Key::UnlockThisTransformer: return "UnlockThisTransformer";
        case Key::NotEnoughTransformer: return "NotEnoughTransformer";
        case Key::OpenTransformer: return "OpenTransformer";
        case Key::UpgradeTransfomer: return "UpgradeTransfomer";
        case Key::Level: return "Level";
        case Key::SpinFree: return "SpinFree";
        case Key::FighterTitle: return "FighterTitle";
        case Key::TransfomerTitle: return "TransfomerTitle";
        case Key::IGotIt: return "IGotIt";
        case Key::Playagain2: return "Playagain2";
        case Key::Playagain4: return "Playagain4";
        case Key::YouMustOwnFighter: return "YouMustOwnFighter";
        case Key::Power: return "Power";
        case Key::LockModeRaidBoss: return "LockModeRaidBoss";
        case Key::CongratulationsEarnCard: return "CongratulationsEarnCard";
        case Key::CongratulationsEarnCardBonus: return "CongratulationsEarnCardBonus";
        case Key::CongratulationsEarnCardBonus2: return "CongratulationsEarnCardBonus2";
        case Key::privacyPolicy: return "privacyPolicy";
        case Key::TermsOfServiceBtn: return "TermsOfServiceBtn";
        case Key::Everyday: return "Everyday";
        case Key::rewarDailyTask: return "rewarDailyTask";
        case Key::OneVipPoint: return "OneVipPoint";
        case Key::Haveowned: return "Haveowned";
        case Key::x2Reward: return "x2Reward";
        case Key::benefit: return "benefit";
        case Key::claim: return "claim";
        case Key::dailyReward: return "dailyReward";
    }
    // An enum class can hold any int, and the numbering has gaps: 35 to 42, for example, name no
    // key. Key 35 gives "35", which the lookup then treats like any other key.
    return std::to_string(static_cast<int>(key));
}
