/*
 * Plays the ring boss through its stages: the whole ring, two halves, four single parts, then back
 * to the pool and into a second fight. A test spawns a copy from the template, advances simulated
 * time and reads the boss's public fields and transforms. Stages are mostly ended by one Vacham
 * blow far above the health in use. Steps add up within a test, so changing one moves the later
 * checks to another point of the move cycle.
 */
#include <gtest/gtest.h>

#include "MiniBossFixture.h"
#include "bosses/MiniBoss1.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"

using namespace platform;
using testing_support::MiniBossFixture;

namespace {

struct Ring : MiniBossFixture {
    GameObject& prefab = Template(&scene::MiniBossScene::MiniBoss1);

    MiniBoss1& Fight() {
        MiniBoss1& boss = Spawn<MiniBoss1>(prefab);
        // Long enough to pass the intro: Status is 0 on a fresh spawn and 1 once this step is
        // done.
        f.w.StepSeconds(5.2);
        return boss;
    }
    static float Turned(const Transform& t) { return Quaternion::Angle(t.localRotation(), Quaternion::identity()); }
};

}  // namespace

TEST(MiniBoss1, ItsDailyCountsAreRampedOnceHoweverOftenItFights) {
    Ring r;
    // Recycling at the end of each round lets the next spawn reuse the same boss, so a ramp that
    // piled up from fight to fight would show in round 1 or 2.
    for (int fight = 0; fight < 3; ++fight) {
        MiniBoss1& boss = r.Spawn<MiniBoss1>(r.prefab);
        r.f.w.Step();
        const auto& daily = boss.table.templateBossDailyChallenger2;
        ASSERT_EQ(daily.size(), 10u);
        // Two more per entry: entry 0 has 4, entry 5 has 14 and entry 9 has 22.
        for (int i = 0; i < 10; ++i) EXPECT_EQ(daily[static_cast<size_t>(i)]._BulletNum, 4 + 2 * i) << fight << " " << i;
        EXPECT_FLOAT_EQ(daily[9].Health_first, 15000.0f);
        MiniBossFixture::Recycle(boss);
    }
}

TEST(MiniBoss1, TheFirstMoveWindowIsSilentAndTheNextTurnsTheRingAQuarter) {
    Ring r;
    MiniBoss1& boss = r.Fight();
    ASSERT_EQ(boss.Status, 1) << r.f.w.LogText();
    EXPECT_FLOAT_EQ(r.f.c->TongMauBoss, 3000.0f) << "the ring's health, without the remote factor";
    AudioSource& turn = *r.f.c->MiniBoss1_rotate;
    // Stopped by hand, so that a later isPlaying can only come from the boss starting the sound
    // again.
    turn.Stop();
    r.f.w.StepSeconds(1.5);
    EXPECT_TRUE(boss.isRun);
    EXPECT_FALSE(turn.isPlaying());
    EXPECT_NEAR(Ring::Turned(boss.Group4Boss->transform()), 0.0f, 0.01f);
    r.f.w.StepSeconds(1.5);  // the cycle ends: part 3 fires, the quiet part begins
    EXPECT_EQ(boss.SOTHUTU, 1);
    EXPECT_FALSE(boss.isRun);
    r.f.w.StepSeconds(3.0);  // the next window opens
    EXPECT_TRUE(boss.isRun);
    EXPECT_TRUE(turn.isPlaying());
    r.f.w.StepSeconds(2.0);
    EXPECT_NEAR(Ring::Turned(boss.Group4Boss->transform()), 90.0f, 1.0f);
    // World rotation, not local: under a ring turned by 90 degrees a part reads as upright only if
    // it is turned back by as much.
    for (const auto& part : boss.FourBoss) EXPECT_NEAR(Quaternion::Angle(part->transform().rotation(), Quaternion::identity()), 0.0f, 0.01f);
}

TEST(MiniBoss1, HalfOneSplitFirstLeavesHalfZeroTurningWhole) {
    Ring r;
    MiniBoss1& boss = r.Fight();
    boss.done->Vacham(1.0e6f);
    ASSERT_EQ(boss.Status, 2);
    EXPECT_FALSE(boss.Group4Boss->activeSelf());
    for (int h = 0; h < 2; ++h) EXPECT_FLOAT_EQ(boss.Boss2[static_cast<size_t>(h)]->GetCurrentHealth(), 1500.0f);
    r.f.w.StepSeconds(2.5);
    boss.Boss2[1]->Vacham(1.0e6f);
    EXPECT_TRUE(boss.isSet1);
    EXPECT_FALSE(boss.isSet2);
    // Half 1 owns the odd parts: 1 and 3 can be hit now, while 0 and 2 stay closed because half 0
    // is still whole.
    for (int i = 0; i < 4; ++i) {
        const bool open = i % 2 == 1;
        EXPECT_EQ(boss.collider2Ds_4[static_cast<size_t>(i)]->enabled(), open) << i;
        EXPECT_EQ(boss.Boss_4[static_cast<size_t>(i)]->CanTakeDameBecauseEndWaveBoss, open) << i;
    }
    // Through the next move window half 0 turns as one piece, with its parts kept upright.
    const Quaternion before = boss.GroupTachDoi2[0]->localRotation();
    r.f.w.StepSeconds(5.5);  // to the end of the cycle, its quiet part and into the next window
    EXPECT_GT(Quaternion::Angle(boss.GroupTachDoi2[0]->localRotation(), before), 90.0f);
    EXPECT_NEAR(Quaternion::Angle(boss.FourBoss[0]->transform().rotation(), Quaternion::identity()), 0.0f, 0.01f);
    // Part 0 still hangs from half 0 and is carried by its turn, unlike parts that have been split
    // off.
    EXPECT_EQ(boss.FourBoss[0]->transform().parent(), boss.GroupTachDoi2[0].get());
}

TEST(MiniBoss1, ASecondRingDeathOnlySetsTheStage) {
    Ring r;
    MiniBoss1& boss = r.Fight();
    boss.Status2();
    r.f.w.StepSeconds(1.0);
    // Brings half 0 from 1500 to 1400, so a second setup of the halves would be seen as a return
    // to 1500.
    boss.Boss2[0]->Vacham(100.0f);
    const float total = r.f.c->TongMauBoss;
    boss.isRun = true;
    boss.Status2();
    EXPECT_EQ(boss.Status, 2);
    EXPECT_FALSE(boss.isRun);
    EXPECT_FALSE(boss.HealthBigBoss->activeSelf());
    EXPECT_FLOAT_EQ(boss.Boss2[0]->GetCurrentHealth(), 1400.0f) << "the halves keep their health";
    EXPECT_FLOAT_EQ(r.f.c->TongMauBoss, total);
}

TEST(MiniBoss1, AfterTheFourthPartTheNextFightIsWholeAndClean) {
    Ring r;
    MiniBoss1& boss = r.Fight();
    GameObject& object = boss.gameObject();
    r.f.c->Game_state = true;
    // Sets both the controller's count and kills to 2; the whole boss, with all its parts, may
    // take only one off.
    const int kills = r.f.c->soLuongEnemy = 2;
    boss.done->Vacham(1.0e6f);
    r.f.w.StepSeconds(2.5);
    for (int h : {0, 1}) boss.Boss2[static_cast<size_t>(h)]->Vacham(1.0e6f);
    for (int i : {2, 0, 3}) {
        boss.Boss_4[static_cast<size_t>(i)]->Vacham(1.0e6f);
        EXPECT_FALSE(boss.FourBoss[static_cast<size_t>(i)]->activeSelf());
        EXPECT_TRUE(object.activeSelf());
    }
    boss.Boss_4[1]->Vacham(1.0e6f);
    EXPECT_FALSE(object.activeSelf()) << "back in the pool";
    EXPECT_EQ(r.f.c->soLuongEnemy, kills - 1);

    MiniBoss1& again = r.Spawn<MiniBoss1>(r.prefab);
    EXPECT_EQ(&again, &boss) << "the pool gives the same object back";
    EXPECT_EQ(again.Status, 0);
    EXPECT_EQ(again.CountBossRun, 0);
    EXPECT_TRUE(again.Group4Boss->activeSelf());
    EXPECT_EQ(again.done->specialBoss, SpecialBoss::MiniBoss1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(again.FourBoss[static_cast<size_t>(i)]->activeSelf());
        // The split moved the parts under the halves, so the reuse has to hang them under the ring
        // again.
        EXPECT_EQ(again.FourBoss[static_cast<size_t>(i)]->transform().parent(), &again.Group4Boss->transform());
    }
    for (const auto& half : again.GroupTachDoi) EXPECT_FALSE(half->activeSelf());
    r.f.w.StepSeconds(5.2);
    EXPECT_EQ(again.Status, 1);
    EXPECT_FLOAT_EQ(again.done->GetCurrentHealth(), 3000.0f);
    again.done->Vacham(1.0e6f);
    EXPECT_EQ(again.Status, 2);
    EXPECT_TRUE(again.GroupTachDoi[0]->activeSelf());
    for (const auto& line : r.f.w.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}
