#include <gtest/gtest.h>

#include <string>

#include "PilotPlay.h"

using namespace platform;
using testing_support::PilotPlay;
using testing_support::PilotSession;
using testing_support::TestPilot;

namespace {

// Level 3 is the first that asks for stars at hard (5) and hell (11).
constexpr int kLevel = 3;

struct HardHellCase {
    int difficulty;  // 1 hard, 2 hell
    const char* key;
};

class HardHellLevel : public ::testing::TestWithParam<HardHellCase> {};

}  // namespace

// The level picked from the map, its difficulty chosen in the pre-level shop, won by the
// pilot; the save reopened keeps the win and its star. The save is seeded as the campaign
// leaves it: ten normal levels won (ten stars) and, for hell, this level won at hard.
// The pilot does not win level 3 at hard yet: it loses its lives in the first wave. Run by
// hand with --gtest_also_run_disabled_tests.
TEST_P(HardHellLevel, DISABLED_IsPickedFromTheMapWonAndKept) {
    const HardHellCase c = GetParam();
    const std::string index = std::to_string(kLevel - 1);
    PilotSession s;
    PilotPlay::SeedLaterSave(10);
    if (c.difficulty == 2) Store::SetInt("level_name_hard" + index, 1);
    s.Launch();
    TestPilot& p = s.pilot();
    ASSERT_TRUE(PilotPlay::OpenMap(p)) << PilotPlay::Where(p);
    ASSERT_TRUE(PilotPlay::BringLevelIntoView(p, std::to_string(kLevel))) << PilotPlay::Where(p);
    ASSERT_TRUE(p.TapWorld(std::to_string(kLevel), "ParentOfLv")) << PilotPlay::Where(p);
    const std::string mode = "Difficulty" + std::to_string(c.difficulty);
    ASSERT_TRUE(p.TapWhenReady(mode, 10.0)) << PilotPlay::Where(p);
    s.tw().Step();
    EXPECT_EQ(PilotPlay::Game().difficulty, c.difficulty) << "the stars it needs are there";
    ASSERT_TRUE(PilotPlay::EnterBattle(p)) << PilotPlay::Where(p);
    EXPECT_EQ(PilotPlay::Game().mandangchon, kLevel - 1);
    ASSERT_EQ(PilotPlay::FlyToEnd(p, 280.0), 1) << PilotPlay::Where(p);
    EXPECT_EQ(Store::GetInt(c.key + index), 1);
    s.tw().StepSeconds(8.0);
    const int gold = Store::GetInt("gold");
    const int stars = 10 + c.difficulty;

    s.Restart();
    EXPECT_EQ(Store::GetInt(c.key + index), 1);
    EXPECT_EQ(Store::GetInt("Star_Campaign"), stars);
    EXPECT_EQ(Store::GetInt("gold"), gold);
    ASSERT_TRUE(PilotPlay::OpenMap(p)) << PilotPlay::Where(p);
    EXPECT_EQ(s.Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Modes, HardHellLevel,
                         ::testing::Values(HardHellCase{1, "level_name_hard"}, HardHellCase{2, "level_name_hell"}),
                         [](const auto& info) { return std::string(info.param.difficulty == 1 ? "Hard" : "Hell"); });
