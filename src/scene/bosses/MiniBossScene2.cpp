/*
 * Builds mini-bosses 6 to 10 in the same way as their predecessors: sounds, root, behaviour,
 * difficulty table, parts, then Finish. Local helpers make what several of them need: Dropped for
 * pooled falling bullets, and Twin, TwinAnimations and Effect for the two bosses that are pairs.
 * Nothing here runs the fight; the methods fill the behaviour's fields with pointers, names and
 * starting values. The names of animations and events must agree between the behaviour and the
 * skeletons, and arrays filled in one loop share their index.
 */
#include "scene/bosses/MiniBossScene2.h"

#include <cmath>
#include <numbers>
#include <string>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/MoveInLine.h"
#include "bosses/MiniBoss10.h"
#include "bosses/MiniBoss6.h"
#include "bosses/MiniBoss7.h"
#include "bosses/MiniBoss8.h"
#include "bosses/MiniBoss9.h"
#include "platform/bullets/LinearLockOnShot.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/RandomShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "scene/PhysicsLayers.h"
#include "scene/SceneParts.h"
#include "scene/bosses/BossKit.h"
#include "scene/bosses/MiniBossParts.h"
#include "weapons/DestroyAfterTime.h"

using namespace platform;

namespace scene {
namespace {

using namespace miniboss;

// The controller's sounds of these bosses, made once.
void Sounds(BossKit& kit) {
    Done_GameController& c = kit.controller();
    // The group name differs from the one used for mini-bosses 1 to 5, which keeps the two sets of
    // sounds apart.
    miniboss::ControllerSounds(kit, "MiniBossSounds2", {
        {&c.MiniBoss6_bandantrum, "MiniBoss6_bandantrum"},
        {&c.MiniBoss6_morong, "MiniBoss6_morong"},
        {&c.MiniBoss6_thuhep, "MiniBoss6_thuhep"},
        {&c.MiniBoss6_thabom, "MiniBoss6_thabom"},
        {&c.MiniBoss7_xoaychuanbi, "MiniBoss7_xoaychuanbi"},
        {&c.MiniBoss7_thaBom, "MiniBoss7_thaBom"},
        {&c.MiniBoss7_bandanchum, "MiniBoss7_bandanchum"},
        {&c.MiniBoss8_dan, "MiniBoss8_dan"},
        {&c.MiniBoss8_timmuctieu, "MiniBoss8_timmuctieu"},
        {&c.MiniBoss8__trieuhoi, "MiniBoss8__trieuhoi"},
        {&c.MiniBoss8_laugh, "MiniBoss8_laugh"},
        {&c.MiniBoss9_dandon, "MiniBoss9_dandon"},
        {&c.sound_MiniBoss9_laze, "sound_MiniBoss9_laze"},
        {&c.sound_MiniBoss10_xoay, "sound_MiniBoss10_xoay"},
        {&c.sound_MiniBoss10_nem, "sound_MiniBoss10_nem"},
        {&c.sound_MiniBoss10_return, "sound_MiniBoss10_return"},
    });
}

// A pooled bullet that falls by its straight-line mover: a bomb or an egg, beside the boss
// templates.
GameObject& Dropped(BossKit& kit, GameObject& root, const std::string& name, const std::string& sprite) {
    // The parent is the root's parent, not the root, so a dropped bullet does not follow the
    // boss's movement once it has been let go.
    GameObject& o = Node(kit.world(), name, root.transform().parent(), false);
    o.SetTag("dandich");
    o.SetLayer(layers::kEnemyBullet);
    Node(kit.world(), "Picture", &o.transform()).AddComponent<SpriteRenderer>(sprite);
    Circle(o, 0.2f, true);
    auto& health = o.AddComponent<Done_DestroyByContact>();
    // isEnemy and ISENEMY are two separate fields that differ just in case; both are cleared, so a
    // change to one should consider the other.
    health.isEnemy = false;
    health.ISENEMY = false;
    // The kit may have no enemy to copy from; phatno then keeps its default.
    if (kit.enemy()) health.phatno = kit.enemy()->phatno;
    health.ScaleExplosion = 0.3f;
    o.AddComponent<MoveInLine>();
    o.AddComponent<DestroyAfterTime>();
    // Comes after the picture, collider, health and movers have been added, so the template is
    // complete by the time it is pooled.
    Pool(o, 12);
    return o;
}

// A twin of a twin pair: hit through its own collider and health, with its own bar and figure;
// it has no explosion of its own, only the pair's rules remove it.
Done_DestroyByContact& Twin(BossKit& kit, GameObject& root, int n, bool linked, Ref<GameObject>& bar) {
    // Returns the twin's health, from which callers reach the twin object itself, and hands the
    // bar back through the bar parameter. Twin 0 stands at x -1.5 and twin 1 at 1.5.
    GameObject& twin = Child(kit.world(), "Twin" + std::to_string(n), root);
    twin.transform().SetLocalPosition(Vector3(n == 0 ? -1.5f : 1.5f, 0.0f, 0.0f));
    twin.SetTag("Enemy");
    twin.SetLayer(layers::kEnemy);
    // The link takes its beam and its reach from the twin when it is made.
    if (linked) {
        auto& beam = twin.AddComponent<LineRenderer>();
        // The beam runs between two objects that move separately, so its points are world
        // positions and not relative to this twin.
        beam.useWorldSpace = true;
        beam.SetWidth(0.15f, 0.15f);
    }
    Circle(twin, 0.6f, true);
    auto& health = twin.AddComponent<Done_DestroyByContact>();
    health.isEnemy = false;
    health.scoreValue = 500;
    health.ScaleExplosion = 1.0f;
    bar = &Bar(kit, twin, health, 0.9f);
    return health;
}

// The attack lasts 0.8 and raises its event at 0.5. Callers must pass the same two words they put
// in the behaviour's animation_ and events, such as "throw" and "release" for mini-boss 10.
std::vector<AnimationData> TwinAnimations(const std::string& attack, const std::string& event) {
    return {{"idle", 1.0f, {}, AnimationPose::Idle}, {attack, 0.8f, {{event, 0.5f}}, AnimationPose::Attack}};
}

GameObject& Effect(BossKit& kit, GameObject& root, int n, const std::string& sprite) {
    // The effect hangs under the root and not under the twin it is numbered after, so hiding that
    // twin does not hide its effect.
    GameObject& o = Child(kit.world(), "Effect" + std::to_string(n), root, false);
    o.AddComponent<SpriteRenderer>(sprite);
    return o;
}

// Mini-boss 6: Health_first, _BulletSpeed, _BulletNum, _AccelerationSpeed, GravitiScale.
using Row6 = ::MiniBoss6::Info_Dificulty_Boss;
// Values go in by position, so they depend on the field order listed above. The bullet counts are
// all odd, which leaves a middle bullet in each fan.
const Row6 kMB6[] = {
    {4000, 3.0f, 3, 0.2f, 0.4f},  {5500, 3.3f, 3, 0.25f, 0.45f}, {7000, 3.6f, 5, 0.3f, 0.5f},
    {8500, 3.9f, 5, 0.35f, 0.55f}, {10000, 4.2f, 7, 0.4f, 0.6f}, {12000, 4.5f, 7, 0.45f, 0.65f},
};
const Row6 kMB6Daily0 = {3500, 3.0f, 3, 0.2f, 0.4f};
const Row6 kMB6Daily9 = {16000, 5.0f, 9, 0.5f, 0.8f};
// The daily bullet counts are not ramped: rows 1..8 carry their own.
const int kMB6DailyCounts[8] = {3, 3, 5, 5, 5, 7, 7, 9};

// Mini-boss 7: Health_first, Heso, _BulletNum, _BulletSpeed, _AccelerationSpeed,
// _RandomSpeedMin, _RandomSpeedMax.
using Row7 = ::MiniBoss7::Info_Dificulty_Boss;
// Heso falls as the difficulty rises, from 1.5 to 1.0, while the bullet count grows by 2 a row.
// The last two values are the lower and upper speed limits; keep the lower one first and smaller.
const Row7 kMB7[] = {
    {4000, 1.5f, 12, 3.0f, 0.1f, 2.0f, 3.5f},   {5500, 1.4f, 14, 3.2f, 0.12f, 2.2f, 3.8f},
    {7000, 1.3f, 16, 3.4f, 0.14f, 2.4f, 4.1f},  {8500, 1.2f, 18, 3.6f, 0.16f, 2.6f, 4.4f},
    {10000, 1.1f, 20, 3.8f, 0.18f, 2.8f, 4.7f}, {12000, 1.0f, 22, 4.0f, 0.2f, 3.0f, 5.0f},
};
const Row7 kMB7Daily0 = {3500, 1.5f, 10, 3.0f, 0.1f, 2.0f, 3.5f};
const Row7 kMB7Daily9 = {16000, 0.9f, 30, 4.5f, 0.25f, 3.2f, 5.5f};

// Mini-boss 8: Health_first, HesoTocdoTrieuHoi, _BulletSpeed, _BulletNum, _AccelerationSpeed,
// timeWaitToFire.
using Row8 = ::MiniBoss8::Info_Dificulty_Boss;
// Both HesoTocdoTrieuHoi and timeWaitToFire shrink towards the harder rows, while health, bullet
// speed and bullet count grow.
const Row8 kMB8[] = {
    {4000, 1.2f, 4.0f, 5, 0.2f, 1.5f},  {5500, 1.15f, 4.3f, 6, 0.25f, 1.5f}, {7000, 1.1f, 4.6f, 7, 0.3f, 1.4f},
    {8500, 1.05f, 4.9f, 8, 0.35f, 1.4f}, {10000, 1.0f, 5.2f, 9, 0.4f, 1.3f},  {12000, 0.95f, 5.5f, 10, 0.45f, 1.3f},
};
const Row8 kMB8Daily0 = {3500, 1.2f, 4.0f, 4, 0.2f, 1.5f};
const Row8 kMB8Daily9 = {16000, 0.9f, 6.0f, 24, 0.5f, 1.2f};

// Mini-boss 9: Health_first, Health_second, HesoSpeed, _BulletSpeed, _BulletNum,
// _AccelerationSpeed, _BulletSpeed2, _BulletNum2, _AccelerationSpeed2.
using Row9 = ::MiniBoss9::Info_Dificulty_Boss;
// The two health values are equal in each row, so neither twin is the weaker one. The two bullet
// triples that follow belong to separate shot settings: the first count goes from 4 to 7, the
// second from 5 to 9.
const Row9 kMB9[] = {
    {2500, 2500, 1.0f, 4.0f, 4, 0.2f, 3.0f, 5, 0.1f},   {3200, 3200, 0.95f, 4.3f, 5, 0.25f, 3.2f, 5, 0.12f},
    {4000, 4000, 0.9f, 4.6f, 5, 0.3f, 3.4f, 7, 0.14f},  {4800, 4800, 0.85f, 4.9f, 6, 0.35f, 3.6f, 7, 0.16f},
    {5600, 5600, 0.8f, 5.2f, 6, 0.4f, 3.8f, 9, 0.18f},  {6500, 6500, 0.75f, 5.5f, 7, 0.45f, 4.0f, 9, 0.2f},
};
const Row9 kMB9Daily0 = {2000, 2000, 1.0f, 4.0f, 4, 0.2f, 3.0f, 6, 0.1f};
// The last daily row more than doubles the first count of the daily start, from 4 to 14, and takes
// the second from 6 to 16.
const Row9 kMB9Daily9 = {8000, 8000, 0.7f, 6.0f, 14, 0.5f, 4.5f, 16, 0.25f};

// Mini-boss 10: Health_first, Health_second, HesoSpeed, _EggSpeed.
using Row10 = ::MiniBoss10::Info_Dificulty_Boss;
const Row10 kMB10[] = {{2500, 2500, 1.0f, 2.0f}, {3200, 3200, 0.95f, 2.2f}, {4000, 4000, 0.9f, 2.4f},
                       {4800, 4800, 0.85f, 2.6f}, {5600, 5600, 0.8f, 2.8f},  {6500, 6500, 0.75f, 3.0f}};
const Row10 kMB10Daily0 = {2000, 2000, 1.0f, 2.0f};
// HesoSpeed drops to 0.55 here, clearly below the 0.75 of the hardest normal row.
const Row10 kMB10Daily9 = {8000, 8000, 0.55f, 3.5f};

}  // namespace

Done_DestroyByContact& MiniBossScene2::MiniBoss6(BossKit& kit) {
    Sounds(kit);
    GameObject& root = kit.Root("MiniBoss6", {"boss red", 1.0f, 2.2f, true, 3});
    auto& boss = root.AddComponent<::MiniBoss6>();
    Tables(boss.table, kMB6, kMB6Daily0, kMB6Daily9);
    // Must follow Tables, which writes these rows first. Row 1 takes entry 0 and row 8 entry 7;
    // rows 0 and 9 keep the counts of their own rows, 3 and 9.
    for (size_t i = 1; i <= 8; ++i) boss.table.templateBossDailyChallenger2[i]._BulletNum = kMB6DailyCounts[i - 1];
    boss.HealthBar = root.transform().GetChild(1)->gameObject();
    for (int i = 0; i < ::MiniBoss6::kRing; ++i) {
        boss.bullet[static_cast<size_t>(i)] = &Hazard(kit, "Ring" + std::to_string(i), root, "boss bullet red", 0.25f);
        // Steps of 45 degrees starting on the right: i 0 lies at (1.1, 0), i 1 at about (0.78,
        // 0.78). Eight saws fill the circle evenly, so a different kRing would need a different
        // divisor. The ring bullets made beside them get no offset here.
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
        GameObject& saw = Hazard(kit, "Saw" + std::to_string(i), root, "boss bullet orange", 0.3f);
        saw.transform().SetLocalPosition(Vector3(1.1f * std::cos(a), 1.1f * std::sin(a), 0.0f));
        boss.luoicua[static_cast<size_t>(i)] = &saw;
    }
    ShotController& shots = kit.ShotGroup(root, "Aimed");
    for (int n = 0; n < 2; ++n) {
        auto& shot = shots.gameObject().AddComponent<NwayShot>();
        shot.aiming = true;
        // Gives 3 ways, then 5. With 14 degrees between neighbours the fans cover 28 and 56
        // degrees around the aimed direction.
        shot.wayNum = 3 + 2 * n;
        shot.betweenAngle = 14.0f;
        shot.nextLineDelay = 0.2f;
        kit.AimAtShip(shot);
        shots.shotList.push_back({&shot, 0.8f});
        boss.lockOnShots.push_back(&shot);
    }
    boss.shotCtrl = &shots;
    // This bomb is a pooled template placed beside the boss, unlike the ring bullets and saws,
    // which are children of the root.
    boss.shot1 = &Dropped(kit, root, "MiniBoss6Bomb", "boss bullet red");
    return Finish(kit, root);
}

// The fight's rhythm lives in the animation events: the behaviour gets their names, and the
// skeleton below raises them at set times. The times must stay inside the animation's length, as
// "repeat" does at 0.55 of 0.6, or the chain from one attack to the next would stall.
Done_DestroyByContact& MiniBossScene2::MiniBoss7(BossKit& kit) {
    Sounds(kit);
    GameObject& root = kit.Root("MiniBoss7", {"boss pink", 1.0f, 2.2f, true, 0});
    auto& boss = root.AddComponent<::MiniBoss7>();
    Tables(boss.table, kMB7, kMB7Daily0, kMB7Daily9);
    boss.animation_ = {"idle", "attack1", "attack2", "opening"};
    boss.events = {"bomb", "repeat", "volley", "rest", "attack"};
    // The opening attack leads into attack 1, which drops a bomb and repeats itself; attack 2
    // fires the volley and rests before the opening attack comes back.
    boss.skeletonAnimation =
        &Body(root, "MiniBoss7", "boss pink", 2.2f,
              {{"idle", 1.0f, {}, AnimationPose::Idle},
               {"attack1", 0.6f, {{"bomb", 0.2f}, {"repeat", 0.55f}}, AnimationPose::Attack},
               {"attack2", 1.4f, {{"volley", 0.4f}, {"rest", 1.3f}}, AnimationPose::Attack},
               {"opening", 1.2f, {{"attack", 1.1f}}, AnimationPose::Attack}});
    boss.BuletType1 = &Hazard(kit, "Bomb", root, "boss bullet red", 0.3f, false);
    ShotController& shots = kit.ShotGroup(root, "Random");
    auto& shot = shots.gameObject().AddComponent<RandomShot>();
    shot.aiming = true;
    // The shots scatter over a range of 60 degrees around the direction to the ship, since aiming
    // is on.
    shot.randomRangeSize = 60.0f;
    kit.AimAtShip(shot);
    shots.shotList.push_back({&shot, 0.0f});
    boss.shot2 = &shot;
    boss.ctrl = &shots;
    return Finish(kit, root);
}

Done_DestroyByContact& MiniBossScene2::MiniBoss8(BossKit& kit) {
    Sounds(kit);
    World& w = kit.world();
    GameObject& root = kit.Root("MiniBoss8", {"boss black", 1.1f, 2.4f, true, 1});
    auto& boss = root.AddComponent<::MiniBoss8>();
    Tables(boss.table, kMB8, kMB8Daily0, kMB8Daily9);
    boss.animation_ = {"idle", "summon1", "summon2", "call"};
    // The entries from "end" onwards are the events raised by the three summoning animations
    // below; a renamed event has to be changed in both places.
    boss.events = {"", "end", "out", "next", "right", "left"};
    // The call brings the minions out; the second step sends the right ones, the first the
    // left ones and then ends the summon.
    boss.Boss = &Body(root, "MiniBoss8", "boss black", 2.4f,
                      {{"idle", 1.0f, {}, AnimationPose::Idle},
                       {"summon1", 1.2f, {{"left", 0.3f}, {"end", 1.1f}}, AnimationPose::Attack},
                       {"summon2", 1.2f, {{"right", 0.3f}, {"next", 1.1f}}, AnimationPose::Attack},
                       {"call", 1.0f, {{"out", 0.8f}}, AnimationPose::Attack}});
    for (int j = 0; j < ::MiniBoss8::kMinions; ++j)
        boss.twoTwin[static_cast<size_t>(j)] =
            &Hazard(kit, "Minion" + std::to_string(j), root, "boss bullet purple", 0.35f, false);
    // One reticle serves both guns and is also the behaviour's Target, so moving this single
    // object turns the aim of the two guns together.
    GameObject& reticle = Child(w, "Reticle", root, false);
    reticle.AddComponent<SpriteRenderer>("boss bullet yellow");
    boss.Target = &reticle.transform();
    for (int g = 0; g < 2; ++g) {
        ShotController& gun = kit.ShotGroup(root, "Gun" + std::to_string(g));
        gun.transform().SetLocalPosition(Vector3(g == 0 ? -0.9f : 0.9f, -0.6f, 0.0f));
        auto& shot = gun.gameObject().AddComponent<LinearLockOnShot>();
        shot.betweenDelay = 0.1f;
        // The guns follow the reticle where other bosses' shots use AimAtShip, so they hit where
        // the mark stands, not necessarily where the ship is.
        shot.targetTransform = &reticle.transform();
        gun.shotList.push_back({&shot, 0.0f});
        boss.ShotCtrl[static_cast<size_t>(g)] = &gun;
        boss.linearShots[static_cast<size_t>(g)] = &shot;
        // The sight line belongs to its gun object, so it moves with the gun. Its width is set
        // here but its points are not.
        auto& sight = Child(w, "Sight", gun.gameObject()).AddComponent<LineRenderer>();
        sight.SetWidth(0.03f, 0.03f);
        boss.line[static_cast<size_t>(g)] = &sight;
    }
    return Finish(kit, root);
}

Done_DestroyByContact& MiniBossScene2::MiniBoss9(BossKit& kit) {
    Sounds(kit);
    GameObject& root = kit.Root("MiniBoss9", {"boss blue", 0.8f, 2.0f, true, 2});
    root.transform().GetChild(0)->gameObject().SetActive(false);  // the pair is the two twins
    auto& boss = root.AddComponent<::MiniBoss9>();
    Tables(boss.table, kMB9, kMB9Daily0, kMB9Daily9);
    boss.animation_ = {"idle", "attack"};
    boss.events = {"fire"};
    // Index 0 is the charged look and index 1 the quiet one, in step with layerMasks just below;
    // reordering one list without the other would show a harmless link as deadly.
    boss.material = {Material("lightning charged", Color(0.6f, 0.8f, 1.0f, 1.0f)),
                     Material("lightning quiet", Color(0.4f, 0.5f, 0.7f, 0.35f))};
    // The charged link kills the ship it crosses; the quiet one tests for nothing.
    boss.layerMasks = {1, 0};
    for (int n = 0; n < 2; ++n) {
        // Twin 0 alone gets the beam, as n == 0 is true just for it; one link is enough to join
        // the pair.
        Done_DestroyByContact& health = Twin(kit, root, n, n == 0, boss.thanhmau[static_cast<size_t>(n)]);
        GameObject& twin = health.gameObject();
        boss.TwentBoss[static_cast<size_t>(n)] = &twin;
        boss.done_DestroyByContact_2[static_cast<size_t>(n)] = &health;
        boss.animation1[static_cast<size_t>(n)] =
            &Figure(kit, twin, "MiniBoss9Twin", "boss blue", 1.2f, TwinAnimations("attack", "fire"));
        boss.partical[static_cast<size_t>(n)] = &Effect(kit, root, n, "boss bullet blue");
        ShotController& two = kit.ShotGroup(root, "Pair" + std::to_string(n));
        // Both shot groups of a twin are moved under it so that they fire from where the twin is,
        // not from the root between the pair.
        two.transform().SetParent(&twin.transform(), false);
        auto& line = two.gameObject().AddComponent<LinearLockOnShot>();
        line.betweenDelay = 0.12f;
        kit.AimAtShip(line);
        two.shotList.push_back({&line, 0.0f});
        ShotController& alone = kit.ShotGroup(root, "Alone" + std::to_string(n));
        alone.transform().SetParent(&twin.transform(), false);
        auto& nway = alone.gameObject().AddComponent<NwayShot>();
        nway.aiming = true;
        nway.betweenAngle = 12.0f;
        kit.AimAtShip(nway);
        alone.shotList.push_back({&nway, 0.0f});
        // Each twin has two separate weapons: a locked line of shots in OnTwoBoss and an aimed fan
        // in shotCtrls. The matching linearLockOns and nways entries point at the shot components
        // inside them.
        boss.OnTwoBoss[static_cast<size_t>(n)] = &two;
        boss.shotCtrls[static_cast<size_t>(n)] = &alone;
        boss.linearLockOns[static_cast<size_t>(n)] = &line;
        boss.nways[static_cast<size_t>(n)] = &nway;
    }
    // Set up after the loop because twin 1 does not exist yet while twin 0 is being made. The link
    // starts with mask 0, the quiet value of layerMasks, so it does not kill until the mask is
    // changed.
    Done_DestroyByContact& link = *boss.done_DestroyByContact_2[0];
    link.colliderMaskPlayer = 0;
    link.Target = boss.TwentBoss[1];
    return Finish(kit, root);
}

Done_DestroyByContact& MiniBossScene2::MiniBoss10(BossKit& kit) {
    Sounds(kit);
    GameObject& root = kit.Root("MiniBoss10", {"boss green", 0.8f, 2.0f, true, 3});
    root.transform().GetChild(0)->gameObject().SetActive(false);  // the pair is the two twins
    auto& boss = root.AddComponent<::MiniBoss10>();
    Tables(boss.table, kMB10, kMB10Daily0, kMB10Daily9);
    boss.animation_ = {"idle", "throw"};
    boss.events = {"release"};
    for (int n = 0; n < 2; ++n) {
        // No beam for this pair, so the twins are joined by nothing but the behaviour that holds
        // them both.
        Done_DestroyByContact& health = Twin(kit, root, n, false, boss.thanhmau[static_cast<size_t>(n)]);
        GameObject& twin = health.gameObject();
        boss.TwentBoss[static_cast<size_t>(n)] = &twin;
        boss.done_DestroyByContact_2[static_cast<size_t>(n)] = &health;
        boss.animation_boss[static_cast<size_t>(n)] =
            &Figure(kit, twin, "MiniBoss10Twin", "boss green", 1.2f, TwinAnimations("throw", "release"));
        boss.partical[static_cast<size_t>(n)] = &Effect(kit, root, n, "boss bullet green");
    }
    // The thrown bullets hang under the root and not under a twin, so they form one common supply
    // and do not vanish along with a twin that is switched off.
    for (int j = 0; j < ::MiniBoss10::kBullets; ++j)
        boss.bullet[static_cast<size_t>(j)] =
            &Hazard(kit, "Thrown" + std::to_string(j), root, "boss bullet green", 0.3f, false);
    // The behaviour keeps the mover and not the object; Dropped always adds one, so the lookup
    // finds it. The sprite name is repeated in Dan, and the two should be changed together.
    boss.moveIn = Dropped(kit, root, "MiniBoss10Egg", "egg white").GetComponent<MoveInLine>();
    boss.Dan = "egg white";
    return Finish(kit, root);
}

}  // namespace scene
