/*
 * Starts the battle controller in a test world and checks what it reads and writes at start-up,
 * then how it idles, pauses and clears up. BattleFixture serves the tests that need a running
 * controller; where a key or the screen size must be in place first, a TestWorld is made and
 * BattleScene::Build is called after the setup. Store, Screen, Time and
 * Done_GameController::Current are static, so setup goes through them and results are read back
 * from them.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/DeveloperSwitch.h"
#include "battle/PlayerControll.h"
#include "devtools/FormHack.h"
#include "platform/bullets/PatternBullet.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "screens/FormPause.h"
#include "platform/device/Screen.h"
#include "platform/store/Store.h"
#include "scene/BattleScene.h"

using namespace platform;
using testing_support::BattleFixture;
using testing_support::TestWorld;

TEST(ControllerStartup, ScreenFactorFollowsTheAspectRatio) {
    struct Case {
        int width, height;
        float factor;
    };
    // Each factor equals width / height * 1.7778: 1080 / 1920 is 0.5625, which gives 1.0000125,
    // and 1536 / 2048 is 0.75, which gives 1.33335.
    for (const Case& k : {Case{1080, 1920, 1.0000125f}, Case{1080, 2400, 0.80001f}, Case{1536, 2048, 1.33335f}}) {
        TestWorld w;
        // The size has to be set before Build, because the factor is read straight afterwards with
        // no frame stepped in between.
        Screen::SetSize(k.width, k.height);
        scene::BattleScene::Build(w.world());
        EXPECT_FLOAT_EQ(Done_GameController::heSoTiLeManHinh, k.factor) << k.width << " x " << k.height;
    }
}

TEST(ControllerStartup, FirstLaunchSeedsKeysAndLaterLaunchesKeepTheEditorValue) {
    {
        BattleFixture f;
        EXPECT_EQ(Store::GetInt("xSBP"), 20);
        EXPECT_EQ(Store::GetInt("isNewXacSuat"), 1);
        EXPECT_FALSE(Store::HasKey("Touch"));
        EXPECT_FLOAT_EQ(f.c->xSBP, 20.0f);
        EXPECT_EQ(Store::GetInt("CountTimeStartGame"), 1);
    }
    TestWorld w;
    Store::SetInt("xSBP", 35);
    Store::SetInt("level_name", 3);
    Done_GameController& c = scene::BattleScene::Build(w.world());
    // With a stored xSBP the controller leaves its own field at 0 and the key at 35; the seed of
    // 20 goes to both only when nothing was stored.
    EXPECT_FLOAT_EQ(c.xSBP, 0.0f);
    EXPECT_EQ(Store::GetInt("xSBP"), 35);
    EXPECT_EQ(Store::GetInt("Touch"), 2);
}

TEST(ControllerStartup, CampaignStarsCountTheFrontierAndEveryHardAndHellWin) {
    {
        BattleFixture f;
        EXPECT_EQ(Store::GetInt("Star_Campaign"), 0);
    }
    TestWorld w;
    Store::SetInt("level_name", 12);
    Store::SetInt("level_name_hard3", 1);
    Store::SetInt("level_name_hell3", 1);
    Done_GameController& c = scene::BattleScene::Build(w.world());
    w.Step();
    // 12 from level_name plus one for the hard win and one for the hell win makes 14.
    EXPECT_EQ(Store::GetInt("Star_Campaign"), 14);
    EXPECT_EQ(c.Star_Campaign[0]->text(), "14");
}

TEST(ControllerStartup, ASecondControllerRemovesItselfAndTheFirstStays) {
    BattleFixture f;
    Ref<GameObject> other = &f.w.Create("SecondController");
    other->AddComponent<Done_GameController>();
    f.w.Step();
    EXPECT_EQ(Done_GameController::Current, f.c);
    // The Ref turns false once its object is destroyed, so this shows that the whole second object
    // is gone and not just its component.
    EXPECT_FALSE(other);
    EXPECT_TRUE(f.w.LogContains("second battle controller"));
}

TEST(ControllerStartup, DeveloperPanelButtonFollowsTheSwitchInDeveloperBuilds) {
    TestWorld w;
    Store::SetInt("HackDestroy", 0);
    Done_GameController& c = scene::BattleScene::Build(w.world());
    if constexpr (!DeveloperSwitch::enabled()) {
        // Without the panel formHack is null, so the return below must come before formHack is
        // dereferenced.
        EXPECT_FALSE(c.formHack) << "a release build places no developer panel";
        return;
    }
    EXPECT_TRUE(c.formHack->btnhack->activeSelf());
}

TEST(ControllerStartup, AStuckLastEnemyIsPulledToTheMiddleAfterTenSecondsOutside) {
    BattleFixture f;
    f.c->Game_state = true;
    f.c->soLuongEnemy = 1;
    GameObject& enemy = f.w.Create("Enemy", &f.c->groupenemy[2]->transform());
    // Exactly on the box's edge counts as outside.
    enemy.transform().SetPosition(Vector3(f.c->playerControll->xMax, 0.0f, 0.0f));
    // 9.5 s leaves the enemy alone; 0.6 s more passes the ten-second mark, which restarts the
    // count near 0.1. The pull itself takes time, so the position is read 1.2 s later.
    f.w.StepSeconds(9.5);
    EXPECT_FLOAT_EQ(enemy.transform().position().x, f.c->playerControll->xMax);
    f.w.StepSeconds(0.6);
    EXPECT_LT(f.c->time, 0.2f);
    f.w.StepSeconds(1.2);
    EXPECT_NEAR(enemy.transform().position().x, 0.0f, 1e-4f);
    // Inside the box the count starts again.
    f.c->time = 5.0f;
    f.w.Step();
    EXPECT_FLOAT_EQ(f.c->time, 0.0f);
}

TEST(ControllerStartup, DefaultStateReturnsToIdle) {
    BattleFixture f;
    f.StartFight(3, 7);
    f.c->ChosenLvCampaign = true;
    f.c->typePlay = TypePlay::boss;
    f.c->soLuongEnemy = 12;
    f.c->campaignScore = 500;
    f.c->Turn_On_StatePow();
    f.c->Default_State();
    EXPECT_FALSE(f.c->ChosenLvCampaign);
    EXPECT_EQ(f.c->typePlay, TypePlay::campaign);
    EXPECT_EQ(f.c->soLuongEnemy, 0);
    EXPECT_EQ(f.c->mang, 2);
    EXPECT_EQ(f.c->dan, 1);
    EXPECT_EQ(f.c->loaibaybay, 0);
    EXPECT_FALSE(f.c->power);
    EXPECT_TRUE(f.c->playerdied);
    EXPECT_FALSE(f.c->player->activeSelf());
    // Default_State leaves the score alone. The home button also ends with a score of 0, so that
    // reset has to come from elsewhere on its path.
    EXPECT_EQ(f.c->campaignScore, 500);
    EXPECT_TRUE(f.c->allTransformer.skeletonTransformers[0]->gameObject().activeSelf());
    EXPECT_FALSE(f.c->allTransformer.skeletonTransformers[3]->gameObject().activeSelf());
}

TEST(ControllerStartup, DestroyItemBulletReleasesEveryPatternBullet) {
    BattleFixture f;
    GameObject& shooter = f.w.Create("Shooter");
    auto& shots = shooter.AddComponent<ShotController>();
    GameObject& bullet = f.w.Create("Bullet");
    bullet.SetActive(false);
    shots.bulletTemplate = &bullet;
    shots.bulletParent = f.c->ParentOfPatternBullets->GetChild(0);
    for (int i = 0; i < 6; ++i) shots.SpawnBullet(Vector3());
    // Stops the test if nothing was spawned, since the count of 0 below would then hold without
    // any release.
    ASSERT_EQ(shots.pool().liveCount(), 6);
    f.c->Destroy_item_bullet();
    EXPECT_EQ(shots.pool().liveCount(), 0);
}

TEST(ControllerStartup, GoingToTheBackgroundMidFightPausesAndTheInBattleShopStopsTheClock) {
    BattleFixture f;
    Store::SetInt("level_name", 2);
    f.StartFight();
    f.c->OnAppPause(true);
    EXPECT_TRUE(f.c->formPause->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Time::scale(), 0.0f);
    // Default_State has to undo the pause as well: were the scale left at 0, the next fight would
    // start with its clock standing.
    f.c->Default_State();
    EXPECT_FALSE(f.c->formPause->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Time::scale(), 1.0f);

    f.StartFight();
    f.c->OpenShopInGame();
    EXPECT_FALSE(f.c->Game_state);
    EXPECT_TRUE(f.c->shopInGame->activeSelf());
    EXPECT_FLOAT_EQ(Time::scale(), 0.0f);
}
