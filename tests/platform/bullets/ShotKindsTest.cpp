/*
 * Fires the shot kinds through a BulletRig and checks the angle, speed and position of the bullets
 * that result. Angles are in degrees with 0 up, 90 left, 180 down and 270 right. Looping is
 * switched off in each test, so a list runs through once per start and later volleys cannot mix
 * into the results. Bullets are read back in the order of the container's children, which matches
 * firing order as long as none is reused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BulletRig.h"
#include "platform/bullets/CircleShot.h"
#include "platform/bullets/HoleCircleShot.h"
#include "platform/bullets/HomingShot.h"
#include "platform/bullets/LinearLockOnShot.h"
#include "platform/bullets/LinearShot.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/RandomShot.h"
#include "platform/bullets/RandomSpiralMultiShot.h"
#include "platform/bullets/SinWaveNwayShot.h"
#include "platform/bullets/SpiralMultiShot.h"
#include "platform/bullets/SpiralShot.h"
#include "platform/bullets/WavingNwayShot.h"
#include "platform/math/Mathf.h"

using namespace platform;
using bullets_test::BulletRig;
using testing_support::TestWorld;

namespace {

// Compares in order and by shortest turn, so 371 and 11 count as equal. A size mismatch leaves
// only this helper, before an index can run past the end of got; the caller carries on.
void ExpectAngles(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(Mathf::DeltaAngle(want[i], got[i]), 0.0f, 1e-3f) << "bullet " << i;
}

}  // namespace

TEST(ShotKinds, FixedPatternsSendBulletsWhereTheySay) {
    struct Case {
        const char* name;
        std::function<void(BulletRig&)> make;
        // Game time to run before looking, long enough for the delayed bullets to leave; 0 means
        // the whole volley leaves in the start call.
        float seconds;
        std::vector<float> angles;
    };
    const std::vector<Case> cases = {
        {"n-way 5 ways 15 apart about 180",
         [](BulletRig& r) {
             auto& s = r.Add<NwayShot>();
             // The fan is centred: two ways on each side of 180 make it begin at 180 - 2 * 15 =
             // 150.
             s.bulletNum = 5, s.wayNum = 5, s.betweenAngle = 15, s.centerAngle = 180;
         },
         0.0f, {150, 165, 180, 195, 210}},
        {"n-way in two lines, the second short",
         [](BulletRig& r) {
             auto& s = r.Add<NwayShot>();
             // Three bullets fill the first line and two are left for the second. The short line
             // keeps the places of a full one and starts at 80 again, instead of being centred as
             // 85 and 95.
             s.bulletNum = 5, s.wayNum = 3, s.betweenAngle = 10, s.centerAngle = 90;
             s.nextLineDelay = 0.1f;
         },
         0.2f, {80, 90, 100, 80, 90}},
        {"circle of 8",
         [](BulletRig& r) { r.Add<CircleShot>().bulletNum = 8; },
         0.0f, {0, 45, 90, 135, 180, 225, 270, 315}},
        {"circle of 8 with a 90-degree gap facing down",
         [](BulletRig& r) {
             auto& s = r.Add<HoleCircleShot>();
             // The ring has a bullet every 45 degrees and the gap spans 180 - 45 to 180 + 45.
             // Bullets exactly on its edges are dropped too, so 135, 180 and 225 are missing.
             s.bulletNum = 8, s.holeCenterAngle = 180, s.holeSize = 90;
         },
         0.0f, {0, 45, 90, 270, 315}},
        {"spiral",
         [](BulletRig& r) {
             auto& s = r.Add<SpiralShot>();
             // Bullet i leaves at 180 + 11 * i, the last one after 0.15 s.
             s.bulletNum = 4, s.startAngle = 180, s.shiftAngle = 11, s.betweenDelay = 0.05f;
         },
         0.5f, {180, 191, 202, 213}},
        {"multi-spiral of 4 ways",
         [](BulletRig& r) {
             auto& s = r.Add<SpiralMultiShot>();
             // Eight bullets in four arms make two rounds. The arms are 90 apart and the second
             // round is turned by 11, so its third bullet is at 180 + 180 + 11 = 371, which is 11.
             s.bulletNum = 8, s.spiralWayNum = 4, s.startAngle = 180, s.shiftAngle = 11;
             s.betweenDelay = 0.05f;
         },
         0.5f, {180, 270, 0, 90, 191, 281, 11, 101}},
        {"line",
         [](BulletRig& r) {
             auto& s = r.Add<LinearShot>();
             s.bulletNum = 3, s.angle = 200, s.betweenDelay = 0.05f;
         },
         0.5f, {200, 200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps the bullets of earlier cases out of Angles().
        TestWorld w;
        BulletRig rig(w);
        c.make(rig);
        rig.controller->loop = false;
        rig.controller->StartShotRoutine();
        w.StepSeconds(c.seconds);
        ExpectAngles(rig.Angles(), c.angles);
    }
}

TEST(ShotKinds, AimedKindsFaceTheTargetAndFallBackWithoutOne) {
    TestWorld w;
    BulletRig rig(w);
    GameObject& ship = w.Create("Player");
    ship.transform().SetPosition({-3.0f, 0.0f, 0.0f});  // due left of the gun: 90 degrees
    auto& nway = rig.Add<NwayShot>();
    nway.bulletNum = 3, nway.wayNum = 3, nway.betweenAngle = 10, nway.aiming = true;
    auto& hole = rig.Add<HoleCircleShot>();
    // A ring of four has bullets at 0, 90, 180 and 270; the 10-degree gap turned to the target at
    // 90 takes out just that one.
    hole.bulletNum = 4, hole.holeSize = 10, hole.aiming = true;
    for (BaseShot* s : std::vector<BaseShot*>{&nway, &hole}) s->targetTransform = &ship.transform();
    rig.controller->loop = false;
    rig.controller->StartShotRoutine();
    // Neither entry has an after delay, so both have fired by the time the start call returns.
    ExpectAngles(rig.Angles(), {80, 90, 100, 0, 180, 270});

    ship.SetActive(false);  // between a death and the respawn
    // Angles() sees only bullets in flight, so the first volley is released to leave just the
    // second one. Live() returns its own vector, which releasing does not change.
    for (auto* b : rig.Live()) b->Release();
    rig.controller->StartShotRoutine();
    std::vector<float> again = rig.Angles();  // reused bullets come back in another order
    // Sorting needs the angles in one range, since the same direction could otherwise appear as
    // 270 or -90.
    for (float& a : again) a = Mathf::Repeat(a, 360.0f);
    std::sort(again.begin(), again.end());
    // Both kinds now centre on 180 and not on the earlier aim of 90: the fan gives 170, 180 and
    // 190, and the ring loses its bullet at 180.
    ExpectAngles(again, {0, 90, 170, 180, 190, 270});
}

TEST(ShotKinds, LockOnReaimsEveryBulletWhileAimedLineKeepsItsFirstAim) {
    TestWorld w;
    BulletRig rig(w);
    GameObject& ship = w.Create("Player");
    ship.transform().SetPosition({0.0f, -5.0f, 0.0f});
    auto& lock = rig.Add<LinearLockOnShot>();
    auto& line = rig.Add<LinearShot>();
    // The cast gives both list elements one type, which the braced list needs to be deduced.
    for (LinearShot* s : {static_cast<LinearShot*>(&lock), &line}) {
        s->bulletNum = 2, s->betweenDelay = 0.5f, s->aiming = true;
        s->targetTransform = &ship.transform();
    }
    rig.controller->loop = false;
    rig.controller->StartShotRoutine();
    ship.transform().SetPosition({5.0f, 0.0f, 0.0f});  // moves right after the first bullets
    w.StepSeconds(0.6);
    // The order is lock, line, lock, line. Only the third bullet, fired by the lock-on shot 0.5 s
    // in, sees the ship at 270.
    ExpectAngles(rig.Angles(), {180, 180, 270, 180});
}

TEST(ShotKinds, RandomVolleysStayWithinTheirRanges) {
    TestWorld w;
    BulletRig rig(w);
    auto& r = rig.Add<RandomShot>();
    // The range size is the full width, so bullets may stray 22.5 to either side of 180.
    r.bulletNum = 30, r.randomCenterAngle = 180, r.randomRangeSize = 45;
    r.randomSpeedMin = 2.0f, r.randomSpeedMax = 3.5f, r.randomDelayMin = r.randomDelayMax = 0.0f;
    auto& rs = rig.Add<RandomSpiralMultiShot>();
    // Zero delays put all bullets out in the start call, the 30 random ones first and these 8
    // after them.
    rs.bulletNum = 8, rs.spiralWayNum = 4, rs.randomRangeSize = 10, rs.randomDelayMin = rs.randomDelayMax = 0.0f;
    rs.randomSpeedMin = 1.0f, rs.randomSpeedMax = 1.0f;
    rig.controller->loop = false;
    rig.controller->StartShotRoutine();
    auto live = rig.Live();
    // Stops the test here if bullets are missing, as the loops below index up to 37.
    ASSERT_EQ(live.size(), 38u);
    for (int i = 0; i < 30; ++i) {
        EXPECT_LE(std::fabs(Mathf::DeltaAngle(180.0f, live[i]->angle())), 22.5f + 1e-3f);
        EXPECT_GE(live[i]->speed(), 2.0f);
        EXPECT_LE(live[i]->speed(), 3.5f);
    }
    for (int i = 0; i < 8; ++i) {
        // Four arms 90 apart, with each round turned 5 further; i = 5 is arm 1 of round 1, so 180
        // + 90 + 5 = 275. The start of 180 and the shift of 5 are not set above, so the test
        // relies on the shot's defaults for both.
        float expected = 180.0f + 90.0f * static_cast<float>(i % 4) + 5.0f * static_cast<float>(i / 4);
        EXPECT_LE(std::fabs(Mathf::DeltaAngle(expected, live[30 + i]->angle())), 5.0f + 1e-3f);
    }
}

TEST(ShotKinds, HomingBulletTurnsTowardItsTargetNoFasterThanItsTurnSpeed) {
    TestWorld w;
    BulletRig rig(w);
    GameObject& ship = w.Create("Player");
    ship.transform().SetPosition({0.0f, -4.0f, 0.0f});
    auto& h = rig.Add<HomingShot>();
    h.bulletNum = 1, h.bulletSpeed = 1.0f, h.homingAngleSpeed = 90.0f;
    h.targetTransform = &ship.transform();
    rig.controller->loop = false;
    rig.controller->StartShotRoutine();
    PatternBullet* b = rig.Live().at(0);
    EXPECT_NEAR(b->angle(), 180.0f, 1e-3f) << "leaves toward the target";

    ship.transform().SetPosition({6.0f, 0.0f, 0.0f});  // now off to the right: about 270
    float before = b->angle();
    // The most one 1/60 s frame may turn, 1.5 degrees, plus room for rounding.
    const float maxTurn = 90.0f / 60.0f + 1e-3f;
    for (int f = 0; f < 30; ++f) {
        w.Step();
        EXPECT_LE(std::fabs(Mathf::DeltaAngle(before, b->angle())), maxTurn) << "frame " << f;
        before = b->angle();
    }
    // 30 frames of 1.5 degrees bring it from 180 to 225. The positive sign also shows it took the
    // short way toward 270.
    EXPECT_NEAR(Mathf::DeltaAngle(180.0f, b->angle()), 45.0f, 1.0f) << "half a second at 90 deg/s";
    w.StepSeconds(2.0);
    // The bullet has moved by now, so the wanted angle is worked out from where it is and not
    // taken as 270.
    float wanted = PatternBullet::AngleBetween(Vector2(b->transform().position()), Vector2(6.0f, 0.0f));
    EXPECT_NEAR(Mathf::DeltaAngle(wanted, b->angle()), 0.0f, 2.0f) << "and then holds on it";
}

TEST(ShotKinds, MotionSettingsShapeTheFlight) {
    TestWorld w;
    BulletRig rig(w);
    auto& sin = rig.Add<SinWaveNwayShot>();
    sin.bulletNum = 1, sin.wayNum = 1, sin.centerAngle = 180, sin.bulletSpeed = 1.0f;
    // After 0.25 s the wave has gone through 90 degrees, where the sine is 1, so the bullet is 2 /
    // 2 = 1 unit off its path.
    sin.sineWaveSpeed = 360.0f, sin.sineWaveRangeSize = 2.0f;
    auto& wave = rig.Add<WavingNwayShot>();
    // The lines leave at 0, 0.25 and 0.5 s, so two of the three bullets are out when the test
    // looks.
    wave.bulletNum = 3, wave.wayNum = 1, wave.centerAngle = 180, wave.nextLineDelay = 0.25f;
    wave.waveSpeed = 360.0f, wave.waveRangeSize = 60.0f;
    auto& acc = rig.Add<LinearShot>();
    // After 0.25 s the speed is 1 + 2 * 0.25 = 1.5 and the angle 90 * 0.25 = 22.5.
    acc.bulletNum = 1, acc.angle = 0, acc.bulletSpeed = 1.0f, acc.accelerationSpeed = 2.0f;
    acc.accelerationTurn = 90.0f;
    rig.controller->loop = false;
    rig.controller->StartShotRoutine();
    w.StepSeconds(0.25);  // a quarter of the sine's period: at the edge of its swing
    auto live = rig.Live();
    // In order: the sine bullet, the first waving one, the accelerating one, and the second waving
    // one, which left last.
    ASSERT_EQ(live.size(), 4u);
    EXPECT_NEAR(live[0]->transform().position().x, 1.0f, 0.05f) << "swung half its range aside";
    EXPECT_NEAR(live[0]->transform().position().y, -0.25f, 0.02f);
    // The sway is half of 60 to each side; a quarter period after the first line it peaks at 180 +
    // 30 = 210.
    ExpectAngles({live[1]->angle(), live[3]->angle()}, {180, 210});  // the fan's centre swayed
    EXPECT_NEAR(live[2]->speed(), 1.5f, 0.02f);
    EXPECT_NEAR(live[2]->angle(), 22.5f, 0.5f);
}
