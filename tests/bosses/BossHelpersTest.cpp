/*
 * Checks the helpers that bosses share, mostly by calling them directly instead of playing a
 * fight: the swap of daily and campaign rows, the health hand-off, and the dash, point list and
 * spin routines. The last test does run a fight, to show that a boss with no bullet template warns
 * once and still gets its health.
 */
#include <gtest/gtest.h>

#include "BossFixture.h"
#include "bosses/BossHealth.h"
#include "bosses/BossMoves.h"
#include "bosses/BossTable.h"
#include "bosses/Infomation_of_boss.h"
#include "bosses/LV8_W10_BOSS.h"
#include "platform/tween/Tweens.h"
#include "progression/watchtoEarnCoins.h"

using namespace platform;
using testing_support::BossFixture;

namespace {

// The rows below are brace-initialised, so the order of these members matters: health first, then
// count.
struct Row {
    float Health_first = 0.0f;
    int count = 0;
};

}  // namespace

TEST(BossHelpers, AMiniBossTableSwapsInItsDailyRowsOnceAndPutsTheCampaignBack) {
    MiniBossTable<Row> t;
    t.InfoBoss = {{100.0f, 1}, {200.0f, 2}, {300.0f, 3}};
    t.Restore();
    EXPECT_EQ(t.InfoBoss.size(), 3u) << "nothing to put back";
    t.SwapInDaily();
    EXPECT_EQ(t.InfoBoss.size(), 3u) << "no daily rows, nothing swapped";
    t.templateBossDailyChallenger2.assign(10, {50.0f, 9});
    t.SwapInDaily();
    // The second swap must find the table already swapped; otherwise it would save the ten daily
    // rows as the campaign's.
    t.SwapInDaily();
    EXPECT_EQ(t.InfoBoss.size(), 10u);
    t.Restore();
    ASSERT_EQ(t.InfoBoss.size(), 3u) << "a second swap must not save the daily rows";
    // Index 7 is past the three rows and reads the last one. Its 300 also shows that the campaign
    // rows are back, as the daily rows all hold 50.
    EXPECT_FLOAT_EQ(t.Entry(7, "MiniBossTest")->Health_first, 300.0f);
}

TEST(BossHelpers, TheHealthHandOffTakesTheRatioOnlyWhenAsked) {
    BossFixture f;
    f.c->watchToEarnCoin->bossHP_Ratio = 2.0f;
    // This boss is never spawned, so no intro runs and its health changes only through the calls
    // to Give.
    BaseBoss& boss = f.MakeBoss<BaseBoss>({BossFixture::Row(0.0f)});
    EXPECT_FALSE(BossHealth::CarriesInfo(boss.gameObject()));
    boss.gameObject().AddComponent<Infomation_of_boss>();
    EXPECT_TRUE(BossHealth::CarriesInfo(boss.gameObject()));
    Done_DestroyByContact& health = BossFixture::Health(boss);
    BossHealth::Give(health, 300.0f, false);
    EXPECT_FLOAT_EQ(health.currentHealth, 300.0f);
    // The flag brings in the ratio: 300 * 2 = 600.
    BossHealth::Give(health, 300.0f, true);
    EXPECT_FLOAT_EQ(health.currentHealth, 600.0f);
}

TEST(BossHelpers, DashesPointListsAndSpins) {
    const Vector3 from(1.0f, 1.0f, 0.0f);
    // The offset to the aim is (3, 4) and the dash ends (6, 8) from the start: the same direction,
    // but past the aim.
    const Vector3 end = BossMoves::DashTarget(from, Vector3(4.0f, 5.0f, 0.0f));
    EXPECT_NEAR(end.x, 1.0f + 6.0f, 1e-4f);
    EXPECT_NEAR(end.y, 1.0f + 8.0f, 1e-4f);
    // With no distance there is no direction to follow, and the dash ends where it began.
    const Vector3 still = BossMoves::DashTarget(from, from);
    EXPECT_FLOAT_EQ(still.x, from.x);
    EXPECT_FLOAT_EQ(still.y, from.y);

    const std::vector<Vector3> points = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    std::vector<Vector3> out;
    BossMoves::RotatedScaled(points, 4, 2, 0.5f, out);  // starts at 4 mod 3 = 1, scale 2
    // The order is points 1, 2, 0, each doubled: (0, 2), (-2, 0), (2, 0). The list wraps round
    // after its last point.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_FLOAT_EQ(out[0].y, 2.0f);
    EXPECT_FLOAT_EQ(out[1].x, -2.0f);
    EXPECT_FLOAT_EQ(out[2].x, 2.0f);

    BossFixture f;
    GameObject& saw = f.w.Create("Saw");
    BossMoves::EndlessSpin(saw.transform(), 1.0f);
    f.w.StepSeconds(0.25);
    BossMoves::EndlessSpin(saw.transform(), 1.0f);  // restarted, not a second spin
    // Pause returns how many tweens it stopped under the id, which makes it a way to count them;
    // Play then lets the spin go on.
    EXPECT_EQ(Tweens::Pause(TweenId(saw.transform())), 1);
    Tweens::Play(TweenId(saw.transform()));
    f.w.StepSeconds(0.25);
    // It goes on from where it stood, one turn a second.
    EXPECT_NEAR(std::abs(std::remainder(saw.transform().localEulerAngles().z, 360.0f)), 180.0f, 2.0f);
    BossMoves::StopSpin(saw.transform());
    EXPECT_EQ(Tweens::Pause(TweenId(saw.transform())), 0);
}

TEST(BossHelpers, ABossWithoutItsBulletSaysSoOnceAndFightsOn) {
    BossFixture f;
    auto& boss = f.MakeBoss<LV8_W10_BOSS>({BossFixture::Row(800.0f, 0.1f, 0.3f)});
    // Cleared after MakeBoss, which fills shot1 with the pooled bullet, and before the spawn.
    boss.shot1 = nullptr;
    BossFixture::Spawn(boss, 0);
    f.w.StepSeconds(6.0);
    EXPECT_FLOAT_EQ(BossFixture::Health(boss).currentHealth, 800.0f);
    EXPECT_EQ(f.w.LogCount("Boss TestBoss: shot1 has no bullet template; it fires nothing"), 1) << f.w.LogText();
    for (const auto& line : f.w.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}
