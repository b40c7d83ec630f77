/*
 * Checks what the reward holder keeps in Store and takes from the remote record: timers, play
 * time, launch counts, push status, damage factors and menu texts. HolderFixture runs a holder
 * alone, while SceneFixture builds the battle scene for the tests that also need its other
 * objects. StoreRecord hands a record to RemoteConfigManager; the holder takes it up by itself
 * within about a second of frames, or at once through GetRemoteConfig.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "battle/DeveloperSwitch.h"
#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "platform/core/Time.h"
#include "platform/net/CheatResistantClock.h"
#include "platform/store/DateTime.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "progression/Control_VipSystem.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/BattleScene.h"
#include "services/Dorv_Interface.h"
#include "services/RemoteConfigManager.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// A holder on its own, past its first frame.
struct HolderFixture {
    TestWorld w;
    watchtoEarnCoins* h = nullptr;
    explicit HolderFixture(bool step = true) {
        h = &w.Create("Holder").AddComponent<watchtoEarnCoins>();
        if (step) w.Step();
    }
};

// The authored scene, past its first frame.
struct SceneFixture {
    // Declared before c, which points into the scene built in this world.
    TestWorld w;
    Done_GameController* c = nullptr;
    watchtoEarnCoins& h() const { return *c->watchToEarnCoin; }
    SceneFixture() {
        c = &scene::BattleScene::Build(w.world());
        w.Step();
    }
};

void StoreRecord(int statusPush, int countToCheck = 20) {
    QVNetWork::RemoteConfigData record;
    // Creates the data part with its default values; the fields not set below keep them.
    record.data.emplace();
    record.data->z_statusPush_Android = statusPush;
    record.data->CountTimePlaytoCheckUser = countToCheck;
    QVNetWork::RemoteConfigManager::Config(record);
}

}  // namespace

TEST(RewardHolder, TimersUnsetOrUnreadableAreAvailableAtOnceAndTheUnreadableOneIsLogged) {
    TestWorld w;
    Store::SetString("unbiasedTimer", "0");
    Store::SetString("earnGemFree", "soon");
    // The start times are taken from the clock while the component is being added, so they are
    // checked to lie between two readings rather than against one exact value.
    const DateTime before = watchtoEarnCoins::RewardNow();
    auto& h = w.Create("Holder").AddComponent<watchtoEarnCoins>();
    const DateTime after = watchtoEarnCoins::RewardNow();
    // A missing key, the text 0 and an unreadable text all end up as the current time; the log
    // tells the unreadable one apart.
    for (const DateTime* t : {&h.unbiasedTimerEndTimestamp, &h.earncoin2, &h.earnGemFree, &h.LucKyWheelVideoTime}) {
        EXPECT_GE(*t, before);
        EXPECT_LE(*t, after);
    }
    EXPECT_TRUE(w.LogContains("timer \"earnGemFree\" holds \"soon\"")) << w.LogText();
    EXPECT_FALSE(w.LogContains("timer \"unbiasedTimer\"")) << w.LogText();
}

TEST(RewardHolder, TimersAndPlayTimeWrittenOnPauseReadBackOnResume) {
    HolderFixture f;
    const DateTime later = watchtoEarnCoins::RewardNow().AddMinutes(20);
    f.h->earnGemCoin = later;
    f.h->LuckyWheelFreeTime = later.AddHours(1);
    f.h->countTime = 75.0f;
    f.w->AppPause(true);
    EXPECT_FLOAT_EQ(Store::GetFloat("timeCountMission"), 75.0f);
    EXPECT_LT(std::stoll(Store::GetString("earnGemCoin")), 0) << "a local time is stored with the top bit";
    // The fields are wiped between pause and resume, so the values found afterwards can only have
    // come from Store.
    f.h->earnGemCoin = DateTime();
    f.h->LuckyWheelFreeTime = DateTime();
    f.h->countTime = 0.0f;
    f.w->AppPause(false);
    EXPECT_EQ(f.h->earnGemCoin, later);
    EXPECT_EQ(f.h->LuckyWheelFreeTime, later.AddHours(1));
    EXPECT_FLOAT_EQ(f.h->countTime, 75.0f);
}

TEST(RewardHolder, PlayMinutesReachTheDailyTaskKeysAndAStoppedClockCountsNothing) {
    HolderFixture f;
    f.w.StepSeconds(59.1);
    // The default of -1 tells a stored 0 from a missing key: 59.1 seconds must write the key but
    // not yet count a minute.
    EXPECT_EQ(Store::GetInt("Q120", -1), 0);
    EXPECT_EQ(Store::GetInt("Q122", -1), 0);
    Time::SetScale(0.0f);
    f.w.StepSeconds(120);
    EXPECT_NEAR(f.h->countTime, 59.1f, 0.05f);
    Time::SetScale(1.0f);
    // 59.1 + 59.2 is 118.3 seconds, one full minute. Had the 120 stopped seconds counted, the
    // value would be 3.
    f.w.StepSeconds(59.2);
    EXPECT_EQ(Store::GetInt("Q121"), 1);
    // The daily reset starts today's count afresh.
    f.h->RestartPlayCount();
    // Without the restart the total would be 177.4 seconds, or two minutes; counted afresh it is
    // 59.1 and gives 0.
    f.w.StepSeconds(59.1);
    EXPECT_EQ(Store::GetInt("Q120", -1), 0);
}

TEST(RewardHolder, TheTwentyFirstLaunchMarksAReturningUserWhateverTheRemoteThresholdSays) {
    for (int launch = 1; launch <= 21; ++launch) {
        TestWorld w;
        // Each round has its own world, so the launches before this one are put in by hand and the
        // holder adds one.
        Store::SetInt("CountPlay", launch - 1);
        // The remote threshold is 1, so a holder that went by it would mark the user long before
        // launch 21.
        StoreRecord(1, 1);
        auto& h = w.Create("Holder").AddComponent<watchtoEarnCoins>();
        w.StepSeconds(1.2);
        EXPECT_EQ(h.CountTimePlaytoCheckUser, 1) << "the remote value arrives";
        EXPECT_EQ(Store::GetInt("CountPlay"), launch);
        EXPECT_EQ(Store::HasKey("FreeUser"), launch == 21) << launch;
    }
}

TEST(RewardHolder, RemotePushStatusDecidesTheOffer) {
    struct Case {
        int status;
        int push;  // -1: missing
        bool offer;
        int pushAfter;
    };
    // With status 1 the offer is made unless push is already 1, and the key stays as it was, even
    // when missing. With status 2 no offer is made and a stored 1 becomes 0.
    for (const Case& k : {Case{1, 1, false, 1}, Case{1, -1, true, -1}, Case{1, 0, true, 0}, Case{2, 1, false, 0}}) {
        SceneFixture f;
        if (k.push >= 0) Store::SetInt("push", k.push);
        StoreRecord(k.status);
        // Cleared first, so a true value afterwards comes from the call below.
        Dorv_Interface::Current->PushState = false;
        f.h().GetRemoteConfig();
        const std::string what = std::to_string(k.status) + "/" + std::to_string(k.push);
        EXPECT_EQ(Dorv_Interface::Current->statusPush, k.status) << what;
        EXPECT_EQ(Dorv_Interface::Current->PushState, k.offer) << what;
        EXPECT_EQ(Store::GetInt("push", -1), k.pushAfter) << what;
    }
}

TEST(RewardHolder, TheRecordDefaultsGiveTheFightersTheirDamageKeys) {
    SceneFixture f;
    QVNetWork::RemoteConfigData record;
    record.data.emplace();
    QVNetWork::RemoteConfigManager::Config(record);
    // Emptied so that the factors checked below have to come from the record and not from values
    // the scene already had.
    f.h().hesodame = {};
    f.w.StepSeconds(1.2);
    f.h().SetText();
    const float want[7] = {0.7f, 0.7f, 0.98f, 0.805f, 1.0f, 1.799f, 1.0f};
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(Store::GetFloat("hesodame" + std::to_string(i)), want[i]) << i;
    EXPECT_FLOAT_EQ(f.h().add, 0.01f);
    // Type 9 has no factor of its own, so the call returns what add already holds.
    EXPECT_FLOAT_EQ(f.h().AdditionalCoefficients(9), 0.01f) << "another type keeps the last factor";
}

TEST(RewardHolder, AFirstOfflineLaunchStoresWorkingDamageKeysAndBossHealth) {
    SceneFixture f;
    // No record is stored here, so the holder must manage with its own values; a factor of 0 would
    // fail the bound of 0.5.
    f.w.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(f.h().bossHP_Ratio, 1.0f);
    for (int i = 0; i < 7; ++i) EXPECT_GT(Store::GetFloat("hesodame" + std::to_string(i)), 0.5f) << i;
}

TEST(RewardHolder, MenuTextsShowTheVipWheelPriceAndSeedOnlyMissingPresents) {
    SceneFixture f;
    // A stored 0 counts as present and must survive SetText, while the absent Present10 is filled
    // with 1.
    Store::SetInt("Present3", 0);
    for (int vip : {0, 2}) {
        Store::SetInt("currentVip", vip);
        f.h().SetText();
        EXPECT_EQ(f.h().CoinToUseLuckyWheel1[0]->text(), vip ? "2000" : "2500");
        EXPECT_EQ(f.h().ShowBenefitLuckyWheel->activeSelf(), vip != 0);
    }
    EXPECT_EQ(Store::GetInt("Present3", -1), 0);
    EXPECT_EQ(Store::GetInt("Present10"), 1);
    EXPECT_EQ(Store::GetInt("LvShowDailyChallenger"), 5);
    EXPECT_EQ(f.h().ShowGemFree->text(), "+1");
    EXPECT_TRUE(f.w.LogContains("Vao Day1"));
}

TEST(RewardHolder, ASecondHolderRemovesItself) {
    HolderFixture f;
    auto& second = f.w.Create("Second").AddComponent<watchtoEarnCoins>();
    (void)second;
    // The second holder gives way within this frame, and Current must still point to the first.
    f.w.Step();
    EXPECT_EQ(watchtoEarnCoins::Current, f.h);
    EXPECT_TRUE(f.w.LogContains("removes itself"));
}

TEST(RewardHolder, HackTimeMovesTheRewardClockToTheDeviceOnlyInDeveloperBuilds) {
    TestWorld w;
    // The measured clock runs a day ahead of the device.
    w->Module<CheatResistantClock>().SetDeviceClock(
        [] { return std::chrono::system_clock::now() + std::chrono::hours(24); });
    const DateTime device = DateTime::Now();
    // A day is 86400 seconds; the lower bound of 86000 leaves room for the time the test itself
    // takes.
    EXPECT_GT(watchtoEarnCoins::RewardNow().SecondsSince(device), 86000.0);
    Store::SetInt("HackTime", 1);
    const double ahead = watchtoEarnCoins::RewardNow().SecondsSince(device);
    if (DeveloperSwitch::enabled())
        EXPECT_LT(ahead, 60.0);
    else
        EXPECT_GT(ahead, 86000.0);
}
