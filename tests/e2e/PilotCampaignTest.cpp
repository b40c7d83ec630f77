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
// result screen's next button leads through the shop into level 2; the save reopened goes on
// from the home screen with level 1 won and the coins it paid.
TEST(PilotCampaign, TheFirstLaunchWinsLevelOneAndGoesOn) {
    PilotSession s;
    s.Launch();
    TestPilot& p = s.pilot();
    ASSERT_TRUE(Done_GameController::Current);
    ASSERT_TRUE(PilotPlay::EnterBattle(p)) << PilotPlay::Where(p);
    EXPECT_EQ(PilotPlay::Game().mandangchon, 0);
    ASSERT_EQ(PilotPlay::FlyToEnd(p, 400.0), 1) << PilotPlay::Where(p);
    EXPECT_EQ(Store::GetInt("level_name"), 1);
    ASSERT_TRUE(p.TapWhenReady("nextLevelCampaign", 20.0)) << PilotPlay::Where(p);
    ASSERT_TRUE(PilotPlay::EnterBattle(p)) << PilotPlay::Where(p);
    EXPECT_EQ(PilotPlay::Game().mandangchon, 1);
    p.FlyUntil([] { return false; }, 5.0);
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
