#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "PilotPlay.h"
#include "screens/FormBoss.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::PilotPlay;
using testing_support::PilotSession;
using testing_support::TestPilot;

namespace {

// The boss screen's cards, one per boss family.
constexpr int kBossCards = 15;

// boss card, won (or lost by a reckless pilot)
class BossModeFight : public ::testing::TestWithParam<std::tuple<int, bool>> {};

}  // namespace

// A boss family's fight at easy, picked on the boss screen reached from the map by its
// arrows, won or lost by the pilot; the save reopened keeps its star (or none) and the coins.
// The save is seeded as the whole campaign leaves it (60 levels won), so every card is open;
// the pilot meaning to win has upgraded the first fighter as those levels allow and takes the
// revives its coins and gems pay for, the one meaning to lose flies the fighter un-upgraded.
TEST_P(BossModeFight, IsFoughtFromTheBossScreenAndKept) {
    const auto [card, win] = GetParam();
    const std::string stars = "Start_Boss" + std::to_string(card);
    PilotSession s;
    PilotPlay::SeedLaterSave(60);
    if (win) PilotPlay::SeedUpgradedFighter(60, 40000, 1500);
    s.Launch();
    TestPilot& p = s.pilot();
    p.reckless = !win;
    ASSERT_TRUE(PilotPlay::OpenMap(p)) << PilotPlay::Where(p);
    ASSERT_TRUE(p.TapWhenReady("BossButton", 10.0)) << PilotPlay::Where(p);
    s.tw().StepSeconds(0.5);
    FormBoss& screen = *PilotPlay::Game().UIcontrol->formBoss;
    p.keep = {"nextBTN", "previousBTN"};
    for (int i = 0; i < card; ++i) {
        ASSERT_TRUE(p.TapWhenReady("nextBTN", 5.0)) << "to card " << card << ": " << PilotPlay::Where(p);
        s.tw().StepSeconds(0.3);
    }
    p.keep.clear();
    ASSERT_EQ(screen.showing_boss, card);
    ASSERT_TRUE(p.TapWhenReady("Easy", 5.0)) << PilotPlay::Where(p);
    ASSERT_TRUE(PilotPlay::EnterBattle(p)) << PilotPlay::Where(p);
    EXPECT_EQ(PilotPlay::Game().typePlay, TypePlay::boss);
    EXPECT_EQ(PilotPlay::Game().mandangchon, card);
    ASSERT_EQ(win ? PilotPlay::FlyToWin(p, 270.0) : PilotPlay::FlyToEnd(p, 270.0), win ? 1 : 2) << PilotPlay::Where(p);
    // The revives are paid by now; the win pays when its screen comes up.
    const int gold = Store::GetInt("gold");
    s.tw().StepSeconds(9.0);
    EXPECT_EQ(Store::GetInt(stars), win ? 1 : 0);
    if (win) {
        EXPECT_GT(Store::GetInt("gold"), gold);
    }
    const int paid = Store::GetInt("gold");

    s.Restart();
    EXPECT_EQ(Store::GetInt(stars), win ? 1 : 0);
    EXPECT_EQ(Store::GetInt("gold"), paid);
    ASSERT_TRUE(PilotPlay::OpenMap(p)) << PilotPlay::Where(p);
    EXPECT_EQ(s.Errors(), "");
}

auto BossCaseName = [](const auto& info) {
    return "Boss" + std::to_string(std::get<0>(info.param) + 1) + (std::get<1>(info.param) ? "Won" : "Lost");
};

INSTANTIATE_TEST_SUITE_P(Lost, BossModeFight, ::testing::Combine(::testing::Range(0, kBossCards), ::testing::Values(false)),
                         BossCaseName);
INSTANTIATE_TEST_SUITE_P(Won, BossModeFight, ::testing::Combine(::testing::Range(0, kBossCards), ::testing::Values(true)),
                         BossCaseName);
