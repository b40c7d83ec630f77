/*
 * Turns a boss id into a pooled template. A constant table pairs ids with builder functions; Build
 * looks the id up and runs its builder on the kit, or falls back to the kit's minimal body when no
 * row matches. The one kit serves every call, so the bosses share its bullets and pickups.
 */
#include "scene/bosses/BossTemplates.h"

#include "bosses/BossId.h"
#include "scene/bosses/BossKit.h"
#include "scene/bosses/LaserBossScene.h"
#include "scene/bosses/LevelBossScene.h"
#include "scene/bosses/MultiStepBossScene.h"
#include "scene/bosses/PacedBossScene.h"
#include "scene/bosses/PatternBossScene.h"
#include "scene/bosses/MiniBossScene.h"
#include "scene/bosses/MiniBossScene2.h"

namespace scene {
namespace {

struct Row {
    int id;
    BossTemplates::Builder build;
};

// A new boss needs a row here, or Build gives it the minimal body without any error. Row order
// matters only if an id appears twice, when the earlier row wins.
constexpr Row kBuilders[] = {
    {BossId::LV4_W9_BOSSSHOOT, &LevelBossScene::LV4},
    {BossId::LV8_W10_BOSS, &LevelBossScene::LV8},
    {BossId::LV12_W10_BOSS, &LevelBossScene::LV12},
    {BossId::LV16_W10_BOSS, &MultiStepBossScene::LV16},
    {BossId::LV20_W10, &MultiStepBossScene::LV20},
    {BossId::LV24_W10_BOSS, &PacedBossScene::LV24},
    {BossId::BOSS_LV28, &PacedBossScene::LV28},
    {BossId::AstroChick, &PatternBossScene::AstroChick},
    {BossId::Balut, &PatternBossScene::Balut},
    {BossId::Boss_Spider, &PatternBossScene::Boss_Spider},
    {BossId::BossLv44, &PacedBossScene::Lv44},
    {BossId::TheCloakKnightChicken, &PatternBossScene::TheCloakKnightChicken},
    {BossId::BOSSLV60, &PacedBossScene::LV60},
    {BossId::TheDonkeyChicken, &PatternBossScene::TheDonkeyChicken},
    {BossId::TheGalaxyPirateship, &PatternBossScene::TheGalaxyPirateship},
    {BossId::TheSawerChicken, &PatternBossScene::TheSawerChicken},
    {BossId::BOSSLV48, &PacedBossScene::LV48},
    {BossId::BOSSLV56, &PacedBossScene::LV56},
    {BossId::MiniBoss(1), &MiniBossScene::MiniBoss1},
    {BossId::MiniBoss(2), &MiniBossScene::MiniBoss2},
    {BossId::MiniBoss(3), &MiniBossScene::MiniBoss3},
    {BossId::MiniBoss(4), &MiniBossScene::MiniBoss4},
    {BossId::MiniBoss(5), &MiniBossScene::MiniBoss5},
    {BossId::MiniBoss(6), &MiniBossScene2::MiniBoss6},
    {BossId::MiniBoss(7), &MiniBossScene2::MiniBoss7},
    {BossId::MiniBoss(8), &MiniBossScene2::MiniBoss8},
    {BossId::MiniBoss(9), &MiniBossScene2::MiniBoss9},
    {BossId::MiniBoss(10), &MiniBossScene2::MiniBoss10},
    {BossId::MiniBoss(11), &LaserBossScene::MiniBoss11},
    {BossId::MiniBoss(12), &LaserBossScene::MiniBoss12},
    {BossId::MiniBoss(13), &LaserBossScene::MiniBoss13},
    {BossId::MiniBoss(14), &LaserBossScene::MiniBoss14},
};

}  // namespace

// The kit keeps references to the world, box and controller, so these must outlive this object.
BossTemplates::BossTemplates(platform::World& world, platform::Transform& box, Done_GameController& c,
                             const Done_DestroyByContact* enemy)
    : kit_(std::make_unique<BossKit>(world, box, c, enemy)) {}

// Defined here because BossKit is a complete type in this file, which deleting the kit requires.
BossTemplates::~BossTemplates() = default;

BossTemplates::Builder BossTemplates::BuilderOf(int id) {
    for (const Row& row : kBuilders)
        if (row.id == id) return row.build;
    // Null means the id has no builder of its own; callers must test for it before calling the
    // result.
    return nullptr;
}

Done_DestroyByContact& BossTemplates::Build(int id) {
    if (Builder build = BuilderOf(id)) return build(*kit_);
    return kit_->Minimal(id);
}

}  // namespace scene
