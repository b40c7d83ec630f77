#include <gtest/gtest.h>

#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "screens/FormCampaign.h"
#include "screens/FormMenuHome.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormTilleCoinAndGem.h"
#include "platform/core/World.h"
#include "scene/SceneBuilder.h"

using namespace platform;
using testing_support::TestWorld;

// The authored scene comes up and runs ten seconds headless without a single error line.
TEST(Startup, TheMainSceneRunsTenSecondsWithoutErrors) {
    TestWorld tw;
    tw->SetSceneBuilder(scene::BuildScene);
    tw->LoadScene(scene::kMainScene);
    tw.StepSeconds(10.0);
    for (const auto& line : tw.log()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

// The game opens on the home screen, its level state reset, with the coin bar over it.
TEST(Startup, TheGameOpensOnTheHomeScreen) {
    TestWorld tw;
    tw->SetSceneBuilder(scene::BuildScene);
    tw->LoadScene(scene::kMainScene);
    tw.StepSeconds(0.5);
    Done_GameController& c = *Done_GameController::Current;
    ASSERT_TRUE(c.formMenuHome);
    EXPECT_TRUE(c.formMenuHome->gameObject().activeInHierarchy());
    EXPECT_TRUE(c.formMenuHome->isOpened);
    EXPECT_TRUE(c.formCoinGem->gameObject().activeInHierarchy());
    EXPECT_FALSE(c.formCampaign->gameObject().activeInHierarchy());
    EXPECT_FALSE(c.formParameterCampaign->gameObject().activeInHierarchy());
    EXPECT_FALSE(c.Game_state);
    EXPECT_EQ(c.mang, 2) << "the level state is reset";
}
