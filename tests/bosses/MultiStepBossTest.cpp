#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BossFixture.h"
#include "bosses/LV16_W10_BOSS.h"
#include "bosses/LV20_W10.h"
#include "bosses/bulet_hipebol.h"
#include "progression/watchtoEarnCoins.h"

using namespace platform;
using testing_support::BossFixture;

namespace {

// An entry of health `mau` whose five steps wait `wait` and fire every `rate`.
ThongtinBossNhieudan Entry(float mau, float wait = 0.05f, float rate = 10.0f, float speed = 4.0f) {
    return {mau, std::vector<Cum>(5, Cum{speed, rate, wait, wait})};
}

std::vector<ThongtinBossNhieudan> Daily(float mau0, float mau9) {
    std::vector<ThongtinBossNhieudan> d(10, Entry(0.0f, 3.0f, 1.0f, 0.0f));
    d.front() = Entry(mau0, 2.0f, 1.0f, 3.0f);
    d.back() = Entry(mau9, 1.1f, 0.1f, 6.0f);
    return d;
}

template <class Boss>
Boss& MakeMultiStep(BossFixture& f) {
    auto& boss = f.MakeBoss<Boss>({});
    boss.thongtinBossNhieudans = {Entry(1000), Entry(2000), Entry(3000)};
    boss.imageBoss = {Sprite::Named("ring"), Sprite::Named("single"), Sprite::Named("fan"), Sprite::Named("triple"),
                      Sprite::Named("spread")};
    return boss;
}

std::string PictureOf(GameObject& bullet) {
    return bullet.transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>()->sprite.name;
}

std::vector<Vector2> Velocities(BossFixture& f, const std::string& picture) {
    std::vector<Vector2> v;
    for (GameObject* b : f.Bullets())
        if (b->activeInHierarchy() && PictureOf(*b) == picture) v.push_back(b->GetComponent<Rigidbody2D>()->velocity());
    return v;
}

// Steps until a bullet with `picture` is in flight, at most `seconds`.
void StepUntil(BossFixture& f, const std::string& picture, double seconds) {
    for (double t = 0.0; t < seconds && Velocities(f, picture).empty(); t += 1.0 / 60.0) f.w.Step();
}

}  // namespace

// Which list the level-16 boss reads, and that its health takes no remote factor.
TEST(MultiStepBosses, TheLevel16BossReadsTheListOfItsMode) {
    BossFixture f;
    auto& boss = MakeMultiStep<LV16_W10_BOSS>(f);
    boss.templateBossDailyChallenger2 = Daily(5000.0f, 50000.0f);
    f.c->watchToEarnCoin->bossHP_Ratio = 2.0f;
    struct Case {
        TypePlay mode;
        bool dailyList;
        int difficulty;
        float health;
    };
    const Case cases[] = {
        {TypePlay::campaign, true, 1, 2000.0f},               // a filled daily list is not for the campaign
        {TypePlay::dailyChallengerFree, true, 3, 20000.0f},   // tier 3 of the ramped list
        {TypePlay::campaign, true, 2, 3000.0f},               // after a daily run, the campaign list again
        {TypePlay::dailyChallengerPaid, false, 2, 3000.0f},   // no daily list: the campaign list at the tier
    };
    for (const Case& k : cases) {
        if (!k.dailyList) boss.templateBossDailyChallenger2.clear();
        f.c->typePlay = k.mode;
        BossFixture::Spawn(boss, k.difficulty);
        f.w.StepSeconds(2.1);
        EXPECT_FLOAT_EQ(BossFixture::Health(boss).GetCurrentHealth(), k.health) << k.difficulty;
        boss.gameObject().SetActive(false);
        ASSERT_EQ(boss.thongtinBossNhieudans.size(), 3u);
        EXPECT_FLOAT_EQ(boss.thongtinBossNhieudans[1].mau, 2000.0f) << "the campaign list is back";
    }
}

// A ring is 24 bullets on 15 directions (the angles run over 1.6 turns); the spread triple
// with the ship straight below sends its middle bullet straight down and the others 0.5 to
// either side of the ship.
TEST(MultiStepBosses, TheLevel16RingsOverlapAndTheSpreadTripleFramesTheShip) {
    BossFixture f;
    auto& boss = MakeMultiStep<LV16_W10_BOSS>(f);
    f.Ship(Vector3(0.0f, -4.0f, 0.0f));
    BossFixture::Spawn(boss, 0);
    StepUntil(f, "ring", 3.0);
    const std::vector<Vector2> ring = Velocities(f, "ring");
    ASSERT_EQ(ring.size(), 72u) << "three rings at once";
    std::set<std::pair<long, long>> directions;
    for (const Vector2& v : ring) directions.insert({std::lround(v.x * 100.0f), std::lround(v.y * 100.0f)});
    EXPECT_EQ(directions.size(), 15u);

    StepUntil(f, "spread", 1.0);
    const std::vector<Vector2> spread = Velocities(f, "spread");
    ASSERT_EQ(spread.size(), 3u);
    int down = 0, right = 0, left = 0;
    const float side = 0.5f / 7.0f;  // from (0, 3) to 0.5 beside (0, -4)
    for (const Vector2& v : spread) {
        ASSERT_LT(v.y, 0.0f);
        const float slope = v.x / -v.y;
        if (std::abs(slope) < 1e-4f) ++down;
        else if (std::abs(slope - side) < 1e-4f) ++right;
        else if (std::abs(slope + side) < 1e-4f) ++left;
    }
    EXPECT_EQ(down, 1);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 1);
    for (const auto& line : f.w.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

// The level-20 ramp spreads the waits of the daily entries too; the level-16 boss keeps the
// waits its entries were authored with, and ramps only speeds and periods.
TEST(MultiStepBosses, TheDailyRampsSpreadTheLevel20WaitsAndKeepTheLevel16Ones) {
    BossFixture f;
    auto& b20 = MakeMultiStep<LV20_W10>(f);
    auto& b16 = MakeMultiStep<LV16_W10_BOSS>(f);
    b20.templateBossDailyChallenger2 = Daily(5000.0f, 50000.0f);
    b16.templateBossDailyChallenger2 = Daily(5000.0f, 50000.0f);
    b16.gameObject().SetActive(true);
    b20.gameObject().SetActive(true);
    for (int i = 1; i <= 8; ++i) {
        const Cum& s20 = b20.templateBossDailyChallenger2[static_cast<size_t>(i)].cum[2];
        EXPECT_GT(s20.delaymin, 1.1f) << i;
        EXPECT_LT(s20.delaymin, 2.0f) << i;
        EXPECT_GT(s20.delaymax, 1.1f) << i;
        EXPECT_LT(s20.delaymax, 2.0f) << i;
        const Cum& s16 = b16.templateBossDailyChallenger2[static_cast<size_t>(i)].cum[2];
        EXPECT_FLOAT_EQ(s16.delaymin, 3.0f) << i;
        EXPECT_FLOAT_EQ(s16.delaymax, 3.0f) << i;
        EXPECT_FLOAT_EQ(s16.speed, 3.0f + 3.0f / 9.0f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(s20.FireRate, 1.0f - 0.1f * static_cast<float>(i)) << i;
    }
}

// A daily run of the level-20 boss whose daily list lacks the tier keeps the campaign list and
// says so; its health takes the remote factor.
TEST(MultiStepBosses, TheLevel20BossKeepsTheCampaignListForATierItsDailyListLacks) {
    BossFixture f;
    auto& boss = MakeMultiStep<LV20_W10>(f);
    boss.templateBossDailyChallenger2 = {Entry(7000), Entry(8000)};
    f.c->watchToEarnCoin->bossHP_Ratio = 2.0f;
    f.c->typePlay = TypePlay::dailyChallengerFree;
    BossFixture::Spawn(boss, 1);
    f.w.StepSeconds(2.1);
    EXPECT_FLOAT_EQ(BossFixture::Health(boss).GetCurrentHealth(), 16000.0f) << "tier 1 is in the daily list";
    boss.gameObject().SetActive(false);

    BossFixture::Spawn(boss, 2);
    f.w.StepSeconds(2.1);
    EXPECT_FLOAT_EQ(BossFixture::Health(boss).GetCurrentHealth(), 6000.0f);
    bool said = false;
    for (const auto& line : f.w.log())
        said |= line.level == LogLevel::Warning && line.text.find("no tier 2") != std::string::npos;
    EXPECT_TRUE(said);
    EXPECT_FALSE(boss.thongtinBossNhieudans.empty());
    EXPECT_FLOAT_EQ(boss.thongtinBossNhieudans.front().mau, 1000.0f);
}

// The level-20 attacks: ring r starts at 8·r degrees with bullets 0.1 slower around it; the
// fans of a run grow 0.15 faster; the sweep turns from 40 degrees left of down to 20 past up.
TEST(MultiStepBosses, TheLevel20RingsFansAndSweepTurnAsTheyShould) {
    BossFixture f;
    auto& boss = MakeMultiStep<LV20_W10>(f);
    boss.thongtinBossNhieudans = {Entry(1000, 100.0f, 10.0f, 4.0f)};
    BossFixture::Spawn(boss, 0);
    f.w.Step(2);
    auto speeds = [&](const std::string& picture) {
        std::vector<float> s;
        for (const Vector2& v : Velocities(f, picture)) s.push_back(v.magnitude());
        return s;
    };
    boss.Turn1(16.0f);
    std::vector<float> ring = speeds("ring");
    ASSERT_EQ(ring.size(), 8u);
    std::sort(ring.begin(), ring.end(), std::greater<>());
    for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(ring[i], 4.0f - 0.1f * static_cast<float>(i), 1e-4f) << i;
    EXPECT_NEAR(boss.a[0].eulerAngles().z, 16.0f, 1e-3f) << "bullet 0 at the ring's start angle";

    boss.Turn3(1.5f, 0.15f * 7.0f);
    for (float s : speeds("fan")) EXPECT_NEAR(s, 4.0f + 1.05f, 1e-4f);

    for (int s : {4, 13, 22, 24}) {
        boss.Fire2(s);
        const Vector3 d = boss.c * Vector3(0.0f, -1.0f, 0.0f);
        const float expected = 10.0f * static_cast<float>(s) - 40.0f;
        const float seen = std::atan2(d.x, -d.y) * 180.0f / 3.14159265f;
        EXPECT_NEAR(std::remainder(seen - expected, 360.0f), 0.0f, 1e-3f) << s;
    }

    // The curving extra bullet, which nothing in the cycle fires: still, turned -45 degrees,
    // carrying its curve's numbers, and `isSin` up for 0.1 s around it.
    boss.StartRoutine(boss.Turn4_2());
    EXPECT_TRUE(boss.isSin);
    std::vector<GameObject*> extra;
    for (GameObject* b : f.Bullets())
        if (b->activeInHierarchy() && PictureOf(*b) == "triple") extra.push_back(b);
    ASSERT_EQ(extra.size(), 1u);
    auto* curve = extra[0]->GetComponent<bulet_hipebol>();
    ASSERT_TRUE(curve);
    EXPECT_FLOAT_EQ(curve->speedy, 3.0f);
    EXPECT_FLOAT_EQ(curve->vantocgoc, 25.0f);
    EXPECT_FLOAT_EQ(extra[0]->GetComponent<Rigidbody2D>()->velocity().magnitude(), 0.0f);
    EXPECT_NEAR(std::remainder(boss.a3.eulerAngles().z + 45.0f, 360.0f), 0.0f, 1e-3f);
    f.w.StepSeconds(0.2);
    EXPECT_FALSE(boss.isSin);
}
