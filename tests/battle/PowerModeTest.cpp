/*
 * Checks the bullet level, the timed power mode, fighter switches and the animations that go with
 * them. PowerFixture puts a recording weapon in each fighter's slot, so a test can compare what
 * the controller holds with what the flown fighter's weapon was told. Limits, skins and
 * transformer upgrades come from Store keys ending in the fighter's number and are written before
 * the call that needs them. Power mode ends as time is stepped, and a level above the limit then
 * falls back to it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"
#include "battle/DeveloperSwitch.h"
#include "platform/input/KeyCode.h"
#include "platform/core/Time.h"
#include "platform/store/Store.h"
#include "weapons/Turn_Off_Fire.h"

using namespace platform;
using testing_support::BattleFixture;

namespace {

// A weapon that remembers what it was last told.
class RecordingWeapon : public Behaviour<RecordingWeapon>, public Turn_Off_Fire {
public:
    // -1 is no level the tests expect, so a weapon that was told nothing cannot pass for one that
    // was.
    int level = -1;
    bool powered = false;
    // Clears both values, so a powered flag seen later comes from a pow call made after the last
    // switch-off.
    void TurnOffFire() override {
        level = 0;
        powered = false;
    }
    void congdan(int l) override { level = l; }
    void pow() override { powered = true; }
};

struct PowerFixture : BattleFixture {
    std::vector<RecordingWeapon*> weapons;
    PowerFixture() {
        for (int i = 0; i < Done_GameController::kFighters; ++i) {
            auto& weapon = w.Create("Weapon" + std::to_string(i)).AddComponent<RecordingWeapon>();
            c->TurnOf[i] = &weapon;
            weapons.push_back(&weapon);
        }
    }
    SkeletonAnimation& Skeleton(int fighter) { return *c->allTransformer.skeletonTransformers[fighter]; }
};

}  // namespace

TEST(BulletLevel, StaysWithinOneAndTheFighterLimit) {
    struct Case {
        int start, add, limit, expected;
        const char* text;
    };
    // The sum is held between 1 and the limit: 1 - 1 gives 1, and 4 + 3 = 7 is cut to 6. The label
    // turns to "max" on reaching the limit, so 9 + 1 shows "max" while 3 + 1 shows "4".
    for (const Case& k : {Case{1, -1, 10, 1, "1"}, Case{0, 0, 10, 1, "1"}, Case{9, 1, 10, 10, "max"},
                          Case{10, 1, 10, 10, "max"}, Case{4, 3, 6, 6, "max"}, Case{3, 1, 10, 4, "4"}}) {
        PowerFixture f;
        f.StartFight(2, k.start);
        // The key ends in 2 because fighter 2 is flown.
        Store::SetInt("limitlv2", k.limit);
        f.c->Addition_Bullet(k.add);
        EXPECT_EQ(f.c->dan, k.expected) << k.start << " + " << k.add;
        EXPECT_EQ(f.PowerText(), k.text) << k.start << " + " << k.add;
        EXPECT_EQ(f.weapons[2]->level, k.expected);
    }
}

TEST(BulletLevel, NothingChangesOutsideAFight) {
    PowerFixture f;
    f.StartFight(0, 3);
    // The fight is started first so that there is a level to raise. Clearing this one flag is then
    // enough to block the addition.
    f.c->Game_state = false;
    f.c->Addition_Bullet(1);
    EXPECT_EQ(f.c->dan, 3);
}

TEST(PowerMode, GoesPastTheLimitAndFallsBackWhenItEnds) {
    PowerFixture f;
    f.StartFight(0, 10);
    f.c->Turn_On_StatePow();
    EXPECT_TRUE(f.weapons[0]->powered);
    // Already at the limit of 10, where an ordinary pickup changes nothing. Power mode lets it
    // through to 11.
    f.c->Addition_Bullet(1);
    EXPECT_EQ(f.c->dan, 11);
    EXPECT_EQ(f.PowerText(), "S-MAX");
    // Just past the 7 s of power. The level returns to 10 and the weapon is told so as well.
    f.w.StepSeconds(7.1);
    EXPECT_FALSE(f.c->power);
    EXPECT_EQ(f.c->dan, 10);
    EXPECT_EQ(f.PowerText(), "max");
    EXPECT_EQ(f.weapons[0]->level, 10);
}

TEST(PowerMode, LastsSevenSecondsOrNineWithTheShopPowerUpPlusTheVipBenefit) {
    struct Case {
        bool bought;
        int vip;
        float seconds;
    };
    // The base is 7 s, or 9 s with the purchase. VIP 8 adds 3 s to either, giving 10 and 12.
    for (const Case& k : {Case{false, 0, 7}, Case{false, 8, 10}, Case{true, 0, 9}, Case{true, 8, 12}}) {
        PowerFixture f;
        Store::SetInt("currentVip", k.vip);
        f.StartFight();
        f.c->IsPowBuy = k.bought;
        const double start = Time::time();
        f.c->Turn_On_StatePow();
        EXPECT_NEAR(f.c->timeOutPow - start, k.seconds, 1e-3) << k.bought << " vip " << k.vip;
        f.w.StepSeconds(k.seconds - 0.1);
        EXPECT_TRUE(f.c->power);
        f.w.StepSeconds(0.2);
        EXPECT_FALSE(f.c->power);
        // The purchase is spent when power ends, so it does not lengthen the next one.
        EXPECT_FALSE(f.c->IsPowBuy);
    }
}

TEST(PowerMode, StartsByDeveloperKeyEvenWhileIdleWhileTheBulletKeyWaitsForAFight) {
    if (!DeveloperSwitch::enabled()) GTEST_SKIP() << "developer keys exist only in developer builds";
    PowerFixture f;
    f.w.KeyDown(KeyCode::P);
    f.w.Step();
    // Released before the next step, so that the B key is tested by itself.
    f.w.KeyUp(KeyCode::P);
    EXPECT_TRUE(f.c->power);
    const int dan = f.c->dan;
    f.w.KeyDown(KeyCode::B);
    f.w.Step();
    EXPECT_EQ(f.c->dan, dan);
}

TEST(FighterSwitch, TheFlownFighterAddsALevelAndAnotherKeepsThePowerEndTime) {
    PowerFixture f;
    f.StartFight(1, 4);
    // Choosing the fighter already flown counts as a pickup, 4 to 5, and not as a switch.
    f.c->Translate_Type_Player(1);
    EXPECT_EQ(f.c->dan, 5);
    f.c->Turn_On_StatePow();
    const float end = f.c->timeOutPow;
    f.w.StepSeconds(3);
    // The new fighter takes over the power and its end time. The 3 s before the switch and the 4.1
    // s after it make 7.1 s, just past the end.
    f.c->Translate_Type_Player(4);
    EXPECT_EQ(f.c->loaibaybay, 4);
    EXPECT_TRUE(f.weapons[4]->powered);
    EXPECT_FLOAT_EQ(f.c->timeOutPow, end);
    EXPECT_TRUE(f.Skeleton(4).gameObject().activeSelf());
    EXPECT_FALSE(f.Skeleton(1).gameObject().activeSelf());
    f.w.StepSeconds(4.1);
    EXPECT_FALSE(f.c->power);
}

TEST(FighterSwitch, WornSkinIsShownOnTheNewFighter) {
    PowerFixture f;
    f.StartFight();
    Store::SetInt("mactype5", 1);
    f.c->Translate_Type_Player(5);
    // The names count from 1: fighter 5 wearing skin 1 becomes "nm_6_02", and fighter 6, with no
    // skin stored here, "nm_7_01".
    EXPECT_EQ(f.Skeleton(5).initialSkinName, "nm_6_02");
    f.c->Translate_Type_Player(6);
    EXPECT_EQ(f.Skeleton(6).initialSkinName, "nm_7_01");
}

TEST(FighterAnimation, OnlyASinglePickupToLevelFivePlaysTheTransformerChange) {
    // Both runs end at level 5, one from 4 by a single step and the other from 3 by a jump of two.
    // The step size alone decides whether the change plays.
    for (int step : {1, 2}) {
        PowerFixture f;
        Store::SetInt("Transfomer0", 1);
        f.StartFight(0, 5 - step);
        f.c->Addition_Bullet(step);
        EXPECT_EQ(f.c->dan, 5);
        EXPECT_EQ(f.Skeleton(0).AnimationName(), step == 1 ? "idle_2" : "idle_1") << step;
    }
}

TEST(FighterAnimation, TheChangeEventSwitchesToTheTransformerIdleOnce) {
    PowerFixture f;
    Store::SetInt("Transfomer0", 1);
    f.StartFight(0, 4);
    f.c->Addition_Bullet(1);
    ASSERT_EQ(f.Skeleton(0).AnimationName(), "idle_2");
    EXPECT_EQ(f.Skeleton(0).state().listenerCount(), 1u);
    // Asking again for what already plays neither restarts it nor listens twice.
    f.c->SetAnimCharacter(0, 1);
    EXPECT_EQ(f.Skeleton(0).state().listenerCount(), 1u);
    // Drops the earlier lines, so the count below covers just the switch made by the change event.
    f.w.ClearLog();
    f.w.StepSeconds(1.0);
    EXPECT_EQ(f.Skeleton(0).AnimationName(), "idle_3");
    EXPECT_EQ(f.w.LogCount("plays animation 2"), 1);
    EXPECT_TRUE(f.c->allTransformer.effFighterOrTransformers[0].particleSystemsHero[0]->gameObject().activeSelf());
}

TEST(FighterAnimation, ThePowerChangeEndsInThePowerIdle) {
    PowerFixture f;
    Store::SetInt("Transfomer2", 1);
    f.StartFight(2, 2);
    // Power has its own pair of animations, the change "idle_4" and then "idle_5", and here it
    // plays at level 2, below the level 5 at which a pickup triggers its change.
    f.c->Turn_On_StatePow();
    EXPECT_EQ(f.Skeleton(2).AnimationName(), "idle_4");
    f.w.StepSeconds(1.0);
    EXPECT_EQ(f.Skeleton(2).AnimationName(), "idle_5");
}
