/*
 * Checks the home screen's state against stored progress: the daily challenge lock, the one-time
 * like reward, the start-up settings and the dot with nothing to claim. Each test builds a fresh
 * scene and reads results from the Store and from the objects' active flags.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "battle/PlayerControll.h"
#include "platform/ui/Image.h"
#include "screens/FormMenuHome.h"
#include "screens/FormSetup.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::ScreensFixture;

TEST(Home, TheDailyChallengeShowsItsLockBelowItsLevel) {
    // The limit is 5 and reaching it is enough: 3 is locked, 5 and 9 are open.
    for (auto [level, locked] : {std::pair{3, true}, std::pair{5, false}, std::pair{9, false}}) {
        ScreensFixture f;
        Store::SetInt("LvShowDailyChallenger", 5);
        Store::SetInt("level_name", level);
        FormMenuHome& home = *f.c->formMenuHome;
        home.Open();
        EXPECT_EQ(home.DailyRaidBoss->sprite, locked ? home.Lock : home.UnLock) << level;
    }
}

TEST(Home, TheLikeRewardComesOnce) {
    ScreensFixture f;
    UIcontroler& ui = *f.c->UIcontrol;
    EXPECT_TRUE(ui.ImageOflike->activeSelf());
    ui.Dalike();
    EXPECT_EQ(Store::GetInt("gold"), 40);
    EXPECT_FALSE(ui.ImageOflike->activeSelf());
    // The second call must neither pay another 40 gold nor bring the image back.
    ui.Dalike();
    EXPECT_EQ(Store::GetInt("gold"), 40);
    EXPECT_FALSE(ui.ImageOflike->activeSelf());
}

TEST(Home, StartUpClearsTheMuteFlagsAndAppliesTheSteering) {
    ScreensFixture f;
    EXPECT_EQ(Store::GetInt("am"), 0);
    EXPECT_EQ(Store::GetInt("nhac"), 0);
    FormSetup& setup = *f.c->UIcontrol->formSetup;
    EXPECT_FALSE(f.c->playerControll->ismove) << "no stored choice: drag steering";
    EXPECT_TRUE(setup.touch->activeSelf());
    EXPECT_FALSE(setup.drag->activeSelf());
    // The steering choice is stored and applied to the player at once, with no step between.
    setup.SetMove(true);
    EXPECT_EQ(Store::GetInt("isTouch"), 1);
    EXPECT_TRUE(f.c->playerControll->ismove);
    EXPECT_TRUE(setup.drag->activeSelf());
}

TEST(Home, NoClaimableRowShowsNoRedDot) {
    ScreensFixture f;
    FormMenuHome& home = *f.c->formMenuHome;
    home.Open();
    f.w.StepSeconds(3.5);
    EXPECT_FALSE(home.chamdo->activeSelf());
}
