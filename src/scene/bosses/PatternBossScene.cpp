/*
 * Builds the seven pattern bosses from one template and a Design of plain data for each. Build
 * makes four inactive shot groups under the root: three from the campaign rows at rising strength,
 * and one from the shot kinds that the boss class lists in Daily(). It then adds the boss
 * component, links it to the daily controller and its shots, and fills the health and tier tables
 * before kit.Finish. The order of the groups matters, because the daily one has to come fourth.
 */
#include "scene/bosses/PatternBossScene.h"

#include <array>
#include <span>
#include <string>

#include "battle/Done_DestroyByContact.h"
#include "bosses/AstroChick.h"
#include "bosses/Balut.h"
#include "bosses/Boss_Spider.h"
#include "bosses/TheCloakKnightChicken.h"
#include "bosses/TheDonkeyChicken.h"
#include "bosses/TheGalaxyPirateship.h"
#include "bosses/TheSawerChicken.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "scene/bosses/BossKit.h"
#include "scene/bosses/ShotGroupScene.h"

using namespace platform;

namespace scene {
namespace {

using Row = ShotGroupScene::Row;
using Kind = PatternBoss::Kind;

// Normal, hard and hell: more bullets, faster, shorter pauses.
constexpr std::array<ShotGroupScene::Pace, 3> kCampaignPace = {{{1.0f, 1.0f, 1.0f}, {1.25f, 1.1f, 0.85f}, {1.5f, 1.2f, 0.7f}}};
// Shares its index with kCampaignPace and `health`: 0, 1 and 2 mean the same difficulty in all
// three, so they must be reordered together.
constexpr const char* kGroupNames[] = {"Normal", "Hard", "Hell"};

// Holds only a view of its campaign rows. The row arrays are constants of this file, so the view
// stays valid although the Design itself is a temporary in each call.
struct Design {
    const char* sprite;
    std::array<float, 3> health;       // `thongtin` by campaign difficulty
    std::span<const Row> campaign;     // the normal group; hard and hell by kCampaignPace
    float dailySpeed;                  // the daily group's bullet speed before the factor
    // Written to the first and last of the ten daily tiers.
    PatternBoss::BossSPIDER tier0, tier9;
};

constexpr Row kAstroChick[] = {{Kind::randomAimed, 12, 3.0f, 1.4f}, {Kind::nway, 3, 3.2f, 1.0f},
                               {Kind::sinNway, 3, 2.6f, 1.2f}, {Kind::aimedLine, 6, 4.0f, 1.2f},
                               {Kind::homing, 4, 2.4f, 1.6f}};
// As an example of the scaling, the first row has 14 bullets, speed 3.0 and pause 1.4. Hard turns
// it into 18 (17.5 rounded), 3.3 and 1.19, and hell into 21, 3.6 and 0.98.
constexpr Row kBalut[] = {{Kind::randomAimed, 14, 3.0f, 1.4f}, {Kind::nway, 3, 3.2f, 1.0f},
                          {Kind::wavingNway, 4, 3.0f, 1.2f}, {Kind::homing, 4, 2.4f, 1.6f}};
constexpr Row kBoss_Spider[] = {{Kind::aimedLine, 6, 4.0f, 1.0f}, {Kind::circle, 16, 2.6f, 1.2f},
                                {Kind::hole, 22, 2.4f, 1.4f}, {Kind::random, 16, 3.0f, 1.4f}};
constexpr Row kCloak[] = {{Kind::randomAimed, 12, 3.2f, 1.2f}, {Kind::spiral, 28, 2.6f, 1.2f},
                          {Kind::aimedWavingNway, 4, 3.0f, 1.2f}, {Kind::multiSpiral, 20, 2.4f, 1.4f}};
constexpr Row kDonkey[] = {{Kind::aimedLine, 6, 4.0f, 1.0f}, {Kind::random, 16, 3.0f, 1.4f},
                           {Kind::sinNway, 3, 2.8f, 1.2f}, {Kind::homing, 4, 2.4f, 1.6f}};
constexpr Row kPirate[] = {{Kind::random, 16, 3.0f, 1.4f}, {Kind::spiral, 30, 2.6f, 1.2f},
                           {Kind::aimedLine, 6, 4.0f, 1.0f}, {Kind::nway, 3, 3.2f, 1.2f}};
constexpr Row kSawer[] = {{Kind::nway, 3, 3.2f, 1.0f}, {Kind::multiSpiral, 20, 2.6f, 1.4f},
                          {Kind::random, 16, 3.0f, 1.2f}, {Kind::spiral, 28, 2.6f, 1.2f}};

// `Boss` must offer a static Daily() with a list of shots, besides the `thongtin` and template
// members filled below.
template <class Boss>
Done_DestroyByContact& Build(BossKit& kit, const char* className, const Design& d) {
    GameObject& root = kit.Root(className, {d.sprite, 1.3f, 2.6f, false, 0});
    for (int g = 0; g < 3; ++g)
        ShotGroupScene::Group(kit, root, kGroupNames[g], d.campaign, kCampaignPace[static_cast<size_t>(g)]);

    // The daily group: the member's shots in its order, child 3 of the shot groups.
    std::vector<Row> dailyRows;
    // Only the kind is taken from the class; count and pause come from Usual. With a dailySpeed of
    // 2.8 most kinds get 2.8, but homing gets 2.24.
    for (const PatternBoss::Shot& s : Boss::Daily().shots) dailyRows.push_back(ShotGroupScene::Usual(s.kind, d.dailySpeed));
    // No pace is passed, so the usual numbers stay unscaled. The local rows are read only during
    // this call and need not outlive it.
    ShotController& daily = ShotGroupScene::Group(kit, root, "Daily", dailyRows);

    auto& boss = root.AddComponent<Boss>();
    boss.thongtin.assign(3, ThongtinBoss{});
    // Sets health alone; campaign strength otherwise lies in the three groups.
    for (size_t i = 0; i < 3; ++i) boss.thongtin[i].mau = d.health[i];
    boss.templateBoss.shotCtrl = &daily;
    // Copies the shots from the controller's list, so `shots` keeps the order of Daily() and index
    // i is the same shot in both.
    for (const ShotInfo& entry : daily.shotList) boss.templateBoss.shots.push_back(entry.shotObj);
    // Sized before front() and back() are used, which need a non-empty vector. Tiers 1 to 8 are
    // left at their defaults here.
    boss.templateBossDailyChallenger2.assign(10, PatternBoss::BossSPIDER{});
    boss.templateBossDailyChallenger2.front() = d.tier0;
    boss.templateBossDailyChallenger2.back() = d.tier9;
    kit.Finish(root);
    return *root.GetComponent<Done_DestroyByContact>();
}

}  // namespace

Done_DestroyByContact& PatternBossScene::AstroChick(BossKit& kit) {
    // The leading `::` is needed: inside this class the plain name finds the static method of the
    // same name, not the boss class.
    return Build<::AstroChick>(kit, "AstroChick",
                               {"boss orange", {9000, 14000, 20000}, kAstroChick, 2.8f, {8000, 1.0f}, {60000, 1.6f}});
}
Done_DestroyByContact& PatternBossScene::Balut(BossKit& kit) {
    return Build<::Balut>(kit, "Balut", {"boss yellow", {10000, 15000, 22000}, kBalut, 2.8f, {8500, 1.0f}, {62000, 1.6f}});
}
Done_DestroyByContact& PatternBossScene::Boss_Spider(BossKit& kit) {
    return Build<::Boss_Spider>(kit, "Boss_Spider",
                                {"boss black", {11000, 16500, 24000}, kBoss_Spider, 2.8f, {9000, 1.0f}, {64000, 1.7f}});
}
Done_DestroyByContact& PatternBossScene::TheCloakKnightChicken(BossKit& kit) {
    return Build<::TheCloakKnightChicken>(
        kit, "TheCloakKnightChicken", {"boss blue", {13000, 19500, 28000}, kCloak, 2.9f, {9500, 1.0f}, {66000, 1.7f}});
}
Done_DestroyByContact& PatternBossScene::TheDonkeyChicken(BossKit& kit) {
    return Build<::TheDonkeyChicken>(kit, "TheDonkeyChicken",
                                     {"boss green", {12000, 18000, 26000}, kDonkey, 2.9f, {10000, 1.0f}, {68000, 1.8f}});
}
Done_DestroyByContact& PatternBossScene::TheGalaxyPirateship(BossKit& kit) {
    // Health, daily speed and tiers equal those of TheDonkeyChicken and TheSawerChicken; these
    // three differ in sprite, rows and class, so a balance change to one does not reach the
    // others.
    return Build<::TheGalaxyPirateship>(
        kit, "TheGalaxyPirateship", {"boss purple", {12000, 18000, 26000}, kPirate, 2.9f, {10000, 1.0f}, {68000, 1.8f}});
}
Done_DestroyByContact& PatternBossScene::TheSawerChicken(BossKit& kit) {
    return Build<::TheSawerChicken>(kit, "TheSawerChicken",
                                    {"boss pink", {12000, 18000, 26000}, kSawer, 2.9f, {10000, 1.0f}, {68000, 1.8f}});
}

}  // namespace scene
