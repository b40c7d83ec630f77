#include "scene/bosses/MultiStepBossScene.h"

#include <array>
#include <vector>

#include "battle/Done_DestroyByContact.h"
#include "bosses/LV16_W10_BOSS.h"
#include "bosses/LV20_W10.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "scene/bosses/BossKit.h"

using namespace platform;

namespace scene {
namespace {

// One entry: health, then per step speed, FireRate, delaymin, delaymax.
struct Entry {
    float mau;
    std::array<Cum, 5> steps;
};
// The waits of a daily entry between the designed ones (LV16 keeps them as authored).
using Waits = std::array<std::array<float, 2>, 5>;

ThongtinBossNhieudan Make(const Entry& e) { return {e.mau, std::vector<Cum>(e.steps.begin(), e.steps.end())}; }

// Rings, singles, fans, aimed triples, spread triples. Normal waits longer between attacks and
// fires slower, as the level-20 boss does: its bullets took the ship in a bottom corner.
const std::array<Entry, 3> kLV16 = {{
    {5000, {{{2.1f, 0.0f, 2.0f, 2.4f}, {3.6f, 0.12f, 2.2f, 2.6f}, {2.6f, 0.40f, 2.4f, 2.8f}, {3.8f, 0.25f, 2.4f, 2.8f}, {3.6f, 0.30f, 3.2f, 3.6f}}}},
    {9000, {{{2.9f, 0.0f, 0.9f, 1.2f}, {4.9f, 0.11f, 1.1f, 1.4f}, {3.5f, 0.36f, 1.2f, 1.6f}, {5.2f, 0.22f, 1.2f, 1.6f}, {4.9f, 0.27f, 2.0f, 2.4f}}}},
    {13000, {{{3.2f, 0.0f, 0.8f, 1.0f}, {5.3f, 0.10f, 1.0f, 1.2f}, {3.8f, 0.32f, 1.0f, 1.4f}, {5.6f, 0.20f, 1.0f, 1.4f}, {5.3f, 0.24f, 1.8f, 2.2f}}}},
}};
const Entry kLV16Daily0 = {5000, {{{2.5f, 0.0f, 1.1f, 1.5f}, {4.3f, 0.13f, 1.3f, 1.7f}, {3.0f, 0.42f, 1.5f, 1.9f}, {4.6f, 0.26f, 1.5f, 1.9f}, {4.3f, 0.32f, 2.3f, 2.7f}}}};
const Entry kLV16Daily9 = {40000, {{{3.6f, 0.0f, 0.6f, 0.9f}, {5.8f, 0.08f, 0.8f, 1.1f}, {4.2f, 0.28f, 0.9f, 1.2f}, {6.2f, 0.17f, 0.9f, 1.2f}, {5.8f, 0.20f, 1.5f, 1.9f}}}};
// The waits of daily entries 1..8, shortening tier by tier.
Waits LV16Waits(int i) {
    const float t = static_cast<float>(i) / 9.0f;
    Waits w{};
    for (size_t k = 0; k < 5; ++k) {
        const Cum& a = kLV16Daily0.steps[k];
        const Cum& b = kLV16Daily9.steps[k];
        // Rounded to tenths as the designer set them.
        w[k][0] = static_cast<float>(static_cast<int>((a.delaymin + (b.delaymin - a.delaymin) * t) * 10.0f + 0.5f)) / 10.0f;
        w[k][1] = static_cast<float>(static_cast<int>((a.delaymax + (b.delaymax - a.delaymax) * t) * 10.0f + 0.5f)) / 10.0f;
    }
    return w;
}

// Turning rings, singles, accelerating fans, the sweep, the offset pairs. Normal waits longer
// between attacks and fires slower: its bullets ended a whole run's level 20 in all three games,
// the ship low on the screen.
const std::array<Entry, 3> kLV20 = {{
    {6000, {{{2.4f, 0.15f, 2.0f, 2.4f}, {3.6f, 0.12f, 2.6f, 3.0f}, {2.2f, 0.18f, 2.6f, 3.0f}, {2.9f, 0.05f, 2.2f, 2.6f}, {3.4f, 0.35f, 3.6f, 4.0f}}}},
    {11000, {{{3.3f, 0.13f, 0.9f, 1.2f}, {4.9f, 0.11f, 1.4f, 1.8f}, {2.9f, 0.16f, 1.4f, 1.8f}, {3.9f, 0.045f, 1.1f, 1.4f}, {4.6f, 0.32f, 2.4f, 2.8f}}}},
    {15500, {{{3.6f, 0.12f, 0.8f, 1.0f}, {5.3f, 0.10f, 1.2f, 1.6f}, {3.2f, 0.15f, 1.2f, 1.6f}, {4.2f, 0.04f, 1.0f, 1.2f}, {5.0f, 0.30f, 2.2f, 2.6f}}}},
}};
const Entry kLV20Daily0 = {6000, {{{2.9f, 0.16f, 1.1f, 1.5f}, {4.3f, 0.13f, 1.7f, 2.1f}, {2.5f, 0.19f, 1.7f, 2.1f}, {3.5f, 0.055f, 1.3f, 1.7f}, {4.0f, 0.36f, 2.7f, 3.1f}}}};
const Entry kLV20Daily9 = {45000, {{{4.0f, 0.10f, 0.6f, 0.9f}, {5.8f, 0.08f, 1.0f, 1.3f}, {3.6f, 0.12f, 1.0f, 1.3f}, {4.6f, 0.035f, 0.8f, 1.0f}, {5.5f, 0.26f, 1.9f, 2.3f}}}};

std::vector<Sprite> Pictures(std::initializer_list<const char*> names) {
    std::vector<Sprite> s;
    for (const char* n : names) s.push_back(Sprite::Named(n));
    return s;
}

template <class Boss>
Boss& Fill(BossKit& kit, GameObject& root, const std::array<Entry, 3>& campaign, const Entry& d0, const Entry& d9) {
    auto& boss = root.AddComponent<Boss>();
    boss.shot1 = &kit.Shot1();
    for (const Entry& e : campaign) boss.thongtinBossNhieudans.push_back(Make(e));
    boss.templateBossDailyChallenger2.assign(10, ThongtinBossNhieudan{0.0f, std::vector<Cum>(5)});
    boss.templateBossDailyChallenger2.front() = Make(d0);
    boss.templateBossDailyChallenger2.back() = Make(d9);
    return boss;
}

}  // namespace

Done_DestroyByContact& MultiStepBossScene::LV16(BossKit& kit) {
    GameObject& root = kit.Root("LV16_W10_BOSS", {"boss blue", 1.4f, 2.8f, false, 0});
    auto& boss = Fill<LV16_W10_BOSS>(kit, root, kLV16, kLV16Daily0, kLV16Daily9);
    for (int i = 1; i <= 8; ++i) {
        const Waits w = LV16Waits(i);
        auto& steps = boss.templateBossDailyChallenger2[static_cast<size_t>(i)].cum;
        for (size_t k = 0; k < 5; ++k) {
            steps[k].delaymin = w[k][0];
            steps[k].delaymax = w[k][1];
        }
    }
    boss.imageBoss = Pictures({"boss bullet blue", "boss bullet red", "boss bullet green", "boss bullet yellow", "boss bullet purple"});
    kit.Finish(root);
    return *root.GetComponent<Done_DestroyByContact>();
}

Done_DestroyByContact& MultiStepBossScene::LV20(BossKit& kit) {
    GameObject& root = kit.Root("LV20_W10", {"boss red", 1.4f, 2.8f, false, 0});
    auto& boss = Fill<LV20_W10>(kit, root, kLV20, kLV20Daily0, kLV20Daily9);
    boss.imageBoss = Pictures({"boss bullet orange", "boss bullet blue", "boss bullet green", "boss bullet purple", "boss bullet red"});
    kit.Finish(root);
    return *root.GetComponent<Done_DestroyByContact>();
}

}  // namespace scene
