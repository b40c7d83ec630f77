/*
 * Assembles six level bosses as object trees and returns the Done_DestroyByContact on each root.
 * Every method takes the same path: a root from the kit, shot controllers under it, the boss
 * component with its table, then kit.Finish last. Difficulty is carried in two ways: LV28 gets
 * three groups with scaled rows, while the bosses built by OneGroup have a single group and a
 * table of three entries. LV24 makes its six shots by hand, without rows.
 */
#include "scene/bosses/PacedBossScene.h"

#include <array>
#include <span>

#include "battle/Done_DestroyByContact.h"
#include "bosses/BOSSLV48.h"
#include "bosses/BOSSLV56.h"
#include "bosses/BOSSLV60.h"
#include "bosses/BOSS_LV28.h"
#include "bosses/BossLv44.h"
#include "bosses/LV24_W10_BOSS.h"
#include "platform/bullets/HomingShot.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/RandomShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/bullets/SpiralMultiShot.h"
#include "platform/bullets/SpiralShot.h"
#include "platform/core/GameObject.h"
#include "scene/SceneParts.h"
#include "scene/bosses/BossKit.h"
#include "scene/bosses/ShotGroupScene.h"

using namespace platform;

namespace scene {
namespace {

using Row = ShotGroupScene::Row;
using Kind = PatternBoss::Kind;

// Factors for bullets, speed and pause, in the order of kGroupNames; only LV28 uses them. Its
// spiral row of 30 bullets, speed 2.6 and pause 1.2 becomes 38 bullets (37.5 rounded), 2.86 and
// 1.02 in the second group, then 45, 3.12 and 0.84 in the third.
constexpr std::array<ShotGroupScene::Pace, 3> kCampaignPace = {{{1.0f, 1.0f, 1.0f}, {1.25f, 1.1f, 0.85f}, {1.5f, 1.2f, 0.7f}}};
constexpr const char* kGroupNames[] = {"Normal", "Hard", "Hell"};

constexpr Row kLV28[] = {{Kind::spiral, 30, 2.6f, 1.2f}, {Kind::nway, 3, 3.2f, 1.0f},
                         {Kind::randomAimed, 12, 3.0f, 1.4f}, {Kind::circle, 18, 2.4f, 1.4f}};
// The pauses add up to 5.6 for one pass through the list. The group is built unscaled, so
// difficulty can shorten this only through the table's pause factor: 0.7 would make it 3.92.
constexpr Row kLv44[] = {{Kind::multiSpiral, 24, 2.6f, 1.6f}, {Kind::aimedLine, 6, 4.0f, 1.0f},
                         {Kind::hole, 24, 2.4f, 1.4f}, {Kind::homing, 5, 2.2f, 1.6f}};
constexpr Row kLV48[] = {{Kind::randomMultiSpiral, 24, 2.8f, 1.6f}, {Kind::sinNway, 3, 2.8f, 1.2f},
                         {Kind::aimedWavingNway, 4, 3.0f, 1.2f}, {Kind::circle, 20, 2.6f, 1.4f}};
constexpr Row kLV56[] = {{Kind::spiral, 32, 2.8f, 1.2f}, {Kind::randomAimed, 14, 3.2f, 1.2f},
                         {Kind::wavingNway, 4, 3.0f, 1.2f}, {Kind::hole, 26, 2.6f, 1.4f}};
constexpr Row kLV60[] = {{Kind::multiSpiral, 28, 2.8f, 1.4f}, {Kind::randomAimed, 16, 3.2f, 1.2f},
                         {Kind::homing, 6, 2.4f, 1.6f}, {Kind::nway, 4, 3.4f, 1.0f}, {Kind::circle, 22, 2.6f, 1.4f}};

// `thongtin` by campaign difficulty: health, and for 44 and 60 the pause factor in FireRate1.
std::vector<ThongtinBoss> Table(std::array<float, 3> health, std::array<float, 3> pause = {1.0f, 1.0f, 1.0f}) {
    // The index is the campaign difficulty, so all three entries exist before the loop writes to
    // them. Fields other than the two set here keep their defaults.
    std::vector<ThongtinBoss> t(3);
    for (size_t i = 0; i < 3; ++i) {
        t[i].mau = health[i];
        t[i].FireRate1 = pause[i];
    }
    return t;
}

template <class Boss>
Done_DestroyByContact& OneGroup(BossKit& kit, const char* className, const char* sprite, std::span<const Row> rows,
                                std::vector<ThongtinBoss> table) {
    GameObject& root = kit.Root(className, {sprite, 1.3f, 2.6f, false, 0});
    // The last argument leaves this group active, unlike LV28's three: it is the only one, so
    // there is nothing to choose between.
    ShotGroupScene::Group(kit, root, "Group", rows, ShotGroupScene::kAuthored, true);
    auto& boss = root.AddComponent<Boss>();
    boss.thongtin = std::move(table);
    kit.Finish(root);
    // Relies on the root carrying a Done_DestroyByContact by now, as the result is dereferenced
    // directly.
    return *root.GetComponent<Done_DestroyByContact>();
}

}  // namespace

Done_DestroyByContact& PacedBossScene::LV28(BossKit& kit) {
    GameObject& root = kit.Root("BOSS_LV28", {"boss red", 1.3f, 2.6f, false, 0});
    // Built in difficulty order, so the position among the shot groups equals the index into
    // kCampaignPace. All three start inactive.
    for (int g = 0; g < 3; ++g)
        ShotGroupScene::Group(kit, root, kGroupNames[g], kLV28, kCampaignPace[static_cast<size_t>(g)]);
    auto& boss = root.AddComponent<BOSS_LV28>();
    // No pause factors are passed, since the groups above already hold scaled pauses.
    boss.thongtin = Table({8000, 12000, 17000});
    kit.Finish(root);
    return *root.GetComponent<Done_DestroyByContact>();
}

Done_DestroyByContact& PacedBossScene::Lv44(BossKit& kit) {
    return OneGroup<BossLv44>(kit, "BossLv44", "boss purple", kLv44, Table({14000, 21000, 30000}, {1.0f, 0.85f, 0.7f}));
}
Done_DestroyByContact& PacedBossScene::LV48(BossKit& kit) {
    // Three equal healths and the default pause of 1.0 make the entries identical, so this table
    // changes nothing between difficulties.
    return OneGroup<BOSSLV48>(kit, "BOSSLV48", "boss orange", kLV48, Table({16000, 16000, 16000}));
}
Done_DestroyByContact& PacedBossScene::LV56(BossKit& kit) {
    return OneGroup<BOSSLV56>(kit, "BOSSLV56", "boss blue", kLV56, Table({18000, 18000, 18000}));
}
Done_DestroyByContact& PacedBossScene::LV60(BossKit& kit) {
    return OneGroup<BOSSLV60>(kit, "BOSSLV60", "boss black", kLV60, Table({20000, 30000, 42000}, {1.0f, 0.85f, 0.7f}));
}

Done_DestroyByContact& PacedBossScene::LV24(BossKit& kit) {
    GameObject& root = kit.Root("LV24_W10_BOSS", {"boss yellow", 1.3f, 2.6f, false, 0});
    // One controller whose first six children are, in order, the six shots the tiers set.
    ShotController& c = kit.ShotGroup(root, "Shots");
    c.loop = true;
    GameObject& g = c.gameObject();
    // Appends to the list in the order of the calls, which is also the order of the children, so a
    // list index and a child index name the same shot.
    auto add = [&](BaseShot& s) {
        s.useAutoRelease = true;
        c.shotList.push_back({&s, 0.0f});
    };
    auto& random = Child(kit.world(), "RandomAiming", g).AddComponent<RandomShot>();
    random.aiming = true;
    kit.AimAtShip(random);
    add(random);
    add(Child(kit.world(), "SpiralLeft", g).AddComponent<SpiralShot>());
    add(Child(kit.world(), "FiveWay1", g).AddComponent<NwayShot>());
    auto& homing = Child(kit.world(), "Homing", g).AddComponent<platform::HomingShot>();
    kit.AimAtShip(homing);
    add(homing);
    add(Child(kit.world(), "FiveWay2", g).AddComponent<NwayShot>());
    add(Child(kit.world(), "SpiralMultiLeft", g).AddComponent<SpiralMultiShot>());

    auto& boss = root.AddComponent<LV24_W10_BOSS>();
    boss.shotCtrl = &c;
    // Tier 0 carries the shots every tier fires; tier 9 only its health.
    boss.templateBossDailyChallenger2.assign(10, LV24BOSS{});
    // The ten entries must exist before front and back are written. Tiers 1 to 8 stay
    // default-constructed here.
    boss.templateBossDailyChallenger2.front().mau = 8000;
    boss.templateBossDailyChallenger2.back().mau = 26000;
    kit.Finish(root);
    return *root.GetComponent<Done_DestroyByContact>();
}

}  // namespace scene
