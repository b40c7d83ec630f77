/*
 * Signs in, plays campaign level 1 with the pilot and compares the three leaderboards with the
 * totals in the store. Sign-in comes first and gets a second to finish, so the player is connected
 * when the victory submits its scores.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScenePilot.h"
#include "platform/sdk/GameServices.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Text.h"
#include "services/Dorv_Interface.h"
#include "services/GooglePlayServices.h"

using namespace platform;
using testing_support::ScenePilot;

namespace {

// Each entry overwrites the one before, so the result is the score of the last entry listed; -1
// marks an empty board and cannot be mistaken for a score of 0.
int64_t Best(World& world, const char* setting) {
    int64_t best = -1;
    for (const auto& e : world.Module<GameServices>().Board(Settings::GetString(setting))) best = e.score;
    return best;
}

}  // namespace

// Signed in through the rank button, the player wins the first level: its scores reach the
// three boards and the victory shows the player's world rank.
TEST(WorldRank, ACampaignVictorySubmitsTheScoresAndShowsTheRank) {
    ScenePilot b(4242);
    Done_GameController& c = *b.c;
    Dorv_Interface& services = *Dorv_Interface::Current;
    services.SignInGPS("rank");
    b.tw.StepSeconds(1.0);
    ASSERT_TRUE(GooglePlayServices::current && GooglePlayServices::current->isConnected) << b.tw.LogText();
    EXPECT_EQ(Store::GetInt("signInGPS"), 1);

    c.Default_State();
    c.luachontenman(1);
    if (!c.Lv) c.Khoidong();
    ASSERT_TRUE(c.Lv);
    ASSERT_TRUE(b.PlayUntil([&] { return c.state_Idle_Win_Lost == 1; }, 300.0)) << b.WhatIsLeft();
    // Leaves time after the win for the scores to be submitted and the rank to come back.
    b.tw.StepSeconds(10.0);

    ASSERT_GT(Store::GetInt("totalscore"), 0);
    EXPECT_EQ(Best(b.tw.world(), "leaderboard_campaign"), Store::GetInt("totalscore"));
    EXPECT_EQ(Best(b.tw.world(), "leaderboard_boss"), Store::GetInt("totalstar"));
    EXPECT_EQ(Best(b.tw.world(), "leaderboard_endless"), Store::GetInt("highscore200"));
    ASSERT_TRUE(services.WorldRankText);
    EXPECT_EQ(services.WorldRankText->GetComponent<Text>()->text(), "1");
    EXPECT_EQ(services.Rank, 1);
    EXPECT_FALSE(services.SignInBtn->activeSelf());
    EXPECT_EQ(b.Errors(), "");
}
