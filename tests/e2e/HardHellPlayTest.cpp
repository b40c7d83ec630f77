#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PilotPlay.h"

using namespace platform;
using testing_support::PilotPlay;
using testing_support::PilotSession;
using testing_support::TestPilot;

namespace {

// Level 3 is the first that asks for stars at hard (5) and hell (11).
constexpr int kLevel = 3;

// The difficulty: 1 hard, 2 hell.
class HardHellLevel : public ::testing::TestWithParam<int> {};
class HardHellWin : public HardHellLevel {};

auto ModeName = [](const auto& info) { return std::string(info.param == 1 ? "Hard" : "Hell"); };

// From home to the level's pre-level shop on the map, with its difficulty tapped; the buttons
// in `keep` stay open while the pilot waits for the difficulty's.
::testing::AssertionResult PickOnTheMap(TestPilot& p, int level, int difficulty, std::vector<std::string> keep = {}) {
    const std::string name = std::to_string(level);
    if (!PilotPlay::OpenMap(p)) return ::testing::AssertionFailure() << "no map: " << PilotPlay::Where(p);
    if (!PilotPlay::BringLevelIntoView(p, name) || !p.TapWorld(name, "ParentOfLv"))
        return ::testing::AssertionFailure() << "level " << name << " not tapped: " << PilotPlay::Where(p);
    p.keep = std::move(keep);
    if (!p.TapWhenReady("Difficulty" + std::to_string(difficulty), 10.0))
        return ::testing::AssertionFailure() << "no difficulty " << difficulty << ": " << PilotPlay::Where(p);
    return ::testing::AssertionSuccess();
}

}  // namespace

// The level picked from the map, its difficulty chosen in the pre-level shop, won by the
// pilot; the save reopened keeps the win and its star. The save is seeded as the campaign
// leaves it: ten normal levels won (ten stars) and, for hell, this level won at hard.
// The level's difficulty is picked from the map and its pre-level shop when the save holds
// the stars it needs, and stays locked one star short; the fight starts at that difficulty.
TEST_P(HardHellLevel, IsPickedFromTheMapWithTheStarsItNeeds) {
    const int difficulty = GetParam();
    // Level 9 asks 11 stars at hard; level 3 asks 11 at hell and the level won at hard.
    const int level = difficulty == 1 ? 9 : kLevel;
    const std::string index = std::to_string(level - 1);
    for (const bool enough : {false, true}) {
        SCOPED_TRACE(enough ? "with the stars" : "one star short");
        PilotSession s;
        PilotPlay::SeedLaterSave(enough ? 10 : 9);
        if (difficulty == 1) Store::SetInt("level_name_hard0", 1);  // level 1 won at hard: a star
        if (difficulty == 2) Store::SetInt("level_name_hard" + index, 1);
        s.Launch();
        TestPilot& p = s.pilot();
        ASSERT_TRUE(PickOnTheMap(p, level, difficulty, {"BackButton"}));
        s.tw().StepSeconds(0.3);
        if (!enough) {
            EXPECT_EQ(p.Reachable("StartMiniShop"), nullptr) << "started without the stars";
            EXPECT_NE(PilotPlay::Game().difficulty, difficulty);
        } else {
            EXPECT_EQ(PilotPlay::Game().difficulty, difficulty);
            ASSERT_TRUE(PilotPlay::EnterBattle(p)) << PilotPlay::Where(p);
            EXPECT_EQ(PilotPlay::Game().mandangchon, level - 1);
            EXPECT_EQ(PilotPlay::Game().difficulty, difficulty);
        }
        EXPECT_EQ(s.Errors(), "");
    }
}

// The level won at that difficulty by a player ten levels in: the first fighter upgraded as
// those levels allow, the revives paid from the coins and gems put by.
TEST_P(HardHellWin, IsPickedFromTheMapWonAndKept) {
    const int difficulty = GetParam();
    const std::string key = difficulty == 1 ? "level_name_hard" : "level_name_hell";
    const std::string index = std::to_string(kLevel - 1);
    PilotSession s;
    PilotPlay::SeedLaterSave(10);
    PilotPlay::SeedUpgradedFighter(10, 20000, 500);
    if (difficulty == 2) Store::SetInt("level_name_hard" + index, 1);
    s.Launch();
    TestPilot& p = s.pilot();
    ASSERT_TRUE(PickOnTheMap(p, kLevel, difficulty));
    s.tw().Step();
    EXPECT_EQ(PilotPlay::Game().difficulty, difficulty) << "the stars it needs are there";
    ASSERT_TRUE(PilotPlay::EnterBattle(p)) << PilotPlay::Where(p);
    EXPECT_EQ(PilotPlay::Game().mandangchon, kLevel - 1);
    ASSERT_EQ(PilotPlay::FlyToWin(p, 600.0), 1) << PilotPlay::Where(p);
    EXPECT_EQ(Store::GetInt(key + index), 1);
    s.tw().StepSeconds(8.0);
    const int gold = Store::GetInt("gold");
    const int stars = 10 + difficulty;

    s.Restart();
    EXPECT_EQ(Store::GetInt(key + index), 1);
    EXPECT_EQ(Store::GetInt("Star_Campaign"), stars);
    EXPECT_EQ(Store::GetInt("gold"), gold);
    ASSERT_TRUE(PilotPlay::OpenMap(p)) << PilotPlay::Where(p);
    EXPECT_EQ(s.Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Modes, HardHellLevel, ::testing::Values(1, 2), ModeName);
INSTANTIATE_TEST_SUITE_P(Modes, HardHellWin, ::testing::Values(1, 2), ModeName);
