#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>
#include <algorithm>
#include <utility>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/BaseBoss.h"
#include "bosses/BossId.h"
#include "bosses/Controler_heart_image.h"
#include "common/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "scene/SceneBuilder.h"
#include "common/ReturningPlayer.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// How a whole fight went.
struct Seen {
    bool boss = false;        // the boss of the id came with its wave
    int shots = 0;            // most of its bullets in flight at once
    float barAfterHit = -1;   // the bar's fill after a quarter of its health
    float barExpected = -2;   // the share of health left after that hit (the gun fires too)
    bool dailyTable = false;  // it fought with its ten-entry table
};

int BossBulletsInFlight(const Done_GameController& c) {
    int n = 0;
    const Transform& box = *c.ParentOfBuletEnemy;
    for (int i = 0; i < box.childCount(); ++i) {
        const GameObject& o = box.GetChild(i)->gameObject();
        if (o.activeSelf() && (o.name().starts_with("BossShot1") || o.name().starts_with("BossPatternBullet"))) ++n;
    }
    return n;
}

// Clears every wave as it comes; the boss is left to fight for 8 s, then takes a quarter of its
// health, then the rest. True once the level is won.
bool PlayToVictory(TestWorld& tw, Done_GameController& c, int id, Seen& seen) {
    const std::string name = "Boss" + std::string(BossId::ClassName(id));
    double t = 0.0, bossSince = -1.0, waveSince = 0.0;
    int wave = c.soHieuWave;
    while (c.state_Idle_Win_Lost != 1 && t < 600.0) {
        if (c.soHieuWave != wave) {
            wave = c.soHieuWave;
            waveSince = t;
        }
        // A wave before the boss's that its hits cannot clear (its eggs never hatch) is
        // skipped the developer's way; the boss wave never is.
        if (bossSince < 0.0 && t - waveSince > 40.0) {
            c.HackDestroy();
            c.HackDestroy();
            waveSince = t;
        }
        c.mang = std::max(c.mang, 3);  // the ship may be hit; the test is about the boss
        for (const auto& group : c.groupenemy)
            for (int i = group->transform().childCount() - 1; i >= 0; --i) {
                auto* e = group->transform().GetChild(i)->gameObject().GetComponent<Done_DestroyByContact>();
                if (!e || !e->gameObject().activeInHierarchy()) continue;
                if (auto* boss = e->GetComponent<BaseBoss>()) {
                    if (bossSince < 0.0) {
                        bossSince = t;
                        seen.boss = e->gameObject().name().starts_with(name);
                    }
                    if (t - bossSince < 8.0) continue;
                    if (boss->thongtin.size() == 10) seen.dailyTable = true;
                    if (seen.barAfterHit < 0.0f && e->controler_heart && e->CanTakeDameBecauseEndWaveBoss &&
                        c.player->activeInHierarchy() && !c.isPlayerDie) {
                        seen.barExpected = (e->GetCurrentHealth() - e->OriginalHealth * 0.25f) / e->OriginalHealth;
                        e->Vacham(e->OriginalHealth * 0.25f);
                        seen.barAfterHit = e->controler_heart->fillAmount;
                        continue;
                    }
                    if (seen.barAfterHit < 0.0f) continue;
                }
                e->Vacham(1.0e9f);
            }
        seen.shots = std::max(seen.shots, BossBulletsInFlight(c));
        tw.StepSeconds(0.25);
        t += 0.25;
    }
    if (c.state_Idle_Win_Lost != 1)
        ADD_FAILURE() << "not won: wave " << c.soHieuWave << " state " << c.state_Idle_Win_Lost;
    return c.state_Idle_Win_Lost == 1;
}

struct BossRun {
    TestWorld tw;
    Done_GameController* c = nullptr;
    BossRun() {
        tw->SetSceneBuilder(scene::BuildScene);
        testing_support::MarkReturningPlayer();
        tw->LoadScene(scene::kMainScene);
        tw.StepSeconds(1.0);
        c = Done_GameController::Current;
        Store::SetInt("Touch", 2);
        for (int f = 0; f < 3; ++f) Store::SetInt("damua" + std::to_string(f), 1);
    }
    void ExpectFought(const Seen& seen, const std::string& what) {
        EXPECT_TRUE(seen.boss) << what;
        EXPECT_GT(seen.shots, 0) << what << ": the boss fires its own bullets";
        EXPECT_NEAR(seen.barAfterHit, seen.barExpected, 1e-3f) << what << ": its bar shows the hit";
        EXPECT_GT(seen.barAfterHit, 0.0f) << what;
        for (const auto& line : tw.log()) EXPECT_NE(line.level, LogLevel::Error) << what << ": " << line.text;
    }
};

}  // namespace

// Boss mode, at each difficulty in turn, and a daily run against the level-8 boss.
TEST(BossFight, TheLevelBossesFightInBossModeAndTheDailyChallenge) {
    for (int i = 0; i < 3; ++i) {
        BossRun run;
        Done_GameController& c = *run.c;
        Store::SetInt("level_name", 20);
        c.Default_State();
        c.difficulty = i;
        c.luachontenman(501 + i);
        ASSERT_TRUE(c.Lv) << i;
        ASSERT_EQ(c.typePlay, TypePlay::boss);
        Seen seen;
        EXPECT_TRUE(PlayToVictory(run.tw, c, i, seen)) << "boss " << i;
        run.ExpectFought(seen, "boss mode " + std::to_string(i));
    }

    BossRun run;
    Done_GameController& c = *run.c;
    Store::SetInt("level_name", 30);
    Store::SetInt("IDBossChallenger", BossId::LV8_W10_BOSS);
    c.Default_State();
    c.luachontenman(490);
    ASSERT_TRUE(c.Lv);
    ASSERT_EQ(c.typePlay, TypePlay::dailyChallengerFree);
    Seen seen;
    EXPECT_TRUE(PlayToVictory(run.tw, c, BossId::LV8_W10_BOSS, seen));
    run.ExpectFought(seen, "daily run");
    EXPECT_TRUE(seen.dailyTable);
}

// Each boss in its own level, each its own test: it comes with its wave, fires, shows its
// hits, dies and hands over to the victory.
struct LevelBoss {
    int level;
    int id;
};

class BossInItsLevel : public testing::TestWithParam<LevelBoss> {};

TEST_P(BossInItsLevel, FightsAndFalls) {
    const auto [level, id] = GetParam();
    BossRun run;
    Done_GameController& c = *run.c;
    Store::SetInt("level_name", level - 1);
    c.Default_State();
    c.luachontenman(level);
    if (!c.Lv) c.Khoidong();
    ASSERT_TRUE(c.Lv) << level;
    Seen seen;
    EXPECT_TRUE(PlayToVictory(run.tw, c, id, seen)) << "level " << level << " wave " << c.soHieuWave;
    run.ExpectFought(seen, "level " + std::to_string(level));
    run.tw.StepSeconds(10.0);
    EXPECT_EQ(Store::GetInt("level_name"), level) << "the won level is the new frontier";
}

// The scripted bosses of levels 4, 8 and 12, the multi-step bosses, the level-24 boss, the pattern bosses and the bosses of one shot group.
INSTANTIATE_TEST_SUITE_P(BossFight, BossInItsLevel,
                         testing::Values(LevelBoss{4, BossId::LV4_W9_BOSSSHOOT}, LevelBoss{8, BossId::LV8_W10_BOSS},
                                         LevelBoss{12, BossId::LV12_W10_BOSS}, LevelBoss{16, BossId::LV16_W10_BOSS}, LevelBoss{20, BossId::LV20_W10},
                                         LevelBoss{24, BossId::LV24_W10_BOSS}, LevelBoss{28, BossId::BOSS_LV28},
                                         LevelBoss{32, BossId::AstroChick}, LevelBoss{36, BossId::Balut},
                                         LevelBoss{40, BossId::Boss_Spider}, LevelBoss{44, BossId::BossLv44},
                                         LevelBoss{48, BossId::BOSSLV48},
                                         LevelBoss{52, BossId::TheCloakKnightChicken},
                                         LevelBoss{56, BossId::BOSSLV56}, LevelBoss{60, BossId::BOSSLV60}),
                         [](const testing::TestParamInfo<LevelBoss>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

// The bosses only the daily challenge shows, each in a daily run with its daily group (the
// boss of the day is a row of the boss table).
TEST(BossFight, TheDailyOnlyBossesFightInTheDailyChallenge) {
    for (auto [row, id] : {std::pair{15, BossId::TheDonkeyChicken}, {16, BossId::TheGalaxyPirateship},
                           {17, BossId::TheSawerChicken}}) {
        BossRun run;
        Done_GameController& c = *run.c;
        Store::SetInt("level_name", 30);
        Store::SetInt("IDBossChallenger", row);
        c.Default_State();
        c.luachontenman(490);
        ASSERT_TRUE(c.Lv) << id;
        ASSERT_EQ(c.typePlay, TypePlay::dailyChallengerFree);
        Seen seen;
        EXPECT_TRUE(PlayToVictory(run.tw, c, id, seen)) << "boss " << id;
        run.ExpectFought(seen, "daily run of " + std::string(BossId::ClassName(id)));
    }
}

namespace {

// The boss's threats in flight: what can hurt the ship (pattern bullets, twins, small bosses,
// thrown bullets, cards) at least 2.5 units from the boss.
void CountThreats(const Transform& t, const Vector3& boss, int& n) {
    for (int i = 0; i < t.childCount(); ++i) {
        const Transform& child = *t.GetChild(i);
        if (!child.gameObject().activeInHierarchy()) continue;
        if (child.gameObject().CompareTag("dandich") && (child.position() - boss).magnitude() > 2.5f) ++n;
        CountThreats(child, boss, n);
    }
}

void EnemiesBelow(const Transform& t, std::vector<Done_DestroyByContact*>& out) {
    for (int i = t.childCount() - 1; i >= 0; --i) {
        const Transform& child = *t.GetChild(i);
        if (!child.gameObject().activeInHierarchy()) continue;
        if (auto* e = child.gameObject().GetComponent<Done_DestroyByContact>(); e) out.push_back(e);
        EnemiesBelow(child, out);
    }
}

// As PlayToVictory, for the mini-bosses whose parts are their own children: after 20 s of the
// boss's fight (its intro and a first round of every attack) the stage it has reached takes a
// quarter of the health it has left, then every enemy part below the groups
// is hit until the level is won. With `twinsOnly` the boss object itself, which nothing can
// hit, is left to its twins' rules.
bool PlayMiniBossToVictory(TestWorld& tw, Done_GameController& c, int id, Seen& seen, bool twinsOnly = false) {
    const std::string name = "Boss" + std::string(BossId::ClassName(id));
    double t = 0.0, bossSince = -1.0, waveSince = 0.0;
    int wave = c.soHieuWave;
    while (c.state_Idle_Win_Lost != 1 && t < 600.0) {
        if (c.soHieuWave != wave) {
            wave = c.soHieuWave;
            waveSince = t;
        }
        if (bossSince < 0.0 && t - waveSince > 40.0) {
            c.HackDestroy();
            c.HackDestroy();
            waveSince = t;
        }
        c.mang = std::max(c.mang, 3);
        BaseBoss* boss = nullptr;
        std::vector<Done_DestroyByContact*> enemies;
        for (const auto& group : c.groupenemy) {
            EnemiesBelow(group->transform(), enemies);
            for (int i = 0; i < group->transform().childCount(); ++i)
                if (auto* b = group->transform().GetChild(i)->gameObject().GetComponent<BaseBoss>();
                    b && b->gameObject().activeInHierarchy() && b->gameObject().name().starts_with(name))
                    boss = b;
        }
        // Another boss of the level (a mini-boss wave before this one's) is cleared as any enemy.
        if (boss) {
            if (bossSince < 0.0) {
                bossSince = t;
                seen.boss = true;
            }
            int threats = 0;
            CountThreats(*c.ParentOfBuletEnemy, boss->transform().position(), threats);
            CountThreats(boss->transform(), boss->transform().position(), threats);
            seen.shots = std::max(seen.shots, threats);
        }
        const bool fought = boss && t - bossSince >= 20.0;
        if (fought && seen.barAfterHit < 0.0f) {
            // The stage the fight has reached: the body, or a half or part the gun left standing.
            Done_DestroyByContact* e = nullptr;
            for (Done_DestroyByContact* part : enemies)
                if (part->transform().IsChildOf(boss->transform()) && part->controler_heart &&
                    !(twinsOnly && part->GetComponent<BaseBoss>()) &&
                    part->CanTakeDameBecauseEndWaveBoss && part->GetCurrentHealth() > 0.0f)
                    e = e ? e : part;
            if (e && c.player->activeInHierarchy() && !c.isPlayerDie) {
                const float hit = e->GetCurrentHealth() * 0.25f;
                seen.barExpected = (e->GetCurrentHealth() - hit) / e->OriginalHealth;
                e->Vacham(hit);
                seen.barAfterHit = e->controler_heart->fillAmount;
            }
        } else if (!boss || seen.barAfterHit >= 0.0f) {
            for (Done_DestroyByContact* e : enemies)
                if (e->gameObject().activeInHierarchy() &&
                    (!boss || !e->GetComponent<BaseBoss>() || (fought && !twinsOnly)))
                    e->Vacham(1.0e9f);
        }
        tw.StepSeconds(0.25);
        t += 0.25;
    }
    if (c.state_Idle_Win_Lost != 1)
        ADD_FAILURE() << "not won: wave " << c.soHieuWave << " state " << c.state_Idle_Win_Lost;
    return c.state_Idle_Win_Lost == 1;
}

}  // namespace

// Mini-bosses 1 to 10 in the campaign levels that bring them, each its own test: each comes
// with its wave, fires for real, shows its hits, falls part by part where it has parts, and
// hands over to victory.
class MiniBossInItsLevel : public testing::TestWithParam<int> {};

TEST_P(MiniBossInItsLevel, FightsAndFalls) {
    const int n = GetParam();
    const int level = 2 + 4 * n;
    const int id = BossId::MiniBoss(n);
    BossRun run;
    Done_GameController& c = *run.c;
    Store::SetInt("level_name", level - 1);
    c.Default_State();
    c.luachontenman(level);
    if (!c.Lv) c.Khoidong();
    ASSERT_TRUE(c.Lv) << level;
    Seen seen;
    // The twin pairs (9 and 10) are hit on their twins, which fall together as the bomb takes them.
    EXPECT_TRUE(PlayMiniBossToVictory(run.tw, c, id, seen, n >= 9)) << "level " << level << " wave " << c.soHieuWave;
    run.ExpectFought(seen, "level " + std::to_string(level));
    run.tw.StepSeconds(10.0);
    EXPECT_EQ(Store::GetInt("level_name"), level);
}

INSTANTIATE_TEST_SUITE_P(BossFight, MiniBossInItsLevel, testing::Range(1, 11),
                         [](const testing::TestParamInfo<int>& info) {
                             return "MiniBoss" + std::to_string(info.param);
                         });
