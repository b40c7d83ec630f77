// The campaign played as one player plays it: the first launch wins level 1 on a brand-new
// save and keeps that save in a shared folder; the test of each later level reopens the save
// the level before left, spends what was earned in the hangar and wins its level from the map.
// ctest runs them in order (a fixture per level), so a level whose predecessor failed is not
// run; run on their own, a level without its predecessor's save is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../PilotPlay.h"
#include "common/HangarShopper.h"
#include "common/StoreRestart.h"
#include "common/TempFolder.h"
#include "platform/store/KeyValueStore.h"

using namespace platform;
using testing_support::HangarShopper;
using testing_support::PilotPlay;
using testing_support::PilotSession;
using testing_support::SavedState;
using testing_support::TempFolder;
using testing_support::TestPilot;

namespace fs = std::filesystem;

namespace {

// The folder the chain keeps its saves in.
fs::path ChainFolder() {
    if (const char* dir = std::getenv("VEXORA_CAMPAIGN_CHAIN")) return dir;
    return VEXORA_CAMPAIGN_CHAIN_DIR;
}

// The save as level `level` left it.
fs::path SaveAfter(int level) { return ChainFolder() / ("after-level-" + std::to_string(level) + ".db"); }

// Keeps the closed save of a session for the next level's test; nothing is kept for a
// failed level.
void Keep(const std::string& save, int level) {
    if (::testing::Test::HasFailure()) return;
    std::error_code ec;
    fs::copy_file(save, SaveAfter(level), fs::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec) << "keeping the save of level " << level << ": " << ec.message();
}

}  // namespace

// A brand-new save from the loading screen straight into level 1, won by the pilot.
TEST(PilotCampaignChain, TheFirstLaunchWinsLevelOne) {
    std::error_code ec;
    fs::remove_all(ChainFolder(), ec);
    ASSERT_TRUE(fs::create_directories(ChainFolder(), ec)) << ChainFolder() << ": " << ec.message();
    TempFolder work;
    const std::string save = work.File(KeyValueStore::kFileName);
    PilotSession s(12345, save);
    s.Launch();
    TestPilot& p = s.pilot();
    ASSERT_TRUE(Done_GameController::Current);
    ASSERT_TRUE(PilotPlay::EnterBattle(p)) << PilotPlay::Where(p);
    EXPECT_EQ(PilotPlay::Game().mandangchon, 0);
    ASSERT_EQ(PilotPlay::FlyToEnd(p, 400.0), 1) << PilotPlay::Where(p);
    EXPECT_EQ(Store::GetInt("level_name"), 1);
    s.tw().StepSeconds(10.0);  // the result screen pays
    EXPECT_GT(Store::GetInt("gold"), 0);
    s.Quit();
    EXPECT_EQ(s.Errors(), "");
    Keep(save, 1);
}

// Level `level` on the save the level before left: the game reopens on the home screen with
// what was stored, the hangar takes what was earned, the level is won from the map with its
// boss (revives paid with coins or gems the player holds) and its result screen pays.
static void WinTheNextLevel(int level) {
    std::error_code ec;
    fs::remove(SaveAfter(level), ec);
    if (!fs::exists(SaveAfter(level - 1)))
        GTEST_SKIP() << "no save of level " << level - 1 << ": its test failed or did not run";
    TempFolder work;
    const std::string save = work.File(KeyValueStore::kFileName);
    ASSERT_TRUE(fs::copy_file(SaveAfter(level - 1), save, ec)) << ec.message();
    const SavedState before = SavedState::Read(save);

    PilotSession s(12345 + 100 * static_cast<uint64_t>(level), save);
    s.Launch();
    TestPilot& p = s.pilot();
    EXPECT_FALSE(PilotPlay::Game().Game_state) << "the game reopens on the home screen";
    EXPECT_EQ(Store::GetInt("level_name"), level - 1);
    EXPECT_EQ(Store::GetInt("gold"), before.Int("gold"));
    EXPECT_EQ(Store::GetInt("gem"), before.Int("gem"));

    const int gold = Store::GetInt("gold");
    const int bought = HangarShopper::Spend(p);
    EXPECT_EQ(bought > 0, Store::GetInt("gold") < gold) << bought << " steps bought";
    EXPECT_GE(Store::GetInt("gold"), 0);

    ASSERT_TRUE(PilotPlay::OpenMap(p)) << PilotPlay::Where(p) << "; power " << Store::GetInt("power0") << ", limit "
                                       << Store::GetInt("limitlv0") << ", gold " << Store::GetInt("gold") << " (was "
                                       << gold << "), " << bought << " steps bought";
    ASSERT_TRUE(PilotPlay::BringLevelIntoView(p, std::to_string(level))) << PilotPlay::Where(p);
    ASSERT_TRUE(p.TapWorld(std::to_string(level), "ParentOfLv")) << PilotPlay::Where(p);
    ASSERT_TRUE(PilotPlay::EnterBattle(p)) << PilotPlay::Where(p);
    EXPECT_EQ(PilotPlay::Game().mandangchon, level - 1);
    PilotPlay::Spent spent;
    ASSERT_EQ(PilotPlay::FlyToWin(p, 480.0, nullptr, &spent), 1)
        << PilotPlay::Where(p) << "; bought " << bought << " steps, gold " << Store::GetInt("gold");
    EXPECT_EQ(Store::GetInt("level_name"), level);
    s.tw().StepSeconds(10.0);  // the result screen pays
    s.Quit();
    EXPECT_EQ(s.Errors(), "");
    Keep(save, level);
}

class PilotCampaignChainLevel : public ::testing::TestWithParam<int> {};

TEST_P(PilotCampaignChainLevel, IsWonOnTheSaveTheLevelBeforeLeft) { WinTheNextLevel(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Normal, PilotCampaignChainLevel, ::testing::Range(2, 11),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });
