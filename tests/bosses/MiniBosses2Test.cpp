/*
 * Fights MiniBoss6 to MiniBoss10 in simulated battles and checks their tables, timers, paths,
 * sounds and pooled reuse. Most tests edit the template or the spawned boss, step the world past
 * the intro and then read public fields. Where the moment is not fixed, StepUntil waits for a
 * condition instead of a set time. Tween and pool counts reveal what a single frame cannot show,
 * such as a spin started twice or an egg that was not dropped. The last test runs two of the
 * bosses through their common TwinBoss type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiniBossFixture.h"
#include "battle/MoveInLine.h"
#include "bosses/MiniBoss10.h"
#include "bosses/MiniBoss6.h"
#include "bosses/MiniBoss7.h"
#include "bosses/MiniBoss8.h"
#include "bosses/MiniBoss9.h"
#include "foundation/ObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/RandomShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/bosses/MiniBossScene2.h"

using namespace platform;
using testing_support::MiniBossFixture;

namespace {

// Writes the ratio both to the controller's own object and to the static Current, so it holds
// whichever of them a boss reads. Either may be null and is then skipped.
void SetRatio(Done_GameController& c, float ratio) {
    if (c.watchToEarnCoin) c.watchToEarnCoin->bossHP_Ratio = ratio;
    if (watchtoEarnCoins::Current) watchtoEarnCoins::Current->bossHP_Ratio = ratio;
}

// Steps frame by frame until `done` holds, at most `seconds`; the time it took.
template <class Fn>
double StepUntil(MiniBossFixture& m, double seconds, Fn done) {
    // The condition is asked before the first step, so one that already holds costs no frame and
    // gives 0.
    double t = 0.0;
    while (!done() && t < seconds) {
        m.f.w.Step();
        // A Step counts as a sixtieth of a second. On a timeout the result is about `seconds`,
        // which does not tell success from failure, so callers check the condition again.
        t += 1.0 / 60.0;
    }
    return t;
}

}  // namespace

TEST(MiniBoss6, ItsHealthIsItsEntryWhateverTheRemoteRatioAndItsBombsFallByTheirScale) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene2::MiniBoss6);
    // Written to the template before the spawn, so the copy starts with it. Difficulty 4 picks
    // entry 4, and the fall speed of -2.0 expected below is -5 times this 0.4.
    prefab.GetComponent<MiniBoss6>()->table.InfoBoss[4].GravitiScale = 0.4f;
    // If the ratio were applied, the health would be twice the table entry; the check below wants
    // the plain entry.
    SetRatio(*m.f.c, 2.0f);
    m.f.Ship(Vector3(2.5f, -4.0f, 0.0f));  // out of the bombs' way
    MiniBoss6& boss = m.Spawn<MiniBoss6>(prefab, 4);
    // A copy, not a reference, so the expected values stay those of the spawn whatever the boss
    // does to its table later.
    const MiniBoss6::Info_Dificulty_Boss row = boss.table.InfoBoss[4];
    // 4.9 s and then 5.1 s lie on either side of the intro's end at 5 s.
    m.f.w.StepSeconds(4.9);
    EXPECT_FALSE(boss.isFire);
    EXPECT_FALSE(boss.HealthBar->activeSelf()) << "hidden through the intro";
    m.f.w.StepSeconds(0.2);
    ASSERT_TRUE(boss.isFire);
    EXPECT_FLOAT_EQ(boss.done->GetCurrentHealth(), row.Health_first);
    EXPECT_EQ(boss.lockOnShots[1]->bulletNum, row._BulletNum);
    EXPECT_TRUE(boss.HealthBar->activeSelf());
    EXPECT_TRUE(boss.shotCtrl->shooting());
    EXPECT_FALSE(boss.ChophepThaBom) << "no bombs in the first 6 s of a cycle";

    // Called by hand because the cycle itself drops nothing this early; dandich1 then holds the
    // new bomb.
    boss.Fire();
    ASSERT_TRUE(boss.dandich1);
    auto* mover = boss.dandich1->GetComponent<MoveInLine>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->speedy, -2.0f);
    EXPECT_FLOAT_EQ(mover->speedx, 0.0f);
    EXPECT_EQ(boss.dandich1->transform().parent(), boss.parrent.get());

    // From second 6 of the cycle a bomb a second.
    int drops = 0;
    float last = boss.TimeBoom;
    // 543 frames are 9.05 s. With the first 6 s of the cycle free of bombs, about 3 s are left,
    // enough for three drops.
    for (int frame = 0; frame < 60 * 9 + 3; ++frame) {
        m.f.w.Step();
        // TimeBoom grows from frame to frame and falls back at a drop, so a value below the
        // previous frame's marks one bomb.
        if (boss.TimeBoom < last) ++drops;
        last = boss.TimeBoom;
    }
    EXPECT_TRUE(boss.ChophepThaBom);
    EXPECT_EQ(drops, 3);
}

TEST(MiniBoss6, TheDailyRampLeavesTheCountsAndANineEntryTableIsSwappedInAsIs) {
    // Ten entries are ramped between the first and the last; nine are left as they stand, yet
    // still replace the campaign table.
    for (size_t entries : {10u, 9u}) {
        MiniBossFixture m;
        GameObject& prefab = m.Template(&scene::MiniBossScene2::MiniBoss6);
        auto& daily = prefab.GetComponent<MiniBoss6>()->table.templateBossDailyChallenger2;
        daily.resize(entries);
        daily.front().Health_first = 1000.0f;
        daily.back().Health_first = 10000.0f;
        daily[3].Health_first = 7.0f;
        // A count that no ramp between its neighbours is likely to give, so its survival shows
        // that this boss's ramp leaves _BulletNum alone.
        daily[3]._BulletNum = 42;
        m.f.c->typePlay = TypePlay::dailyChallengerFree;
        MiniBoss6& boss = m.Spawn<MiniBoss6>(prefab, 3);
        m.f.w.StepSeconds(5.1);
        ASSERT_EQ(boss.table.InfoBoss.size(), entries) << "the daily table fights";
        // From 1000 to 10000 over nine steps is 1000 a step, so entry 3 becomes 4000. With nine
        // entries the planted 7 stays.
        const float ramped = entries == 10 ? 4000.0f : 7.0f;
        EXPECT_FLOAT_EQ(boss.table.InfoBoss[3].Health_first, ramped) << entries;
        EXPECT_EQ(boss.table.InfoBoss[3]._BulletNum, 42) << entries;
        EXPECT_FLOAT_EQ(boss.done->GetCurrentHealth(), ramped) << entries;
        MiniBossFixture::Recycle(boss);
        // The campaign table has 6 entries, unlike the daily ones with 10 or 9, so the size alone
        // tells which table is in place.
        EXPECT_EQ(boss.table.InfoBoss.size(), 6u) << "the campaign table is back";
    }
}

TEST(MiniBoss6, TheRingSpiralsOutAndBackAndAReusedBossSpinsEachSawOnce) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene2::MiniBoss6);
    MiniBoss6& boss = m.Spawn<MiniBoss6>(prefab);
    m.f.w.Step();
    EXPECT_NEAR(boss.bullet[0]->transform().localPosition().y, -2.0f, 1e-4f) << "ring point 0 at -90 degrees";
    // Point 2 lies at (2, 0), a quarter turn from point 0 at (0, -2), so neighbouring points are
    // 45 degrees apart and eight close the ring.
    EXPECT_NEAR(boss.bullet[2]->transform().localPosition().x, 2.0f, 1e-4f);
    // Point j of the outward spiral is scaled by 1 + 0.5 j: the last one sits at radius 9.
    const std::vector<Vector3> out = boss.Way2_bigger(3, boss.Circle4, 0.5f);
    ASSERT_EQ(out.size(), 8u);
    EXPECT_NEAR((out[0] - boss.Circle4[3]).magnitude(), 0.0f, 1e-4f);
    // The last of the eight points has j = 7: radius 2 times 1 + 0.5 * 7 = 4.5 gives 9.
    EXPECT_NEAR(out[7].magnitude(), 9.0f, 1e-4f);
    // Circle6 lists where the outward spirals end. The one from point 3 takes seven steps, and 3 +
    // 7 = 10 is point 2 modulo 8, so entry 3 is point 2 scaled by 4.5.
    EXPECT_NEAR((boss.Circle6[3] - boss.Circle4[2] * 4.5f).magnitude(), 0.0f, 1e-4f);
    const std::vector<Vector3> in = boss.Way2_smaller(3, boss.Circle6, 0.5f);
    // The inward spiral also ends one entry lower, at entry 2 for a start at 3, and divides the
    // radius by 4.5, back from 9 to 2.
    EXPECT_NEAR((in.back() - boss.Circle6[2] * (1.0f / 4.5f)).magnitude(), 0.0f, 1e-4f);

    StepUntil(m, 6.0, [&] { return boss.isFire; });
    // 12 s of circling and 5 s of spiral, less 0.02 s, so the radius is read just before the
    // inward spiral takes the saw away from 9.
    m.f.w.StepSeconds(12.0 + 5.0 - 0.02);  // the circling, the outward spiral
    EXPECT_NEAR(boss.bullet[0]->transform().localPosition().magnitude(), 9.0f, 0.15f);
    // Each spiral lowers the ring index by one: saw 0 goes from point 0 to 7 on the way out and to
    // 6 on the way in.
    m.f.w.StepSeconds(4.0);
    // The inward spiral ends two ring points on.
    EXPECT_NEAR((boss.bullet[0]->transform().localPosition() - boss.Circle4[6]).magnitude(), 0.0f, 0.15f);

    MiniBossFixture::Recycle(boss);
    MiniBoss6& again = m.Spawn<MiniBoss6>(prefab);
    ASSERT_EQ(&again, &boss);
    m.f.w.Step();
    for (const auto& saw : again.luoicua) {
        // The number Pause reports for a saw's id is used as the number of its spins: 2 would mean
        // that the reuse had added a second one. Play then sets the saw going again.
        EXPECT_EQ(Tweens::Pause(TweenId(saw->transform())), 1);
        Tweens::Play(TweenId(saw->transform()));
    }
}

TEST(MiniBoss7, ItsDailyRampStepsTheCountByTenthsAndTheFloatsByNinths) {
    struct Case {
        int first, last;
        std::vector<int> counts;
    };
    // The step is an integer division by ten: (15 - 5) / 10 = 1, (12 - 5) / 10 = 0 and (5 - 15) /
    // 10 = -1. Entry 9 is ramped as well, so the first case ends at 14 and not at the planted 15.
    for (const Case& k : {Case{5, 15, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}}, Case{5, 12, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
                          Case{15, 5, {15, 14, 13, 12, 11, 10, 9, 8, 7, 6}}}) {
        MiniBossFixture m;
        GameObject& prefab = m.Template(&scene::MiniBossScene2::MiniBoss7);
        auto& daily = prefab.GetComponent<MiniBoss7>()->table.templateBossDailyChallenger2;
        daily.front()._BulletNum = k.first;
        daily.back()._BulletNum = k.last;
        daily.front().Heso = 1.0f;
        daily.back().Heso = 2.8f;
        MiniBoss7& boss = m.Spawn<MiniBoss7>(prefab);
        const auto& ramped = boss.table.templateBossDailyChallenger2;
        for (size_t i = 0; i < 10; ++i) EXPECT_EQ(ramped[i]._BulletNum, k.counts[i]) << k.first << " " << i;
        // Floats step by a ninth of the span: (2.8 - 1.0) / 9 = 0.2, so entry 5 holds 1.0 + 5 *
        // 0.2 = 2.0.
        EXPECT_NEAR(ramped[5].Heso, 2.0f, 1e-5f);
    }
}

TEST(MiniBoss7, ABombFallsToMinusEightInItsTimeAndANewBombRestartsFromTheBoss) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene2::MiniBoss7);
    MiniBoss7& boss = m.Spawn<MiniBoss7>(prefab);
    m.f.w.StepSeconds(0.2);
    // Fixed before the first drop, because the fall times checked below hold for this value.
    boss.speed = 1.5f;
    const MiniBossFixture::Event bomb("bomb");
    GameObject& b = *boss.BuletType1;
    // The event is handed to the boss directly, so the drop needs neither the animation nor the
    // end of the intro.
    boss.HandleEvent(bomb.get());
    EXPECT_TRUE(b.activeSelf());
    m.f.w.StepSeconds(0.5);
    const float midway = b.transform().position().y;
    EXPECT_LT(midway, boss.transform().position().y);
    EXPECT_GT(midway, -8.0f);
    boss.HandleEvent(bomb.get());
    // No frame is stepped since the event, so the bomb must be put back at the boss inside
    // HandleEvent itself.
    EXPECT_NEAR(b.transform().position().y, boss.transform().position().y, 1e-4f) << "dropped again from the boss";
    // A fall takes about 1 s here. The first one, started 0.5 s before the second, would have
    // ended by now and hidden the bomb; that it is still active shows the old fall was cancelled
    // along with its ending.
    m.f.w.StepSeconds(0.95);
    EXPECT_TRUE(b.activeSelf()) << "the killed fall did not hide it";
    EXPECT_GT(b.transform().position().y, -8.0f);
    m.f.w.StepSeconds(0.06);
    EXPECT_FALSE(b.activeSelf());
    EXPECT_NEAR(b.transform().position().y, -8.0f, 1e-3f);
}

TEST(MiniBoss7, BothRestsShareOneClockAndTheFirstToSeeThreeSecondsFires) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene2::MiniBoss7);
    MiniBoss7& boss = m.Spawn<MiniBoss7>(prefab);
    m.f.w.StepSeconds(0.2);
    const MiniBossFixture::Event repeat("repeat"), rest("rest");
    // One short of the limit, so a single repeat event is enough to bring on the rest.
    boss.countFire1 = 9;
    boss.HandleEvent(repeat.get());  // the tenth repeat rests
    EXPECT_TRUE(boss.isFire);
    EXPECT_EQ(boss.skeletonAnimation->AnimationName(), "idle");
    boss.HandleEvent(rest.get());
    EXPECT_TRUE(boss.isFire2);
    // Two open rests each add the frame time to the one CountSeconds, so it runs at double speed:
    // 1.4 s give about 2.8, and 3 is reached after 1.5 s instead of 3.
    m.f.w.StepSeconds(1.4);
    EXPECT_TRUE(boss.isFire);
    EXPECT_GT(boss.CountSeconds, 2.7f) << "both timers add the frame time";
    m.f.w.StepSeconds(0.15);
    // The rest that sees 3 first closes, starts attack 2 and sets the shared clock back, so the
    // other finds it near 0 and stays open.
    EXPECT_FALSE(boss.isFire);
    EXPECT_TRUE(boss.isFire2);
    EXPECT_EQ(boss.skeletonAnimation->AnimationName(), "attack2");
    EXPECT_LT(boss.CountSeconds, 0.2f);
}

TEST(MiniBoss7, ItsEventsChainTheAttacksAndItsVolleysFly) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene2::MiniBoss7);
    MiniBoss7& boss = m.Spawn<MiniBoss7>(prefab, 2);
    m.f.w.StepSeconds(5.15);
    EXPECT_EQ(boss.skeletonAnimation->AnimationName(), "opening");
    EXPECT_FLOAT_EQ(boss.done->GetCurrentHealth(), boss.table.InfoBoss[2].Health_first);
    EXPECT_EQ(boss.shot2->bulletNum, boss.table.InfoBoss[2]._BulletNum);
    // Opening, then attack 1 nine more times (a bomb each), a 3-s rest, attack 2 and its volley.
    const double t = StepUntil(m, 20.0, [&] { return boss.ctrl->shotsFired() > 0; });
    // 1.1 + 5.5 + 3.0 + 0.4 makes 10.0 s from the end of the intro. The wait began about 0.15 s
    // after that, which the tolerance of 0.2 takes in.
    EXPECT_NEAR(t, 1.1 + 10 * 0.55 + 3.0 + 0.4, 0.2);
    EXPECT_EQ(boss.skeletonAnimation->AnimationName(), "attack2");
    // The repeat count is back at 0, ready for the next series of attack 1.
    EXPECT_EQ(boss.countFire1, 0);
    m.f.w.StepSeconds(1.0);
    EXPECT_TRUE(boss.isFire2) << "attack 2 ends in a rest";
    for (const auto& line : m.f.w.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST(MiniBoss8, ItsHealthTakesTheRatioAndItsCycleAlternatesGunsAndSummons) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene2::MiniBoss8);
    prefab.GetComponent<MiniBoss8>()->table.InfoBoss[0].Health_first = 2000.0f;
    SetRatio(*m.f.c, 1.5f);
    MiniBoss8& boss = m.Spawn<MiniBoss8>(prefab);
    // The later checks count from the value found at the spawn instead of assuming one.
    const int start = boss.CountTime;
    m.f.w.StepSeconds(5.05);
    ASSERT_TRUE(boss.is1);
    // 2000 from the table times the ratio of 1.5.
    EXPECT_FLOAT_EQ(boss.done->GetCurrentHealth(), 3000.0f);
    m.f.w.Step();
    EXPECT_EQ(boss.CountTime, start + 1) << "the timer starts at 5 s, past the 4-s cycle";
    EXPECT_TRUE(boss.Target->gameObject().activeSelf());
    m.f.w.StepSeconds(1.5);
    EXPECT_NEAR((boss.Target->position() - Vector3(0.0f, -4.0f, 0.0f)).magnitude(), 0.0f, 1e-3f) << "on the ship";
    EXPECT_TRUE(boss.ShotCtrl[1]->shooting() || boss.ShotCtrl[1]->shotsFired() > 0) << "gun 1 on odd cycles";
    // Cycles start 4 s apart, the first at about 5.07 s after the spawn. This step ends near 9.17
    // s and the next near 13.17 s, each about 0.1 s after a new cycle.
    m.f.w.StepSeconds(2.6);
    EXPECT_EQ(boss.CountTime, start + 2);
    m.f.w.StepSeconds(4.0);
    EXPECT_EQ(boss.CountTime, start + 3);
    EXPECT_FALSE(boss.isBanDan) << "the summon holds the timer";
    m.f.w.StepSeconds(0.9);
    for (const auto& minion : boss.twoTwin) EXPECT_TRUE(minion->activeSelf());
    // The summon ends by an animation event and not by a set time, so the test waits for the flag
    // and then asserts it, since the wait can also run out.
    StepUntil(m, 4.0, [&] { return boss.isBanDan; });
    EXPECT_TRUE(boss.isBanDan) << "the closing event starts it again";
    m.f.w.StepSeconds(3.5);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(boss.twoTwin[static_cast<size_t>(i)]->activeSelf()) << "left minions gone";
    for (int j = 3; j < 6; ++j) EXPECT_TRUE(boss.twoTwin[static_cast<size_t>(j)]->activeSelf()) << "right minions stay";
    // Minion 3 is still active but has moved out to 10 units from the origin.
    EXPECT_NEAR(boss.twoTwin[3]->transform().position().magnitude(), 10.0f, 0.05f);
}

TEST(MiniBoss8, ASummonWithoutItsClosingEventStopsTheTimerAndAPauseKeepsItsCount) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene2::MiniBoss8);
    MiniBoss8& boss = m.Spawn<MiniBoss8>(prefab);
    m.f.w.StepSeconds(5.1);
    ASSERT_TRUE(boss.is1);
    m.f.w.StepSeconds(1.0);
    const float at = boss.CountSeconds;
    boss.PauseFireBoss();
    // The pause lasts 5 s: 4.9 s falls just inside it, and the next 0.5 s runs past its end. The
    // clock therefore gains less than 0.5 s, about 0.4 s.
    m.f.w.StepSeconds(4.9);
    EXPECT_FLOAT_EQ(boss.CountSeconds, at) << "held while paused";
    m.f.w.StepSeconds(0.5);
    EXPECT_TRUE(boss.is1);
    EXPECT_GT(boss.CountSeconds, at);
    EXPECT_LT(boss.CountSeconds, at + 0.5f);

    // events[1] is the name that closes a summon. With a name that does not arrive, nothing sets
    // isBanDan again.
    boss.events[1] = "never";
    // The next multiple of 3 above the count, where a summon is due: 1 and 2 give 3, while 3 gives
    // 6.
    const int summons = boss.CountTime + (3 - boss.CountTime % 3);
    StepUntil(m, 12.0, [&] { return boss.CountTime == summons; });
    ASSERT_EQ(boss.CountTime, summons);
    // More than two 4-s cycles pass, so a timer that was still running would have changed
    // CountTime.
    m.f.w.StepSeconds(10.0);
    EXPECT_FALSE(boss.isBanDan);
    EXPECT_EQ(boss.CountTime, summons);
    EXPECT_FLOAT_EQ(boss.CountSeconds, 0.0f);

    // The attack order carries over to the next fight of the pooled boss.
    MiniBossFixture::Recycle(boss);
    MiniBoss8& again = m.Spawn<MiniBoss8>(prefab);
    ASSERT_EQ(&again, &boss);
    m.f.w.Step();
    // CountTime outlives the recycle, while isBanDan is set afresh, so a boss stopped in the
    // middle of a summon has its timer running again in the next fight.
    EXPECT_EQ(again.CountTime, summons);
    EXPECT_TRUE(again.isBanDan);
    for (const auto& minion : again.twoTwin) EXPECT_FALSE(minion->activeSelf());
}

TEST(MiniBoss9, ItsLoopsAreTheBaseLoopsTurnedAndScaledAndItsDailyCountsStepByTenths) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene2::MiniBoss9);
    auto& daily = prefab.GetComponent<MiniBoss9>()->table.templateBossDailyChallenger2;
    daily.front()._BulletNum2 = 6;
    daily.back()._BulletNum2 = 16;
    MiniBoss9& boss = m.Spawn<MiniBoss9>(prefab);
    // (16 - 6) / 10 = 1 a step: the counts run from 6 to 15, and the last entry does not keep its
    // planted 16.
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(boss.table.templateBossDailyChallenger2[i]._BulletNum2, 6 + static_cast<int>(i));
    m.f.w.StepSeconds(0.1);
    for (auto [s1, s2] : {std::pair{-0.2f, 0.4f}, {0.5f, -0.3f}}) {
        boss.Move(s1, s2);
        for (size_t k = 0; k < 5; ++k) {
            // A positive s2 takes the five base points forwards, a negative one backwards. A
            // negative s1 multiplies them by -1, which turns the loop by half a circle.
            const Vector3 base = boss.Path2[s2 > 0.0f ? k : 4 - k] * (s1 < 0.0f ? -1.0f : 1.0f);
            // The scale of a point is not known beforehand, so it is recovered as a ratio of
            // lengths. Scaling the base by it must then give the very point, which checks the
            // direction too.
            const float r = boss.Path4[k].magnitude() / base.magnitude();
            EXPECT_GE(r, 0.7f - 1e-4f) << k;
            EXPECT_LE(r, 1.1f + 1e-4f) << k;
            EXPECT_NEAR((boss.Path4[k] - base * r).magnitude(), 0.0f, 1e-4f) << s1 << " " << k;
        }
    }
}

TEST(MiniBoss9, TheLinkChargesWithEachLoopAndQuietsWhenATwinFalls) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene2::MiniBoss9);
    MiniBoss9& boss = m.Spawn<MiniBoss9>(prefab);
    Done_DestroyByContact& link = *boss.done_DestroyByContact_2[0];
    m.f.w.StepSeconds(5.05);
    ASSERT_TRUE(boss.isFire);
    EXPECT_FLOAT_EQ(boss.TwinHealth(0), boss.table.InfoBoss[0].Health_first);
    EXPECT_TRUE(boss.thanhmau[1]->activeSelf());
    m.f.w.StepSeconds(0.2);
    EXPECT_TRUE(boss.isFire2);
    // The mask is 1 while the link is charged and 0 once a twin has fallen, so it shows whether
    // the link can touch the ship.
    EXPECT_EQ(link.colliderMaskPlayer, 1u) << "charged: the link kills the ship it crosses";
    EXPECT_TRUE(link.findSuccess);
    EXPECT_TRUE(m.f.c->sound_MiniBoss9_laze->isPlaying());
    boss.done_DestroyByContact_2[1]->Vacham(1.0e6f);
    // The blow only lowers the health; the boss notices the fallen twin in its next frame, so the
    // checks need this step.
    m.f.w.Step();
    EXPECT_EQ(boss.CountBoss, 1);
    EXPECT_EQ(boss.BossType2, 0);
    EXPECT_FALSE(boss.TwentBoss[1]->activeSelf());
    EXPECT_TRUE(boss.partical[0]->activeSelf());
    EXPECT_EQ(link.colliderMaskPlayer, 0u) << "no live link toward a hidden twin";
    EXPECT_FLOAT_EQ(link.SetTextureScale, 220.0f);
    // The survivor jumps and attacks every 3 s and dies below 300.
    m.f.w.StepSeconds(3.1);
    EXPECT_FALSE(m.f.c->sound_MiniBoss9_laze->isPlaying());
    EXPECT_EQ(boss.animation1[0]->AnimationName(), "attack");
    // 350 less 100 leaves 250, which is above zero but under the survivor's limit of 300, so the
    // end of the boss can only come from that limit.
    boss.done_DestroyByContact_2[0]->SetCurrentHealth(350.0f);
    boss.done_DestroyByContact_2[0]->Vacham(100.0f);
    // Taken before the frame in which the boss goes; the tolerance of 0.1 below allows for one
    // frame of movement.
    const Vector3 at = boss.TwentBoss[0]->transform().position();
    m.f.w.Step();
    EXPECT_FALSE(boss.gameObject().activeSelf());
    ASSERT_TRUE(boss.done->positionOfEffect_if_miniBosss);
    EXPECT_NEAR((*boss.done->positionOfEffect_if_miniBosss - at).magnitude(), 0.0f, 0.1f);
}

TEST(MiniBoss10, ItThrowsEveryThreeSecondsAndEachBulletComesBackBeforeTheEgg) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene2::MiniBoss10);
    MiniBoss10& boss = m.Spawn<MiniBoss10>(prefab);
    // moveIn leads to the egg's template object, by which the pool counts the copies that are out.
    GameObject& egg = boss.moveIn->gameObject();
    const int first = boss.ChanLe_Boss;
    StepUntil(m, 6.0, [&] { return boss.isFire; });
    ASSERT_TRUE(boss.isFire);
    EXPECT_FLOAT_EQ(boss.heso, 1.0f);
    m.f.w.Step();
    EXPECT_EQ(boss.ChanLe_Boss, first + 1) << "the first throw comes at once";
    // After the throw has raised it, the counter is also the index of the bullet thrown.
    const int bulletNo = boss.ChanLe_Boss;
    GameObject& b = *boss.bullet[static_cast<size_t>(bulletNo)];
    const double release = StepUntil(m, 1.0, [&] { return b.activeSelf(); });
    EXPECT_NEAR(release, 0.5, 0.05) << "at the throw's release";
    // Just short of the 1-s flight. The next 0.33 s end 1.30 s after the release, past the return
    // at 1.25 s.
    m.f.w.StepSeconds(0.97);
    EXPECT_NEAR((b.transform().position() - Vector3(0.0f, -4.0f, 0.0f)).magnitude(), 0.0f, 0.3f) << "at the ship";
    const int eggs = ObjectPool::CountSpawned(&egg);
    m.f.w.StepSeconds(0.33);
    EXPECT_FALSE(b.activeSelf()) << "back 0.25 s later";
    EXPECT_EQ(ObjectPool::CountSpawned(&egg), eggs + 1);
    // release + 1.3 s have passed since the throw, so this stops 0.1 s before the 3-s interval is
    // over and the next 0.2 s cross its end.
    m.f.w.StepSeconds(3.0 - release - 1.3 - 0.1);
    EXPECT_EQ(boss.ChanLe_Boss, first + 1);
    m.f.w.StepSeconds(0.2);
    EXPECT_EQ(boss.ChanLe_Boss, first + 2) << "3 s on";
    m.f.w.StepSeconds(3.0);
    // The counter takes the values 0 to 5 and wraps, so a start at 3 gives 0 after three throws.
    EXPECT_EQ(boss.ChanLe_Boss, (first + 3) % 6);
}

TEST(MiniBoss10, AtCounterFiveTwinOneThrowsBulletZeroAndAFallenTwinSendsItToTheSurvivor) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene2::MiniBoss10);
    MiniBoss10& boss = m.Spawn<MiniBoss10>(prefab);
    StepUntil(m, 6.0, [&] { return boss.isFire; });
    // Counter, factor and clock are all set with no frame between them. A heso of 2 stretches the
    // interval from 3 s to 6 s, so the clock at 6.1 makes a throw due in the next frame, and the
    // counter wraps from 5 to 0.
    boss.ChanLe_Boss = 5;
    boss.time = 0.0f;
    boss.heso = 2.0f;
    const Vector3 twin0 = boss.TwentBoss[0]->transform().position();
    boss.time = 6.1f;
    m.f.w.Step();
    EXPECT_EQ(boss.ChanLe_Boss, 0);
    EXPECT_EQ(boss.animation_boss[1]->AnimationName(), "throw");
    EXPECT_NE(boss.animation_boss[0]->AnimationName(), "throw");
    m.f.w.StepSeconds(0.3);
    EXPECT_GT((boss.TwentBoss[0]->transform().position() - twin0).magnitude(), 1e-3f) << "twin 0 jumps";
    GameObject& b = *boss.bullet[0];
    StepUntil(m, 1.0, [&] { return b.activeSelf(); });
    ASSERT_TRUE(b.activeSelf());
    // The return starts after 1 s, while the 2-s outward move still runs.
    m.f.c->sound_MiniBoss10_return->Stop();
    m.f.w.StepSeconds(1.05);
    EXPECT_TRUE(m.f.c->sound_MiniBoss10_return->isPlaying());
    // boss.position is where the bullet returns to: twin 0, although twin 1 threw it.
    EXPECT_NEAR((boss.position - boss.TwentBoss[0]->transform().position()).magnitude(), 0.0f, 1e-3f);

    // Twin 0 falls between a release and its return: the bullet goes to twin 1, no egg falls.
    boss.heso = 1.0f;
    // With heso back at 1 the interval is 3 s again, so 3.1 makes the next throw due at once.
    boss.time = 3.1f;
    boss.ChanLe_Boss = 1;  // twin 1 throws bullet 2, which would come back to twin 0
    m.f.w.Step();
    GameObject& next = *boss.bullet[2];
    StepUntil(m, 1.0, [&] { return next.activeSelf(); });
    ASSERT_TRUE(next.activeSelf());
    // Twin 0 falls while bullet 2 is in the air, which is after the throw but before the return
    // picks its target.
    boss.done_DestroyByContact_2[0]->Vacham(1.0e6f);
    m.f.w.Step();
    ASSERT_EQ(boss.CountBoss, 1);
    const int eggs = ObjectPool::CountSpawned(&boss.moveIn->gameObject());
    m.f.w.StepSeconds(1.0);
    // The return now aims at twin 1. The wider tolerance leaves room for the twin moving after the
    // target was taken.
    EXPECT_NEAR((boss.position - boss.TwentBoss[1]->transform().position()).magnitude(), 0.0f, 0.5f);
    m.f.w.StepSeconds(0.3);
    // About 1.3 s after the release the bullet would be home and an egg out in a normal round; an
    // unchanged count shows that the egg is left out.
    EXPECT_EQ(ObjectPool::CountSpawned(&boss.moveIn->gameObject()), eggs);
}

TEST(MiniBoss10, ItsDailyRampGivesEntryFiveItsShareAndEachBulletSpinsOnce) {
    MiniBossFixture m;
    GameObject& prefab = m.Template(&scene::MiniBossScene2::MiniBoss10);
    auto& daily = prefab.GetComponent<MiniBoss10>()->table.templateBossDailyChallenger2;
    daily.front().HesoSpeed = 1.0f;
    daily.back().HesoSpeed = 0.55f;
    MiniBoss10& boss = m.Spawn<MiniBoss10>(prefab);
    // (0.55 - 1.0) / 9 = -0.05 a step, so entry 5 holds 1.0 - 5 * 0.05 = 0.75.
    EXPECT_NEAR(boss.table.templateBossDailyChallenger2[5].HesoSpeed, 0.75f, 1e-5f);
    StepUntil(m, 6.0, [&] { return boss.isFire; });
    // Two rounds of six throws: each bullet has one spin.
    m.f.w.StepSeconds(2 * 6 * 3.0 * boss.heso + 1.0);
    for (const auto& b : boss.bullet) {
        // A bullet without a tween passes as well; 2 would mean that the second round had added a
        // spin to the first.
        EXPECT_LE(Tweens::Pause(TweenId(b->transform())), 1);
        Tweens::Play(TweenId(b->transform()));
    }

    // The throw counter carries over to the next fight of the pooled boss.
    const int counter = boss.ChanLe_Boss;
    MiniBossFixture::Recycle(boss);
    MiniBoss10& again = m.Spawn<MiniBoss10>(prefab);
    ASSERT_EQ(&again, &boss);
    m.f.w.Step();
    // The counter goes on from the last fight, while the twins, their number and the hidden
    // bullets start afresh.
    EXPECT_EQ(again.ChanLe_Boss, counter);
    EXPECT_EQ(again.CountBoss, 2);
    for (const auto& twin : again.TwentBoss) EXPECT_TRUE(twin->activeSelf());
    for (const auto& b : again.bullet) EXPECT_FALSE(b->activeSelf());
}

// The screen-clearing bomb takes both twins below 100 in one frame: the boss still dies at the
// last twin and its wave ends.
TEST(TwinBoss, BothTwinsFallingInOneFrameEndTheBoss) {
    for (auto build : {&scene::MiniBossScene2::MiniBoss9, &scene::MiniBossScene2::MiniBoss10}) {
        MiniBossFixture m;
        GameObject& prefab = m.Template(build);
        // Only members of the common TwinBoss type are used below, so one body serves both bosses.
        TwinBoss& boss = *m.Spawn<BaseBoss>(prefab).GetComponent<TwinBoss>();
        m.f.c->Game_state = true;
        const int enemies = m.f.c->soLuongEnemy = 2;
        StepUntil(m, 6.0, [&] { return boss.isFire; });
        ASSERT_TRUE(boss.isFire);
        // Twin 1 comes last in the loop of blows, and its place is where the effect is expected.
        const Vector3 last = boss.TwentBoss[1]->transform().position();
        // Both blows land before any frame is stepped. A step between them would make it an
        // ordinary fall of one twin after the other.
        for (auto& twin : boss.done_DestroyByContact_2) twin->Vacham(1.0e6f);
        m.f.w.Step();
        EXPECT_FALSE(boss.gameObject().activeSelf()) << boss.gameObject().name();
        // Two twins fell, but the wave counts them as one enemy.
        EXPECT_EQ(m.f.c->soLuongEnemy, enemies - 1) << "the wave is told";
        ASSERT_TRUE(boss.done->positionOfEffect_if_miniBosss);
        EXPECT_NEAR((*boss.done->positionOfEffect_if_miniBosss - last).magnitude(), 0.0f, 0.1f);
    }
}
