#include <gtest/gtest.h>

#include "PilotPlay.h"
#include "screens/FormCampaign.h"
#include "screens/FormChosenLevel.h"
#include "screens/FormMiniShop.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::PilotPlay;
using testing_support::PilotSession;
using testing_support::TestPilot;

// A brand-new save from the loading screen straight into level 1, won by the pilot; the
// save reopened goes on from the home screen with level 1 won and the coins it paid, and its
// map leads into level 2.
TEST(PilotCampaign, TheFirstLaunchWinsLevelOneAndGoesOn) {
    PilotSession s;
    s.Launch();
    TestPilot& p = s.pilot();
    ASSERT_TRUE(Done_GameController::Current);
    ASSERT_TRUE(PilotPlay::EnterBattle(p)) << PilotPlay::Where(p);
    EXPECT_EQ(PilotPlay::Game().mandangchon, 0);
    ASSERT_EQ(PilotPlay::FlyToEnd(p, 400.0), 1) << PilotPlay::Where(p);
    EXPECT_EQ(Store::GetInt("level_name"), 1);
    s.tw().StepSeconds(10.0);
    const int gold = Store::GetInt("gold");
    EXPECT_GT(gold, 0);

    s.Restart();
    EXPECT_EQ(Store::GetInt("level_name"), 1);
    EXPECT_EQ(Store::GetInt("gold"), gold);
    EXPECT_FALSE(PilotPlay::Game().Game_state) << "a later run opens on the home screen";
    ASSERT_TRUE(p.TapWhenReady("PlayButton", 10.0)) << PilotPlay::Where(p);
    s.tw().StepSeconds(1.0);
    ASSERT_TRUE(p.TapWorld("2", "ParentOfLv")) << PilotPlay::Where(p);
    ASSERT_TRUE(PilotPlay::EnterBattle(p)) << PilotPlay::Where(p);
    EXPECT_EQ(PilotPlay::Game().mandangchon, 1);
    EXPECT_EQ(s.Errors(), "");
}

// The first run leaves the home menu for level 1 as the play button would: the home does
// not stand over the fight to take the first touch, and the level map stays whole for later.
TEST(PilotCampaign, TheFirstRunLeavesTheHomeMenuAndKeepsTheMap) {
    PilotSession s;
    s.Launch();
    TestPilot& p = s.pilot();
    ASSERT_TRUE(PilotPlay::EnterBattle(p)) << PilotPlay::Where(p);
    EXPECT_EQ(p.Reachable("PlayButton"), nullptr) << "the home's play button over the first fight";
    FormChosenLevel& map = *PilotPlay::Game().UIcontrol->formChosenLevel;
    EXPECT_TRUE(map.gameObject().activeSelf()) << "the level map was switched off";
    s.tw().StepSeconds(1.0);
    ASSERT_TRUE(map.allLV[1]) << "the level map has no buttons";
    EXPECT_EQ(s.Errors(), "");
}


// The first hangar visits of a campaign, with the upgrade tutorial not yet seen: after level 1
// (or a defeat before level 2 is won) the map's progress still locks every step, so nothing is
// pointed at and the hangar's close button takes the tap; after level 2 the pointer takes the
// power step, then the tutorial stands aside, the level limit being locked until level 4.
TEST(PilotCampaign, TheFirstHangarVisitsLetThePlayerOut) {
    for (const int won : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << won << " levels won");
        PilotSession s;
        PilotPlay::SeedCampaignSave(won);
        Store::DeleteKey("BackTutorial");
        Store::SetInt("gold", 3000);
        s.Launch();
        TestPilot& p = s.pilot();
        ASSERT_TRUE(p.TapWhenReady("HangarButton", 10.0)) << PilotPlay::Where(p);
        s.tw().StepSeconds(0.5);
        ASSERT_TRUE(p.TapWhenReady("CloseHangar", 10.0)) << PilotPlay::Where(p);
        EXPECT_TRUE(p.WaitUntil([&] { return p.Reachable("PlayButton") != nullptr; }, 5.0)) << PilotPlay::Where(p);
        EXPECT_EQ(Store::GetInt("power0"), won >= 2 ? 11 : 10);
        EXPECT_EQ(Store::GetInt("limitlv0"), 10);
        EXPECT_EQ(s.Errors(), "");
    }
}

// The end buttons of the result screens stand where a finger can reach them: a won level is
// left for the next one by a tap on its next button.
TEST(PilotCampaign, TheResultScreensEndButtonsCanBeTapped) {
    PilotSession s;
    PilotPlay::SeedCampaignSave(1);
    Store::SetInt("TutorialNextLevel", 1);
    s.Launch();
    TestPilot& p = s.pilot();
    ASSERT_TRUE(p.TapWhenReady("PlayButton", 10.0)) << PilotPlay::Where(p);
    s.tw().StepSeconds(1.0);
    ASSERT_TRUE(p.TapWorld("1", "ParentOfLv")) << PilotPlay::Where(p);
    ASSERT_TRUE(PilotPlay::EnterBattle(p)) << PilotPlay::Where(p);
    ASSERT_EQ(PilotPlay::FlyToEnd(p, 400.0), 1) << PilotPlay::Where(p);
    ASSERT_TRUE(p.TapWhenReady("nextLevelCampaign", 20.0)) << PilotPlay::Where(p);
    ASSERT_TRUE(PilotPlay::EnterBattle(p)) << PilotPlay::Where(p);
    EXPECT_EQ(PilotPlay::Game().mandangchon, 1) << "the next button opens level 2";
    EXPECT_EQ(s.Errors(), "");
}

// Each normal level from 2 to 10 in order, with its boss, from the home screen through the
// map and the shop, won by the pilot; the save reopened has it won and goes on from home. The
// save is seeded as the levels before leave a player who spends on the first fighter: its power
// and level limit as far as those levels open them, the coins and gems put by for revives, the
// modes' introductions seen (they come at levels 4 and 5).
static void WinLevelFromTheMap(int level) {
    PilotSession s;
    PilotPlay::SeedLaterSave(level - 1);
    PilotPlay::SeedUpgradedFighter(level - 1, 5000, 100);
    s.Launch();
    TestPilot& p = s.pilot();
    ASSERT_TRUE(PilotPlay::OpenMap(p)) << PilotPlay::Where(p);
    ASSERT_TRUE(PilotPlay::BringLevelIntoView(p, std::to_string(level))) << PilotPlay::Where(p);
    ASSERT_TRUE(p.TapWorld(std::to_string(level), "ParentOfLv")) << PilotPlay::Where(p);
    ASSERT_TRUE(PilotPlay::EnterBattle(p)) << PilotPlay::Where(p);
    EXPECT_EQ(PilotPlay::Game().mandangchon, level - 1);
    ASSERT_EQ(PilotPlay::FlyToWin(p, 480.0), 1) << PilotPlay::Where(p);
    EXPECT_EQ(Store::GetInt("level_name"), level);
    // The result screen's end buttons cannot be tapped yet: the game goes on after a restart.
    s.tw().StepSeconds(10.0);
    const int gold = Store::GetInt("gold");
    EXPECT_GT(gold, 0);

    s.Restart();
    EXPECT_EQ(Store::GetInt("level_name"), level);
    EXPECT_EQ(Store::GetInt("gold"), gold);
    ASSERT_TRUE(PilotPlay::OpenMap(p)) << PilotPlay::Where(p);
    if (level < 10) {
        ASSERT_TRUE(PilotPlay::BringLevelIntoView(p, std::to_string(level + 1))) << PilotPlay::Where(p);
        ASSERT_TRUE(p.TapWorld(std::to_string(level + 1), "ParentOfLv")) << PilotPlay::Where(p);
        ASSERT_TRUE(PilotPlay::EnterBattle(p)) << PilotPlay::Where(p);
        EXPECT_EQ(PilotPlay::Game().mandangchon, level) << "the next level opens";
    }
    EXPECT_EQ(s.Errors(), "");
}

class PilotCampaignLevel : public ::testing::TestWithParam<int> {};

TEST_P(PilotCampaignLevel, IsWonFromTheMapAndKeptAfterARestart) { WinLevelFromTheMap(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Normal, PilotCampaignLevel, ::testing::Range(2, 11));
