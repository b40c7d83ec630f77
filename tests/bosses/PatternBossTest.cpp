#include <gtest/gtest.h>

#include <vector>

#include "BossFixture.h"
#include "bosses/BOSSLV48.h"
#include "bosses/BOSSLV60.h"
#include "bosses/BOSS_LV28.h"
#include "bosses/BossLv44.h"
#include "bosses/Boss_Spider.h"
#include "bosses/LV24_W10_BOSS.h"
#include "platform/bullets/BaseShot.h"
#include "platform/bullets/RandomShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/physics/Collider2D.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/bosses/BossKit.h"
#include "scene/bosses/PacedBossScene.h"
#include "scene/bosses/PatternBossScene.h"

using namespace platform;
using testing_support::BossFixture;

namespace {

// The battle scene with the bosses' kit: bosses are made from their authored templates and
// fought on the template object itself.
struct PatternFixture : BossFixture {
    GameObject& box = w.Create("Box");
    scene::BossKit kit{w.world(), box.transform(), *c, nullptr};

    template <class Boss>
    Boss& Make(Done_DestroyByContact& (*build)(scene::BossKit&)) {
        Done_DestroyByContact& health = build(kit);
        health.transform().SetPosition(Vector3(0.0f, 3.0f, 0.0f));
        return *health.GetComponent<Boss>();
    }
    void Mode(TypePlay mode) { c->typePlay = mode; }
};

// Every value the daily factor may touch, to compare before and after.
struct Pace {
    std::vector<float> delays, speeds, mins, maxes;
    bool operator==(const Pace&) const = default;
};

Pace PaceOf(const PatternBoss& boss) {
    Pace p;
    for (const ShotInfo& e : boss.templateBoss.shotCtrl->shotList) p.delays.push_back(e.afterDelay);
    for (const auto& s : boss.templateBoss.shots) {
        p.speeds.push_back(s->bulletSpeed);
        auto* r = dynamic_cast<const RandomShot*>(s.get());
        p.mins.push_back(r ? r->randomSpeedMin : 0.0f);
        p.maxes.push_back(r ? r->randomSpeedMax : 0.0f);
    }
    return p;
}

GameObject& GroupObject(BaseBoss& boss, int i) { return boss.transform().GetChild(2)->GetChild(i)->gameObject(); }

}  // namespace

// The spider's daily tier speeds up only the first eight entries and only its random shot's
// lowest speed; the daily fight, a campaign fight after it, a fight left before its start and
// one whose mode changed all leave every value as authored, and the health is handed once.
TEST(PatternBosses, TheSpiderScalesItsDailyGroupAndPutsItBackAsAuthored) {
    PatternFixture f;
    auto& boss = f.Make<Boss_Spider>(&scene::PatternBossScene::Boss_Spider);
    // A ninth entry, past the eight the factor reaches.
    ShotController& daily = *boss.templateBoss.shotCtrl;
    daily.shotList.push_back({daily.shotList.front().shotObj, 2.0f});
    boss.templateBossDailyChallenger2.front() = {5000.0f, 1.0f};
    boss.templateBossDailyChallenger2.back() = {50000.0f, 1.9f};
    f.c->watchToEarnCoin->bossHP_Ratio = 1.0f;
    const Pace authored = PaceOf(boss);
    ASSERT_EQ(authored.delays.size(), 9u);

    f.Mode(TypePlay::dailyChallengerFree);
    f.c->TongMauBoss = 0.0f;
    BossFixture::Spawn(boss, 4);
    f.w.StepSeconds(2.3);
    const float heso = 1.4f;
    EXPECT_NEAR(boss.templateBossDailyChallenger2[4].heso, heso, 1e-5f);
    const Pace fast = PaceOf(boss);
    for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(fast.delays[i], authored.delays[i] / heso, 1e-5f) << i;
    EXPECT_EQ(fast.delays[8], authored.delays[8]) << "the ninth entry keeps its pause";
    for (size_t i = 0; i < fast.speeds.size(); ++i) {
        if (i == 2) {
            EXPECT_EQ(fast.speeds[i], authored.speeds[i]) << "the random shot's own speed";
            EXPECT_NEAR(fast.mins[i], authored.mins[i] * heso, 1e-5f);
            EXPECT_EQ(fast.maxes[i], authored.maxes[i]);
        } else {
            EXPECT_NEAR(fast.speeds[i], authored.speeds[i] * heso, 1e-5f) << i;
        }
    }
    EXPECT_TRUE(daily.gameObject().activeSelf());
    EXPECT_TRUE(daily.shooting());
    const float tierHealth = 5000.0f + 45000.0f / 9.0f * 4.0f;
    EXPECT_FLOAT_EQ(BossFixture::Health(boss).GetCurrentHealth(), tierHealth);
    EXPECT_FLOAT_EQ(f.c->TongMauBoss, tierHealth) << "only the daily health is handed over";
    for (int g = 0; g < 3; ++g) EXPECT_FALSE(GroupObject(boss, g).activeSelf()) << g;
    boss.gameObject().SetActive(false);
    EXPECT_EQ(PaceOf(boss), authored);

    // Campaign at hard: group 1, unscaled, with the campaign health.
    f.Mode(TypePlay::campaign);
    f.c->TongMauBoss = 0.0f;
    BossFixture::Spawn(boss, 1);
    f.w.StepSeconds(2.3);
    EXPECT_TRUE(GroupObject(boss, 1).activeSelf());
    EXPECT_FALSE(GroupObject(boss, 0).activeSelf());
    EXPECT_TRUE(boss.shotCtrl[1]->shooting());
    EXPECT_EQ(PaceOf(boss), authored);
    EXPECT_FLOAT_EQ(BossFixture::Health(boss).GetCurrentHealth(), boss.thongtin[1].mau);
    EXPECT_FLOAT_EQ(f.c->TongMauBoss, boss.thongtin[1].mau);
    boss.gameObject().SetActive(false);
    EXPECT_FALSE(GroupObject(boss, 1).activeSelf());
    EXPECT_EQ(PaceOf(boss), authored);

    // Gone before its start, and a mode changed during the fight.
    f.Mode(TypePlay::dailyChallengerPaid);
    BossFixture::Spawn(boss, 9);
    f.w.StepSeconds(1.0);
    boss.gameObject().SetActive(false);
    EXPECT_EQ(PaceOf(boss), authored);
    BossFixture::Spawn(boss, 9);
    f.w.StepSeconds(2.3);
    EXPECT_NE(PaceOf(boss), authored);
    f.Mode(TypePlay::campaign);
    boss.gameObject().SetActive(false);
    EXPECT_EQ(PaceOf(boss), authored);
    for (const auto& line : f.w.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

// The level-28 boss clamps a raised index to its hell group.
TEST(PatternBosses, TheLevel28BossFiresItsHellGroupForARaisedIndex) {
    PatternFixture f;
    auto& boss = f.Make<BOSS_LV28>(&scene::PacedBossScene::LV28);
    BossFixture::Spawn(boss, 4);
    f.w.StepSeconds(2.3);
    EXPECT_EQ(boss.LvDifficulty, 2);
    EXPECT_TRUE(GroupObject(boss, 2).activeSelf());
    EXPECT_TRUE(boss.shotCtrl[2]->shooting());
    boss.gameObject().SetActive(false);
    for (int g = 0; g < 3; ++g) EXPECT_FALSE(GroupObject(boss, g).activeSelf()) << g;
}

// FireRate1 0.5 halves every pause of the level-44 boss on the first fight and on a replay;
// its health is handed over once, so a hit before its start stays; it switches its collider
// on, the level-60 boss leaves it as the intro and the entrance set it.
TEST(PatternBosses, TheLevel44And60BossesScaleFromTheAuthoredPausesAndTakeHealthOnce) {
    PatternFixture f;
    auto& b44 = f.Make<BossLv44>(&scene::PacedBossScene::Lv44);
    auto& b60 = f.Make<BOSSLV60>(&scene::PacedBossScene::LV60);
    for (BaseBoss* boss : {static_cast<BaseBoss*>(&b44), static_cast<BaseBoss*>(&b60)}) {
        SCOPED_TRACE(boss->BossName());
        boss->thongtin[0].FireRate1 = 0.5f;
        ShotController& group = *GroupObject(*boss, 0).GetComponent<ShotController>();
        std::vector<float> authored;
        for (const ShotInfo& e : group.shotList) authored.push_back(e.afterDelay);
        const bool own = boss == &b44;
        for (int fight = 0; fight < 2; ++fight) {
            f.c->TongMauBoss = 0.0f;
            BossFixture::Spawn(*boss, 0);
            f.w.StepSeconds(3.0);
            Done_DestroyByContact& health = BossFixture::Health(*boss);
            health.Vacham(100.0f);
            boss->SetColliderEnabled(false);  // as the entrance has it before its first move ends
            f.w.StepSeconds(1.3);
            for (size_t i = 0; i < authored.size(); ++i)
                EXPECT_FLOAT_EQ(group.shotList[i].afterDelay, authored[i] * 0.5f) << "fight " << fight << " entry " << i;
            EXPECT_TRUE(group.shooting());
            EXPECT_FLOAT_EQ(health.GetCurrentHealth(), boss->thongtin[0].mau - 100.0f) << "the hit stays";
            EXPECT_FLOAT_EQ(f.c->TongMauBoss, boss->thongtin[0].mau) << "counted once";
            EXPECT_EQ(boss->Collider()->enabled(), own);
            boss->gameObject().SetActive(false);
        }
    }
}

// The level-48 boss at hell fires with 0.7 of its pauses and entry 0's health; at a raised
// index the pauses stay.
TEST(PatternBosses, TheLevel48BossShortensItsPausesByDifficultyAndTakesEntry0sHealth) {
    PatternFixture f;
    auto& boss = f.Make<BOSSLV48>(&scene::PacedBossScene::LV48);
    boss.thongtin[0].mau = 9000.0f;
    ShotController& group = *GroupObject(boss, 0).GetComponent<ShotController>();
    group.shotList[0].afterDelay = 2.0f;
    for (auto [k, delay] : {std::pair{2, 1.4f}, {4, 2.0f}, {1, 1.6f}}) {
        BossFixture::Spawn(boss, k);
        f.w.StepSeconds(4.3);
        EXPECT_NEAR(group.shotList[0].afterDelay, delay, 1e-5f) << k;
        EXPECT_TRUE(group.shooting()) << k;
        EXPECT_FLOAT_EQ(BossFixture::Health(boss).GetCurrentHealth(), 9000.0f) << k;
        boss.gameObject().SetActive(false);
    }
}

// At hard the level-24 boss takes tier 1's health with tier 0's shots; afterwards its own
// three-entry list is back.
TEST(PatternBosses, TheLevel24BossTakesItsTiersHealthWithTier0sShots) {
    PatternFixture f;
    auto& boss = f.Make<LV24_W10_BOSS>(&scene::PacedBossScene::LV24);
    boss.templateBossDailyChallenger2.front().mau = 8000.0f;
    boss.templateBossDailyChallenger2.back().mau = 26000.0f;
    boss.templateBossDailyChallenger2[1].randomAimingShot.bulletNum = 99;  // never fired: tiers share tier 0's
    f.c->watchToEarnCoin->bossHP_Ratio = 1.0f;
    BossFixture::Spawn(boss, 1);
    f.w.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(BossFixture::Health(boss).GetCurrentHealth(), 10000.0f);
    EXPECT_EQ(boss.lV24BOSSes.size(), 10u);
    auto* random = boss.shotCtrl->transform().GetChild(0)->gameObject().GetComponent<RandomShot>();
    ASSERT_TRUE(random);
    EXPECT_EQ(random->bulletNum, 30);
    EXPECT_FLOAT_EQ(random->randomRangeSize, 45.0f);
    EXPECT_FLOAT_EQ(random->randomCenterAngle, 180.0f);
    EXPECT_FLOAT_EQ(random->randomSpeedMin, 2.0f);
    EXPECT_FLOAT_EQ(random->randomSpeedMax, 3.5f);
    EXPECT_FLOAT_EQ(boss.shotCtrl->shotList[0].afterDelay, 3.0f);
    EXPECT_FLOAT_EQ(boss.shotCtrl->shotList[3].afterDelay, 8.0f);
    EXPECT_FALSE(boss.shotCtrl->shooting());
    f.w.StepSeconds(4.1);
    EXPECT_TRUE(boss.shotCtrl->shooting());
    boss.gameObject().SetActive(false);
    EXPECT_EQ(boss.lV24BOSSes.size(), 3u);
}
