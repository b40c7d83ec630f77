/*
 * Runs the timed rewards, the lucky-wheel payments and the daily fighter sale, and keeps the
 * tunable values they use. One holder is active at a time: it loads its timers from the Store at
 * creation, counts play time and refreshes the labels each frame, and writes its state back on
 * pause and quit. A reward or spin passes its gate first, then changes the Store, then reaches the
 * wheel or the labels. Spins are counted as owed from payment until the wheel reports a result, so
 * a restart can hand them out again. Remote configuration overwrites the tunables in memory
 * whenever a record is available, and the damage factors reach the Store only through SetDamage.
 */
#include "progression/watchtoEarnCoins.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "battle/DeveloperSwitch.h"
#include "battle/Done_GameController.h"
#include "platform/app/AppInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/net/CheatResistantClock.h"
#include "platform/ui/Button.h"
#include "platform/wheel/WheelMiniGame.h"
#include "foundation/Earn_gift.h"
#include "screens/FormTilleCoinAndGem.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "progression/Control_VipSystem.h"
#include "progression/FormFighter.h"
#include "progression/FormSaleFighter.h"
#include "screens/UIcontroler.h"
#include "services/Dorv_Interface.h"
#include "services/NetManager.h"
#include "services/RemoteConfigManager.h"

using namespace platform;

namespace {

constexpr const char* kOwedSpinKey = "OwedSpin";

// The cheat-resistant clock's now, whatever the developer switches say.
DateTime SafeNow() {
    using namespace std::chrono;
    // The result is converted to local time because timers are compared by their ticks and
    // ReadTimestamp also returns local times. Anything finer than a millisecond is dropped.
    const auto now = World::Current().Module<CheatResistantClock>().Now();
    const int64_t ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
    return DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).AddTicks(ms * DateTime::kTicksPerMillisecond).ToLocalTime();
}

// Whole numbers as plain decimal text ("2000", not "2000.0").
std::string Plain(float v) {
    // Without a precision argument, to_chars writes the shortest text that reads back as the same
    // float, so 1250 gives "1250" and 1.5 gives "1.5". The buffer has ample room for that, and
    // std::to_string is only the fallback.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

}  // namespace

void watchtoEarnCoins::OnCreate() {
    // The first holder wins. A later one returns before it registers a listener or reads a timer,
    // and its other callbacks test Current so that it does no work while it waits to be destroyed.
    if (Current && Current != this) {
        Log::Info("watchtoEarnCoins: a holder is already running; the one on \"", gameObject().name(),
                  "\" removes itself");
        world().Destroy(gameObject());
        return;
    }
    Current = this;
    // The lambda holds a Ref and tests it, so a callback that comes after the holder is gone does
    // nothing.
    remoteListener_ = QVNetWork::NetManager::OnCallback().AddListener([self = Ref<watchtoEarnCoins>(this)] {
        if (self) self->GetRemoteConfig();
    });
    listening_ = true;
    countTime = Store::GetFloat("timeCountMission");
    ReadTimers();
}

void watchtoEarnCoins::OnFirstFrame() {
    if (Current != this) return;
    // This only schedules the read for a second later. CheckUser below therefore works with the
    // launch threshold in force now, not with one that the delayed read may bring.
    StartRoutine(DelayGetRemote());
    LinkWheel();
    CheckUser();
    // Until the launch overlay's reset runs SetText, the damage keys are stored here, once.
    SetDamage();
}

Routine watchtoEarnCoins::DelayGetRemote() {
    co_await Seconds(1.0);
    // With no record yet this call changes nothing, and the listener from OnCreate picks up one
    // that arrives later.
    GetRemoteConfig();
}

void watchtoEarnCoins::OnFrame() {
    if (Current != this) return;
    const float dt = Time::deltaTime();
    countTime += dt;
    minute = static_cast<int>(countTime / 60.0f);
    tempMinute += dt;
    // The three task keys receive the total minutes, not an increment, so a skipped write is made
    // good by the next one. At 185 seconds of play, for example, each key is set to 3.
    if (tempMinute > 59.0f) {
        Store::SetInt("Q120", minute);
        Store::SetInt("Q121", minute);
        Store::SetInt("Q122", minute);
        tempMinute = 0.0f;
    }
    UpdateLabels();
}

void watchtoEarnCoins::OnAppPause(bool paused) {
    if (Current != this) return;
    if (paused) {
        WriteTimers();
        return;
    }
    // On resume the Store replaces the values in memory. Play time continues from what was saved
    // at the pause, so time spent in the background is not counted here.
    countTime = Store::GetFloat("timeCountMission");
    ReadTimers();
}

void watchtoEarnCoins::OnAppQuit() {
    // A duplicate holder must not write, because its unread timers would replace the stored ones
    // of the running holder.
    if (Current == this) WriteTimers();
}

void watchtoEarnCoins::OnDestroy() {
    // The flag is set only after a listener was added, so a duplicate that left OnCreate early
    // does not remove an id it never received. For the same reason Current is cleared only by the
    // holder that owns it.
    if (listening_) QVNetWork::NetManager::OnCallback().RemoveListener(remoteListener_);
    listening_ = false;
    if (Current == this) Current = nullptr;
}

DateTime watchtoEarnCoins::RewardNow() {
    if (DeveloperSwitch::Has("HackTime")) return DateTime::Now();
    return SafeNow();
}

int watchtoEarnCoins::CooldownMinutes(int newUser, int returningUser) const {
    // Only the presence of the key counts, not its value. With the built-in shop values the wait
    // is 20 minutes before CheckUser sets the key and 0 afterwards.
    return Store::HasKey("FreeUser") ? returningUser : newUser;
}

bool watchtoEarnCoins::StartCooldown(DateTime& timer, const char* key, int minutes, bool rewardClock) {
    const DateTime now = rewardClock ? RewardNow() : SafeNow();
    // The test is strict, so a reward is available at the exact end of its timer. With 20 minutes,
    // a claim at 12:00 sets 12:20, one at 12:05 is refused and one at 12:20 is accepted. A wait of
    // 0 minutes sets the timer to now, which leaves the reward available at once.
    if (timer > now) {
        Log::Info("watchtoEarnCoins: reward \"", key, "\" is still cooling down; nothing is taken");
        return false;
    }
    timer = now.AddMinutes(minutes);
    WriteTimestamp(key, timer);
    return true;
}

bool watchtoEarnCoins::Click() {
    return StartCooldown(unbiasedTimerEndTimestamp, kTimerKeys[0],
                         CooldownMinutes(Minutes_NewUser_RewardShop_Coins, Minutes_FreeUser_RewardShop_Coins), true);
}

bool watchtoEarnCoins::Click2() {
    return StartCooldown(earncoin2, kTimerKeys[1],
                         CooldownMinutes(Minutes_NewUser_RewardFreeShop_Coins, Minutes_FreeUser_RewardFreeShop_Coins),
                         false);
}

bool watchtoEarnCoins::Click3() {
    return StartCooldown(earnGemFree, kTimerKeys[2],
                         CooldownMinutes(Minutes_NewUser_RewardFreeShop_Gems, Minutes_FreeUser_RewardFreeShop_Gems),
                         false);
}

bool watchtoEarnCoins::Click4() {
    return StartCooldown(earnGemCoin, kTimerKeys[3],
                         CooldownMinutes(Minutes_NewUser_RewardShop_Gems, Minutes_FreeUser_RewardShop_Gems), false);
}

bool watchtoEarnCoins::VideoLucKyWheel() {
    // The cooldown is the gate for the spin: a repeated video completion is refused here and never
    // reaches AllowSpin, so one video cannot pay for two spins.
    if (!StartCooldown(LucKyWheelVideoTime, kTimerKeys[5],
                       CooldownMinutes(Minutes_NewUser_RewardLuckyWheel, Minutes_FreeUser_RewardLuckyWheel), true))
        return false;
    AllowSpin();
    return true;
}

bool watchtoEarnCoins::RewardDue(int id) const {
    // Each id must use the clock that its claim method passes to StartCooldown: 3 goes with Click,
    // 4 with VideoLucKyWheel, 5 with Click2, 6 with Click3 and 7 with Click4. If the two differed,
    // a reward could be reported as due and then be refused. Unknown ids are never due.
    switch (id) {
        case 3: return unbiasedTimerEndTimestamp <= RewardNow();
        case 4: return LucKyWheelVideoTime <= RewardNow();
        case 5: return earncoin2 <= SafeNow();
        case 6: return earnGemFree <= SafeNow();
        case 7: return earnGemCoin <= SafeNow();
        default: return false;
    }
}

void watchtoEarnCoins::FreeLucKyWheel() {
    const int spins = Store::GetInt("CurrentSpin");
    // A tap with no spin left (a stale button) allows nothing and takes nothing.
    if (spins <= 0) {
        Log::Info("watchtoEarnCoins: a free spin was asked with none left");
        return;
    }
    // The count is tested before the spend, so 1 means that this is the last free spin and the
    // next wait of 24 hours (1440 minutes) begins. With 3 spins no wait starts, and the check
    // after the spend sets the timer to now so that the button stays usable.
    if (spins == 1) {
        LuckyWheelFreeTime = RewardNow().AddMinutes(1440);
        WriteTimestamp(kTimerKeys[4], LuckyWheelFreeTime);
    }
    Earn_gift::Earn("CurrentSpin", -1);
    AllowSpin();
    if (Store::GetInt("CurrentSpin") > 0) LuckyWheelFreeTime = SafeNow();
}

void watchtoEarnCoins::CheckFreeLuckyWheel() {
    // Spins in stock override a running wait. With none left the timer is not touched, so opening
    // the wheel cannot shorten the wait.
    if (Store::GetInt("CurrentSpin") > 0) LuckyWheelFreeTime = SafeNow();
}

void watchtoEarnCoins::UseLuckyWheel() {
    Control_VipSystem* vip = VipSystem ? VipSystem.get() : Control_VipSystem::Current;
    const float factor = vip ? vip->BenefitFloat(3) : 1.0f;
    // The cast drops any fraction of the price. A factor of 0.5 on 2500 gives 1250, and without a
    // VIP system the full price applies.
    const int price = static_cast<int>(static_cast<float>(CoinToUseLuckyWheel) * factor);
    // Gold equal to the price is enough. With less, the method returns before anything is taken or
    // a spin is allowed.
    if (Store::GetInt("gold") < price) {
        if (buymore3) buymore3->SetActive(true);
        return;
    }
    Earn_gift::Earn("gold", -price);
    Done_GameController* c = controller ? controller.get() : Done_GameController::Current;
    if (c && c->formCoinGem) c->formCoinGem->UpdateGold();
    AllowSpin();
}

int watchtoEarnCoins::OwedSpins() { return Store::GetInt(kOwedSpinKey); }

void watchtoEarnCoins::AllowSpin() {
    // Same frame as the payment, so both reach the store in one commit.
    Store::SetInt(kOwedSpinKey, OwedSpins() + 1);
    // Counts spins when they are paid for, not when they land. LinkWheel calls the wheel directly
    // for owed spins, so a restart raises neither this count nor the owed one again.
    Store::SetInt("Q102", Store::GetInt("Q102") + 1);
    if (miniGame)
        miniGame->allowOneSpin();
    else
        Log::Warning("watchtoEarnCoins: no wheel linked; the paid spin waits for the next start");
}

void watchtoEarnCoins::LinkWheel() {
    // Without a wheel the flag stays false, so a later call can still link one. Once linked, a
    // second call must not replay the owed spins.
    if (wheelLinked_ || !miniGame) return;
    wheelLinked_ = true;
    miniGame->onSpinResult = [self = Ref<watchtoEarnCoins>(this)](int segment) {
        if (self) self->OnWheelResult(segment);
    };
    // The replay below starts from the spins the wheel already allows, so none is given twice:
    // with 3 owed and 1 allowed, two more are added. A negative count is reset to 0 and replays
    // nothing.
    const int owed = OwedSpins();
    if (owed < 0) {
        Log::Warning("watchtoEarnCoins: \"", kOwedSpinKey, "\" holds ", owed, "; it reads as no spin owed");
        Store::SetInt(kOwedSpinKey, 0);
        return;
    }
    // Spins paid for before a restart turn again.
    for (int i = miniGame->spinsAllowed(); i < owed; ++i) miniGame->allowOneSpin();
}

void watchtoEarnCoins::OnWheelResult(int segment) {
    Done_GameController* c = controller ? controller.get() : Done_GameController::Current;
    if (c)
        c->LuckyWheelResult(segment);
    else
        Log::Warning("watchtoEarnCoins: wheel landed on ", segment, " with no controller to grant it");
    // Read after the controller has handled the result, so a spin added during that call is kept.
    // The debt is lowered only once the prize was passed on, and it stops at 0. It is lowered even
    // when no controller was there to take the result.
    const int owed = OwedSpins();
    Store::SetInt(kOwedSpinKey, owed > 0 ? owed - 1 : 0);
}

void watchtoEarnCoins::TrungGianUpdate(const DateTime& end, Text* label, Button* button) {
    // Takes its own clock reading for a single row, while UpdateLabels shares one reading so that
    // its rows agree with each other.
    ShowTimer(end, label, button, RewardNow());
}

void watchtoEarnCoins::ShowTimer(const DateTime& end, Text* label, Button* button, const DateTime& now) {
    const int64_t remaining = end.ticks() - now.ticks();
    if (remaining > 0) {
        // Part seconds are cut off, so the last moment shows "00:00:00" while the button is still
        // disabled. For 3725 seconds the parts are 1, 2 and 5, shown as "01:02:05". Each part
        // keeps to two digits, so the text fits the buffer.
        const int64_t whole = remaining / DateTime::kTicksPerSecond;
        const int h = static_cast<int>((whole / 3600) % 24);
        const int m = static_cast<int>((whole / 60) % 60);
        const int sec = static_cast<int>(whole % 60);
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, sec);
        // This runs every frame for each row, so the label and the button are touched only when
        // their state really changes.
        if (label && label->text() != buf) label->SetText(buf);
        if (button && button->enabled()) button->SetEnabled(false);
    } else {
        if (label && !label->text().empty()) label->SetText(std::string());
        if (button && !button->enabled()) button->SetEnabled(true);
    }
}

void watchtoEarnCoins::UpdateLabels() {
    // One clock reading for the six rows.
    const DateTime now = RewardNow();
    ShowTimer(unbiasedTimerEndTimestamp, timeFreeBtnShop.get(), FreeBtnShop.get(), now);
    ShowTimer(earncoin2, timeFreeBtnFree.get(), FreeBtnFree.get(), now);
    ShowTimer(earnGemFree, timeGemFree.get(), GemFree.get(), now);
    ShowTimer(earnGemCoin, timeGemCoin.get(), GemCoin.get(), now);
    ShowTimer(LuckyWheelFreeTime, LucKyWheelFreeTextTime.get(), LuckyWheelFreeBtn.get(), now);
    ShowTimer(LucKyWheelVideoTime, LuckyWheelVideoTextTime.get(), LuckyWheelVideoBtn.get(), now);
}

void watchtoEarnCoins::SaleFighter() {
    // Counted before any of the checks, so calls that lead to no sale are included.
    ++saleFighterChecks;
    if (!SaleFighterOn) return;
    const int level = Store::GetInt("level_name");
    if (level <= LevelSaleFighter) return;
    const DateTime now = RewardNow();
    // Days are compared by calendar date, not by elapsed hours: a sale late on one day does not
    // block one early on the next. An unreadable stored day does not block the sale either.
    const DateTime today = now.date();
    if (Store::HasKey("SaleFighterDay")) {
        const std::string stored = Store::GetString("SaleFighterDay");
        const std::optional<DateTime> last = DateTime::ParseText(stored);
        if (!last)
            Log::Warning("Fighter sale: \"SaleFighterDay\" holds \"", stored, "\", which is no date; today counts as a new day");
        else if (today <= last->date())
            return;  // the same day, or the clock was set back
    }
    Done_GameController* c = controller ? controller.get() : Done_GameController::Current;
    const FormFighter* hangar = c && c->UIcontrol ? c->UIcontrol->formFighter.get() : nullptr;
    // Leaves before the day is stored, so a later call on the same day can still start a sale.
    if (!hangar) {
        Log::Warning("Fighter sale: no fighter hangar to read the gates from; no sale");
        return;
    }
    // The loop stops at the first fighter that is not owned ("damua" plus its index is not 1) and
    // whose gate is at or below the level. If fighter 0 is owned and fighter 1 has gate 10, level
    // 12 picks 1.
    int pick = -1;
    for (int i = 0; i < FormFighter::total_num_player && pick < 0; ++i)
        if (Store::GetInt("damua" + std::to_string(i)) != 1 && level >= hangar->levelToActiveFighter[static_cast<size_t>(i)])
            pick = i;
    if (pick < 0) return;
    // The day is used up only now that a fighter was found. The sale then starts even when no
    // panel is linked to show it.
    Store::SetString("SaleFighterDay", today.ToDateText());
    FormSaleFighter::StartSale(pick, now.AddHours(HoursSaleFighter));
    if (!SaleFighterPanel) return;
    if (FormSaleFighter* panel = SaleFighterPanel->GetComponent<FormSaleFighter>())
        panel->Open();
    else
        SaleFighterPanel->SetActive(true);
}

void watchtoEarnCoins::CapNhat() {
    UpdateLabels();
    const int f = FormSaleFighter::OnSale();
    if (f < 0) return;
    const std::optional<DateTime> end = FormSaleFighter::SaleEnd();
    // A sale continues only while its end can be read and lies ahead and the fighter is not
    // bought. If one of these fails, the sale is ended and its panel hidden.
    if (end && *end > RewardNow() && Store::GetInt("damua" + std::to_string(f)) != 1) return;
    FormSaleFighter::EndSale();
    if (SaleFighterPanel) SaleFighterPanel->SetActive(false);
}

std::array<DateTime*, 6> watchtoEarnCoins::Timers() {
    // The order must match kTimerKeys, because ReadTimers and WriteTimers pair the two by index.
    // Swapping entries in only one of them would load one reward's wait into another.
    return {&unbiasedTimerEndTimestamp, &earncoin2, &earnGemFree, &earnGemCoin, &LuckyWheelFreeTime,
            &LucKyWheelVideoTime};
}

void watchtoEarnCoins::ReadTimers() {
    const DateTime now = RewardNow();
    const auto timers = Timers();
    // A missing or unreadable key falls back to the same now for every timer, which makes that
    // reward available.
    for (size_t i = 0; i < timers.size(); ++i) *timers[i] = ReadTimestamp(kTimerKeys[i], now);
}

void watchtoEarnCoins::WriteTimers() {
    const auto timers = Timers();
    // Rewrites every timer, including changes made only in memory, such as the free wheel timer
    // being set to now while spins remain.
    for (size_t i = 0; i < timers.size(); ++i) WriteTimestamp(kTimerKeys[i], *timers[i]);
    Store::SetFloat("timeCountMission", countTime);
}

DateTime watchtoEarnCoins::ReadTimestamp(std::string_view key, const DateTime& def) {
    const std::string text = Store::GetString(key, "0");
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number in range. "123abc" parses 123 but stops early, so it is
    // refused just like an overflow.
    if (ec != std::errc() || end != text.data() + text.size()) {
        Log::Warning("watchtoEarnCoins: timer \"", key, "\" holds \"", text, "\", not a date-time; it reads as now");
        return def;
    }
    // Zero stands for no timer, which is also what a missing key gives through the "0" default, so
    // it falls back without a warning.
    if (value == 0) return def;
    const auto time = DateTime::FromBinary(value);
    if (!time) {
        Log::Warning("watchtoEarnCoins: timer \"", key, "\" holds ", value, ", no date-time; it reads as now");
        return def;
    }
    return time->kind() == DateTimeKind::Local ? *time : time->ToLocalTime();
}

void watchtoEarnCoins::WriteTimestamp(std::string_view key, const DateTime& time) {
    Store::SetString(key, time.ToBinaryText());
}

void watchtoEarnCoins::RestartPlayCount() {
    // Clears the count in memory only. The stored play time follows when WriteTimers runs at the
    // next pause or quit.
    countTime = 0.0f;
    minute = 0;
    tempMinute = 0.0f;
}

void watchtoEarnCoins::GetRemoteConfig() {
    // The server link has checked every value against its range table already.
    const auto record = QVNetWork::RemoteConfigManager::Config();
    // Without a record the current values stay in force. A new record does not move timers already
    // running, because the minutes are read only when a cooldown starts.
    if (!record || !record->data) return;
    const QVNetWork::DataRemote& d = *record->data;
    LevelFirstShowAds = d.LevelFirstShowAds;
    LevelNextShowAds = d.LevelNextShowAds;
    ShowAdsBefore = d.ShowAdsBefore;
    isShowAdsOnBtnBack = d.isShowAdsOnBtnBack;
    limit_saveme = d.limit_saveme;
    Revival_Gems_Number = d.Revival_Gems_Number;
    Revival_Gems_Number1 = d.Revival_Gems_Number1;
    Revival_Gems_Number2 = d.Revival_Gems_Number2;
    Revival_Gems_Number3 = d.Revival_Gems_Number3;
    Revival_Gems_Number4 = d.Revival_Gems_Number4;
    bossHP_Ratio = d.bossHP_Ratio;
    Color_Egg = d.Color_Egg;
    minRate = d.minRate;
    maxRate = d.maxRate;
    stepRate = d.stepRate;
    FirstPlay_GiftGold_Number = d.FirstPlay_GiftGold_Number;
    FirstPlay_GiftGems_Number = d.FirstPlay_GiftGems_Number;
    CoinToUseLuckyWheel = d.CoinToUseLuckyWheel;
    NumberReward_ReceivedCoins_ShopCoins = d.NumberReward_ReceivedCoins_ShopCoins;
    NumberReward_ReceivedCoins_FreeShop = d.NumberReward_ReceivedCoins_FreeShop;
    NumberReward_ReceivedGems_ShopGems = d.NumberReward_ReceivedGems_ShopGems;
    NumberReward_ReceivedGems_FreeShop = d.NumberReward_ReceivedGems_FreeShop;
    Minutes_NewUser_RewardShop_Coins = d.Minutes_NewUser_RewardShop_Coins;
    Minutes_NewUser_RewardFreeShop_Coins = d.Minutes_NewUser_RewardFreeShop_Coins;
    Minutes_NewUser_RewardShop_Gems = d.Minutes_NewUser_RewardShop_Gems;
    Minutes_NewUser_RewardFreeShop_Gems = d.Minutes_NewUser_RewardFreeShop_Gems;
    Minutes_NewUser_RewardLuckyWheel = d.Minutes_NewUser_RewardLuckyWheel;
    Minutes_FreeUser_RewardShop_Coins = d.Minutes_FreeUser_RewardShop_Coins;
    Minutes_FreeUser_RewardFreeShop_Coins = d.Minutes_FreeUser_RewardFreeShop_Coins;
    Minutes_FreeUser_RewardShop_Gems = d.Minutes_FreeUser_RewardShop_Gems;
    Minutes_FreeUser_RewardFreeShop_Gems = d.Minutes_FreeUser_RewardFreeShop_Gems;
    Minutes_FreeUser_RewardLuckyWheel = d.Minutes_FreeUser_RewardLuckyWheel;
    CountTimePlaytoCheckUser = d.CountTimePlaytoCheckUser;
    versionAndroid = d.versionAndroid;
    const std::array<int, 7> coefficients = {
        d.New_Coefficient_Of_Damage_Fighter0, d.New_Coefficient_Of_Damage_Fighter1,
        d.New_Coefficient_Of_Damage_Fighter2, d.New_Coefficient_Of_Damage_Fighter3,
        d.New_Coefficient_Of_Damage_Fighter4, d.New_Coefficient_Of_Damage_Fighter5,
        d.New_Coefficient_Of_Damage_Fighter6};
    // The remote values are whole numbers scaled by the damage table: 100 gives 0.7 for fighter 0
    // and 0.805 for fighter 3. The weapons' stored keys keep their old values until SetDamage
    // runs.
    for (int i = 0; i < 7; ++i) hesodame[i] = static_cast<float>(coefficients[i]) * AdditionalCoefficients(i);

    Dorv_Interface* facade = Dorv_Interface::Current;
    // The tunables above are already in place here, so a missing facade skips only the push
    // settings.
    if (!facade) return;
    facade->UrlPush = d.z_UrlPush_Android;
    facade->statusPush = d.z_statusPush_Android;
    facade->coinRewardPush = d.z_coinRewardPush_Android;
    facade->NamePush = d.z_PushGameName_Android;
    facade->UrlIconPush = d.z_UrlIconPush_Android;
    // Any status other than 1 resets the stored "push" to 0, so a later status of 1 can raise
    // PushState again. While "push" is not 0, status 1 changes nothing.
    if (facade->statusPush != 1)
        Store::SetInt("push", 0);
    else if (Store::GetInt("push") == 0)
        facade->PushState = true;
}

void watchtoEarnCoins::CheckUser() {
    const int launches = Store::GetInt("CountPlay") + 1;
    Store::SetInt("CountPlay", launches);
    // The comparison is strict: with the built-in threshold of 20, the key appears at launch 21.
    // From then on CooldownMinutes picks the returning-user waits, and nothing in this class
    // removes the key.
    if (launches > CountTimePlaytoCheckUser) Store::SetInt("FreeUser", 1);
}

void watchtoEarnCoins::SetText() {
    Control_VipSystem* vip = VipSystem ? VipSystem.get() : Control_VipSystem::Current;
    const float factor = vip ? vip->BenefitFloat(3) : 1.0f;
    const std::string price = Plain(factor * static_cast<float>(CoinToUseLuckyWheel));
    for (auto& text : CoinToUseLuckyWheel1)
        if (text) text->SetText(price);
    // The marker shows whenever the VIP factor changes the price, and it is hidden at exactly 1.
    if (ShowBenefitLuckyWheel) ShowBenefitLuckyWheel->SetActive(factor != 1.0f);
    for (auto& o : SENSORE)
        if (o) o->SetActive(true);
    Store::SetInt("LvShowDailyChallenger", 5);
    LvReSetDailyChallenger = 0;
    Log::Debug("Vao Day1");
    if (ShowCoinFree) ShowCoinFree->SetText(std::to_string(NumberReward_ReceivedCoins_FreeShop));
    if (ShowCoinShop) ShowCoinShop->SetText(std::to_string(NumberReward_ReceivedCoins_ShopCoins));
    if (ShowGemFree) ShowGemFree->SetText("+" + std::to_string(NumberReward_ReceivedGems_FreeShop));
    if (ShowGemShop) ShowGemShop->SetText("+" + std::to_string(NumberReward_ReceivedGems_ShopGems));
    // Seeds "Present0" to "Present10" with 1 only where the key is missing, so running SetText
    // again keeps the values already stored.
    for (int i = 0; i <= 10; ++i) CheckHasKey("Present" + std::to_string(i), 1);
    SetDamage();
    if (Version_text) Version_text->SetText(std::string("Version ") + AppInfo::version());
    Done_GameController* c = controller ? controller.get() : Done_GameController::Current;
    if (c) c->SetUpRandomRate();
}

void watchtoEarnCoins::SetDamage() {
    for (size_t i = 0; i < hesodame.size(); ++i) Store::SetFloat("hesodame" + std::to_string(i), hesodame[i]);
}

float watchtoEarnCoins::AdditionalCoefficients(int fighter) {
    // An index outside the table returns the factor used last: after fighter 4, a call with 9
    // gives 0.01 again. The call therefore changes state and is not a pure lookup.
    if (fighter >= 0 && fighter < static_cast<int>(kDamageTable.size())) add = kDamageTable[fighter];
    return add;
}

void watchtoEarnCoins::ShowVerSionUpdate() {
    const char* text = AppInfo::version();
    char* end = nullptr;
    const float app = std::strtof(text, &end);
    // The whole version text must parse as one number. "1.25" passes, while "1.2.3" stops at the
    // second dot and skips the check, as does an empty text.
    if (end == text || *end != '\0') {
        Log::Info("watchtoEarnCoins: app version \"", text, "\" is not a decimal number; no update check");
        return;
    }
    Log::Debug("hieu so : ", Plain(versionAndroid), " va ", Plain(app), " la ", Plain(versionAndroid - app));
    // Only a strictly higher remote version opens the popup, so the untouched default of 0 never
    // prompts a released version above it.
    if (versionAndroid > app && PopUpdate) PopUpdate->SetActive(true);
}


void watchtoEarnCoins::CheckHasKey(const std::string& name, int value) {
    if (!Store::HasKey(name)) Store::SetInt(name, value);
}
