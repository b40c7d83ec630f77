/*
 * Builds the object trees of five mini-bosses in code, one static method per boss. Each method
 * sets up the sounds, has the kit make a root, adds the boss behaviour, fills its difficulty
 * table, then creates the parts and stores pointers to them in the behaviour's fields, ending with
 * Finish, whose result it returns. The behaviour finds animations and events by name, so the
 * strings given to it must match those given to Body or Figure. Several steps read root children
 * by index: 0 is the picture and 1 the health bar. The arena walls are shared through the
 * controller and are built once.
 */
#include "scene/bosses/MiniBossScene.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/Controler_heart_image.h"
#include "bosses/MiniBoss1.h"
#include "bosses/MiniBoss2.h"
#include "bosses/MiniBoss3.h"
#include "bosses/MiniBoss3_small_Boss.h"
#include "bosses/MiniBoss4.h"
#include "bosses/MiniBoss5.h"
#include "foundation/Rotate.h"
#include "platform/bullets/LinearLockOnShot.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "scene/PhysicsLayers.h"
#include "scene/SceneParts.h"
#include "scene/bosses/BossKit.h"
#include "scene/bosses/MiniBossParts.h"

using namespace platform;

namespace scene {
namespace {

using namespace miniboss;

// The controller's sounds of these bosses, made once.
void Sounds(BossKit& kit) {
    // The entries below pair the address of a controller field with a name, so a new sound needs
    // both its field and its line here. All five builders call this, so it has to stand being run
    // repeatedly on the same kit.
    Done_GameController& c = kit.controller();
    miniboss::ControllerSounds(kit, "MiniBossSounds", {
        {&c.MiniBoss1_Fire, "MiniBoss1_Fire"},
        {&c.MiniBoss1_rotate, "MiniBoss1_rotate"},
        {&c.MiniBoss2_dantrum, "MiniBoss2_dantrum"},
        {&c.MiniBoss2_trieuhoi, "MiniBoss2_trieuhoi"},
        {&c.MiniBoss2_phi, "MiniBoss2_phi"},
        {&c.sound_MiniBoss3_cuctac, "sound_MiniBoss3_cuctac"},
        {&c.sound_MiniBoss3_vavaonhau, "sound_MiniBoss3_vavaonhau"},
        {&c.sound_MiniBoss3_vavaoTuong, "sound_MiniBoss3_vavaoTuong"},
        {&c.sound_MiniBoss4_nem, "sound_MiniBoss4_nem"},
        {&c.MiniBoss4_lauch, "MiniBoss4_lauch"},
        {&c.MiniBoss5_xoay, "MiniBoss5_xoay"},
        {&c.sound_MiniBoss5_xepbai, "sound_MiniBoss5_xepbai"},
        {&c.sound_MiniBoss5_phibai, "sound_MiniBoss5_phibai"},
        {&c.sound_MiniBoss5_phibai_all, "sound_MiniBoss5_phibai_all"},
        {&c.sound_MiniBoss5_phibai_all_nguoc, "sound_MiniBoss5_phibai_all_nguoc"},
        {&c.sound_MiniBoss5_chiabai, "sound_MiniBoss5_chiabai"},
    });
}


// Mini-boss 1: Health_first, Health_second, Health_eachMiniBoss, _BulletSpeed, _BulletNum,
// _AccelerationSpeed, per boss difficulty 0..5.
using Row1 = ::MiniBoss1::Info_Dificulty_Boss;
// Rows are filled by position, so the field order of Info_Dificulty_Boss must stay as listed
// above; swapping two numeric fields there would compile and quietly shift the values. The row
// index is the difficulty: index 2 gives 6000, 3000 and 1600 health with 7 bullets.
const Row1 kMB1[] = {
    {3000, 1500, 800, 4.0f, 5, 0.5f},    {4500, 2200, 1200, 4.5f, 6, 0.6f},   {6000, 3000, 1600, 5.0f, 7, 0.7f},
    {8000, 4000, 2200, 5.5f, 8, 0.8f},   {10000, 5000, 2800, 6.0f, 9, 0.9f},  {12000, 6000, 3400, 6.5f, 10, 1.0f},
};
// The two ends of the daily challenge, rows 0 and 9; Tables gets them along with the normal rows.
// From one to the other _BulletNum climbs from 4 to 24, well past the 10 of the hardest normal
// row.
const Row1 kMB1Daily0 = {2500, 1200, 700, 4.0f, 4, 0.5f};
const Row1 kMB1Daily9 = {15000, 7500, 4000, 7.0f, 24, 1.2f};

// Mini-boss 2: Health_first, Heso, _BulletSpeed, _BulletNum, _AccelerationSpeed.
using Row2 = ::MiniBoss2::Info_Dificulty_Boss;
// Heso goes down while health goes up, from 1.0 to 0.75 here and to 0.7 in the last daily row.
const Row2 kMB2[] = {
    {4000, 1.0f, 3.0f, 7, 0.2f},  {5500, 0.95f, 3.3f, 8, 0.25f}, {7000, 0.9f, 3.6f, 9, 0.3f},
    {8500, 0.85f, 3.9f, 10, 0.35f}, {10000, 0.8f, 4.2f, 11, 0.4f}, {12000, 0.75f, 4.5f, 12, 0.45f},
};
const Row2 kMB2Daily0 = {3500, 1.0f, 3.0f, 5, 0.2f};
const Row2 kMB2Daily9 = {16000, 0.7f, 5.0f, 25, 0.5f};

// Mini-boss 3: Health_BigBoss, Health_SmallBoss, CountSmallBoss, Force, BounCiness. The count
// is not ramped: the daily rows between carry their own. Row 0 is normal's, where the boss
// closes level 14: a body worn down sooner, small bosses that fall sooner and bounce less, so
// fewer dashes and fewer rebounds cross the lower screen (they took the ship there in every
// game of a whole run).
using Row3 = ::MiniBoss3::Info_Dificulty_Boss;
const Row3 kMB3[] = {
    {3000, 400, 2, 2.0f, 0.5f},  {7000, 800, 2, 2.5f, 0.8f},   {9000, 1000, 3, 2.5f, 0.85f},
    {11000, 1200, 3, 3.0f, 0.85f}, {13000, 1400, 4, 3.0f, 0.9f}, {15000, 1600, 4, 3.5f, 0.9f},
};
const Row3 kMB3Daily0 = {4000, 500, 2, 2.0f, 0.7f};
const Row3 kMB3Daily9 = {20000, 2000, 4, 4.0f, 0.9f};
// Entry 0 belongs to daily row 1 and entry 7 to row 8; rows 0 and 9 keep the counts written in
// their own rows, 2 and 4.
const int kMB3DailyCounts[8] = {2, 2, 2, 3, 3, 3, 4, 4};

// Mini-boss 4: Health_first, Force.
using Row4 = ::MiniBoss4::Info_Dificulty_Boss;
// Health and Force rise together from row to row; the last daily row goes beyond the hardest
// normal one in both.
const Row4 kMB4[] = {{4000, 1.2f}, {5500, 1.4f}, {7000, 1.6f}, {8500, 1.8f}, {10000, 2.0f}, {12000, 2.2f}};
const Row4 kMB4Daily0 = {3500, 1.2f};
const Row4 kMB4Daily9 = {16000, 2.5f};

// Mini-boss 5: Health_first, Heso.
using Row5 = ::MiniBoss5::Info_Dificulty_Boss;
const Row5 kMB5[] = {{4000, 1.0f}, {5500, 0.95f}, {7000, 0.9f}, {8500, 0.85f}, {10000, 0.8f}, {12000, 0.75f}};
const Row5 kMB5Daily0 = {3500, 1.0f};
const Row5 kMB5Daily9 = {16000, 0.7f};


// The walls of the battle controller that the small bosses of mini-boss 3 bounce on: around
// the upper screen, open to nothing else.
void Walls(BossKit& kit, const PhysicsMaterial2DPtr& material) {
    Done_GameController& c = kit.controller();
    // The controller's pointer doubles as the built flag: once it is set, a later call leaves the
    // walls and the layer rules as they are.
    if (c.Physical_interaction_miniBoss_3) return;
    // The third argument means ignore, so it is true for 31 of the 32 layers and false for kEnemy
    // alone. The walls therefore stop enemies, while whatever is on another layer passes through
    // them.
    for (int layer = 0; layer < 32; ++layer)
        Physics2D::IgnoreLayerCollision(layers::kBossWalls, layer, layer != layers::kEnemy);
    GameObject& walls = Node(kit.world(), "Physical_interaction_miniBoss_3", nullptr, false);
    struct Wall {
        const char* name;
        Vector2 at, size;
    };
    // Positions are box centres. Left spans x from -3.3 to -2.9, and Top spans y from 5.1 to 5.5,
    // which leaves an inner space 5.8 wide and 10.2 high. The side walls reach y 6 and the top and
    // bottom walls reach x 3.5, so the boxes overlap at the corners and leave no gap.
    for (const Wall& w : {Wall{"Left", {-3.1f, 0.0f}, {0.4f, 12.0f}}, Wall{"Right", {3.1f, 0.0f}, {0.4f, 12.0f}},
                          Wall{"Top", {0.0f, 5.3f}, {7.0f, 0.4f}}, Wall{"Bottom", {0.0f, -5.3f}, {7.0f, 0.4f}}}) {
        GameObject& o = Child(kit.world(), w.name, walls);
        o.SetLayer(layers::kBossWalls);
        o.transform().SetPosition(Vector3(w.at.x, w.at.y, 0.0f));
        auto& box = o.AddComponent<BoxCollider2D>();
        box.SetSize(w.size);
        // The walls hold the very material the caller passed in, not one of their own, so they
        // share its bounce with the small bosses.
        box.SetSharedMaterial(material);
    }
    // Set last, when all four walls exist, because this pointer is what the check at the top of
    // the function looks at.
    c.Physical_interaction_miniBoss_3 = &walls;
}

}  // namespace

// Prepares three sets of hittable bodies up front: the whole ring on the root, two halves, and
// four parts. The SpecialBoss value on a health component tells which set it belongs to, the index
// passed to Part tells which member it is, and all of them point back to the same MiniBoss1.
Done_DestroyByContact& MiniBossScene::MiniBoss1(BossKit& kit) {
    Sounds(kit);
    World& w = kit.world();
    constexpr float kRadius = 1.1f;
    // The second value follows the ring: 1.1 + 0.6 = 1.7. Changing kRadius changes both this and
    // the radius given to the behaviour below.
    GameObject& root = kit.Root("MiniBoss1", {"boss orange", kRadius + 0.6f, 2.0f, true, 1});
    root.transform().GetChild(0)->gameObject().SetActive(false);  // the ring is the four figures
    auto& boss = root.AddComponent<::MiniBoss1>();
    Tables(boss.table, kMB1, kMB1Daily0, kMB1Daily9);
    boss.radius = kRadius;
    boss.TimeForFire = 3;
    // "shoot" must be spelled as in the "fire" animation of the figures below, and the two
    // animation names as in their definitions; otherwise the behaviour would wait for an event
    // that does not come.
    boss.Event = {"", "shoot"};
    boss.Animation = {"idle", "fire"};
    // Child 1 is the bar that came with the root. New children are added behind the existing ones,
    // so the fixed indices hold as long as the kit keeps making the picture first and the bar
    // second.
    boss.HealthBigBoss = root.transform().GetChild(1)->gameObject();
    Done_DestroyByContact& ring = *root.GetComponent<Done_DestroyByContact>();
    ring.specialBoss = SpecialBoss::MiniBoss1;
    ring.miniBoss1 = &boss;

    // The four parts hang under this one node, so moving or turning it carries them all, while the
    // halves sit directly under the root and are not affected.
    GameObject& group = Child(w, "Ring", root);
    boss.Group4Boss = &group;
    for (int h = 0; h < 2; ++h) {
        GameObject& half = Child(w, "Half" + std::to_string(h), root, false);
        half.transform().SetLocalPosition(Vector3(h == 0 ? -1.4f : 1.4f, 0.0f, 0.0f));
        Done_DestroyByContact& health = Part(kit, half, 1.5f, SpecialBoss::MiniBoss1Tachdoi, h);
        health.miniBoss1 = &boss;
        auto& line = half.AddComponent<LineRenderer>();
        // The two points are relative to the half, so the upright line, 2 units long, travels with
        // it instead of staying at a fixed place in the world.
        line.useWorldSpace = false;
        line.SetWidth(0.08f, 0.08f);
        line.SetPositions({Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f)});
        boss.HeathTwentBoss[h] = &Bar(kit, half, health, 1.9f);
        boss.GroupTachDoi[h] = &half;
        boss.GroupTachDoi2[h] = &Child(w, "Pivot", half).transform();
    }
    // The index i means the same part in boss, HealthEachBoss, shotCtrls, linearLockOns and
    // FourBoss, and in the health component, so these arrays must be filled together.
    for (int i = 0; i < 4; ++i) {
        GameObject& part = Child(w, "Part" + std::to_string(i), group);
        Done_DestroyByContact& health = Part(kit, part, 0.55f, SpecialBoss::MiniBoss1Tach4, i);
        health.miniBoss1 = &boss;
        boss.boss[i] = &Figure(kit, part, "MiniBoss1Part", "boss orange", 1.1f,
                               {{"idle", 1.0f, {}, AnimationPose::Idle},
                                {"fire", 0.6f, {{"shoot", 0.4f}}, AnimationPose::Attack}});
        boss.HealthEachBoss[i] = &Bar(kit, part, health, 0.8f);
        ShotController& shots = kit.ShotGroup(root, "Aim" + std::to_string(i));
        // ShotGroup makes the group for the root; it is moved under the part so that the shots
        // start from that figure wherever the ring has carried it.
        shots.transform().SetParent(&part.transform(), false);
        auto& shot = shots.gameObject().AddComponent<LinearLockOnShot>();
        shot.betweenDelay = 0.12f;
        kit.AimAtShip(shot);
        shots.shotList.push_back({&shot, 0.0f});
        boss.shotCtrls[i] = &shots;
        boss.linearLockOns[i] = &shot;
        boss.FourBoss[i] = &part;
    }
    return Finish(kit, root);
}

Done_DestroyByContact& MiniBossScene::MiniBoss2(BossKit& kit) {
    Sounds(kit);
    GameObject& root = kit.Root("MiniBoss2", {"boss purple", 0.9f, 2.0f, true, 2});
    auto& boss = root.AddComponent<::MiniBoss2>();
    Tables(boss.table, kMB2, kMB2Daily0, kMB2Daily9);
    // The names are divided between the skeletons: the main body has just "idle", the twins have
    // "fly" and "dash". Asking a twin for "idle" or the body for "dash" would find no such
    // animation.
    boss.animation_ = {"idle", "fly", "dash"};
    // Slot 4 is the main body because slots 0 to 3 go to the twins in the loop below, where slot n
    // matches twoTwin[n].
    boss.skeletonAnimations[4] =
        &Body(root, "MiniBoss2", "boss purple", 2.0f, {{"idle", 1.0f, {}, AnimationPose::Idle}});
    for (int n = 0; n < 4; ++n) {
        GameObject& twin = Hazard(kit, "Twin" + std::to_string(n), root, "", 0.45f, false);
        boss.skeletonAnimations[n] = &Figure(kit, twin, "MiniBoss2Twin", "boss purple", 1.0f,
                                             {{"fly", 0.8f, {}, AnimationPose::Idle},
                                              {"dash", 0.8f, {}, AnimationPose::Attack}});
        boss.twoTwin[n] = &twin;
    }
    ShotController& shots = kit.ShotGroup(root, "Nway");
    for (int n = 0; n < 3; ++n) {
        auto& shot = shots.gameObject().AddComponent<NwayShot>();
        // The three fans start with 3, 5 and 7 ways. At 12 degrees between neighbours they spread
        // over 24, 48 and 72 degrees, all centred on the same angle. They share one controller,
        // and the behaviour also gets them in the same order through boss.shots.
        shot.wayNum = 3 + 2 * n;
        shot.centerAngle = 180.0f;
        shot.betweenAngle = 12.0f;
        shot.nextLineDelay = 0.15f;
        shots.shotList.push_back({&shot, 0.5f});
        boss.shots.push_back(&shot);
    }
    boss.ShotCtrl = &shots;
    return Finish(kit, root);
}

// The small bosses are all made here in advance, with their health, bars and bodies, and the
// table's CountSmallBoss says how many a difficulty uses. The largest count in the tables is 4, so
// kMaxSmall must not drop below that.
Done_DestroyByContact& MiniBossScene::MiniBoss3(BossKit& kit) {
    Sounds(kit);
    World& w = kit.world();
    GameObject& root = kit.Root("MiniBoss3", {"boss green", 1.2f, 2.6f, true, 3});
    auto& boss = root.AddComponent<::MiniBoss3>();
    Tables(boss.table, kMB3, kMB3Daily0, kMB3Daily9);
    // Has to come after Tables, which fills the daily rows and would otherwise overwrite these
    // counts. Row 4, for instance, takes kMB3DailyCounts[3], which is 3.
    for (size_t i = 1; i <= 8; ++i) boss.table.templateBossDailyChallenger2[i].CountSmallBoss = kMB3DailyCounts[i - 1];
    // One material object is shared by the walls, the small bosses' colliders and their rigid
    // bodies, so a change made to it through boss.physicMaterial reaches all of them. It must
    // exist before Walls is called.
    boss.physicMaterial = std::make_shared<PhysicsMaterial2D>("MiniBoss3", 0.0f, 0.8f);
    Walls(kit, boss.physicMaterial);
    boss.Force = Vector2(0.0f, -6.0f);
    boss.animation_ = {"idle", "hatch"};
    // These names reappear as the events of the body below: "loop" near the end of "idle", then
    // "egg" at 0.6 and "hatched" at 1.1 within the 1.2 of "hatch".
    boss.events = {"egg", "hatched", "loop"};
    boss.animation_small = {"idle", "aim"};
    boss.events_small = "aimed";
    boss.skeleton = &Body(root, "MiniBoss3", "boss green", 2.6f,
                          {{"idle", 1.5f, {{"loop", 1.4f}}, AnimationPose::Idle},
                           {"hatch", 1.2f, {{"egg", 0.6f}, {"hatched", 1.1f}}, AnimationPose::Attack}});
    // The picture and the collider are handed over separately, so the behaviour can switch one
    // without the other.
    boss.ImageBigBoss = root.transform().GetChild(0)->gameObject();
    boss.collider2DBoss = root.GetComponent<CircleCollider2D>();
    GameObject& ga = Child(w, "Ga", root);
    ga.transform().SetLocalPosition(Vector3(0.0f, -1.0f, 0.0f));
    boss.Ga = &ga.transform();
    // The loop appends to this list, so it must start empty for entry i to belong to small boss i,
    // as it does in SmallBoss_Destroy and HealthBar.
    boss.Rigid_SmallBoss.clear();
    for (int i = 0; i < ::MiniBoss3::kMaxSmall; ++i) {
        // Small bosses meet each other by this name.
        GameObject& small = Child(w, "1", root, false);
        small.SetTag("Enemy");
        // kEnemy is the one layer the boss walls collide with; on another layer the small bosses
        // would leave the arena.
        small.SetLayer(layers::kEnemy);
        Circle(small, 0.45f, false).SetSharedMaterial(boss.physicMaterial);
        auto& body = small.AddComponent<Rigidbody2D>();
        body.SetGravityScale(0.5f);
        body.SetSharedMaterial(boss.physicMaterial);
        auto& health = small.AddComponent<Done_DestroyByContact>();
        TakeLooks(kit, health);
        health.isPaticalOnEnemy = true;
        health.specialBoss = SpecialBoss::ChildrMiniBoss3;
        health.scoreValue = 100;
        health.ScaleExplosion = 0.8f;
        small.AddComponent<MiniBoss3_small_Boss>();
        boss.Small.push_back(&Figure(kit, small, "MiniBoss3Small", "boss green", 0.9f,
                                     {{"idle", 1.0f, {}, AnimationPose::Idle},
                                      {"aim", 1.0f, {{"aimed", 0.9f}}, AnimationPose::Attack}}));
        boss.HealthBar[static_cast<size_t>(i)] = &Bar(kit, small, health, 0.6f);
        // Contact damage sits on a child with its own circle, slightly smaller than the 0.45 one
        // that does the bouncing, so the two can be tuned apart.
        Hazard(kit, "Touch", small, "", 0.4f);
        boss.SmallBoss_Destroy[static_cast<size_t>(i)] = &health;
        boss.Rigid_SmallBoss.push_back(&body);
        GameObject& mark = Child(w, "Effect" + std::to_string(i), root, false);
        mark.AddComponent<SpriteRenderer>("boss bullet green");
        boss.effect[static_cast<size_t>(i)] = &mark;
    }
    boss.effect[4] = &Child(w, "Effect4", root, false);
    return Finish(kit, root);
}

// Makes six throwable bullets in advance, three for each hand, and reuses the health bar's own
// images for the behaviour's mau pair.
Done_DestroyByContact& MiniBossScene::MiniBoss4(BossKit& kit) {
    Sounds(kit);
    World& w = kit.world();
    GameObject& root = kit.Root("MiniBoss4", {"boss yellow", 1.0f, 2.2f, true, 1});
    auto& boss = root.AddComponent<::MiniBoss4>();
    Tables(boss.table, kMB4, kMB4Daily0, kMB4Daily9);
    boss.animation_ = {"idle", "vanish", "throwRight", "throwLeft"};
    // The load and throw events belong to the same animation: a hand loads at 0.1 and throws at
    // 0.6, which leaves 0.5 for the arm to swing in between.
    boss.events = {"vanish", "throwR", "throwL", "loadR", "loadL"};
    boss.Speed_angle = 30.0f;
    boss.Boss = &Body(root, "MiniBoss4", "boss yellow", 2.2f,
                      {{"idle", 1.0f, {}, AnimationPose::Idle},
                       {"vanish", 0.8f, {{"vanish", 0.3f}}, AnimationPose::Auto},
                       {"throwRight", 1.0f, {{"loadR", 0.1f}, {"throwR", 0.6f}}, AnimationPose::Attack},
                       {"throwLeft", 1.0f, {{"loadL", 0.1f}, {"throwL", 0.6f}}, AnimationPose::Attack}});
    Transform& bar = *root.transform().GetChild(1);
    GameObject& frame = bar.GetChild(0)->gameObject();
    // The first entry is a new Image on the bar's child 0; the second is the Image already present
    // on that child's own child 0. This depends on how the kit nests the bar, so a change to its
    // layout must be followed here.
    boss.mau = {&frame.AddComponent<Image>(), bar.GetChild(0)->GetChild(0)->gameObject().GetComponent<Image>()};
    boss.AllBullet = &Child(w, "Thrown", root);
    // The hands swing on their arms, so a hand has moved between its load and its throw.
    for (int side = 0; side < 2; ++side) {
        GameObject& arm = Child(w, side == 0 ? "RightArm" : "LeftArm", root);
        arm.transform().SetLocalPosition(Vector3(side == 0 ? 0.7f : -0.7f, -0.2f, 0.0f));
        // The opposite signs make the arms turn in mirrored directions.
        arm.AddComponent<Rotate>().speed = side == 0 ? 240.0f : -240.0f;
        GameObject& hand = Child(w, side == 0 ? "RightHand" : "LeftHand", arm);
        // The offset from the arm is what makes the hand move at all when the arm turns. Unturned,
        // the right hand lies at x 0.7 + 0.8 = 1.5 from the root, the left at -1.5.
        hand.transform().SetLocalPosition(Vector3(side == 0 ? 0.8f : -0.8f, 0.0f, 0.0f));
        (side == 0 ? boss.tayphai : boss.taytrai) = &hand;
        for (int j = 0; j < 3; ++j) {
            // The right hand owns bullets 0 to 2 and the left 3 to 5: side 1 with j 2 gives 5. The
            // bullet and Cole arrays use the same number, so a bullet and its body stay paired.
            const int n = side * 3 + j;
            GameObject& b = Hazard(kit, "Bullet" + std::to_string(n), hand, "boss bullet orange", 0.2f, false);
            auto& body = b.AddComponent<Rigidbody2D>();
            body.SetGravityScale(0.4f);
            boss.bullet[static_cast<size_t>(n)] = &b;
            boss.Cole[static_cast<size_t>(n)] = &body;
        }
    }
    return Finish(kit, root);
}

Done_DestroyByContact& MiniBossScene::MiniBoss5(BossKit& kit) {
    Sounds(kit);
    World& w = kit.world();
    GameObject& root = kit.Root("MiniBoss5", {"boss blue", 1.0f, 2.2f, true, 2});
    auto& boss = root.AddComponent<::MiniBoss5>();
    Tables(boss.table, kMB5, kMB5Daily0, kMB5Daily9);
    boss.animation_ = {"idle"};
    boss.Boss = &Body(root, "MiniBoss5", "boss blue", 2.2f, {{"idle", 1.0f, {}, AnimationPose::Idle}});
    // The cards have a parent of their own, so they can be moved as a set without the saws, which
    // hang directly under the root.
    GameObject& cards = Child(w, "Cards", root);
    boss.AllBullet = &cards;
    for (int k = 0; k < ::MiniBoss5::kCards; ++k)
        boss.bullet[static_cast<size_t>(k)] = &Hazard(kit, "Card" + std::to_string(k), cards, "boss bullet blue", 0.25f);
    for (int k = 0; k < ::MiniBoss5::kCards; ++k) {
        // Starts at the top and goes counterclockwise in steps of 72 degrees: k 0 lies at (0,
        // 1.2), k 1 at 162 degrees, about (-1.14, 0.37). The step is 360 / 5, so the spacing is
        // even for five saws; another kCards needs another step.
        const float a = (90.0f + 72.0f * static_cast<float>(k)) * 3.14159265f / 180.0f;
        GameObject& saw = Hazard(kit, "Saw" + std::to_string(k), root, "boss bullet red", 0.3f);
        saw.transform().SetLocalPosition(Vector3(1.2f * std::cos(a), 1.2f * std::sin(a), 0.0f));
        boss.luoicua[static_cast<size_t>(k)] = &saw;
    }
    return Finish(kit, root);
}

}  // namespace scene
