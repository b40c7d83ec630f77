/*
 * Covers the controller's score display, its timed flags, the endless records and the random level
 * for the rate prompt. Time moves only when a test steps the world, so the timer tests can stop
 * just before and just after a limit. The level timer also depends on the clock scale, the lives
 * left and is_check_time, and each of these can end it.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/DeveloperSwitch.h"
#include "platform/core/Time.h"
#include "platform/store/Store.h"
#include "progression/FormEarnGift.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormParameterCampaign.h"

using namespace platform;
using testing_support::BattleFixture;

TEST(Score, AddsUpAndShowsGroupedNumbers) {
    BattleFixture f;
    f.c->AddScore(1234000);
    f.c->AddScore(567, true, false);
    EXPECT_EQ(f.c->campaignScore, 1234567);
    EXPECT_EQ(f.c->formParameterCampaign->_scoreText->text(), "1,234,567");
    f.c->AddCoinBonus(2);
    f.c->AddCoinBonus(3);
    EXPECT_EQ(f.c->BonusCoin, 5);
    EXPECT_EQ(f.c->formParameterCampaign->txtCoinBonus->text(), "5");
}

// Keys and amounts are parallel lists, so both their content and their order must survive the
// call.
TEST(Score, RewardFlyInGetsTheRewardsUnchanged) {
    BattleFixture f;
    f.c->HieuUngNhanTien({"gold", "gem"}, {100, 5});
    EXPECT_EQ(f.c->formEarnGift->shownKeys, (std::vector<std::string>{"gold", "gem"}));
    EXPECT_EQ(f.c->formEarnGift->shownAmounts, (std::vector<int>{100, 5}));
}

TEST(DropCooldown, RunsItsFullLengthFromTheLatestRelease) {
    BattleFixture f;
    f.c->SoGiayDemDeRaQua = 4.0f;
    f.c->ThucHienDemGiay();
    f.w.StepSeconds(1.0);
    // A second release restarts the cooldown. The first alone would end at 4.0 seconds, yet at 4.9
    // the flag is still up; it falls by 5.1, four seconds after the second.
    f.c->ThucHienDemGiay();
    f.w.StepSeconds(3.9);
    EXPECT_TRUE(f.c->isDangRaQua);
    f.w.StepSeconds(0.2);
    EXPECT_FALSE(f.c->isDangRaQua);
}

TEST(LevelTimer, CountsOncePerSecondHoweverOftenItIsStarted) {
    BattleFixture f;
    f.StartFight();
    f.c->is_check_time = true;
    f.c->time_level = 0;
    f.c->StartCountTime();
    // The first second is counted at the start, not one second later.
    EXPECT_EQ(f.c->time_level, 1);
    EXPECT_EQ(f.c->formParameterCampaign->time->text(), "1");
    f.w.StepSeconds(0.5);
    // A boss's health being set starts it again mid-level.
    f.c->StartCountTime();
    // The restart counts at once, giving 2, and then ticks three times, giving 5. An ignored
    // restart would end at 4, two timers side by side at 8.
    f.w.StepSeconds(3.05);
    EXPECT_EQ(f.c->time_level, 5);
    // Clearing the flag does not stop the timer directly; it ends within the next second.
    f.c->is_check_time = false;
    f.w.StepSeconds(1.0);
    EXPECT_FALSE(f.c->levelTimerRunning());
}

TEST(LevelTimer, EndsAtOnceWhileTheClockIsStoppedOrNoLifeIsLeft) {
    BattleFixture f;
    f.StartFight();
    Time::SetScale(0.0f);
    f.c->StartCountTime();
    EXPECT_EQ(f.c->time_level, 0);
    EXPECT_FALSE(f.c->levelTimerRunning());
    // Runs the clock again, so the missing life alone must stop the second start.
    Time::SetScale(1.0f);
    f.c->mang = 0;
    f.c->StartCountTime();
    EXPECT_EQ(f.c->time_level, 0);
}

TEST(EndlessRecords, KeepTheFastestClearUnlessTheDeveloperMarkerIsSet) {
    BattleFixture f;
    Store::SetInt("Q9", 100000);
    f.c->time_level = 250;
    f.c->QuestOfEndless(9);
    EXPECT_EQ(Store::GetInt("Q9"), 250);
    f.c->time_level = 300;
    f.c->QuestOfEndless(9);
    EXPECT_EQ(Store::GetInt("Q9"), 250);
    // Q10 has no stored record, and the call must not create one.
    f.c->QuestOfEndless(10);
    EXPECT_FALSE(Store::HasKey("Q10"));
    Store::SetInt("YouAreHacker", 1);
    f.c->QuestOfEndless(9);
    // The marker lets the slower 300 replace 250 only where the developer switch is enabled;
    // elsewhere it changes nothing.
    EXPECT_EQ(Store::GetInt("Q9"), DeveloperSwitch::enabled() ? 300 : 250);
}

TEST(RateLevel, IsDrawnFromTheFrontierOnwardsWithinTheRemoteRange) {
    struct Case {
        int min, max, frontier, low, high;
    };
    // One battle for every draw: building a battle is the slow part, and each call draws anew.
    BattleFixture f;
    // The lower bound is the larger of minimum and frontier, and the maximum itself is not drawn:
    // 5 to 15 at frontier 8 gives 8 to 14. A frontier past the maximum yields the maximum, and a
    // reversed range such as 12 to 7 yields its minimum.
    for (const Case& k : {Case{5, 15, 3, 5, 14}, Case{5, 15, 8, 8, 14}, Case{5, 15, 20, 15, 15},
                          Case{9, 9, 3, 9, 9}, Case{12, 7, 30, 12, 12}}) {
        for (int draw = 0; draw < 40; ++draw) {
            f.c->watchToEarnCoin->minRate = k.min;
            f.c->watchToEarnCoin->maxRate = k.max;
            Store::SetInt("level_name", k.frontier);
            f.c->SetUpRandomRate();
            EXPECT_GE(f.c->RandomRate, k.low) << k.min << ".." << k.max << " at " << k.frontier;
            EXPECT_LE(f.c->RandomRate, k.high) << k.min << ".." << k.max << " at " << k.frontier;
        }
    }
}

TEST(GemEffect, ShowsThreeSecondsLater) {
    BattleFixture f;
    f.c->ShowGemEgect();
    f.w.StepSeconds(2.9);
    EXPECT_FALSE(f.c->GemEfect->activeSelf());
    f.w.StepSeconds(0.2);
    EXPECT_TRUE(f.c->GemEfect->activeSelf());
}
