#include <gtest/gtest.h>

#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "screens/FormCampaign.h"
#include "screens/FormMenuHome.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormTilleCoinAndGem.h"
#include "platform/core/World.h"
#include "scene/SceneBuilder.h"
#include "platform/ui/Text.h"
#include "screens/WaitForLoad.h"
#include "screens/TransformMainMenu2.h"
#include "services/Dorv_Interface.h"
#include "platform/store/Store.h"
#include "platform/resources/SceneLoadOperation.h"
#include "screens/wait_Second.h"
#include "common/ReturningPlayer.h"

using namespace platform;
using testing_support::TestWorld;

// The authored scene comes up and runs ten seconds headless without a single error line.
TEST(Startup, TheMainSceneRunsTenSecondsWithoutErrors) {
    TestWorld tw;
    tw->SetSceneBuilder(scene::BuildScene);
    testing_support::MarkReturningPlayer();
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
    testing_support::MarkReturningPlayer();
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

// The executable opens on the loading screen: it reads 0% at first, holds at 90% while the
// logo plays and brings up the game by itself, with no key pressed, on the home screen.
TEST(Startup, TheLoadingScreenLoadsTheGameWithoutAKey) {
    TestWorld tw;
    // A returning player: a brand-new save goes on from the loading screen into level 1.
    testing_support::MarkReturningPlayer();
    tw->SetSceneBuilder(scene::BuildScene);
    tw->LoadScene(scene::kLoadingScene);
    auto* loader = tw->FindFirstActive<WaitForLoad>();
    ASSERT_TRUE(loader && loader->mytext);
    tw.Step();
    EXPECT_EQ(loader->mytext->text(), "0%");
    tw.Step();
    EXPECT_EQ(tw->sceneName(), scene::kLoadingScene);
    ASSERT_TRUE(loader->operation());
    tw.StepSeconds(0.5);
    EXPECT_EQ(tw->sceneName(), scene::kLoadingScene);
    EXPECT_EQ(loader->mytext->text(), "90%");
    tw.StepSeconds(2.6);
    EXPECT_EQ(tw->sceneName(), scene::kMainScene);
    ASSERT_TRUE(Done_GameController::Current);
    EXPECT_TRUE(Done_GameController::Current->formMenuHome->gameObject().activeInHierarchy());
    for (const auto& line : tw.log()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

// The logo comes 0.2 s after the loading screen.
TEST(Startup, TheLogoShowsAfterAFifthOfASecond) {
    TestWorld tw;
    tw->SetSceneBuilder(scene::BuildScene);
    tw->LoadScene(scene::kLoadingScene);
    auto* loader = tw->FindFirstActive<WaitForLoad>();
    auto* wait = tw->FindFirstActive<wait_Second>();
    ASSERT_TRUE(loader && wait && wait->Logo);
    GameObject* logo = wait->Logo.get();
    loader->SetEnabled(false);  // stay on the loading screen
    tw.StepSeconds(0.15);
    EXPECT_FALSE(logo->activeSelf());
    tw.StepSeconds(0.1);
    EXPECT_TRUE(logo->activeSelf());
}

// A brand-new save seeds the four quest counters and goes from home straight into campaign
// level 1 with lives that cannot run out; a later start keeps the counters and stays home.
TEST(Startup, TheFirstRunStartsLevelOneAndALaterRunStaysHome) {
    {
        TestWorld tw;
        Store::SetInt("Q10", 7);
        tw->SetSceneBuilder(scene::BuildScene);
        tw->LoadScene(scene::kMainScene);
        EXPECT_EQ(Store::GetInt("Q9"), 100000);
        EXPECT_EQ(Store::GetInt("Q10"), 7);
        EXPECT_EQ(Store::GetInt("Q11"), 100000);
        EXPECT_EQ(Store::GetInt("Q12"), 100000);
        tw.StepSeconds(0.5);
        Done_GameController& c = *Done_GameController::Current;
        EXPECT_TRUE(c.Game_state);
        EXPECT_EQ(c.mandangchon, 0) << "campaign level 1";
        EXPECT_EQ(c.mang, 10000);
        for (const auto& line : tw.log()) {
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
        }
    }
    {
        TestWorld tw;
        Store::SetString("begindaily", "2026-01-01");
        tw->SetSceneBuilder(scene::BuildScene);
        tw->LoadScene(scene::kMainScene);
        tw.StepSeconds(0.5);
        Done_GameController& c = *Done_GameController::Current;
        EXPECT_FALSE(c.Game_state);
        EXPECT_EQ(c.mang, 2);
        EXPECT_TRUE(c.formMenuHome->isOpened);
    }
}

// The launch overlay over home lets taps through, hides itself 7.1 s after launch and clears
// the just-launched flag; shown again later it stays.
TEST(Startup, TheLaunchOverlayHidesOnceAfterLaunch) {
    TestWorld tw;
    testing_support::MarkReturningPlayer();
    tw->SetSceneBuilder(scene::BuildScene);
    tw->LoadScene(scene::kMainScene);
    auto* overlay = tw->FindFirstActive<TransformMainMenu2>();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(Dorv_Interface::Current);
    EXPECT_TRUE(Dorv_Interface::Current->isJustLaunch);
    tw.StepSeconds(7.0);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    tw.StepSeconds(0.2);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_FALSE(Dorv_Interface::Current->isJustLaunch);
    overlay->gameObject().SetActive(true);
    tw.StepSeconds(7.5);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
}
