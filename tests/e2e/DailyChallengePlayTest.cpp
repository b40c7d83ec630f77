#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "PilotPlay.h"
#include "platform/ui/Text.h"
#include "screens/FormDailyChalenger.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormVictoryDaillyChallenger.h"

using namespace platform;
using testing_support::PilotPlay;
using testing_support::PilotSession;
using testing_support::TestPilot;

namespace {

// stage (0 the free one, 1 the first paid one), won (or lost by a reckless pilot)
class DailyChallengeStage : public ::testing::TestWithParam<std::tuple<int, bool>> {};

}  // namespace

// A stage of today's daily challenge from its button on the home screen, won or lost by the
// pilot: a win pays the stage's coins and gems; either way the save reopened offers the next
// stage. For the paid stage the save holds today's free run. The pilot meaning to win plays
// from ten campaign levels, the first fighter upgraded as they allow, and takes the paid
// stage's revive with its gems. The one meaning to lose plays from thirty levels without
// upgrades: the daily boss grows with the campaign, and at ten levels the paid stage's boss
// falls to the fire of a ship flying into it before the ship's lives are gone.
TEST_P(DailyChallengeStage, IsPlayedFromTheHomeScreenAndKept) {
    const auto [stage, win] = GetParam();
    PilotSession s;
    PilotPlay::SeedLaterSave(win ? 10 : 30);
    if (win) PilotPlay::SeedUpgradedFighter(10, 20000, 500);
    if (stage > 0) Store::SetInt("CountTimePlayDailyChallenger", stage);
    s.Launch();
    TestPilot& p = s.pilot();
    p.reckless = !win;
    ASSERT_TRUE(p.TapWhenReady("DailyRaidBoss", 10.0)) << PilotPlay::Where(p);
    const std::string play = "buttonsPlay" + std::to_string(stage);
    ASSERT_TRUE(p.TapWhenReady(play, 10.0)) << PilotPlay::Where(p);
    // The paid stages choose a fighter first.
    if (stage > 0) {
        ASSERT_TRUE(p.TapWhenReady("StartGame", 10.0)) << PilotPlay::Where(p);
    }
    ASSERT_TRUE(PilotPlay::EnterBattle(p)) << PilotPlay::Where(p);
    EXPECT_EQ(PilotPlay::Game().typePlay, stage == 0 ? TypePlay::dailyChallengerFree : TypePlay::dailyChallengerPaid);
    // The stage starts within the first launch's three seconds before the text pass: the boss
    // is named anyway, on the battle bar and on the victory screen.
    const std::string boss = PilotPlay::Game().formParameterCampaign->txtModeBoss->text();
    const size_t named = boss.find("Boss</color>");
    EXPECT_TRUE(named != std::string::npos && named + 12 < boss.size()) << "the boss has no name: " << boss;
    const FormDailyChalenger& daily = *PilotPlay::Game().formDailyChalenger;
    const int gold = Store::GetInt("gold"), gem = Store::GetInt("gem");
    const int coin = daily.coin, gems = daily.gem;
    PilotPlay::Spent revives;
    ASSERT_EQ(win ? PilotPlay::FlyToWin(p, 270.0, nullptr, &revives) : PilotPlay::FlyToEnd(p, 270.0), win ? 1 : 2)
        << PilotPlay::Where(p);
    s.tw().StepSeconds(8.0);
    if (win) {
        const std::string line = PilotPlay::Game().formVictoryChallenger->yourReward->text();
        EXPECT_EQ(line.find("<color=red></color>"), std::string::npos) << line;
        EXPECT_GE(Store::GetInt("gold"), gold - revives.gold + coin);
        EXPECT_GE(Store::GetInt("gem"), gem - revives.gem + gems);
    } else {
        EXPECT_EQ(Store::GetInt("gem"), gem) << "a lost stage pays no gems";
    }
    EXPECT_EQ(Store::GetInt("CountTimePlayDailyChallenger"), stage + 1);
    const int paidGold = Store::GetInt("gold"), paidGem = Store::GetInt("gem");

    s.Restart();
    p.reckless = false;
    EXPECT_EQ(Store::GetInt("gold"), paidGold);
    EXPECT_EQ(Store::GetInt("gem"), paidGem);
    ASSERT_TRUE(p.TapWhenReady("DailyRaidBoss", 10.0)) << PilotPlay::Where(p);
    EXPECT_TRUE(p.TapWhenReady("buttonsPlay" + std::to_string(stage + 1), 10.0))
        << "the next stage is offered: " << PilotPlay::Where(p);
    EXPECT_EQ(s.Errors(), "");
}

auto DailyCaseName = [](const auto& info) {
    return std::string(std::get<0>(info.param) == 0 ? "Free" : "Paid") + (std::get<1>(info.param) ? "Won" : "Lost");
};

INSTANTIATE_TEST_SUITE_P(Stages, DailyChallengeStage,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Values(true, false)), DailyCaseName);
