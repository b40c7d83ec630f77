/*
 * Fights mini bosses 11 to 14 as copies of their scene templates, each test changing a few values
 * before its copy is activated. The tests then step the world until a counter or flag on the boss
 * reaches the moment of interest, and read its lines, shot controllers and bullets. Some write the
 * boss's counters and clocks directly, or send it an animation event, to reach one branch without
 * playing up to it. Health, daily tables and the time factor are checked along the way, including
 * the fallback for a factor of zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MiniBossFixture.h"
#include "bosses/BulleBoss13.h"
#include "bosses/MiniBoss11.h"
#include "bosses/MiniBoss12.h"
#include "bosses/MiniBoss13.h"
#include "bosses/MiniBoss14.h"
#include "platform/bullets/LinearLockOnShot.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/bosses/LaserBossScene.h"

using namespace platform;
using testing_support::MiniBossFixture;

namespace {

// A fresh copy of a laser boss's template, changed by `edit` before it is made, then fought at
// difficulty `difficulty` from (0, 3).
struct Laser : MiniBossFixture {
    // Clones the built template, so an edit stays with this copy. `edit` runs before SetActive,
    // which lets the activation code see the changed values, and the difficulty follows the
    // activation as it does in BossFixture::Spawn.
    template <class Boss, class Edit>
    Boss& Fresh(Done_DestroyByContact& (*build)(scene::BossKit&), Edit edit, int difficulty = 0) {
        GameObject& prefab = Template(build);
        GameObject& copy = f.w->Clone(prefab, prefab.transform().parent(), nullptr, nullptr);
        edit(*copy.GetComponent<Boss>());
        copy.transform().SetPosition(Vector3(0.0f, 3.0f, 0.0f));
        copy.SetActive(true);
        copy.GetComponent<Done_DestroyByContact>()->doKhoBoss = difficulty;
        return *copy.GetComponent<Boss>();
    }
    // Tests the condition before each frame, so it takes no step when `done` already holds.
    // Reaching the limit ends it silently, so a caller that relies on the condition has to assert
    // it afterwards.
    void StepUntil(const std::function<bool()>& done, double limit = 30.0) {
        for (double t = 0.0; t < limit && !done(); t += Time::deltaTime()) f.w.Step();
    }
};

// -1 marks an empty reference, so a renderer that is not there passes neither for a cleared line
// (0) nor for a drawn one (2).
int Points(const Ref<LineRenderer>& l) {
    return l ? l->positionCount() : -1;
}

}  // namespace

TEST(MiniBoss11, ItsDailyTableIsRampedAndHandsItsHealthWithoutTheRemoteRatio) {
    Laser m;
    // A ratio that would show at once: applied by mistake, it would turn the expected 5000 into
    // 15000.
    if (m.f.c->watchToEarnCoin) m.f.c->watchToEarnCoin->bossHP_Ratio = 3.0f;
    m.f.c->typePlay = TypePlay::dailyChallengerFree;
    MiniBoss11& boss = m.Fresh<MiniBoss11>(
        &scene::LaserBossScene::MiniBoss11,
        [](MiniBoss11& b) {
            // The bullet count steps by (8 - 3) / 9 = 0 in integers, so all ten rows keep 3. The
            // health steps by 9000 / 9 = 1000, so entry 4 holds 5000.
            auto& daily = b.table.templateBossDailyChallenger2;
            daily.front()._BulletNum = 3;
            daily.back()._BulletNum = 8;
            daily.front().Health_first = 1000.0f;
            daily.back().Health_first = 10000.0f;
        },
        4);
    // Just past the five seconds this boss takes before isFire is set and its health is handed
    // over.
    m.f.w.StepSeconds(5.1);
    ASSERT_TRUE(boss.isFire) << m.f.w.LogText();
    for (const auto& row : boss.table.InfoBoss) EXPECT_EQ(row._BulletNum, 3);
    EXPECT_FLOAT_EQ(boss.table.InfoBoss[4].Health_first, 5000.0f);
    EXPECT_FLOAT_EQ(boss.done->GetOriginalHealth(), 5000.0f);
    for (const auto& shot : boss.linearShots) EXPECT_EQ(shot->bulletNum, 3);

    // The next fight of the pooled boss is a campaign one: its own table, the cycle from the top.
    m.f.c->typePlay = TypePlay::campaign;
    // Switching the object off and on again is how a pooled boss begins its next fight.
    boss.gameObject().SetActive(false);
    boss.gameObject().SetActive(true);
    m.f.w.Step();
    EXPECT_EQ(boss.CountToFireBigLaze, 1);
    EXPECT_FALSE(boss.table.swapped);
    // Row 0 tells the tables apart: 5000 in the campaign's, 1000 in the daily one.
    EXPECT_FLOAT_EQ(boss.table.InfoBoss[0].Health_first, 5000.0f);
    // A daily fight after a campaign one must swap again, so the restore may not leave the table
    // marked as used.
    m.f.c->typePlay = TypePlay::dailyChallengerPaid;
    boss.gameObject().SetActive(false);
    boss.gameObject().SetActive(true);
    m.f.w.Step();
    EXPECT_TRUE(boss.table.swapped);
}

TEST(MiniBoss11,
     ABigLaserWarnsThenKillsAShipItMeetsOnceAndAWarningAsLongAsTheFiringPartNeverFires) {
    // Both passes play the same laser. Only the second has the ship already dying when the beam
    // appears.
    for (bool dying : {false, true}) {
        SCOPED_TRACE(dying);
        Laser m;
        m.f.c->soLuongEnemy = 1;
        m.f.c->mang = 3;
        MiniBoss11& boss = m.Fresh<MiniBoss11>(&scene::LaserBossScene::MiniBoss11,
                                               [](MiniBoss11& b) { b.EachTurnMove = 1000.0f; });
        m.f.Ship(Vector3(0.0f, -4.0f, 0.0f));
        // The counter starts at 1 and every third turn is the big laser's, so this stops at 3.
        m.StepUntil([&] { return boss.CountToFireBigLaze % 3 == 0; });
        ASSERT_EQ(boss.CountToFireBigLaze, 3);
        // Within the warning: the thin line has its two end points, the beam has none, and no life
        // is lost although the ship is in the line of fire.
        m.f.w.StepSeconds(0.4);
        EXPECT_EQ(Points(boss.line2[0]), 2) << "the warning";
        EXPECT_EQ(Points(boss.BigLine[0]), 0);
        EXPECT_TRUE(boss.Center[0]->activeSelf());
        EXPECT_EQ(m.f.c->mang, 3);
        // Set only now, after the warning has been checked, so that it is in place when the beam
        // first meets the ship.
        Done_DestroyByContact::isDie = dying;
        m.f.w.StepSeconds(0.6);
        EXPECT_EQ(Points(boss.line2[0]), 0);
        EXPECT_EQ(Points(boss.BigLine[0]), 2) << "the beam";
        EXPECT_EQ(m.f.c->mang, dying ? 3 : 2) << "a dying ship is not killed again";
        // The flag is static and would otherwise carry over into the next fixture.
        Done_DestroyByContact::isDie = false;
    }

    Laser m;
    // PhanXa is the length of the warning and timeTurnOff that of the firing part. Made equal,
    // they leave the beam no time.
    MiniBoss11& boss = m.Fresh<MiniBoss11>(&scene::LaserBossScene::MiniBoss11,
                                           [](MiniBoss11& b) { b.PhanXa = b.timeTurnOff; });
    m.StepUntil([&] { return boss.CountToFireBigLaze % 3 == 0; });
    // Checked frame by frame, so that a beam shown for a single frame would be caught too.
    for (double t = 0.0; t < 4.5; t += Time::deltaTime()) {
        m.f.w.Step();
        ASSERT_EQ(Points(boss.BigLine[0]), 0) << t;
    }
    EXPECT_FALSE(boss.FireOrDone);
    EXPECT_EQ(Points(boss.line2[1]), 2) << "the warning stays drawn into the resting part";
}

TEST(MiniBoss12, ItsBurstsSpreadTheirBulletsAndACountOfZeroFiresNone) {
    {
        Laser m;
        MiniBoss12& boss =
            m.Fresh<MiniBoss12>(&scene::LaserBossScene::MiniBoss12, [](MiniBoss12&) {});
        // The angle is 360 / n cut to whole degrees: 7 bullets give 51 and not 51.43, while 12 and
        // 8 divide evenly into 30 and 45.
        for (auto [n, angle] : {std::pair{7, 51.0f}, {12, 30.0f}, {8, 45.0f}}) {
            MiniBoss12::Info_Dificulty_Boss row;
            row._BulletNum = n;
            boss.SetBursts(row);
            EXPECT_FLOAT_EQ(boss.nwayShot[0]->betweenAngle, angle) << n;
            EXPECT_EQ(boss.nwayShot[5]->wayNum, n);
        }
        // Throw angles are measured from straight down, so up is 180.
        EXPECT_FLOAT_EQ(MiniBoss12::ThrowAngle(Vector3(0.0f, -1.0f, 0.0f)), 0.0f);
        EXPECT_FLOAT_EQ(MiniBoss12::ThrowAngle(Vector3(0.0f, 1.0f, 0.0f)), 180.0f);
    }

    Laser z;
    MiniBoss12& none = z.Fresh<MiniBoss12>(&scene::LaserBossScene::MiniBoss12, [](MiniBoss12& b) {
        // Zero cannot divide the full circle. The boss must log it and fire nothing, but still
        // take its health.
        b.table.InfoBoss[0]._BulletNum = 0;
    });
    z.f.w.StepSeconds(5.1);
    ASSERT_TRUE(none.isFire);
    EXPECT_TRUE(z.f.w.LogContains("fires nothing")) << z.f.w.LogText();
    EXPECT_FLOAT_EQ(none.done->GetOriginalHealth(), 5000.0f)
        << "the health is handed over all the same";
    // Enough time for several throws, so a count of zero on each controller is not just a late
    // first shot.
    z.f.w.StepSeconds(12.0);
    for (const auto& c : none.shotCtrls) EXPECT_EQ(c->shotsFired(), 0);
}

TEST(MiniBoss12, ItThrowsOnItsBeatTheSixthThrowFiresBigBulletZeroAndTheLaserEndsChainTheSweeps) {
    Laser m;
    MiniBoss12& boss = m.Fresh<MiniBoss12>(&scene::LaserBossScene::MiniBoss12, [](MiniBoss12& b) {
        b.table.InfoBoss[0].HesoSpeed = 1.2f;
    });
    m.StepUntil([&] { return boss.CountBigBullet == 1; });
    // The clock starts at the first throw and not at the spawn, which keeps the intro out of the
    // measured beat.
    const double first = Time::time();
    m.StepUntil([&] { return boss.CountBigBullet == 2; });
    EXPECT_NEAR(Time::time() - first, 1.8, 0.05);

    // These events are handed straight to AllEvent below, so the branches run without waiting for
    // the animation to reach them.
    const MiniBossFixture::Event release(boss.Event[1]), rightEnd(boss.Event[7]),
        leftEnd(boss.Event[8]);
    // Stands for the sixth throw: its release activates big bullet 0 at the first firing position.
    boss.CountBigBullet = 6;
    boss.AllEvent(nullptr, release.get());
    EXPECT_TRUE(boss.BigBullet[0]->activeSelf());
    EXPECT_NEAR(
        (boss.BigBullet[0]->transform().position() - boss.PositionFire[0]->position()).magnitude(),
        0.0f, 1e-4f);

    // Each row holds the laser count, the event sent, the index in `idle` of the animation
    // expected next, and whether the throw count restarts. At the right end, counts 0 and 2 go on
    // to animation 3 while count 1 returns to animation 0. At the left end, count 3 plays
    // animation 4 and count 1 returns.
    for (auto [count, end, plays, restarts] : {std::tuple{0, &rightEnd, 3, false},
                                               {1, &rightEnd, 0, true},
                                               {2, &rightEnd, 3, false},
                                               {3, &leftEnd, 4, false},
                                               {1, &leftEnd, 0, true}}) {
        // Put back to 6 on each pass, since a restart leaves 0 and the next row has to show
        // whether it was reset. The laser count goes up by one either way.
        boss.CountBigBullet = 6;
        boss.countLaze = count;
        boss.AllEvent(nullptr, end->get());
        EXPECT_EQ(boss.Boss->AnimationName(), boss.idle[static_cast<size_t>(plays)]) << count;
        EXPECT_EQ(boss.CountBigBullet, restarts ? 0 : 6) << count;
        EXPECT_EQ(boss.countLaze, count + 1);
    }
}

TEST(MiniBoss13, TheEndOfAHomingBulletPicksTheNextVolleyByTheVolleyCount) {
    Laser m;
    MiniBoss13& boss = m.Fresh<MiniBoss13>(&scene::LaserBossScene::MiniBoss13, [](MiniBoss13&) {});
    m.f.w.StepSeconds(5.1);
    ASSERT_TRUE(boss.isFire);
    EXPECT_TRUE(boss.ctrl->shooting());
    m.StepUntil([&] { return boss.CountBigBullet == 3; });
    // Deactivating a homing bullet is what ends it, and the boss answers by choosing the next
    // volley. At this point the lock-on shots go on.
    boss.BulletFindAndKillPlayer[0]->SetActive(false);  // shot down before the sixth launch
    EXPECT_TRUE(boss.ctrl->shooting());
    m.StepUntil([&] { return boss.chanle == 1; });
    boss.BulletFindAndKillPlayer[1]->SetActive(false);
    EXPECT_FALSE(boss.ctrl->shooting()) << "the lock-on volleys stop";
    // One frame is needed: the end of the bullet stops the lock-on volleys at once, but Fire2 is
    // seen only after the boss has updated.
    m.f.w.Step();
    EXPECT_TRUE(boss.Fire2) << "the second volley starts at once";
    m.StepUntil([&] { return boss.chanle == 2; });
    // With chanle at 2 the choice swings back, and the lock-on volleys start again.
    boss.BulletFindAndKillPlayer[2]->SetActive(false);
    EXPECT_TRUE(boss.ctrl->shooting());

    // The next fight: silent through its intro, then a homing volley at once.
    boss.gameObject().SetActive(false);
    // The fight was left in the middle of a volley, so this shows that no shooting, flag or live
    // bullet carries over into the new intro.
    boss.gameObject().SetActive(true);
    m.f.w.StepSeconds(4.9);
    EXPECT_FALSE(boss.ctrl->shooting());
    EXPECT_FALSE(boss.Fire2);
    for (const auto& b : boss.BulletFindAndKillPlayer) EXPECT_FALSE(b->activeSelf());
    m.StepUntil([&] { return boss.isFire; });
    m.f.w.Step();
    EXPECT_TRUE(boss.Fire2);
    EXPECT_TRUE(boss.ctrl->shooting());
}

TEST(MiniBoss13, ItsHomingBulletsTakeTheTimeFactorAndAFactorOfZeroCountsAsOne) {
    // Life, turn rate and speed are all divided by the factor: at 1.25, 6 becomes 4.8, 165 becomes
    // 132 and 2 becomes 1.6. At 0 they keep the undivided values.
    for (auto [heso, life, turn, speed] :
         {std::tuple{1.25f, 4.8f, 132.0f, 1.6f}, {0.0f, 6.0f, 165.0f, 2.0f}}) {
        Laser m;
        MiniBoss13& boss =
            m.Fresh<MiniBoss13>(&scene::LaserBossScene::MiniBoss13, [&](MiniBoss13& b) {
                b.table.InfoBoss[0].HesoSpeed = heso;
                b.table.templateBossDailyChallenger2.front().HealthOfBullet = 50.0f;
                b.table.templateBossDailyChallenger2.back().HealthOfBullet = 500.0f;
            });
        // The daily rows are ramped by the activation even in a fight that does not use them: the
        // step is (500 - 50) / 9 = 50, so entry 2 holds 150.
        EXPECT_FLOAT_EQ(boss.table.templateBossDailyChallenger2[2].HealthOfBullet, 150.0f);
        m.f.w.StepSeconds(5.1);
        const BulleBoss13& first = *boss.bulleBoss13s[0];
        EXPECT_FLOAT_EQ(first.Wait1, life) << heso;
        EXPECT_FLOAT_EQ(first.velospeed, turn);
        EXPECT_FLOAT_EQ(first.velo, speed);
        // Bullet 3 has a base speed of its own, 2.1, divided by the same factor: 2.1 / 1.25 =
        // 1.68.
        EXPECT_FLOAT_EQ(boss.bulleBoss13s[3]->velo, 2.1f / (heso > 0.0f ? heso : 1.0f));
        // The log mentions the factor only when it had to be replaced.
        EXPECT_EQ(m.f.w.LogContains("time factor"), heso <= 0.0f);
    }
}

TEST(MiniBoss13, AHomingBulletSteersAtTheShipInsideTheBoxAndAwayOutsideIt) {
    Laser m;
    MiniBoss13& boss = m.Fresh<MiniBoss13>(&scene::LaserBossScene::MiniBoss13, [](MiniBoss13&) {});
    m.f.w.StepSeconds(5.1);
    GameObject& b = *boss.BulletFindAndKillPlayer[0];
    // Activated and placed by hand, so the bullet sits at a known point instead of wherever a
    // launch has taken it.
    b.SetActive(true);
    b.transform().SetPosition(Vector3(0.0f, 0.0f, 0.0f));
    for (auto [ship, towardY] :
         {std::pair{Vector3(0.0f, -4.0f, 0.0f), -1.0f}, {Vector3(3.2f, -4.0f, 0.0f), 1.0f}}) {
        m.f.Ship(ship);
        m.f.w.Step();
        // point2Target runs from the target to the bullet, opposite to the steering, hence the
        // minus sign. A ship straight below gives about +1; moved to x = 3.2 it is outside the box
        // and the sign flips.
        EXPECT_NEAR(boss.bulleBoss13s[0]->point2Target.y, -towardY, 0.2f) << ship.x;
    }
}

TEST(MiniBoss14, TheNearestEmitterFiresAloneAtCountZeroAndItsBeamGrowsByItsClock) {
    Laser m;
    m.f.Ship(Vector3(0.0f, -4.0f, 0.0f));
    MiniBoss14& boss = m.Fresh<MiniBoss14>(&scene::LaserBossScene::MiniBoss14, [](MiniBoss14& b) {
        b.table.InfoBoss[0].HesoSpeed = 1.25f;
    });
    m.StepUntil([&] { return boss.isFire; });
    m.f.w.Step();
    ASSERT_EQ(boss.CountToFireBigLaze, 2);
    // Min chooses the emitter nearest to the ship and stores it in IndexMin, so it has to run
    // before `near` is read.
    boss.Min();
    boss.count = 0;
    // What the period's own draw showed goes; only this count's lasers show again.
    for (int i = 0; i < MiniBoss14::kEmitters; ++i) {
        boss.line2[static_cast<size_t>(i)]->SetPositionCount(0);
        boss.BeforeFire(i, false);
    }
    const int near = boss.IndexMin;
    // Rewinds the emitters' clock to the start of the warning, where only the nearest one may draw
    // its line and show its sprite.
    boss.TimeBefore = 0.0f;
    m.f.w.Step();
    for (int i = 0; i < MiniBoss14::kEmitters; ++i) {
        EXPECT_EQ(Points(boss.line2[static_cast<size_t>(i)]), i == near ? 2 : 0) << i;
        EXPECT_EQ(boss.Before[static_cast<size_t>(i)]->enabled(), i == near) << i;
    }
    // Jumps the clock to the end of the warning, which the factor stretches, so the next frame is
    // the first of the beam.
    boss.TimeBefore = boss.PhanXa * boss.heso;
    m.f.w.Step();
    const LineRenderer& beam = *boss.line[static_cast<size_t>(near)];
    ASSERT_EQ(beam.positionCount(), 2);
    // One frame of growth: 5 units a second divided by the factor of 1.25, so 4 units a second.
    EXPECT_NEAR((beam.GetPosition(0) - beam.GetPosition(1)).magnitude(),
                5.0f * Time::deltaTime() / 1.25f, 1e-4f);
    EXPECT_EQ(Points(boss.line2[static_cast<size_t>(near)]), 0);
}

TEST(MiniBoss14, TheBigLaserHoldsTheEntranceOnlyWhileItFires) {
    Laser m;
    MiniBoss14& boss = m.Fresh<MiniBoss14>(&scene::LaserBossScene::MiniBoss14, [](MiniBoss14&) {});
    m.StepUntil([&] { return boss.isFire; });
    // A move of 100 s is still under way in both phases, so a still boss means it is being held
    // and not that the move has ended.
    Tweens::Move(boss.transform(), Vector3(0.0f, -20.0f, 0.0f), 100.0f).SetId("BossMove");
    m.StepUntil([&] { return boss.CountToFireBigLaze == 3; });
    // The counter reaches 3 before FireOrDone is checked, so one more frame lets the firing part
    // begin.
    m.f.w.Step();
    ASSERT_TRUE(boss.FireOrDone);
    float y = boss.transform().position().y;
    m.f.w.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(boss.transform().position().y, y) << "held while the big laser fires";
    EXPECT_TRUE(boss.Center->activeSelf());
    m.StepUntil([&] { return !boss.FireOrDone; });
    // Read again once the firing part is over, to measure only what the resting part moves.
    y = boss.transform().position().y;
    m.f.w.StepSeconds(0.5);
    EXPECT_LT(boss.transform().position().y, y) << "moving in the resting part";
    EXPECT_FALSE(boss.Center->activeSelf());
}

TEST(MiniBoss14, AFactorOfZeroSwaysAsOne) {
    Laser m;
    MiniBoss14& boss = m.Fresh<MiniBoss14>(&scene::LaserBossScene::MiniBoss14, [](MiniBoss14& b) {
        b.table.InfoBoss[0].HesoSpeed = 0.0f;
    });
    m.StepUntil([&] { return boss.isFire; });
    m.f.w.StepSeconds(1.0);
    const float x = boss.ParentOfSmallLaze->transform().position().x;
    // The sway must not divide by the zero factor, which would push the position to infinity or
    // NaN.
    EXPECT_TRUE(std::isfinite(x));
    // With the factor taken as 1, the phase advances by 0.5 in the one second stepped; the
    // tolerance allows for a few frames.
    EXPECT_NEAR(boss.x, MiniBoss14::kRestPhase + 0.5f, 0.05f);
    EXPECT_TRUE(m.f.w.LogContains("time factor")) << m.f.w.LogText();
}
