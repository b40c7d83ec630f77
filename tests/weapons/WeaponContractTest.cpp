/*
 * Checks how the game controller drives the default gun through level changes, power mode, weapon
 * pickups, death and respawn, and which fighter values are stored once the scene is built. Levels
 * are changed through the controller and the result is read from the gun's own level and from the
 * shots of its next volley.
 */
#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "platform/core/Time.h"
#include "platform/store/Store.h"
#include "scene/BattleScene.h"

using namespace platform;
using testing_support::ShotFixture;

namespace {

// The shots of the gun's next volley.
int NextVolley(ShotFixture& f) {
    // Old shots are recycled first, so the count is one volley; 0 means none came within 30 steps.
    ObjectPool::RecycleAll(&f.ShotTemplate());
    for (int i = 0; i < 30 && f.Out(f.ShotTemplate()) == 0; ++i) f.w.Step();
    return f.Out(f.ShotTemplate());
}

}  // namespace

TEST(WeaponContract, ALevelChangeArmsTheGunWithinTheFightersCap) {
    ShotFixture f;
    Store::SetInt("limitlv0", 5);
    f.c->dan = 3;
    f.c->Addition_Bullet(1);
    EXPECT_EQ(NextVolley(f), 3) << "level 4 fans three shots";
    // 4 + 4 would be 8, but the stored cap holds it at 5. Shots don't equal the level here: level
    // 4 fires three, level 5 four.
    f.c->Addition_Bullet(4);
    EXPECT_EQ(f.Gun().sodan, 5);
    EXPECT_EQ(NextVolley(f), 4);
}

TEST(WeaponContract, AWeaponPickupInPowerModeFiresTheNewPowerLevelUntilTheSetEnd) {
    ShotFixture f;
    f.StartFight(2, 4);
    f.c->Turn_On_StatePow();
    const float end = f.c->timeOutPow;
    f.w.StepSeconds(3.0);
    EXPECT_EQ(NextVolley(f), 0) << "fighter 2's weapon is not the default gun";
    f.c->Translate_Type_Player(0);
    EXPECT_EQ(NextVolley(f), 12);
    // Measured from the end time noted before the pickup. Had the pickup restarted power mode, it
    // would still be on after the further 0.4 s.
    f.w.StepSeconds(end - 0.2 - Time::time());
    EXPECT_TRUE(f.c->power);
    EXPECT_EQ(NextVolley(f), 12);
    f.w.StepSeconds(0.4);
    EXPECT_FALSE(f.c->power);
    EXPECT_EQ(f.Gun().sodan, 4);
    EXPECT_EQ(NextVolley(f), 3);
}

TEST(WeaponContract, LevelsGainedInPowerModeShowAfterItWithinTheCap) {
    ShotFixture f;
    Store::SetInt("limitlv0", 5);
    f.c->dan = 4;
    // Adding 0 applies the level just assigned without raising it.
    f.c->Addition_Bullet(0);
    f.c->Turn_On_StatePow();
    for (int i = 0; i < 3; ++i) f.c->Addition_Bullet(1);
    EXPECT_EQ(f.Gun().sodan, Shoot_Player1_1::kPowerLevel);
    f.w.StepSeconds(7.2);
    // 4 + 3 would be 7; the cap leaves 5, and the gun takes it up only when power mode is over.
    EXPECT_EQ(f.c->dan, 5);
    EXPECT_EQ(f.Gun().sodan, 5);
}

TEST(WeaponContract, ADeathSilencesTheGunUntilTheRespawnGivesItALevel) {
    ShotFixture f;
    f.c->solandunghoisinh2 = 1;  // not the level's first spawn
    f.c->dan = 3;
    f.c->Addition_Bullet(0);
    f.c->hoisinh();
    EXPECT_FALSE(f.Gun().IsFire);
    EXPECT_EQ(f.Gun().sodan, 0);
    f.w.StepSeconds(3.0);
    EXPECT_TRUE(f.c->player->activeSelf());
    // The death costs one level, from 3 to 2.
    EXPECT_EQ(f.Gun().sodan, 2);
    EXPECT_EQ(NextVolley(f), 2);

    f.c->Default_State();
    EXPECT_FALSE(f.Gun().IsFire);
    EXPECT_EQ(f.c->loaibaybay, 0);
    EXPECT_EQ(f.c->dan, 1);
}

// What the bullets read is in place once the scene is up: the fighters' stats seeded where
// missing, kept where stored, and the shots' damage factors stored from the scene's values.
TEST(StoredFactors, AreInPlaceOnceTheSceneIsUp) {
    testing_support::TestWorld w;
    // Stored before the scene is built, which is why this test uses a bare world: these two must
    // survive while their neighbours are seeded with 10.
    Store::SetInt("power2", 15);
    Store::SetInt("limitlv4", 12);
    scene::BattleScene::Build(w.world());
    w.Step();
    // Indexed by fighter, so the list needs an entry for each one up to kFighters.
    const float factors[] = {0.7f, 0.7f, 0.98f, 0.805f, 1.0f, 1.799f, 1.0f};
    for (int n = 0; n < Done_GameController::kFighters; ++n) {
        const std::string i = std::to_string(n);
        EXPECT_EQ(Store::GetInt("power" + i), n == 2 ? 15 : 10) << n;
        EXPECT_EQ(Store::GetInt("limitlv" + i), n == 4 ? 12 : 10) << n;
        EXPECT_FLOAT_EQ(Store::GetFloat("hesodame" + i), factors[n]) << n;
    }
}
