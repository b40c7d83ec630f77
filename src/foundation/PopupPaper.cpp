/*
 * Fills every text on the screens, and the strings other code composes from, out of one table of
 * key and text pairs. At start the component hooks the language picker and then either runs the
 * text pass for the stored language or, with none stored, reads the device language's table at
 * once and delays the pass by three seconds. UpdateLanguage picks and loads the table into
 * `Language`, and UpdateText walks the key lists below over it, stopping at the first required key
 * that is missing. All lookups read `Language`, so it must hold the wanted table before any Set
 * step runs. SetInt stores a new choice first, because UpdateLanguage reads it back from the
 * store.
 */
#include "foundation/PopupPaper.h"

#include "foundation/LocalizationManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/store/Store.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// Ties a table key to one label through a pointer to member, so a single loop can serve all of
// them. A row uses either `field` or `modeIndex`: with `field` null the index must be 0 to 2, the
// size of `mode`, and otherwise it is -1 and not read.
struct LabelKey {
    const char* key;
    PopupPaper::Label PopupPaper::*field;
    int modeIndex;  // for a label of `mode`, when `field` is null
};
// Ties a key to a list of labels that all show the same text; an empty list is fine, but its key
// must still exist in the table.
struct GroupKey {
    const char* key;
    PopupPaper::LabelGroup PopupPaper::*field;
};
// Ties a key to a string member that is copied rather than shown, so its readers don't depend on
// the table staying loaded.
struct StringKey {
    const char* key;
    std::string PopupPaper::*field;
};

// Every key here is required: UpdateText stops at the first one absent, leaving the later rows and
// all later steps with their previous texts. A key may serve several lists, as "normalMode" fills
// `mode[0]` here and the `normalMode` string in kStrings.
constexpr LabelKey kLabels[] = {
    {"noThanks", &PopupPaper::noThanks, -1},
    {"onlyWatch20video", &PopupPaper::onlyWatch20video, -1},
    {"earn500gold", &PopupPaper::GetCoinSuperAds, -1},
    {"comeBackTomorow", &PopupPaper::comeBackTomorow, -1},
    {"watchVideoEarnGift", &PopupPaper::watchVideoEarnGift, -1},
    {"superAdsText", &PopupPaper::superAdsText, -1},
    {"wantTogetABonus", &PopupPaper::wantTogetABonus, -1},
    {"Tutorial_TitleBoss", &PopupPaper::Tutorial_TitleBoss, -1},
    {"Tutorial_InfoBoss", &PopupPaper::Tutorial_InfoBoss, -1},
    {"Tutorial_TitleEndless", &PopupPaper::Tutorial_TitleEndless, -1},
    {"Tutorial_InfoEndless", &PopupPaper::Tutorial_InfoEndless, -1},
    {"Great", &PopupPaper::Great, -1},
    {"LestFighter", &PopupPaper::LestFighter, -1},
    {"Warning", &PopupPaper::Warning, -1},
    {"EnemyDown", &PopupPaper::EnemyDown, -1},
    {"eligible", &PopupPaper::eligible, -1},
    {"EarnGemEachDay", &PopupPaper::EarnGemEachDay, -1},
    {"CollectVPnow", &PopupPaper::CollectVPnow, -1},
    {"RewardVip", &PopupPaper::RewardVip, -1},
    {"Benefit", &PopupPaper::Benefit, -1},
    {"VipEffect20", &PopupPaper::VipEffect20, -1},
    {"BonusReward", &PopupPaper::txtBonusReward, -1},
    {"infoX2DailyGift", &PopupPaper::infoX2DailyGift, -1},
    {"rightNow", &PopupPaper::rightNow, -1},
    {"Rate5starInfo", &PopupPaper::Rate5starInfo, -1},
    {"Info_Friend", &PopupPaper::info_Friend, -1},
    {"Friends", &PopupPaper::Friends, -1},
    {"Booster_Invent", &PopupPaper::Booster_Invent, -1},
    {"Fighter_Invent", &PopupPaper::Fighter_Invent, -1},
    {"Skin_Invent", &PopupPaper::Skin_Invent, -1},
    {"Puzz_Invent", &PopupPaper::Puzz_Invent, -1},
    {"LuckyBox_Invent", &PopupPaper::LuckyBox_Invent, -1},
    {"normalMode", nullptr, 0},
    {"HardMode", nullptr, 1},
    {"Hellmode", nullptr, 2},
    {"NameUpdatePopUp", &PopupPaper::NameUpdatePopUp, -1},
    {"infoPush", &PopupPaper::infoPush, -1},
    {"Youbought", &PopupPaper::Youbought, -1},
    {"infoRate", &PopupPaper::infoRate, -1},
    {"Rate", &PopupPaper::RateBtn, -1},
    {"thisModeisLocking", &PopupPaper::thisModeisLocking, -1},
    {"moreGame", &PopupPaper::moreGame, -1},
    {"SALE_OFFER", &PopupPaper::SALE_OFFER, -1},
    {"makeLife", &PopupPaper::makeLife, -1},
    {"Upgradetutorial", &PopupPaper::Upgradetutorial, -1},
    {"BuyMore1", &PopupPaper::BuyMore1, -1},
    {"BuyMore2", &PopupPaper::BuyMore2, -1},
    {"BuyMore3", &PopupPaper::BuyMore3, -1},
    {"BuyMore4", &PopupPaper::BuyMore4, -1},
    {"Complete", &PopupPaper::Complete, -1},
    {"Wave", &PopupPaper::Wave, -1},
    {"SignIn", &PopupPaper::SignIn, -1},
    {"ThisLevelIsLocking", &PopupPaper::ThisLevelIsLocking, -1},
    {"TimeLeftSaleFighter", &PopupPaper::TimeLeftSaleFighter, -1},
    {"YouMust", &PopupPaper::YouMust, -1},
    {"LeaderLevel", &PopupPaper::LeaderLevel1, -1},
    {"LeaderStar", &PopupPaper::LeaderStar1, -1},
    {"LeaderScore", &PopupPaper::LeaderScore1, -1},
    {"LeaderRank", &PopupPaper::LeaderRank, -1},
    {"LuckyWheelGetGift", &PopupPaper::LuckyWheelGetGift, -1},
    {"JoinOutCommunity", &PopupPaper::JoinOutCommunity, -1},
    {"WeLoveFeedBack", &PopupPaper::WeLoveFeedBack, -1},
    {"WeLoveFeedBack2", &PopupPaper::WeLoveFeedBack2, -1},
    {"Loading", &PopupPaper::Loading, -1},
    {"NameSaleOfferInMenu", &PopupPaper::NameSaleOfferInMenu, -1},
    {"StarterOfferBtn", &PopupPaper::StarterOfferBtn, -1},
    {"StarterOfferDetails", &PopupPaper::StarterOfferDetails, -1},
    {"GreatOfferBtn", &PopupPaper::GreatOfferBtn, -1},
    {"GreatOfferDetails", &PopupPaper::GreatOfferDetails, -1},
    {"SuperOfferBtn", &PopupPaper::SuperOfferBtn, -1},
    {"SuperOfferDetails", &PopupPaper::SuperOfferDetails, -1},
    {"iCountNormalBox", &PopupPaper::iCountNormalBox, -1},
    {"iCountEpicBox", &PopupPaper::iCountEpicBox, -1},
    {"iSuperRareBox", &PopupPaper::iSuperRareBox, -1},
    {"iMysticBox", &PopupPaper::iMysticBox, -1},
    {"iUniqueBox", &PopupPaper::iUniqueBox, -1},
    {"CaptionEndless1", &PopupPaper::CaptionEndless1, -1},
    {"CaptionEndless2", &PopupPaper::CaptionEndless2, -1},
    {"wave10", &PopupPaper::wave10, -1},
    {"wave20", &PopupPaper::wave20, -1},
    {"wave30", &PopupPaper::wave30, -1},
    {"wave40", &PopupPaper::wave40, -1},
    {"wave50", &PopupPaper::wave50, -1},
    {"hightestWave", &PopupPaper::HighestWave, -1},
};

// Key and member names don't always agree, so match rows by the pair: the key "Spin" fills
// `SpinFree`, "SpinFree" fills `Free`, and "SpinVideo" fills `Spin`.
constexpr GroupKey kGroups[] = {
    {"Tutorial_next", &PopupPaper::Tutorial_next},
    {"Tutorial_next2", &PopupPaper::Tutorial_next2},
    {"Tutorial_start", &PopupPaper::Tutorial_start},
    {"Tutorial_Upgrade_Power", &PopupPaper::Tutorial_Upgrade_Power},
    {"Tutorial_Upgrade_Power1", &PopupPaper::Tutorial_Upgrade_Power1},
    {"Tutorial_Upgrade_Limit", &PopupPaper::Tutorial_Upgrade_Limit},
    {"Tutorial_Upgrade_Limit1", &PopupPaper::Tutorial_Upgrade_Limit1},
    {"Tutorial_BackUpgrade", &PopupPaper::Tutorial_BackUpgrade},
    {"Tutorial_BackUpgrade1", &PopupPaper::Tutorial_BackUpgrade1},
    {"Tutorial_PlayAgain", &PopupPaper::Tutorial_PlayAgain},
    {"Tutorial_PlayAgain1", &PopupPaper::Tutorial_PlayAgain1},
    {"MoveFighter", &PopupPaper::MoveFighter},
    {"YesIWill", &PopupPaper::YesIWill},
    {"titleX2Daily", &PopupPaper::titleX2Daily},
    {"Nothanks", &PopupPaper::Nothanks},
    {"BtnRate5star", &PopupPaper::BtnRate5star},
    {"Not_enough_friend", &PopupPaper::Not_enough_friend},
    {"Invite_Success", &PopupPaper::Invite_Success},
    {"Success", &PopupPaper::Success},
    {"FAILED", &PopupPaper::TitleFailed},
    {"InviteFailed", &PopupPaper::Invite_failed},
    {"ListFriend", &PopupPaper::ListFriend},
    {"Invite", &PopupPaper::Invite},
    {"Spin", &PopupPaper::SpinFree},
    {"OpenBoxByGem", &PopupPaper::OpenBoxByGem},
    {"OpenBoxByAds", &PopupPaper::OpenBoxByAds},
    {"Inventory", &PopupPaper::Inventory},
    {"Update", &PopupPaper::Update},
    {"GetCoinUpto1500", &PopupPaper::GetCoinUpto1500},
    {"TaptoPlay", &PopupPaper::TaptoPlay},
    {"DownLoad", &PopupPaper::DownLoad},
    {"Unlock", &PopupPaper::UnlockMode},
    {"max", &PopupPaper::max},
    {"TitleRate", &PopupPaper::TitleRate},
    {"RateUs", &PopupPaper::RateUs},
    {"Late", &PopupPaper::Late},
    {"BUY", &PopupPaper::BUY},
    {"FOR", &PopupPaper::FOR},
    {"Pause", &PopupPaper::Pause},
    {"Resume", &PopupPaper::Resume},
    {"Menu", &PopupPaper::Menu},
    {"SAVE_ME", &PopupPaper::SAVE_ME},
    {"DoYouWant", &PopupPaper::DoYouWant},
    {"Cancel", &PopupPaper::Cancel},
    {"No", &PopupPaper::No},
    {"Gems", &PopupPaper::Gems},
    {"SaleMenu", &PopupPaper::SaleMenu},
    {"Achievement", &PopupPaper::Achievement},
    {"All", &PopupPaper::All},
    {"DailyTask", &PopupPaper::DailyTask},
    {"WorldRank", &PopupPaper::WorldRank},
    {"Yourscore", &PopupPaper::YourScore_Text},
    {"YourReward", &PopupPaper::YourReward_Text},
    {"Victory", &PopupPaper::Victory},
    {"Defeat", &PopupPaper::Defeat},
    {"Result", &PopupPaper::Result},
    {"TimeInGame", &PopupPaper::Time},
    {"ShopInGame", &PopupPaper::ShopInGame},
    {"Change", &PopupPaper::Change},
    {"Start_with_fighter", &PopupPaper::Start_with_fighter},
    {"OK", &PopupPaper::OK},
    {"SaleFighterTitle", &PopupPaper::SaleFighterTitle},
    {"UnlockFighterSale", &PopupPaper::UnlockFighterSale},
    {"UnlockSkinSale", &PopupPaper::UnlockSkinSale},
    {"Trynow", &PopupPaper::Trynow},
    {"Title_LeaderBoard", &PopupPaper::Title_LeaderBoard},
    {"Connect", &PopupPaper::Connect},
    {"FreeTitle", &PopupPaper::FreeTitle},
    {"Join", &PopupPaper::Join},
    {"WatchVideo", &PopupPaper::WatchVideo},
    {"Rate", &PopupPaper::Rate},
    {"FighterTitle", &PopupPaper::FighterTitle},
    {"Transform", &PopupPaper::Transform_},
    {"Skin", &PopupPaper::Skin_},
    {"TestFighter", &PopupPaper::TestFighter},
    {"LockFighterTitle", &PopupPaper::LockFighterTitle},
    {"UnlockFighter", &PopupPaper::UnlockFighter},
    {"Buyfighter", &PopupPaper::Buyfighter},
    {"UpgradeFighterTitle", &PopupPaper::UpgradeFighterTitle},
    {"Power", &PopupPaper::Power},
    {"LimitLv", &PopupPaper::LimitLv},
    {"SkinFighter", &PopupPaper::SkinFighter},
    {"TestSkin", &PopupPaper::TestSkin},
    {"BuySkin", &PopupPaper::BuySkin},
    {"Craft", &PopupPaper::Craft},
    {"Use_the_puzzle_pieces", &PopupPaper::Use_the_puzzle_pieces},
    {"UnUses", &PopupPaper::UnUses},
    {"Use", &PopupPaper::Use},
    {"SaleOff", &PopupPaper::SaleOff},
    {"StarterOffer", &PopupPaper::StarterOffer},
    {"GreatOffer", &PopupPaper::GreatOffer},
    {"SuperOffer", &PopupPaper::SuperOffer},
    {"Claimed", &PopupPaper::Claimed},
    {"TitleShop", &PopupPaper::TitleShop},
    {"CoinBtn", &PopupPaper::CoinBtn},
    {"ItemBtn", &PopupPaper::ItemBtn},
    {"GemBtn", &PopupPaper::GemBtn},
    {"Get", &PopupPaper::Get},
    {"NewOffer", &PopupPaper::NewOffer},
    {"X2Coin", &PopupPaper::X2Coin},
    {"SuPerSale", &PopupPaper::SuPerSale},
    {"CountNormalBox", &PopupPaper::CountNormalBox},
    {"CountEpicBox", &PopupPaper::CountEpicBox},
    {"SuperRareBox", &PopupPaper::SuperRareBox},
    {"MysticBox", &PopupPaper::MysticBox},
    {"UniqueBox", &PopupPaper::UniqueBox},
    {"OpenLuckyBox", &PopupPaper::OpenLuckyBox_},
    {"FreeLuckyBox", &PopupPaper::FreeLuckyBox},
    {"LuckyBoxTitle", &PopupPaper::LuckyBoxTitle},
    {"DropRateInfomation", &PopupPaper::DropRateInfomation},
    {"CampaignTxt", &PopupPaper::CampaignTxt},
    {"Campaign", &PopupPaper::Campaign},
    {"BossTxt", &PopupPaper::Boss_},
    {"Endlesstxt", &PopupPaper::Endless},
    {"claim", &PopupPaper::claim},
    {"startgame", &PopupPaper::StartGame},
    {"easeboss", &PopupPaper::EaseBoss},
    {"normalboss", &PopupPaper::NormalBoss},
    {"hardboss", &PopupPaper::HardBoss},
    {"dailygift", &PopupPaper::DailiGift},
    {"day", &PopupPaper::Day},
    {"claimdailygift", &PopupPaper::Claim},
    {"close", &PopupPaper::Close},
    {"SpinVideo", &PopupPaper::Spin},
    {"SpinFree", &PopupPaper::Free},
    {"LuckySpin", &PopupPaper::LuckySpin},
    {"LanguageSetting", &PopupPaper::LanguageSetting},
    {"Music", &PopupPaper::Music},
    {"Sound", &PopupPaper::Sound},
    {"Setting", &PopupPaper::Setting},
};

// Written twice at a first start without a stored language: by ReadAhead at once, and again by the
// text pass.
constexpr StringKey kStrings[] = {
    {"thankForYourFeedBack", &PopupPaper::thankForYourFeedBack},
    {"LockModeBoss", &PopupPaper::LockModeBoss},
    {"LockModeEndless", &PopupPaper::LockModeEndless},
    {"Fighter_CPDN", &PopupPaper::Fighter_CPDN},
    {"Each_CPDN", &PopupPaper::Each_CPDN},
    {"Total_CPDN", &PopupPaper::Total_CPDN},
    {"IncreaseCP", &PopupPaper::IncreaseCP},
    {"CoinBtn", &PopupPaper::coinString},
    {"AddFreeTurnLuckyWheel1", &PopupPaper::AddFreeTurnLuckyWheel1},
    {"AddFreeTurnLuckyWheel2", &PopupPaper::AddFreeTurnLuckyWheel2},
    {"CompletedThisVip", &PopupPaper::CompletedThisVip},
    {"yourVip", &PopupPaper::yourVip},
    {"YouNeed", &PopupPaper::YouNeed},
    {"VpToReachVip", &PopupPaper::VpToReachVip},
    {"VipEffect", &PopupPaper::VipEffect},
    {"YouHaveToBeVip", &PopupPaper::YouHaveToBeVip},
    {"First", &PopupPaper::First},
    {"FAILED", &PopupPaper::FAILED},
    {"Friend", &PopupPaper::Friend},
    {"claim", &PopupPaper::claims},
    {"Fighter_CP", &PopupPaper::Fighter_CP},
    {"total_CP", &PopupPaper::total_CP},
    {"normalMode", &PopupPaper::normalMode},
    {"HardMode", &PopupPaper::HardMode},
    {"Hellmode", &PopupPaper::Hellmode},
    {"Request", &PopupPaper::Request},
    {"notEnoughStar", &PopupPaper::notEnoughStar},
    {"NotCompleteHard", &PopupPaper::NotCompleteHard},
    {"NotEnoughNotCompleted", &PopupPaper::NotEnoughNotCompleted},
    {"UpgradeByCoin", &PopupPaper::UpgradeByCoin},
    {"UpgradebyGem", &PopupPaper::UpgradebyGem},
    {"UpgradeByVideo", &PopupPaper::UpgradeByVideo},
    {"Unlock", &PopupPaper::Unlock},
    {"PassLevel", &PopupPaper::PassLevel},
    {"toContinueUpgrading", &PopupPaper::toContinueUpgrading},
    {"Calculating", &PopupPaper::Calculating},
    {"TimeLeftSaleFighter", &PopupPaper::Timeleft},
    {"Get", &PopupPaper::GetBtnAchie},
    {"Go", &PopupPaper::GobtnAchie},
    {"Complete", &PopupPaper::CompletebtnAchie},
    {"Share", &PopupPaper::Share},
    {"Yourscore", &PopupPaper::YourScore},
    {"YourReward", &PopupPaper::YourReward},
    {"WAVE", &PopupPaper::WAVE},
    {"TestFighter", &PopupPaper::TestFighter1},
    {"Score", &PopupPaper::Score},
    {"BonusInGame", &PopupPaper::Bonus_inGame},
    {"TimeInGame", &PopupPaper::TimeInGame},
    {"NameBossInGame", &PopupPaper::NameBossInGame},
    {"CombatPowerIngame", &PopupPaper::CombatPowerIngame},
    {"ModeInGame", &PopupPaper::ModeInGame},
    {"EaseInGame", &PopupPaper::Ease},
    {"MediumInGame", &PopupPaper::Medium},
    {"HardInGame", &PopupPaper::Hard},
    {"LockingEase", &PopupPaper::LockingEase},
    {"ToUnlock", &PopupPaper::ToUnlock},
    {"LockingMedium", &PopupPaper::LockingMedium},
    {"LockingHard", &PopupPaper::LockingHard},
    {"Sowave", &PopupPaper::Sowave},
    {"Reward", &PopupPaper::Reward},
    {"Level", &PopupPaper::Level},
    {"Endlesstxt", &PopupPaper::ENDLESS},
    {"Level1", &PopupPaper::Level1},
    {"LeaderLevel", &PopupPaper::LeaderLevel},
    {"LeaderStar", &PopupPaper::LeaderStar},
    {"LeaderScore", &PopupPaper::LeaderScore},
};

// Kept apart from kStrings because SetNameQuest writes them, after the quests and before the daily
// tasks.
constexpr StringKey kQuestStrings[] = {
    {"YourTime", &PopupPaper::YourTime},
    {"Unknow", &PopupPaper::Unknow},
    {"Progress", &PopupPaper::Progress},
};

constexpr int kCalendarDays = 28;

// "QO_0" for quest 0 (the letter O), "Q7_0" for quest 7.
std::string QuestKey(size_t quest, const char* part) {
    std::string key = quest == 0 ? std::string("QO") : std::string("Q").append(std::to_string(quest));
    return key.append(part);
}

// Writes at an index and grows the list when needed, filling any gap with empty strings. NameBoss
// starts with 31 entries, so index 31 extends it to 32.
void Put(std::vector<std::string>& list, size_t index, const std::string& text) {
    if (list.size() <= index) list.resize(index + 1);
    list[index] = text;
}

// The limit applies to the squared distance, so points closer than about 0.00001 count as equal. A
// gap of 0.001 on one axis squares to 0.000001 and is already too far.
bool Near(const Vector2& a, const Vector2& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

bool Near(const Color& a, const Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

void PopupPaper::OnCreate() {
    myOutline = GetComponent<Outline>();
    if (ChosenLanguage) {
        // The listener holds a Ref and tests it, so a change raised after this component is gone
        // does nothing. The passed entry is ignored because SetInt reads the picker itself.
        ChosenLanguage->onValueChanged.AddListener([self = Ref<PopupPaper>(this)](int) {
            if (self) self->SetInt();
        });
    }
}

void PopupPaper::OnFirstFrame() {
    if (allDay) {
        // Starts from 28 null labels, so a day whose label isn't found keeps its slot and index i
        // still means day i. Set skips null labels.
        Day.assign(kCalendarDays, Label());
        Transform& days = allDay->transform();
        for (int i = 0; i < kCalendarDays && i < days.childCount(); ++i) {
            Transform* cell = days.GetChild(i);
            // The day label sits two levels down, as the second child of the cell's second child.
            // Both counts are checked before GetChild, so a cell built otherwise only logs a
            // warning.
            Transform* inner = cell->childCount() > 1 ? cell->GetChild(1) : nullptr;
            Transform* label = inner && inner->childCount() > 1 ? inner->GetChild(1) : nullptr;
            if (label) Day[static_cast<size_t>(i)] = label->gameObject().GetComponent<Text>();
            else Log::Warning("Daily-gift calendar day ", i, " has no day label");
        }
    }
    if (!Store::HasKey("SetLanguage")) {
        // This choice must match the one UpdateLanguage makes for the same device language;
        // otherwise LoadTable finds another name and reads a second table during the delayed pass.
        if (Device::systemLanguage() == "Vietnamese") ReadAhead("paperVI", LanguageVI);
        else ReadAhead("paperEN", LanguageEN);
        // The delayed call looks at the store again, so a language picked during the wait wins
        // over the table read ahead.
        CallLater("UpdateLanguage", 3.0f, [this] { UpdateLanguage(); });
        return;
    }
    const int stored = Store::GetInt("SetLanguage");
    // Setting the entry the picker already shows is no change, but the pass must still run.
    if (ChosenLanguage && ChosenLanguage->value() != stored) ChosenLanguage->SetValue(stored);
    else UpdateLanguage();
}

void PopupPaper::SetInt() {
    if (!ChosenLanguage) return;
    // Must come before UpdateLanguage, which chooses the table from this stored value and not from
    // the picker.
    Store::SetInt("SetLanguage", ChosenLanguage->value());
    UpdateLanguage();
    OnChangeLanguage();
}

// Does the slow part of the first pass early: reads the table, fills the string members and
// reserves label space, while the labels keep their present text.
void PopupPaper::ReadAhead(const char* name, LanguageTable& into) {
    into = LanguageTable();
    readAheadLoaded_ = LanguageTableReader::Read(name, into);
    // The name is kept even when the read failed, so LoadTable can report that failure without
    // trying the same table again.
    readAheadName_ = name;
    if (!readAheadLoaded_) return;
    // A copy, because `into` stays as that language's own table while LoadTable later hands this
    // one over to `Language`.
    readAhead_ = into;
    // A battle started before the pass would compose its boss names and captions from empty
    // fields, and keep them: the fields are filled now, the labels when the pass runs.
    Language.swap(readAhead_);
    // Same order as in UpdateText, and a missing key likewise ends the chain. The result isn't
    // needed here, since the pass repeats these steps.
    if (SetStrings() && SetVipTexts() && SetNameQuest()) SetNameBoss();
    // Has to run between the two swaps, because it looks its keys up in `Language`.
    ReserveLabels();
    // Puts the previous table back and returns the new one to `readAhead_`, where LoadTable
    // expects it.
    Language.swap(readAhead_);
}

// Uses Find instead of TextOf, so a missing key is passed over silently here and reported once,
// when the pass reaches it.
void PopupPaper::ReserveLabels() {
    key_.reserve(64);
    for (const LabelKey& entry : kLabels) {
        // Same choice between member and `mode` slot as in UpdateText; the two must stay alike or
        // space is reserved on the wrong label.
        Text* text = entry.field ? (this->*entry.field).get() : mode[static_cast<size_t>(entry.modeIndex)].get();
        const std::string* t = Find(entry.key);
        if (text && t) text->ReserveText(t->size());
    }
    for (const GroupKey& entry : kGroups) {
        const std::string* t = Find(entry.key);
        if (!t) continue;
        for (const Label& label : this->*entry.field)
            if (label) label->ReserveText(t->size());
    }
    const std::string* before = Find("earn500gold");
    const std::string* after = Find("earn500gold2");
    if (before && after) {
        // The extra 16 characters hold the reward number; a 32-bit int needs 11 at most, sign
        // included.
        earnText_.reserve(before->size() + after->size() + 16);
        if (earn500gold) earn500gold->ReserveText(earnText_.capacity());
    }
}

// Makes the named table current, either by taking the one read ahead or by reading it now. On
// false, `Language` stays as the caller left it, which for UpdateLanguage means empty.
bool PopupPaper::LoadTable(const char* name, LanguageTable& into) {
    if (!readAheadName_.empty() && readAheadName_ == name) {
        // `into` holds it already, and a failed read said why when it was made.
        readAheadName_.clear();
        if (!readAheadLoaded_) return false;
        // Swapping avoids copying the whole table; what `Language` held before lands in
        // `readAhead_` and is dropped on the next line.
        Language.swap(readAhead_);
        readAhead_.clear();
        languageName_ = name;
        return true;
    }
    // Emptied first so that no entry of an earlier read can survive into this one.
    into = LanguageTable();
    if (!LanguageTableReader::Read(name, into)) return false;
    Language = into;
    languageName_ = name;
    return true;
}

// Picks the table by stored choice first and device language second, then runs the text pass. If
// loading fails, no label is touched and the screens keep the texts they show.
void PopupPaper::UpdateLanguage() {
    Language.clear();
    bool loaded;
    if (Store::HasKey("SetLanguage")) {
        // Only a stored 1 selects Vietnamese; any other value, not just 0, gives English.
        loaded = Store::GetInt("SetLanguage") == 1 ? LoadTable("paperVI", LanguageVI) : LoadTable("paperEN", LanguageEN);
    } else {
        const std::string system = Device::systemLanguage();
        if (system == "Vietnamese") {
            // If this moves the picker, its listener calls SetInt, which stores the entry, and
            // later starts then take the stored branch. A picker already on entry 1 stores
            // nothing.
            if (ChosenLanguage) ChosenLanguage->SetValue(1);
            loaded = LoadTable("paperVI", LanguageVI);
        } else {
            // Any other device language, French for example, also gets the English table, but the
            // picker is left alone and no choice is stored.
            if (system == "English" && ChosenLanguage) ChosenLanguage->SetValue(0);
            loaded = LoadTable("paperEN", LanguageEN);
        }
    }
    if (loaded) UpdateText();
}

// Passes the choice on to the separate localization system. Entries other than 0 and 1 are
// ignored, as is a call made while no LocalizationManager instance is set.
void PopupPaper::OnChangeLanguage() {
    if (!ChosenLanguage || !LocalizationManager::instance) return;
    const int entry = ChosenLanguage->value();
    if (entry == 1) LocalizationManager::instance->ChooseLanguage("paperVI");
    else if (entry == 0) LocalizationManager::instance->ChooseLanguage("paperEN");
}

// Copies the key into a kept buffer so that lookups can reuse its memory. This const method
// therefore writes a member and must not run on two threads at once. The returned pointer refers
// into `Language` and must not be kept past a reload.
const std::string* PopupPaper::Find(std::string_view key) const {
    key_.assign(key);
    auto it = Language.find(key_);
    return it != Language.end() ? &it->second : nullptr;
}

const std::string* PopupPaper::TextOf(std::string_view key) const {
    if (const std::string* t = Find(key)) return t;
    Log::Error("Language table \"", languageName_, "\" has no text \"", key, "\"; the text pass stopped there");
    return nullptr;
}

// Writes in a fixed order: single labels, groups, strings, the reward caption, VIP texts, quests,
// bosses. Nothing is rolled back on a missing key, so the steps before it show the new language
// and those after it the old.
bool PopupPaper::UpdateText() {
    for (const LabelKey& entry : kLabels) {
        const std::string* t = TextOf(entry.key);
        if (!t) return false;
        Set(entry.field ? (this->*entry.field).get() : mode[static_cast<size_t>(entry.modeIndex)].get(), *t);
    }
    for (const GroupKey& entry : kGroups) {
        const std::string* t = TextOf(entry.key);
        if (!t) return false;
        Set(this->*entry.field, *t);
    }
    if (!SetStrings()) return false;

    const std::string* before = TextOf("earn500gold");
    // Skipping the second lookup when the first fails keeps the log to one error, and testing
    // `after` alone then covers both.
    const std::string* after = before ? TextOf("earn500gold2") : nullptr;
    if (!after) return false;
    // The reward is 500 at level 1 and grows by 50 per level: level 11 gives (1 + 10 * 0.1) * 500
    // = 1000. The cast drops any fraction.
    const int reward = static_cast<int>((1.0f + static_cast<float>(Store::GetInt("level_name") - 1) * 0.1f) * 500.0f);
    if (earn500gold) {
        // Built as text, number, text in the kept buffer; assign starts it afresh, so an earlier
        // caption never remains in front.
        earnText_.assign(*before);
        earnText_ += std::to_string(reward);
        earnText_ += *after;
        earn500gold->SetText(earnText_);
    }

    if (!SetVipTexts() || !SetNameQuest() || !SetNameBoss()) return false;
    Log::Info("Text table \"", languageName_, "\" written to the screens");
    return true;
}

bool PopupPaper::SetStrings() {
    for (const StringKey& entry : kStrings) {
        const std::string* t = TextOf(entry.key);
        if (!t) return false;
        this->*entry.field = *t;
    }
    return true;
}

// Keys are numbered from zero: VipInfo0 to VipInfo10 fill 11 entries, and vipEffectUp0 to
// vipEffectUp3 fill 4.
bool PopupPaper::SetVipTexts() {
    for (size_t i = 0; i <= 10; ++i) {
        const std::string* t = TextOf("VipInfo" + std::to_string(i));
        if (!t) return false;
        Put(VipInFo, i, *t);
    }
    for (size_t i = 0; i <= 3; ++i) {
        const std::string* t = TextOf("vipEffectUp" + std::to_string(i));
        if (!t) return false;
        Put(vipEffectUp, i, *t);
    }
    return true;
}

// Each quest has two texts, stored at the same index in `Q` and `Q2`: quest 7 takes "Q7_0" and
// "Q7_1". Keep both lists in step.
bool PopupPaper::SetNameQuest() {
    for (size_t i = 0; i <= 12; ++i) {
        const std::string* t = TextOf(QuestKey(i, "_0"));
        if (!t) return false;
        Put(Q, i, *t);
    }
    for (size_t i = 0; i <= 12; ++i) {
        const std::string* t = TextOf(QuestKey(i, "_1"));
        if (!t) return false;
        Put(Q2, i, *t);
    }
    for (const StringKey& entry : kQuestStrings) {
        const std::string* t = TextOf(entry.key);
        if (!t) return false;
        this->*entry.field = *t;
    }
    // Daily tasks share the quest lists from index 100 on: DailyTask7 goes to `Q[107]` and
    // DailyTask7_, with the trailing underscore, to `Q2[107]`. Indexes 13 to 99 aren't written
    // here.
    for (size_t i = 0; i <= 24; ++i) {
        const std::string* t = TextOf("DailyTask" + std::to_string(i));
        if (!t) return false;
        Put(Q, 100 + i, *t);
        const std::string* t2 = TextOf("DailyTask" + std::to_string(i) + "_");
        if (!t2) return false;
        Put(Q2, 100 + i, *t2);
    }
    return true;
}

// NameBoss0 to NameBoss30 are required; the entry after them is looked up directly in `Language`,
// so its absence neither logs an error nor fails the step.
bool PopupPaper::SetNameBoss() {
    for (size_t i = 0; i <= 30; ++i) {
        const std::string* t = TextOf("NameBoss" + std::to_string(i));
        if (!t) return false;
        Put(NameBoss, i, *t);
    }
    // The last mini-boss came after the first tables; older tables simply leave it unnamed.
    if (auto last = Language.find("NameBoss31"); last != Language.end()) Put(NameBoss, 31, last->second);
    return true;
}

void PopupPaper::Set(Text* text, const std::string& name) {
    if (!text) return;
    text->SetText(name);
    // With best fit on, a minimum of 0 lets a longer translation shrink as far as its box demands.
    if (text->resizeTextForBestFit()) text->SetResizeTextMinSize(0);
    // The routine gets a Ref instead of the raw pointer because it resumes a frame later, when the
    // label may no longer exist.
    StartRoutine(CheckLine(Label(text)));
}

void PopupPaper::Set(const LabelGroup& text, const std::string& name) {
    for (const Label& label : text) Set(label.get(), name);
}

// The screens' outlines were drawn for the old, thicker look: thin them and recolour them
// once the text is in place.
Routine PopupPaper::CheckLine(Label text) {
    co_await NextFrame();
    if (!text) co_return;
    Outline* outline = text->gameObject().GetComponent<Outline>();
    if (!outline) co_return;
    // Only the exact old offset is halved, so repeated passes are harmless: (2, -2) becomes (1,
    // -1), which no longer matches.
    if (Near(outline->effectDistance, Vector2(2.0f, -2.0f))) outline->effectDistance = Vector2(1.0f, -1.0f);
    // This component's own outline supplies the colour to look for; outlines in other colours, or
    // all of them when it has none, keep theirs.
    if (myOutline && Near(outline->effectColor, myOutline->effectColor)) outline->effectColor = newColorOutLine;
}
