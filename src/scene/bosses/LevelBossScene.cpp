/*
 * Holds the tuning tables of three scripted level bosses and turns each into a finished template.
 * A builder gets its root from the kit, and a shared template function adds the boss component,
 * copies the campaign rows, expands the daily rows to ten and attaches the kit's bullet. The
 * builder then sets what differs, such as the bullet pictures, and finishes the root last. The
 * tables are constants that are copied into the boss, so changing a built template does not alter
 * them.
 */
#include "scene/bosses/LevelBossScene.h"

#include "battle/Done_DestroyByContact.h"
#include "bosses/BossId.h"
#include "bosses/LV12_W10_BOSS.h"
#include "bosses/LV4_W9_BOSSSHOOT.h"
#include "bosses/LV8_W10_BOSS.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "scene/bosses/BossKit.h"

using namespace platform;

namespace scene {
namespace {

// mau, speed1, FireRate1, delaymin1, delaymax1, speed2, FireRate2, delaymin2, delaymax2,
// speed3, FireRate3, delaymin3, delaymax3.

// Fans of seven, a sweep of twenty-five (FireRate2 apart), an aimed burst of eight.
const LevelBossScene::Tables kLV4 = {
    {{
        {2500, 3.0f, 0.50f, 1.0f, 1.5f, 3.5f, 0.08f, 1.5f, 2.0f, 4.5f, 0.25f, 2.5f, 3.0f},
        {4000, 3.5f, 0.45f, 0.8f, 1.2f, 4.0f, 0.07f, 1.3f, 1.8f, 5.0f, 0.22f, 2.3f, 2.8f},
        {6000, 4.0f, 0.40f, 0.6f, 1.0f, 4.5f, 0.06f, 1.2f, 1.6f, 5.5f, 0.20f, 2.0f, 2.5f},
    }},
    {2000, 3.0f, 0.55f, 1.2f, 1.6f, 3.2f, 0.09f, 1.6f, 2.1f, 4.2f, 0.28f, 2.6f, 3.1f},
    {9000, 4.5f, 0.35f, 0.5f, 0.9f, 5.0f, 0.05f, 1.0f, 1.4f, 6.0f, 0.18f, 1.8f, 2.2f},
    {{
        {1.12f, 1.52f, 1.53f, 2.02f, 2.51f, 3.0f},
        {1.04f, 1.44f, 1.47f, 1.94f, 2.42f, 2.9f},
        {0.97f, 1.37f, 1.4f, 1.87f, 2.33f, 2.8f},
        {0.89f, 1.29f, 1.33f, 1.79f, 2.24f, 2.7f},
        {0.81f, 1.21f, 1.27f, 1.71f, 2.16f, 2.6f},
        {0.73f, 1.13f, 1.2f, 1.63f, 2.07f, 2.5f},
        {0.66f, 1.06f, 1.13f, 1.56f, 1.98f, 2.4f},
        {0.58f, 0.98f, 1.07f, 1.48f, 1.89f, 2.3f},
    }},
};

// Three fans of nine, eight aimed singles, an aimed burst of eight. Normal waits longer between
// attacks and fires slower (faster bullets with the same waits still lost): pushed low by the
// fans, the pilot died to the bullets in a bottom corner in every game of a whole run.
const LevelBossScene::Tables kLV8 = {
    {{
        {2500, 2.5f, 0.60f, 2.2f, 2.7f, 3.2f, 0.45f, 3.0f, 3.5f, 3.6f, 0.20f, 4.0f, 4.5f},
        {5500, 3.5f, 0.45f, 0.8f, 1.2f, 4.5f, 0.30f, 1.8f, 2.2f, 5.5f, 0.13f, 2.8f, 3.2f},
        {8000, 4.0f, 0.40f, 0.6f, 1.0f, 5.0f, 0.25f, 1.6f, 2.0f, 6.0f, 0.12f, 2.5f, 3.0f},
    }},
    {3000, 3.0f, 0.55f, 1.2f, 1.6f, 3.8f, 0.38f, 2.0f, 2.4f, 4.8f, 0.16f, 3.2f, 3.6f},
    {12000, 4.5f, 0.35f, 0.5f, 0.9f, 5.5f, 0.22f, 1.2f, 1.6f, 6.5f, 0.10f, 2.2f, 2.6f},
    {{
        {1.12f, 1.52f, 1.91f, 2.31f, 3.09f, 3.49f},
        {1.04f, 1.44f, 1.82f, 2.22f, 2.98f, 3.38f},
        {0.97f, 1.37f, 1.73f, 2.13f, 2.87f, 3.27f},
        {0.89f, 1.29f, 1.64f, 2.04f, 2.76f, 3.16f},
        {0.81f, 1.21f, 1.56f, 1.96f, 2.64f, 3.04f},
        {0.73f, 1.13f, 1.47f, 1.87f, 2.53f, 2.93f},
        {0.66f, 1.06f, 1.38f, 1.78f, 2.42f, 2.82f},
        {0.58f, 0.98f, 1.29f, 1.69f, 2.31f, 2.71f},
    }},
};

// Three rings of eight, five streams of ten (FireRate2 apart), eight aimed triples.
const LevelBossScene::Tables kLV12 = {
    {{
        {4500, 3.0f, 0.0f, 1.0f, 1.5f, 4.0f, 0.15f, 1.8f, 2.2f, 4.5f, 0.30f, 2.8f, 3.2f},
        {7000, 3.3f, 0.0f, 0.8f, 1.2f, 4.4f, 0.13f, 1.6f, 2.0f, 5.0f, 0.27f, 2.6f, 3.0f},
        {10000, 3.6f, 0.0f, 0.6f, 1.0f, 4.8f, 0.12f, 1.4f, 1.8f, 5.5f, 0.25f, 2.4f, 2.8f},
    }},
    {4000, 3.0f, 0.0f, 1.2f, 1.6f, 3.8f, 0.16f, 1.8f, 2.2f, 4.3f, 0.32f, 2.8f, 3.2f},
    {15000, 4.0f, 0.0f, 0.5f, 0.9f, 5.2f, 0.10f, 1.0f, 1.4f, 6.0f, 0.22f, 2.0f, 2.4f},
    {{
        {1.12f, 1.52f, 1.71f, 2.11f, 2.71f, 3.11f},
        {1.04f, 1.44f, 1.62f, 2.02f, 2.62f, 3.02f},
        {0.97f, 1.37f, 1.53f, 1.93f, 2.53f, 2.93f},
        {0.89f, 1.29f, 1.44f, 1.84f, 2.44f, 2.84f},
        {0.81f, 1.21f, 1.36f, 1.76f, 2.36f, 2.76f},
        {0.73f, 1.13f, 1.27f, 1.67f, 2.27f, 2.67f},
        {0.66f, 1.06f, 1.18f, 1.58f, 2.18f, 2.58f},
        {0.58f, 0.98f, 1.09f, 1.49f, 2.09f, 2.49f},
    }},
};

// The order of the names is the order in the returned list, so swapping two arguments swaps the
// pictures the boss finds at those indices.
std::vector<Sprite> Pictures(const char* a, const char* b, const char* c) {
    return {Sprite::Named(a), Sprite::Named(b), Sprite::Named(c)};
}

// Does the setup the three bosses have in common. It works for a Boss type that has the members
// thongtin, templateBossDailyChallenger and shot1; a type without one of them fails to compile.
template <class Boss>
Boss& Scripted(BossKit& kit, GameObject& root, const LevelBossScene::Tables& t) {
    auto& boss = root.AddComponent<Boss>();
    boss.thongtin.assign(t.campaign.begin(), t.campaign.end());
    boss.templateBossDailyChallenger = LevelBossScene::DailyTable(t);
    // The boss stores the address of the kit's bullet, not a copy, so that bullet must outlive the
    // boss's use of it.
    boss.shot1 = &kit.Shot1();
    return boss;
}

}  // namespace

// Entries 0 and 9 are copied whole. Entries 1 to 8 get just their six delays, while mau, the
// speeds and the fire rates stay at their defaults, so the result is not ready for play until the
// ramp has filled them.
std::vector<ThongtinBoss> LevelBossScene::DailyTable(const Tables& t) {
    std::vector<ThongtinBoss> daily(10);
    daily.front() = t.daily0;
    daily.back() = t.daily9;
    // The delays array has eight elements, hence the shift by one: entry 1 reads element 0 and
    // entry 8 reads element 7. In kLV4 entry 1 gets delaymin1 1.12 and entry 8 gets 0.58, which
    // lie between the 1.2 of entry 0 and the 0.5 of entry 9.
    for (size_t i = 1; i <= 8; ++i) {
        const Delays& d = t.dailyDelays[i - 1];
        ThongtinBoss& e = daily[i];
        e.delaymin1 = d.min1;
        e.delaymax1 = d.max1;
        e.delaymin2 = d.min2;
        e.delaymax2 = d.max2;
        e.delaymin3 = d.min3;
        e.delaymax3 = d.max3;
    }
    return daily;
}

// Root, boss component, fields and Finish must come in this order: the component needs the root to
// sit on, and Finish expects a boss whose fields are set.
Done_DestroyByContact& LevelBossScene::LV4(BossKit& kit) {
    GameObject& root = kit.Root("LV4_W9_BOSSSHOOT", {"boss red", 1.3f, 2.4f, false, 0});
    auto& boss = Scripted<LV4_W9_BOSSSHOOT>(kit, root, kLV4);
    boss.newImange = Pictures("boss bullet orange", "boss bullet blue", "boss bullet red");
    boss.vitriban = Vector3(0.0f, -1.0f, 0.0f);
    kit.Finish(root);
    // The health component is looked up on the root and dereferenced unchecked, so the root must
    // carry one here.
    return *root.GetComponent<Done_DestroyByContact>();
}

// Takes the same path as LV4, but this boss keeps its pictures in imageBoss instead of newImange.
Done_DestroyByContact& LevelBossScene::LV8(BossKit& kit) {
    GameObject& root = kit.Root("LV8_W10_BOSS", {"boss purple", 1.3f, 2.4f, false, 0});
    auto& boss = Scripted<LV8_W10_BOSS>(kit, root, kLV8);
    boss.imageBoss = Pictures("boss bullet purple", "boss bullet red", "boss bullet yellow");
    boss.vitriban = Vector3(0.0f, -1.0f, 0.0f);
    kit.Finish(root);
    return *root.GetComponent<Done_DestroyByContact>();
}

// Differs from the other two in that no vitriban is set here; the pictures again go to imageBoss.
Done_DestroyByContact& LevelBossScene::LV12(BossKit& kit) {
    GameObject& root = kit.Root("LV12_W10_BOSS", {"boss green", 1.3f, 2.4f, false, 0});
    auto& boss = Scripted<LV12_W10_BOSS>(kit, root, kLV12);
    boss.imageBoss = Pictures("boss bullet green", "boss bullet blue", "boss bullet red");
    kit.Finish(root);
    return *root.GetComponent<Done_DestroyByContact>();
}

}  // namespace scene
