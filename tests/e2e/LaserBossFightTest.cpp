#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/BaseBoss.h"
#include "bosses/BossId.h"
#include "bosses/Controler_heart_image.h"
#include "common/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/LineRenderer.h"
#include "platform/store/Store.h"
#include "scene/SceneBuilder.h"
#include "common/ReturningPlayer.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// How a laser boss's fight went.
struct Fight {
    bool boss = false;       // the boss of the id came with its wave
    bool beam = false;       // a wide beam was drawn
    bool threats = false;    // bullets of its own flew
    int deaths = 0;          // ship deaths while the boss fought
    float barAfterHit = -1;  // the bar's fill after a quarter of its health
    float barExpected = -2;
};

void Below(const Transform& t, std::vector<Done_DestroyByContact*>& enemies, bool& beam) {
    for (int i = 0; i < t.childCount(); ++i) {
        const Transform& child = *t.GetChild(i);
        if (!child.gameObject().activeInHierarchy()) continue;
        if (auto* e = child.gameObject().GetComponent<Done_DestroyByContact>())
            enemies.push_back(e);
        if (auto* l = child.gameObject().GetComponent<LineRenderer>();
            l && l->startWidth > 0.2f && l->positionCount() == 2)
            beam = true;
        Below(child, enemies, beam);
    }
}

bool OwnBullets(const Done_GameController& c, const BaseBoss& boss) {
    const Transform& box = *c.ParentOfBuletEnemy;
    for (int i = 0; i < box.childCount(); ++i)
        if (box.GetChild(i)->gameObject().activeSelf()) return true;
    // Big and homing bullets fly below the boss, away from it.
    std::vector<Done_DestroyByContact*> parts;
    bool beam = false;
    Below(boss.transform(), parts, beam);
    for (const Done_DestroyByContact* p : parts)
        if (p->GetComponent<BaseBoss>() == nullptr &&
            (p->transform().position() - boss.transform().position()).magnitude() > 2.5f &&
            p->transform().position().magnitude() < 100.0f)
            return true;
    return false;
}

// Clears the waves before the boss (a boss of an earlier wave among them); the boss fights the ship
// (which keeps three lives) for 30 s, a whole cycle of each of its attacks, then takes a quarter of
// its health and then the rest, and the level is won.
bool PlayToVictory(TestWorld& tw, Done_GameController& c, int id, Fight& seen) {
    const std::string name = "Boss" + std::string(BossId::ClassName(id));
    double t = 0.0, bossSince = -1.0, waveSince = 0.0;
    int wave = c.soHieuWave;
    int lives = c.mang;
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
        if (bossSince >= 0.0 && c.mang < lives) seen.deaths += lives - c.mang;
        c.mang = std::max(c.mang, 3);
        lives = c.mang;
        BaseBoss* boss = nullptr;
        std::vector<Done_DestroyByContact*> enemies;
        bool beam = false;
        for (const auto& group : c.groupenemy) {
            Below(group->transform(), enemies, beam);
            for (int i = 0; i < group->transform().childCount(); ++i)
                if (auto* b = group->transform().GetChild(i)->gameObject().GetComponent<BaseBoss>();
                    b && b->gameObject().activeInHierarchy() &&
                    b->gameObject().name().starts_with(name))
                    boss = b;
        }
        if (boss) {
            if (bossSince < 0.0) bossSince = t;
            seen.boss = true;
            seen.beam = seen.beam || beam;
            seen.threats = seen.threats || OwnBullets(c, *boss);
        }
        const bool fought = boss && t - bossSince >= 30.0;
        if (fought && seen.barAfterHit < 0.0f) {
            Done_DestroyByContact* e = boss->GetComponent<Done_DestroyByContact>();
            if (e->controler_heart && e->CanTakeDameBecauseEndWaveBoss &&
                c.player->activeInHierarchy() && !c.isPlayerDie) {
                const float hit = e->GetCurrentHealth() * 0.25f;
                seen.barExpected = (e->GetCurrentHealth() - hit) / e->OriginalHealth;
                e->Vacham(hit);
                seen.barAfterHit = e->controler_heart->fillAmount;
            }
        } else if (!boss || seen.barAfterHit >= 0.0f) {
            for (Done_DestroyByContact* e : enemies)
                if (e->gameObject().activeInHierarchy() &&
                    (!boss || !e->GetComponent<BaseBoss>() || fought))
                    e->Vacham(1.0e9f);
        }
        tw.StepSeconds(0.25);
        t += 0.25;
    }
    if (c.state_Idle_Win_Lost != 1)
        ADD_FAILURE() << "not won: wave " << c.soHieuWave << " state " << c.state_Idle_Win_Lost;
    return c.state_Idle_Win_Lost == 1;
}

// Mini-boss n in the campaign level that brings it: it comes with its wave, fires for real
// (its lasers kill the ship they meet), shows its hits, dies and hands over to victory.
void FightInItsLevel(int n) {
    const int level = 2 + 4 * n;
    const int id = BossId::MiniBoss(n);
    SCOPED_TRACE("level " + std::to_string(level));
    TestWorld tw;
    tw->SetSceneBuilder(scene::BuildScene);
    testing_support::MarkReturningPlayer();
    tw->LoadScene(scene::kMainScene);
    tw.StepSeconds(1.0);
    Done_GameController& c = *Done_GameController::Current;
    Store::SetInt("Touch", 2);
    for (int f = 0; f < 3; ++f) Store::SetInt("damua" + std::to_string(f), 1);
    Store::SetInt("level_name", level - 1);
    c.Default_State();
    c.luachontenman(level);
    if (!c.Lv) c.Khoidong();
    ASSERT_TRUE(c.Lv);
    Fight seen;
    EXPECT_TRUE(PlayToVictory(tw, c, id, seen)) << "wave " << c.soHieuWave;
    EXPECT_TRUE(seen.boss);
    EXPECT_GT(seen.deaths, 0) << "the boss kills the ship it meets";
    EXPECT_TRUE(n == 13 || seen.beam) << "a laser boss draws its beams";
    EXPECT_TRUE(n == 14 || seen.threats) << "the boss fires its own bullets";
    EXPECT_NEAR(seen.barAfterHit, seen.barExpected, 1e-3f) << "its bar shows the hit";
    EXPECT_GT(seen.barAfterHit, 0.0f);
    for (const auto& line : tw.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    tw.StepSeconds(10.0);
    EXPECT_EQ(Store::GetInt("level_name"), level);
}

}  // namespace

TEST(BossFight, MiniBoss11FightsAndFallsInLevel46) {
    FightInItsLevel(11);
}
TEST(BossFight, MiniBoss12FightsAndFallsInLevel50) {
    FightInItsLevel(12);
}
TEST(BossFight, MiniBoss13FightsAndFallsInLevel54) {
    FightInItsLevel(13);
}
TEST(BossFight, MiniBoss14FightsAndFallsInLevel58) {
    FightInItsLevel(14);
}
