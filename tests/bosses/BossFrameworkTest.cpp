/*
 * Runs the plain boss through whole fights in a real battle scene. A row table goes in, Spawn
 * activates the boss and then writes the difficulty, and stepped game time carries it through the
 * intro to the health hand-off. The tests read the result off the boss and its health component:
 * unkillable health and a disabled collider before the hand-off, the row's health and is1 set
 * after it. Table handling on that path is covered too, from the daily ramp to an index out of
 * range. Waits end a little before and a little after a limit, so that both sides of it are seen.
 */
#include <gtest/gtest.h>

#include "BossFixture.h"
#include "bosses/BossTable.h"
#include "bosses/DailyRamp.h"
#include "platform/core/Time.h"
#include "progression/watchtoEarnCoins.h"

using namespace platform;
using testing_support::BossFixture;

namespace {

// Only the two end rows carry values to ramp between; the rows in the middle keep their defaults
// until the ramp fills them. `n` must be at least 1, because front() and back() are written.
std::vector<ThongtinBoss> DailyTable(size_t n) {
    std::vector<ThongtinBoss> t(n);
    // A different value in each row, so that a ramp touching this field would show up in the
    // comparison.
    for (size_t i = 0; i < n; ++i) t[i].delaymin2 = 7.0f + static_cast<float>(i);  // not ramped
    t.front().mau = 100.0f;
    t.front().FireRate2 = 1.0f;
    t.front().speed1 = 2.0f;
    t.back().mau = 1000.0f;
    t.back().FireRate2 = 2.0f;
    t.back().speed1 = 11.0f;
    return t;
}

}  // namespace

TEST(BossFramework, TheDailyRampFillsTenEntriesAndLeavesOtherLengthsAlone) {
    BossFixture f;
    // 9 and 11 are the nearest lengths on either side of 10, the one length that is ramped.
    for (size_t n : {9u, 10u, 11u}) {
        BaseBoss& boss = f.MakeBoss<BaseBoss>({BossFixture::Row(1.0f)});
        boss.templateBossDailyChallenger = DailyTable(n);
        // Copied before the spawn, because the ramp rewrites the boss's own table in place.
        const std::vector<ThongtinBoss> authored = boss.templateBossDailyChallenger;
        BossFixture::Spawn(boss, 0);
        const auto& t = boss.templateBossDailyChallenger;
        for (size_t i = 0; i < n; ++i) {
            EXPECT_FLOAT_EQ(t[i].delaymin2, authored[i].delaymin2) << n << " " << i;
            if (n != 10) {
                EXPECT_FLOAT_EQ(t[i].mau, authored[i].mau) << n << " " << i;
                continue;
            }
            // Nine steps lead from entry 0 to entry 9: (1000 - 100) / 9 = 100 for the health and
            // (11 - 2) / 9 = 1 for the speed.
            EXPECT_NEAR(t[i].mau, 100.0f * static_cast<float>(i + 1), 1e-3f) << i;
            EXPECT_NEAR(t[i].speed1, 2.0f + static_cast<float>(i), 1e-4f) << i;
            // The fire period of the second group steps in tenths: entry 9 stops at 1.9.
            EXPECT_NEAR(t[i].FireRate2, 1.0f + 0.1f * static_cast<float>(i), 1e-5f) << i;
        }
    }
    // Integer fields divide in integers before they step.
    EXPECT_EQ(DailyRamp::Int(3, 28, 9), 3 + 9 * 2);
    // The step above is 25 / 9 = 2, so entry 9 ends at 21 and not at 28. Entry 0 adds no step and
    // keeps the first value.
    EXPECT_EQ(DailyRamp::Int(3, 28, 0), 3);
    EXPECT_EQ(DailyRamp::Int(10, 10, 9), 10);
}

// Difficulty 1 picks the second row, so the hand-off gives 2000 * 1.5 = 3000 and writes it to both
// the current and the original health.
TEST(BossFramework, TheIntroHandsTheEntrysHealthTimesTheRatioAfterTwoSeconds) {
    BossFixture f;
    f.c->watchToEarnCoin->bossHP_Ratio = 1.5f;
    BaseBoss& boss = f.MakeBoss<BaseBoss>({BossFixture::Row(1000.0f), BossFixture::Row(2000.0f), BossFixture::Row(3000.0f)});
    BossFixture::Spawn(boss, 1);
    // The difficulty is written after the activation, so dokho is read only once frames have run.
    f.w.Step(2);
    EXPECT_EQ(boss.dokho, 1);
    EXPECT_FALSE(boss.Collider()->enabled());
    EXPECT_FALSE(boss.is1) << "no cycle before the hand-off";
    f.w.StepSeconds(1.8);
    EXPECT_FLOAT_EQ(BossFixture::Health(boss).currentHealth, Done_DestroyByContact::kUnkillable);
    f.w.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(BossFixture::Health(boss).currentHealth, 3000.0f);
    EXPECT_FLOAT_EQ(BossFixture::Health(boss).OriginalHealth, 3000.0f);
    EXPECT_TRUE(boss.Collider()->enabled());
    EXPECT_TRUE(boss.is1);
    EXPECT_TRUE(f.w.LogContains("run"));
}

TEST(BossFramework, ADailyEntryIsUsedThenTheCampaignsAgain) {
    BossFixture f;
    BaseBoss& boss = f.MakeBoss<BaseBoss>({BossFixture::Row(500.0f), BossFixture::Row(600.0f), BossFixture::Row(700.0f)});
    boss.templateBossDailyChallenger = DailyTable(10);
    // Set before the spawn, so that this activation already counts as a daily fight.
    f.c->typePlay = TypePlay::dailyChallengerPaid;
    BossFixture::Spawn(boss, 7);
    f.w.StepSeconds(2.2);
    // Entry 7 of the ramped table is 100 + 7 * 100 = 800.
    EXPECT_NEAR(BossFixture::Health(boss).currentHealth, 800.0f, 1e-2f);
    EXPECT_EQ(boss.thongtin.size(), 10u);

    // Deactivation is what ends the daily fight: it puts back the three campaign rows and resets
    // dokho, so the next spawn starts from them.
    boss.gameObject().SetActive(false);
    EXPECT_EQ(boss.thongtin.size(), 3u) << "the campaign table is put back";
    EXPECT_EQ(boss.dokho, 0);
    f.c->typePlay = TypePlay::campaign;
    BossFixture::Spawn(boss, 2);
    f.w.StepSeconds(2.2);
    EXPECT_FLOAT_EQ(BossFixture::Health(boss).currentHealth, 700.0f);
}

TEST(BossFramework, NoHealthFromAZeroEntryOrAnIntroCutShort) {
    BossFixture f;
    BaseBoss& zero = f.MakeBoss<BaseBoss>({BossFixture::Row(0.0f)});
    BossFixture::Spawn(zero, 0);
    // Well past the two seconds, yet a row with health 0 hands over nothing and starts no cycle.
    f.w.StepSeconds(3.0);
    EXPECT_FLOAT_EQ(BossFixture::Health(zero).currentHealth, Done_DestroyByContact::kUnkillable);
    EXPECT_FALSE(zero.Collider()->enabled());
    EXPECT_FALSE(zero.is1);

    BaseBoss& boss = f.MakeBoss<BaseBoss>({BossFixture::Row(900.0f)});
    BossFixture::Spawn(boss, 0);
    f.w.StepSeconds(1.5);
    boss.gameObject().SetActive(false);
    // Long enough for the interrupted intro to have run out, had it gone on while the boss was
    // inactive.
    f.w.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(BossFixture::Health(boss).currentHealth, Done_DestroyByContact::kUnkillable);
    // The next activation starts the intro over: nothing at 1.5 s, the health at 2 s.
    BossFixture::Spawn(boss, 0);
    f.w.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(BossFixture::Health(boss).currentHealth, Done_DestroyByContact::kUnkillable);
    f.w.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(BossFixture::Health(boss).currentHealth, 900.0f);
}

TEST(BossFramework, AnIndexPastTheTableReadsTheLastEntryAndSaysSo) {
    BossFixture f;
    BaseBoss& boss = f.MakeBoss<BaseBoss>({BossFixture::Row(100.0f), BossFixture::Row(200.0f), BossFixture::Row(300.0f)});
    // The table has indices 0 to 2, so 5 falls back to entry 2 with health 300.
    BossFixture::Spawn(boss, 5);
    f.w.StepSeconds(2.2);
    EXPECT_FLOAT_EQ(BossFixture::Health(boss).currentHealth, 300.0f);
    EXPECT_TRUE(f.w.LogContains("Boss TestBoss: difficulty 5 has no entry in its table of 3; entry 2 is used"))
        << f.w.LogText();
    EXPECT_EQ(f.w.LogCount("difficulty 5 has no entry"), 1) << "said once per fight";

    // An empty table has no entry to fall back on and gives null, so a caller must check the
    // result. A negative index reads the first entry.
    EXPECT_EQ(BossTable::Entry(std::vector<int>{}, 0, "x"), nullptr);
    const std::vector<int> three = {1, 2, 3};
    EXPECT_EQ(*BossTable::Entry(three, -1, "x"), 1);
    EXPECT_EQ(*BossTable::Entry(three, 1, "x"), 2);
}

TEST(BossFramework, APauseLiftsAfterFiveSecondsOfGameTime) {
    BossFixture f;
    BaseBoss& boss = f.MakeBoss<BaseBoss>({BossFixture::Row(100.0f)});
    BossFixture::Spawn(boss, 0);
    f.w.StepSeconds(2.5);
    ASSERT_TRUE(boss.is1);
    Done_DestroyByContact& health = BossFixture::Health(boss);
    // The pause is asked for on the health component and reaches the boss beside it, setting
    // isStop and clearing is1.
    health.PauseFireShoot();
    EXPECT_TRUE(boss.isStop);
    EXPECT_FALSE(boss.is1);
    f.w.StepSeconds(2.0);
    Time::SetScale(0.0f);
    f.w.StepSeconds(10.0);
    EXPECT_FALSE(boss.is1) << "a stopped clock holds the pause";
    Time::SetScale(1.0f);
    // The ten seconds at scale 0 add nothing, so this makes 2.0 + 2.9 = 4.9 s of the pause; the
    // next 0.2 s passes the five.
    f.w.StepSeconds(2.9);
    EXPECT_FALSE(boss.is1);
    f.w.StepSeconds(0.2);
    EXPECT_TRUE(boss.is1);
    EXPECT_FALSE(boss.isStop);
}
