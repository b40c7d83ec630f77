#include <gtest/gtest.h>

#include "ScenePilot.h"
#include "battle/EnemyLevel1_2.h"
#include "platform/core/Transform.h"
#include "leveldata/ImportXML.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "scene/TemplateCheck.h"

using namespace platform;
using testing_support::ScenePilot;

namespace {

// The egg wave now on stage, once every one of its eggs is placed.
EnemyLevel1_2* RunningEggWave(const Done_GameController& c, const ScenePilot& b) {
    for (int w = 0; w < c.Lv->transform().childCount(); ++w) {
        Transform& container = *c.Lv->transform().GetChild(w);
        if (!container.gameObject().activeSelf() || container.childCount() < 2) continue;
        auto* s = container.GetChild(1)->gameObject().GetComponent<EnemyLevel1_2>();
        if (s && s->gameObject().activeInHierarchy() && s->istrung && c.soLuongEnemy > 0 &&
            static_cast<int>(b.OnStage().size()) == c.soLuongEnemy)
            return s;
    }
    return nullptr;
}

struct EggWave {
    ScenePilot b;
    EnemyLevel1_2* wave = nullptr;

    explicit EggWave(int level) {
        Done_GameController& c = *b.c;
        Store::SetInt("level_name", level - 1);
        c.Default_State();
        c.luachontenman(level);
        if (!c.Lv) c.Khoidong();
        // Clear the waves before it, then wait for its eggs.
        b.PlayUntil([&] { return RunningEggWave(c, b) != nullptr; }, 600.0);
        wave = RunningEggWave(c, b);
    }
};

}  // namespace

// Level 13's egg wave: each of its 35 eggs hatches into a chick with the rest of the wave's
// health, and clearing the chicks hands the level on.
TEST(EggWave, EveryEggOfLevel13HatchesIntoItsChickAndTheWaveEnds) {
    EggWave f(13);
    ASSERT_TRUE(f.wave) << f.b.WhatIsLeft();
    Done_GameController& c = *f.b.c;
    const int wave = c.soHieuWave;
    std::vector<Done_DestroyByContact*> eggs = f.b.OnStage();
    ASSERT_EQ(eggs.size(), 35u);
    for (Done_DestroyByContact* egg : eggs) {
        EXPECT_TRUE(egg->isTrung);
        EXPECT_FLOAT_EQ(egg->GetCurrentHealth(), static_cast<float>(f.wave->HealthOfEgg));
        egg->Vacham(egg->GetCurrentHealth());
    }
    f.b.tw.StepSeconds(1.5);
    std::vector<Done_DestroyByContact*> chicks = f.b.OnStage();
    ASSERT_EQ(chicks.size(), 35u) << f.b.WhatIsLeft();
    const float chickHealth = static_cast<float>(f.wave->health - f.wave->HealthOfEgg);
    for (Done_DestroyByContact* chick : chicks) {
        EXPECT_FALSE(chick->isTrung);
        EXPECT_NE(chick->gameObject().name().find("gacon"), std::string::npos) << chick->gameObject().name();
        EXPECT_FLOAT_EQ(chick->GetOriginalHealth(), chickHealth);
    }
    EXPECT_EQ(c.soLuongEnemy, 35);
    for (Done_DestroyByContact* chick : chicks) ScenePilot::Kill(*chick);
    f.b.tw.StepSeconds(1.5);
    EXPECT_GT(c.soHieuWave, wave) << f.b.WhatIsLeft();
    EXPECT_EQ(f.b.Errors(), "");
}

// An egg whose death look never signals (its skeleton switched off) still hatches, after a
// bounded wait that names what was missing.
TEST(EggWave, AnEggWhoseLookNeverSignalsHatchesAfterItsWait) {
    EggWave f(13);
    ASSERT_TRUE(f.wave) << f.b.WhatIsLeft();
    std::vector<Done_DestroyByContact*> eggs = f.b.OnStage();
    ASSERT_FALSE(eggs.empty());
    Done_DestroyByContact& egg = *eggs.front();
    ASSERT_TRUE(egg.skeletonEnemy);
    egg.skeletonEnemy->SetEnabled(false);
    egg.Vacham(egg.GetCurrentHealth());
    f.b.tw.StepSeconds(0.5);
    EXPECT_TRUE(egg.gameObject().activeInHierarchy()) << "still cracking";
    f.b.tw.StepSeconds(1.0);
    EXPECT_FALSE(egg.isTrung && egg.gameObject().activeInHierarchy()) << "hatched";
    EXPECT_TRUE(f.b.tw.LogContains("sent no \"dies\" event"));
    EXPECT_EQ(static_cast<int>(f.b.OnStage().size()), f.b.c->soLuongEnemy);
}

// The start-up check names a pooled template that lost a reference, and the field.
TEST(EggWave, APooledEnemyWithoutItsChickIsNamedAtStartUp) {
    ScenePilot b;
    EXPECT_FALSE(b.tw.LogContains("Scene: pooled template")) << b.Errors();
    Done_DestroyByContact* enemy = (*b.c->thongtinwave->chickenDone)[0].get();
    ASSERT_TRUE(enemy);
    enemy->gaconPrefab = nullptr;
    EXPECT_EQ(scene::CheckPooledTemplates(*b.c), 1);
    EXPECT_TRUE(b.tw.LogContains("Scene: pooled template \"chickenDone\" has no chick (Done_DestroyByContact.gaconPrefab)"))
        << b.tw.LogText();
}
