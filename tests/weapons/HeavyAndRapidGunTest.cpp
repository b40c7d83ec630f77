/*
 * Checks the timing, shape and damage of two of the fighters' guns in the fixture's battle. The
 * timing tests set a level, step short frames and note when the pool's count of live shots rises,
 * then compare the gaps with the period expected in whole frames. The other tests call the launch
 * methods by hand without stepping, so that a shot is still at its muzzle when it is read. Shots
 * are slowed down or recycled as needed, because the counts show only what is currently out of the
 * pool.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "GunProbe.h"
#include "battle/GivePresentToIntroduce.h"
#include "platform/core/Time.h"
#include "weapons/FindAndKillEnemy.h"
#include "weapons/Shoot_Player6.h"
#include "weapons/Shoot_Player7.h"

using namespace platform;
using namespace testing_support;

namespace {

Shoot_Player6& Heavy(ShotFixture& f) { return *f.c->game6; }
Shoot_Player7& Rapid(ShotFixture& f) { return *f.c->game7; }

// The damage a fresh copy of `prefab` holds before any gun scales it.
float BaseDamage(GameObject& prefab) {
    // Applies the hit component's own formula to the template's fields, so the expected damage
    // follows the template's data instead of a number copied into the test.
    const Move_type0& hit = *prefab.GetComponent<Move_type0>();
    return Move_type0::Formula(hit.Sothutudan, hit.dame, hit.formFighter.get(), hit.formTranformer.get());
}

// The gift factor multiplies the damage of one fighter's shots and is read through a shared
// object, so set it before the launch that should use it.
void SetGift(int fighter, float factor) { GivePresentToIntroduce::Current->DameGivePresentToIntroduce[fighter] = factor; }

// SeenPeriod rounds a period up to the next frame: 0.45 / 0.0065 = 69.2, so the shot comes on
// frame 70, after 0.455 s. A period of exactly n frames could fall on either side through
// rounding.
constexpr double kDt = 0.0065;  // no period here is a whole number of these frames

}  // namespace

// The centre period is fireRate less 0.01 per level, and the side period is 0.8 of it: level 5
// gives 0.5 - 0.05 = 0.45 and 0.36. The power step fits the same rule as level 16, with 0.34 and
// 0.272.
TEST(HeavyGun, CentreAndSideTimersShortenWithTheLevel) {
    struct Case {
        int level;
        double centre, sides;
    };
    for (const Case& k : {Case{5, 0.45, 0.36}, Case{1, 0.49, 0.392}, Case{Shoot_Player6::kPowerLevel, 0.34, 0.272}}) {
        ShotFixture f;
        Shoot_Player6& gun = Heavy(f);
        gun.fireRate = 0.5f;
        gun.speed = 1.0f;  // the shots outlive the run
        if (k.level == Shoot_Player6::kPowerLevel) gun.pow();
        else gun.congdan(k.level);
        int centre = 0, sides = 0;
        std::vector<double> centreTimes, sideTimes;
        double t = 0.0;
        while (t < 2.0) {
            f.w->Step(kDt);
            t += kDt;
            // A launch is seen as a rise in the number of live copies. A shot returning in the
            // same frame would hide it, hence the low speed above.
            if (f.Out(*gun.dan1) > centre) centreTimes.push_back(t);
            if (f.Out(*gun.dan2) > sides) sideTimes.push_back(t);
            centre = f.Out(*gun.dan1);
            sides = f.Out(*gun.dan2);
        }
        ASSERT_GE(centreTimes.size(), 3u) << "level " << k.level;
        EXPECT_EQ(sides % 2, 0) << "the side shots leave in pairs";
        // Half a frame of tolerance absorbs rounding in the summed times but still fails a gap
        // that is one frame off.
        for (double gap : Gaps(centreTimes)) EXPECT_NEAR(gap, SeenPeriod(k.centre, kDt), kDt / 2) << "level " << k.level;
        for (double gap : Gaps(sideTimes)) EXPECT_NEAR(gap, SeenPeriod(k.sides, kDt), kDt / 2) << "level " << k.level;
    }
}

// A zero period must neither stall the gun nor make it loop within one frame: each frame with time
// in it gives one centre shot and one side pair.
TEST(HeavyGun, APeriodDrivenToZeroFiresEveryFrameThatTimePasses) {
    ShotFixture f;
    Shoot_Player6& gun = Heavy(f);
    gun.fireRate = 0.1f;
    gun.GiamFireRate = 0.02f;
    gun.speed = 1.0f;
    gun.congdan(5);  // period 0.1 - 0.1 = 0
    for (int frame = 1; frame <= 10; ++frame) {
        f.w.Step();
        EXPECT_EQ(f.Out(*gun.dan1), frame);
        EXPECT_EQ(f.Out(*gun.dan2), 2 * frame);
    }
    // A paused game would pile shots up at the muzzle.
    Time::SetScale(0.0f);
    // Ten frames pass without game time, so the count must stay at 10. The frame after the pause
    // adds one shot, with no backlog from the paused frames.
    f.w.Step(10);
    EXPECT_EQ(f.Out(*gun.dan1), 10);
    Time::SetScale(1.0f);
    f.w.Step();
    EXPECT_EQ(f.Out(*gun.dan1), 11);
}

// Speed grows by a tenth per level, as 1 + 0.1 * level, and scale is half of that factor: level 10
// gives 2.0 and 1.0, level 16 gives 2.6 and 1.3.
TEST(HeavyGun, ShotsGrowFasterBiggerAndStrongerWithTheLevel) {
    ShotFixture f;
    Shoot_Player6& gun = Heavy(f);
    SetGift(Shoot_Player6::kFighter, 1.8f);
    const float centreBase = BaseDamage(*gun.dan1);
    const float sideBase = BaseDamage(*gun.dan2);
    ASSERT_GT(centreBase, 0.0f);
    struct Case {
        int level;
        float speedFactor, scaleFactor;
    };
    for (const Case& k : {Case{10, 2.0f, 1.0f}, Case{1, 1.1f, 0.55f}, Case{16, 2.6f, 1.3f}}) {
        // Earlier shots go back first, so that Fired() returns only this case's launch. The same
        // copies may be used again, which also shows that no scaling carries over from case to
        // case.
        ObjectPool::RecycleAll(gun.dan1.get());
        ObjectPool::RecycleAll(gun.dan2.get());
        if (k.level == 16) gun.pow();
        else gun.congdan(k.level);
        gun.Fire1();
        gun.Fire2();
        const std::vector<FiredShot> centre = Fired(*gun.dan1);
        const std::vector<FiredShot> sides = Fired(*gun.dan2);
        ASSERT_EQ(centre.size(), 1u);
        ASSERT_EQ(sides.size(), 2u);
        const Move& c = *centre[0].object->GetComponent<Move>();
        EXPECT_NEAR(c.speed, gun.speed * k.speedFactor, 1e-4f) << "level " << k.level;
        EXPECT_NEAR(c.dau.x, k.scaleFactor * gun.ScaleBandau * gun.scale, 1e-4f) << "level " << k.level;
        EXPECT_NEAR(c.heso, gun.heSoGiaToc, 1e-5f);
        EXPECT_NEAR(centre[0].at.x, gun.mid->position().x, 1e-4f);
        // The table entry counts in tenths and the gift comes on top: an entry of 10 would give 10
        // * 0.1 * 1.8, or 1.8 times the base.
        EXPECT_NEAR(ShotFixture::Hit(*centre[0].object).damemage,
                    centreBase * gun.CoeffiecientBlmid[k.level] * 0.1f * 1.8f, 1e-3f) << "level " << k.level;
        for (const FiredShot& s : sides) {
            const Move& m = *s.object->GetComponent<Move>();
            EXPECT_NEAR(m.speed, gun.speed * k.speedFactor, 1e-4f);
            // The side shots share the centre shot's speed but have their acceleration factor
            // reduced once more by heSoGiamSpeed.
            EXPECT_NEAR(m.heso, gun.heSoGiaToc * gun.heSoGiamSpeed, 1e-5f);
            EXPECT_NEAR(ShotFixture::Hit(*s.object).damemage, sideBase * gun.Coefficient[k.level] * 0.1f * 1.8f, 1e-3f);
        }
        // Fired() sorts by sprite angle and then by x, and the pair comes out with the left muzzle
        // first.
        EXPECT_NEAR(sides[0].at.x, gun.left->position().x, 1e-4f);
        EXPECT_NEAR(sides[1].at.x, gun.right->position().x, 1e-4f);
    }
}

// A cap raised past the authored levels reads the tables' last entries, said once per table.
TEST(HeavyGun, ALevelPastTheTablesReadsTheirLastEntries) {
    ShotFixture f;
    Shoot_Player6& gun = Heavy(f);
    // Level 16 is the highest used above and needs index 16, so both tables must have at least 17
    // entries.
    ASSERT_GE(gun.CoeffiecientBlmid.size(), 17u);
    ASSERT_GE(gun.Coefficient.size(), 17u);
    const float base = BaseDamage(*gun.dan1);
    f.w.ClearLog();
    gun.congdan(30);
    // Every round reads both tables past their end, so a message repeated on each launch would be
    // counted three times below.
    for (int i = 0; i < 3; ++i) {
        ObjectPool::RecycleAll(gun.dan1.get());
        gun.Fire1();
        gun.Fire2();
        EXPECT_NEAR(ShotFixture::Hit(*Fired(*gun.dan1)[0].object).damemage, base * gun.CoeffiecientBlmid.back() * 0.1f,
                    1e-3f);
    }
    EXPECT_EQ(f.w.LogCount("outside the table CoeffiecientBlmid"), 1) << f.w.LogText();
    EXPECT_EQ(f.w.LogCount("outside the table Coefficient "), 1) << f.w.LogText();
}

// The main periods fit fireRate / (1.1 * level): 0.44 / 4.4 = 0.1 at level 4. The homing periods
// fit 0.77 - 0.01 * level whatever fireRate is, so 0.73 there. The power step fits both as level
// 20, with 0.02 and 0.57.
TEST(RapidGun, ItsMainRateGrowsWithTheLevelAndItsHomingPairKeepsItsOwnTimer) {
    struct Case {
        float fireRate;
        int level;
        double main, homing;
    };
    for (const Case& k : {Case{0.44f, 4, 0.1, 0.73}, Case{0.22f, 1, 0.2, 0.76}, Case{0.22f, 2, 0.1, 0.75},
                          Case{0.44f, 10, 0.04, 0.67}, Case{0.44f, Shoot_Player7::kPowerLevel, 0.02, 0.57}}) {
        ShotFixture f;
        Shoot_Player7& gun = Rapid(f);
        gun.fireRate = k.fireRate;
        gun.speed = 1.0f;  // the shots outlive the run
        if (k.level == Shoot_Player7::kPowerLevel) gun.pow();
        else gun.congdan(k.level);
        int main = 0, homing = 0;
        std::vector<double> mainTimes, homingTimes;
        double t = 0.0;
        // Within a missile's 2-s life, so none has gone back yet.
        while (t < 1.95) {
            f.w->Step(kDt);
            t += kDt;
            if (f.Out(*gun.dan1) > main) mainTimes.push_back(t);
            if (f.Out(*gun.dan3) > homing) homingTimes.push_back(t);
            EXPECT_EQ(f.Out(*gun.dan3) % 2, 0) << "homing shots leave in pairs";
            main = f.Out(*gun.dan1);
            homing = f.Out(*gun.dan3);
        }
        // Two launches are the least that give a gap; with fewer, the homing loop below would pass
        // without checking anything.
        ASSERT_GE(homingTimes.size(), 2u) << "level " << k.level;
        for (double gap : Gaps(mainTimes)) EXPECT_NEAR(gap, SeenPeriod(k.main, kDt), kDt / 2) << "level " << k.level;
        for (double gap : Gaps(homingTimes)) EXPECT_NEAR(gap, SeenPeriod(k.homing, kDt), kDt / 2) << "level " << k.level;
    }
}

// The angle is drawn at random from ten whole degrees, so the test collects a set over 400
// launches. If the ten are equally likely, the chance of missing one is far below one in a
// billion.
TEST(RapidGun, MainShotsLeaveAtWholeDegreesFromMinusFiveToFour) {
    ShotFixture f;
    Shoot_Player7& gun = Rapid(f);
    SetGift(Shoot_Player7::kFighter, 1.9f);
    const float base = BaseDamage(*gun.dan1);
    const float scale = 0.7f * Done_GameController::heSoTiLeManHinh;
    std::set<float> angles;
    for (int i = 0; i < 400; ++i) {
        ObjectPool::RecycleAll(gun.dan1.get());
        gun.Fire1();
        const std::vector<FiredShot> shots = Fired(*gun.dan1);
        ASSERT_EQ(shots.size(), 1u);
        const GameObject& shot = *shots[0].object;
        angles.insert(shots[0].goc);
        EXPECT_NEAR(shot.transform().localScale().x, scale, 1e-5f);
        EXPECT_NEAR(ShotFixture::Hit(*shots[0].object).damemage, base * 1.9f, 1e-3f);
        // The lifetime is the time a shot needs to climb 9 units when tilted by goc from straight
        // up: at 0 degrees and speed 9 it would be 1 s, and slightly more when tilted.
        EXPECT_NEAR(ShotFixture::Hit(*shots[0].object).OldTimeToLive,
                    9.0f / (gun.speed * std::cos(shots[0].goc * 3.14159265f / 180.0f)), 1e-4f);
        // Stops at the first bad launch instead of repeating the same failure up to 400 times.
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(angles, (std::set<float>{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}));
}

TEST(RapidGun, HomingShotsLeaveBothMuzzlesAndSteerThemselves) {
    ShotFixture f;
    Shoot_Player7& gun = Rapid(f);
    gun.Firelr();
    const std::vector<FiredShot> shots = Fired(*gun.dan3);
    ASSERT_EQ(shots.size(), 2u);
    // Sorted again by x alone, since Fired() puts the sprite angle first and the two homing shots
    // may differ in it.
    std::vector<float> xs = {shots[0].at.x, shots[1].at.x};
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], gun.left->position().x, 1e-4f);
    EXPECT_NEAR(xs[1], gun.right->position().x, 1e-4f);
    const float scale = 0.7f * Done_GameController::heSoTiLeManHinh;
    for (const FiredShot& s : shots) {
        EXPECT_NEAR(s.object->transform().localScale().x, scale, 1e-5f);
        ASSERT_NE(s.object->GetComponent<FindAndKillEnemy>(), nullptr);
    }
    // With no enemy on stage they climb towards the top centre.
    const float y = shots[0].at.y;
    f.w.StepSeconds(0.3);
    EXPECT_GT(shots[0].object->transform().position().y, y + 2.0f);

    // Switching the gun off and on has to clear its counter and both countdowns, so that it does
    // not resume with time left over from before.
    gun.congdan(3);
    gun.gameObject().SetActive(false);
    gun.gameObject().SetActive(true);
    EXPECT_EQ(gun.sodan, 0);
    EXPECT_EQ(gun.CountDown2, 0.0f);
    EXPECT_EQ(gun.CountDown3, 0.0f);
}
