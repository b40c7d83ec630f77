// The facade's analytics events: the send rule and the counting operations.
#include "services/Dorv_Interface.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/SocialNetwork.h"
#include "platform/store/Store.h"
#include "services/Sdk_Analytics.h"

using namespace platform;

namespace {

// The analytics side is open once its start-up check has succeeded.
bool AnalyticsReady() {
    // The pointer is tested first, so a scene without the analytics object counts as not ready.
    Sdk_Analytics* analytics = Sdk_Analytics::current;
    return analytics && analytics->isInit_analytics();
}

// Has its own readiness test, independent of analytics, so either side can receive an event while
// the other is closed. An event that comes too early is dropped here, not queued.
void SendToSocial(const std::string& name) {
    SocialNetwork& social = World::Current().Module<SocialNetwork>();
    if (social.IsInitialized()) social.LogAppEvent(name);
}

}  // namespace

// Same routing as `LogEvent`, but silent when the scene has no analytics object, where `LogEvent`
// writes a warning.
void Dorv_Interface::LogEventString(const std::string& str) {
    if (AnalyticsReady()) world().Module<Analytics>().LogEvent(str);
    SendToSocial(str);
}

void Dorv_Interface::LogEvent(const std::string& eventName) {
    if (!Sdk_Analytics::current)
        Log::Warning("Dorv_Interface: no analytics start-up in the scene; \"", eventName,
                     "\" not sent to analytics");
    else if (Sdk_Analytics::current->isInit_analytics())
        world().Module<Analytics>().LogEvent(eventName);
    SendToSocial(eventName);
}

void Dorv_Interface::LogEventInt(const std::string& name, int level) {
    if (AnalyticsReady()) world().Module<Analytics>().LogEvent(name, "number", level);
}

// The total is stored before the test and whether or not the event gets through, so a milestone
// missed by a closed analytics side is not sent again. The 7th play sends `AW_Session7`, the 8th
// nothing.
void Dorv_Interface::LogCountPlay() {
    const int n = Store::GetInt("countPlayAw") + 1;
    Store::SetInt("countPlayAw", n);
    if (n == 5 || n == 7 || n == 10 || n == 15 || n == 20)
        LogEventString("AW_Session" + std::to_string(n));
}

// Only a level above the stored best goes on. Both level events share that best, so whichever
// comes first for a level claims it: with 9 stored, `LogLevel(10)` stores 10 and sends
// `AW_1stPassLevel_10`, and `LogPassLevel(10)` then returns at once.
void Dorv_Interface::LogNewestLevel(int level, const std::string& prefix) {
    if (Store::GetInt("newestLevel") >= level) return;
    // Stored before the filter below, so level 11 raises the best although it sends no event.
    Store::SetInt("newestLevel", level);
    Log::Debug("--------Log Pass level ", level);
    if (level <= 10 || level == 20 || level == 30 || level == 50) {
        LogEvent(prefix + std::to_string(level));
        Log::Debug("--------Sent ", prefix, level);
    }
}

void Dorv_Interface::LogLevel(int level) {
    LogNewestLevel(level, "AW_1stPassLevel_");
}
void Dorv_Interface::LogPassLevel(int level) {
    LogNewestLevel(level, "pass_level_");
}

void Dorv_Interface::LogSessionStart() {
    const int a = Store::GetInt("session_start");
    Store::SetInt("session_start", a + 1);
    // `a` is the count before this session, so 2 to 5 stand for the third to sixth sessions, sent
    // as `session_start_3` to `session_start_6`.
    if (a < 2 || a > 5) return;
    LogEvent("session_start_" + std::to_string(a + 1));
    Log::Debug("session start ", a + 1);
}

// From here down the operations keep no count: each call sends its event again. Analytics tells
// events apart by name, so editing one of these strings starts a separate series.
void Dorv_Interface::LogFinishTutorial() {
    LogEvent("finish_tutorial");
}
void Dorv_Interface::LogDailyGift(int day) {
    LogEventString("AW_DailyGift_Day" + std::to_string(day));
}
void Dorv_Interface::LogInFb() {
    LogEventString("LogInFb_Success");
}
void Dorv_Interface::Respawn() {
    LogEventString("Respawn");
}
void Dorv_Interface::Upgrade_By_Currency() {
    LogEventString("Upgrade_By_Currency");
}
void Dorv_Interface::UpgradePowerFighter(int FighterNumber) {
    LogEventString("Upgrade_Power_Fighter_" + std::to_string(FighterNumber));
}
void Dorv_Interface::UpgradeLimitLevelFighter(int FighterNumber) {
    LogEventString("Upgrade_LimitLV_Fighter_" + std::to_string(FighterNumber));
}
// The number sits inside the name: 2 gives `OpenBox_2byVideo`.
void Dorv_Interface::LogOpenLucKyBoxByVideo(int a) {
    LogEventString("OpenBox_" + std::to_string(a) + "byVideo");
}
void Dorv_Interface::LogX2coin() {
    LogEventString("X2Coin_by_video");
}
void Dorv_Interface::UpgradeByVideo() {
    LogEventString("UpgradeByVideo");
}
void Dorv_Interface::RandomCoinVideo() {
    LogEventString("RandomCoin_by_Video");
}
void Dorv_Interface::LogX2DailyGift() {
    LogEventString("X2_DailyGift");
}
