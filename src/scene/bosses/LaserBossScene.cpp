/*
 * Builds the templates of four laser mini-bosses in code: objects, components, tuning numbers and
 * the pointers that tie them together. The four builders follow one path: make the shared sounds,
 * get a root from the kit, add the boss component, fill its tables, replace the body's skeleton
 * data, then hang the weapons under the root and store their addresses in the boss. Finishing the
 * root comes last, once the boss's fields are set. The helpers keep no state of their own; what
 * outlives a call sits in the world's objects and in the controller's sound fields, which the four
 * bosses share.
 */
#include "scene/bosses/LaserBossScene.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/BulleBoss13.h"
#include "bosses/LaserSweep.h"
#include "bosses/MiniBoss11.h"
#include "bosses/MiniBoss12.h"
#include "bosses/MiniBoss13.h"
#include "bosses/MiniBoss14.h"
#include "platform/bullets/LinearLockOnShot.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "scene/PhysicsLayers.h"
#include "scene/SceneParts.h"
#include "scene/bosses/BossKit.h"

using namespace platform;

namespace scene {
namespace {

// The ship's layer: what the beams' line casts test.
constexpr uint32_t kShipMask = 1u;

// The daily table as authored: rows 0 and 9 carry the design, the ramp fills the rows between.
template <class Row, size_t N>
void Tables(MiniBossTable<Row>& t, const Row (&rows)[N], const Row& daily0, const Row& daily9) {
    // Rows are copied in array order, so a row's place in the array is the index the boss looks it
    // up by.
    t.InfoBoss.assign(std::begin(rows), std::end(rows));
    // Ten default rows are made first, so that index 0 and index 9 exist before they are
    // overwritten. Rows 1 to 8 keep their defaults here and carry no design until the ramp has
    // run.
    t.templateBossDailyChallenger2.assign(10, Row{});
    t.templateBossDailyChallenger2.front() = daily0;
    t.templateBossDailyChallenger2.back() = daily9;
}

// The controller's sounds of these bosses, made once.
void Sounds(BossKit& kit) {
    Done_GameController& c = kit.controller();
    // One field stands for the whole list: the loop below sets all eleven together, so a set
    // Tulaze2 means an earlier boss has already made them. Without this return, each further
    // template would add another sound node and replace the fields.
    if (c.Tulaze2) return;
    World& w = kit.world();
    // The node gets no parent, so the sounds hang on no single boss root and can serve all four.
    GameObject& node = Node(w, "LaserBossSounds", nullptr);
    struct Named {
        Ref<AudioSource>* field;
        const char* name;
    };
    // Pointers to the controller's fields let one loop fill them. Tulaze2 must stay in this list,
    // because the check at the top relies on the loop setting it.
    const Named sounds[] = {
        {&c.sound_Mini11_maybay, "sound_Mini11_maybay"},
        {&c.sound_Mini11_maybay1, "sound_Mini11_maybay1"},
        {&c.Mini11_Laze, "Mini11_Laze"},
        {&c.MiniBoss11_dan, "MiniBoss11_dan"},
        {&c.Tulaze1, "Tulaze1"},
        {&c.Banlaze1, "Banlaze1"},
        {&c.Tulaze2, "Tulaze2"},
        {&c.Banlaze2, "Banlaze2"},
        {&c.MiniBoss12Laze, "MiniBoss12Laze"},
        {&c.MiniBoss12_Dantrum_Move, "MiniBoss12_Dantrum_Move"},
        {&c.MiniBoss12_Dantrum_toa, "MiniBoss12_Dantrum_toa"},
    };
    for (const Named& s : sounds) *s.field = Sound(w, s.name, node);
}

// The root's own body figure, with the boss's animations and its aiming bones.
SkeletonAnimation& Body(GameObject& root, const std::string& name, const std::string& sprite,
                        float size, std::vector<AnimationData> animations,
                        std::vector<BoneData> bones = {}) {
    // The figure is found by position, not by name: it must be the root's first child and carry a
    // SkeletonAnimation, since the result is used without a null check.
    auto* s = root.transform().GetChild(0)->gameObject().GetComponent<SkeletonAnimation>();
    // The skeleton is copied into a new object, so the bones are set on data made for this body
    // and the one BossKit::Skeleton returned stays unchanged.
    auto data = std::make_shared<SkeletonData>(
        *BossKit::Skeleton(name, sprite, size, std::move(animations)));
    data->bones = std::move(bones);
    s->skeletonData = data;
    // The first animation listed is the one the figure starts with, so the list must not be empty.
    // All four bosses put idle first.
    s->startingAnimation = s->skeletonData->animations.front().name;
    return *s;
}

// Returns the health component found on the finished root. The lookup is dereferenced directly, so
// the root must carry one by the time kit.Finish returns.
Done_DestroyByContact& Finish(BossKit& kit, GameObject& root) {
    kit.Finish(root);
    return *root.GetComponent<Done_DestroyByContact>();
}

// A laser line in world space: a warning (thin) or a beam (wide).
LineRenderer& Line(BossKit& kit, GameObject& parent, const std::string& name, bool beam,
                   int order = 0) {
    GameObject& o = Child(kit.world(), name, parent);
    auto& l = o.AddComponent<LineRenderer>();
    // The line's points are world coordinates, so its ends do not follow the parent when that
    // moves or turns; they have to be set again.
    l.useWorldSpace = true;
    // A beam is seven times as wide as a warning, 0.35 against 0.05, and equally wide at both
    // ends.
    const float width = beam ? 0.35f : 0.05f;
    l.SetWidth(width, width);
    l.material = Material(beam ? "laser beam" : "laser warning",
                          beam ? Color(1.0f, 0.3f, 0.3f) : Color(1.0f, 0.8f, 0.8f));
    l.sortingOrder = order;
    return l;
}

// An object that serves as a mere position. `at` is local to the parent, so the point follows the
// parent when it moves or turns.
Transform& Point(BossKit& kit, GameObject& parent, const std::string& name, Vector3 at) {
    GameObject& o = Child(kit.world(), name, parent);
    o.transform().SetLocalPosition(at);
    return o.transform();
}

GameObject& Marker(BossKit& kit, GameObject& parent, const std::string& name,
                   const std::string& sprite) {
    // The last argument creates the marker inactive, so it stays unseen until it is activated.
    GameObject& o = Child(kit.world(), name, parent, false);
    o.AddComponent<SpriteRenderer>(sprite);
    return o;
}

// A shot controller of lock-on lines aimed at the ship, `n` of them.
std::vector<LinearLockOnShot*> LockOn(BossKit& kit, GameObject& root, const std::string& name,
                                      int n, ShotController*& out) {
    ShotController& shots = kit.ShotGroup(root, name);
    std::vector<LinearLockOnShot*> list;
    for (int i = 0; i < n; ++i) {
        // All n shots are components of the group's one object, and they enter shotList in the
        // same order as the returned list.
        auto& shot = shots.gameObject().AddComponent<LinearLockOnShot>();
        shot.betweenDelay = 0.1f;
        kit.AimAtShip(shot);
        shots.shotList.push_back({&shot, 0.4f});
        list.push_back(&shot);
    }
    // The caller gets the controller through `out` and the shots as plain pointers that own
    // nothing; the components belong to the group's object.
    out = &shots;
    return list;
}

// Something of a boss that hurts the ship it touches and cannot be shot.
GameObject& Hazard(BossKit& kit, const std::string& name, GameObject& parent,
                   const std::string& sprite, float radius) {
    GameObject& o = Child(kit.world(), name, parent);
    o.SetTag("dandich");
    o.SetLayer(layers::kEnemyBullet);
    o.AddComponent<SpriteRenderer>(sprite);
    auto& c = o.AddComponent<CircleCollider2D>();
    c.SetRadius(radius);
    c.SetTrigger(true);
    auto& health = o.AddComponent<Done_DestroyByContact>();
    // isEnemy and ISENEMY are two separate fields that differ only in case; both are cleared here.
    health.isEnemy = false;
    health.ISENEMY = false;
    health.isCanBeDead = false;
    // Without an enemy template phatno keeps its default.
    if (kit.enemy()) health.phatno = kit.enemy()->phatno;
    health.ScaleExplosion = 0.3f;
    return o;
}

// Mini-boss 11: Health_first, HesoSpeed, _BulletSpeed, _BulletNum, _AccelerationSpeed,
// _BulletSpeed2, _BulletNum2, _AccelerationSpeed2, per boss difficulty 0..5.
using Row11 = ::MiniBoss11::Info_Dificulty_Boss;
// At index 2 this boss has 8000 health, _BulletNum 5 at _BulletSpeed 3.4, and _BulletNum2 4 at
// _BulletSpeed2 3.9. The values are positional, so a new field in the struct must get its value at
// the same place in each row.
const Row11 kMB11[] = {
    {5000, 1.0f, 3.0f, 4, 10.0f, 3.5f, 3, 20.0f},   {6500, 0.97f, 3.2f, 5, 12.0f, 3.7f, 3, 22.0f},
    {8000, 0.94f, 3.4f, 5, 14.0f, 3.9f, 4, 24.0f},  {9500, 0.91f, 3.6f, 6, 16.0f, 4.1f, 4, 26.0f},
    {11000, 0.88f, 3.8f, 6, 18.0f, 4.3f, 5, 28.0f}, {13000, 0.85f, 4.0f, 7, 20.0f, 4.5f, 5, 30.0f},
};
// The daily end rows reach past the campaign's range on both sides: 4000 health lies below row 0's
// 5000, and 18000 in the other lies above row 5's 13000.
const Row11 kMB11Daily0 = {4000, 1.0f, 3.0f, 3, 10.0f, 3.5f, 3, 20.0f};
const Row11 kMB11Daily9 = {18000, 0.8f, 4.5f, 8, 25.0f, 5.0f, 6, 35.0f};

// Mini-boss 12: Health_first, HesoSpeed, _BulletSpeed, _BulletNum, _AccelerationSpeed.
// Row 3 is normal's on a late campaign level (the index raised by 3), where the boss closes
// level 50: less health and a slower beat, so the fight is shorter and its two laser sweeps,
// which cross the whole lower screen, come fewer times; hard and hell keep rows 4 and 5.
using Row12 = ::MiniBoss12::Info_Dificulty_Boss;
// Health does not climb steadily here: 8000 in row 2, 7000 in row 3, 11000 in row 4. Row 3 also
// returns to row 0's bullet count of 8 and acceleration of 0.
const Row12 kMB12[] = {
    {5000, 1.0f, 2.5f, 8, 0.0f},   {6500, 0.97f, 2.7f, 9, 0.1f},   {8000, 0.94f, 2.9f, 10, 0.2f},
    {7000, 1.0f, 2.6f, 8, 0.0f},   {11000, 0.88f, 3.3f, 12, 0.4f}, {13000, 0.85f, 3.5f, 12, 0.5f},
};
const Row12 kMB12Daily0 = {4000, 1.0f, 2.5f, 8, 0.0f};
const Row12 kMB12Daily9 = {18000, 0.8f, 4.0f, 12, 0.6f};

// Mini-boss 13: Health_first, HesoSpeed, HealthOfBullet, _BulletSpeed, _BulletNum,
// _AccelerationSpeed.
// Row 3 is normal's on a late campaign level, where the boss closes level 54: a slower beat
// and fewer, slower lock-on bullets (the ship died to them at the side walls there).
using Row13 = ::MiniBoss13::Info_Dificulty_Boss;
// Health still grows in row 3, 9500 after 8000, while its bullet speed, count and acceleration
// (3.2, 5, 0.1) are those of row 1 and its beat that of row 0.
const Row13 kMB13[] = {
    {5000, 1.0f, 150, 3.0f, 4, 0.0f},   {6500, 0.97f, 200, 3.2f, 5, 0.1f},
    {8000, 0.94f, 250, 3.4f, 5, 0.2f},  {9500, 1.0f, 300, 3.2f, 5, 0.1f},
    {11000, 0.88f, 350, 3.8f, 6, 0.4f}, {13000, 0.85f, 400, 4.0f, 7, 0.5f},
};
const Row13 kMB13Daily0 = {4000, 1.0f, 100, 3.0f, 4, 0.0f};
const Row13 kMB13Daily9 = {18000, 0.8f, 600, 4.5f, 8, 0.6f};

// Mini-boss 14: Health_first, HesoSpeed.
using Row14 = ::MiniBoss14::Info_Dificulty_Boss;
const Row14 kMB14[] = {{5000, 1.0f},  {6500, 0.97f},  {8000, 0.94f},
                       {9500, 0.91f}, {11000, 0.88f}, {13000, 0.85f}};
const Row14 kMB14Daily0 = {4000, 1.0f};
const Row14 kMB14Daily9 = {18000, 0.8f};

// The animation names and events of mini-boss 12: the rest loop carries Event[0]; each throw a
// release and an end; the right sweep (laser 1) opens the laser part, the left sweep (laser 0)
// ends it.
const std::vector<std::string> kIdle12 = {"idle", "throwRight", "throwLeft", "sweepLeft",
                                          "sweepRight"};
// Each name is spelled as in the animation list MiniBoss12 passes to Body, so a rename has to be
// made in both places. The order matters too: a name inserted in the middle shifts the index of
// those behind it.
const std::vector<std::string> kEvent12 = {"rest", "releaseR",  "releaseL",  "endR", "endL", "offR",
                                           "offL", "endSweepR", "endSweepL", "onR",  "onL"};

}  // namespace

// Index i ties each gun's parts together across the arrays: emitter, centre marker, warning line
// and beam, with 0 at negative x and 1 at positive x.
Done_DestroyByContact& LaserBossScene::MiniBoss11(BossKit& kit) {
    Sounds(kit);
    GameObject& root = kit.Root("MiniBoss11", {"boss black", 1.0f, 2.4f, true, 3});
    auto& boss = root.AddComponent<::MiniBoss11>();
    Tables(boss.table, kMB11, kMB11Daily0, kMB11Daily9);
    boss.EachTurnMove = 3.0f;
    boss.RandomXmin = -2.0f;
    boss.RandomXmax = 2.0f;
    boss.RandomYMin = 2.0f;
    boss.RandomYMax = 3.5f;
    boss.TimeMove = 1.5f;
    boss.PhanXa = 0.8f;
    boss.timeTurnOff = 2.0f;
    boss.timeTurnOn = 3.0f;
    boss.SetTextureOffset = -2.0f;
    boss.SetTextureScale = 2.0f;
    boss.colliderMaskPlayer = kShipMask;
    boss.boneName = "gunLeft";
    boss.boneName2 = "gunRight";
    // The bone names must match boneName and boneName2 above. The gun bones sit at the same
    // offsets as the emitters below, 0.6 to each side and 0.8 down, so moving one calls for moving
    // the other.
    boss.Boss =
        &Body(root, "MiniBoss11", "boss black", 2.4f, {{"idle", 1.0f, {}, AnimationPose::Idle}},
              {{"root", "", {0.0f, 0.0f}},
               {"gunLeft", "root", {-0.6f, -0.8f}},
               {"gunRight", "root", {0.6f, -0.8f}}});
    for (int i = 0; i < 2; ++i) {
        Transform& emitter = Point(kit, root, "Emitter" + std::to_string(i),
                                   Vector3(i == 0 ? -0.6f : 0.6f, -0.8f, 0.0f));
        boss.BeginBigLaze[static_cast<size_t>(i)] = &emitter;
        boss.Center[static_cast<size_t>(i)] =
            &Marker(kit, emitter.gameObject(), "Center", "boss bullet red");
        boss.line2[static_cast<size_t>(i)] = &Line(kit, root, "Warning" + std::to_string(i), false);
        boss.BigLine[static_cast<size_t>(i)] =
            &Line(kit, root, "Beam" + std::to_string(i), true, 7);
    }
    ShotController* ctrl = nullptr;
    ShotController* ctrl2 = nullptr;
    const auto first = LockOn(kit, root, "Volley1", 3, ctrl);
    const auto second = LockOn(kit, root, "Volley2", 2, ctrl2);
    // These bounds must equal the counts passed to LockOn: the lists hold exactly three and two
    // pointers, and indexing a vector past its end is undefined behaviour.
    for (size_t i = 0; i < 3; ++i) boss.linearShots[i] = first[i];
    for (size_t i = 0; i < 2; ++i) boss.linearLock[i] = second[i];
    boss.ctrl = ctrl;
    boss.ctrl2 = ctrl2;
    return Finish(kit, root);
}

Done_DestroyByContact& LaserBossScene::MiniBoss12(BossKit& kit) {
    Sounds(kit);
    World& w = kit.world();
    GameObject& root = kit.Root("MiniBoss12", {"boss pink", 1.0f, 2.4f, true, 0});
    auto& boss = root.AddComponent<::MiniBoss12>();
    Tables(boss.table, kMB12, kMB12Daily0, kMB12Daily9);
    boss.EachTurnMove = 3.0f;
    boss.RandomYMin = 2.0f;
    boss.RandomYMax = 3.5f;
    boss.Firerate = 1.5f;
    boss.SetTextureOffset = -2.0f;
    boss.SetTextureScale = 2.0f;
    boss.colliderMaskPlayer = kShipMask;
    boss.idle = kIdle12;
    boss.Event = kEvent12;
    // Event times lie inside their own clip: throwRight is 0.8 long, releases at 0.4 and ends at
    // 0.75. A sweep is 2.0 long, with its laser on from 0.3 to 1.8 and its end event at 1.95, just
    // before the clip runs out.
    boss.Boss =
        &Body(root, "MiniBoss12", "boss pink", 2.4f,
              {{"idle", 1.0f, {{"rest", 0.9f}}, AnimationPose::Idle},
               {"throwRight", 0.8f, {{"releaseR", 0.4f}, {"endR", 0.75f}}, AnimationPose::Attack},
               {"throwLeft", 0.8f, {{"releaseL", 0.4f}, {"endL", 0.75f}}, AnimationPose::Attack},
               {"sweepLeft",
                2.0f,
                {{"onL", 0.3f}, {"offL", 1.8f}, {"endSweepL", 1.95f}},
                AnimationPose::Attack},
               {"sweepRight",
                2.0f,
                {{"onR", 0.3f}, {"offR", 1.8f}, {"endSweepR", 1.95f}},
                AnimationPose::Attack}});
    for (int i = 0; i < 2; ++i) {
        // The sign mirrors the two halves. Index 0 has its hand at x -0.9, its laser start at -0.5
        // and a sweep from 50 to -50 degrees; index 1 has 0.9, 0.5 and a sweep from -50 to 50.
        const float side = i == 0 ? -1.0f : 1.0f;
        boss.PositionFire[static_cast<size_t>(i)] =
            &Point(kit, root, "Hand" + std::to_string(i), Vector3(0.9f * side, -0.3f, 0.0f));
        // Laser i starts at the shoulder and ends where its arm points: the sweep turns the arm.
        Transform& start =
            Point(kit, root, "LaserStart" + std::to_string(i), Vector3(0.5f * side, -0.6f, 0.0f));
        GameObject& arm = Child(w, "Arm", start.gameObject());
        auto& sweep = arm.AddComponent<LaserSweep>();
        // The Body call above has set boss.Boss; if this loop ran before it, the sweep would get
        // no figure to follow.
        sweep.body = boss.Boss;
        sweep.animation = i == 0 ? "sweepLeft" : "sweepRight";
        sweep.fromDegrees = -50.0f * side;
        sweep.toDegrees = 50.0f * side;
        boss.StartPositon[static_cast<size_t>(i)] = &start;
        // The end hangs 11 below the arm rather than the root, so turning the arm swings it. At 0
        // degrees it is straight down; at 50 it lies 11 × sin 50, about 8.4, to the side and 11 ×
        // cos 50, about 7.1, below the start.
        boss.EndFire[static_cast<size_t>(i)] =
            &Point(kit, arm, "LaserEnd", Vector3(0.0f, -11.0f, 0.0f));
        boss.line[static_cast<size_t>(i)] = &Line(kit, root, "Laser" + std::to_string(i), true, 1);
    }
    // Emptying the three lists first keeps them parallel: after the loop, entry n of each belongs
    // to throw n, and each holds exactly kThrows entries.
    boss.BigBullet.clear();
    boss.nwayShot.clear();
    boss.shotCtrls.clear();
    for (int n = 0; n < ::MiniBoss12::kThrows; ++n) {
        GameObject& big =
            Hazard(kit, "BigBullet" + std::to_string(n), root, "boss bullet orange", 0.35f);
        big.transform().SetLocalScale(Vector3(1.6f, 1.6f, 1.0f));
        // This is a world position, far from the play field, so the waiting bullet's trigger does
        // not meet the ship before the boss moves it.
        big.transform().SetPosition(Vector3(1000.0f, 1000.0f, 1000.0f));
        ShotController& burst = kit.ShotGroup(root, "Burst" + std::to_string(n));
        // Under the big bullet, the burst moves along with it, so the ring opens where the bullet
        // is rather than at the boss.
        burst.transform().SetParent(&big.transform(), false);
        auto& ring = burst.gameObject().AddComponent<NwayShot>();
        // Eight ways 45 degrees apart close a full circle, 8 × 45 = 360. Another number of ways
        // needs another angle: 12 ways would take 30 degrees.
        ring.wayNum = ring.bulletNum = 8;
        ring.betweenAngle = 45.0f;
        ring.centerAngle = 0.0f;
        burst.shotList.push_back({&ring, 0.0f});
        boss.BigBullet.push_back(&big);
        boss.nwayShot.push_back(&ring);
        boss.shotCtrls.push_back(&burst);
    }
    return Finish(kit, root);
}

Done_DestroyByContact& LaserBossScene::MiniBoss13(BossKit& kit) {
    Sounds(kit);
    World& w = kit.world();
    GameObject& root = kit.Root("MiniBoss13", {"boss green", 1.0f, 2.4f, true, 1});
    auto& boss = root.AddComponent<::MiniBoss13>();
    Tables(boss.table, kMB13, kMB13Daily0, kMB13Daily9);
    boss.Firerate = 9.0f;
    boss.Firerate2 = 0.35f;
    boss.idle = {"idle", "launch"};
    boss.Event = {"launched"};
    boss.boneName = "gunLeft";
    boss.boneName2 = "gunRight";
    boss.Boss = &Body(root, "MiniBoss13", "boss green", 2.4f,
                      {{"idle", 1.0f, {}, AnimationPose::Idle},
                       {"launch", 2.2f, {{"launched", 2.1f}}, AnimationPose::Attack}},
                      {{"root", "", {0.0f, 0.0f}},
                       {"gunLeft", "root", {-0.6f, -0.6f}},
                       {"gunRight", "root", {0.6f, -0.6f}}});
    ShotController* ctrl = nullptr;
    // LockOn has set ctrl before the first pass of this loop, so ctrl can be used right after it.
    for (LinearLockOnShot* shot : LockOn(kit, root, "LockOn", 2, ctrl)) boss.Shot.push_back(shot);
    ctrl->loop = true;
    boss.ctrl = ctrl;
    for (int i = 0; i < ::MiniBoss13::kHoming; ++i) {
        // The homing bullets are built once, inactive, and listed in the boss, which can then
        // activate them instead of making new ones.
        GameObject& b = Child(w, "Homing" + std::to_string(i), root, false);
        b.SetTag("Enemy");
        b.SetLayer(layers::kEnemy);
        Child(w, "Look", b).AddComponent<SpriteRenderer>("boss bullet green");
        Child(w, "Trail", b);
        Marker(kit, b, "Burst", "boss bullet red");
        auto& circle = b.AddComponent<CircleCollider2D>();
        circle.SetRadius(0.25f);
        circle.SetTrigger(true);
        auto& body = b.AddComponent<Rigidbody2D>();
        // Without gravity the body does not fall, which leaves the flight to the bullet's own
        // component.
        body.SetGravityScale(0.0f);
        auto& health = b.AddComponent<Done_DestroyByContact>();
        health.isEnemy = false;
        health.isCanBeDead = false;
        if (kit.enemy()) health.phatno = kit.enemy()->phatno;
        health.ScaleExplosion = 0.4f;
        auto& homing = b.AddComponent<BulleBoss13>();
        // Start angles fan out 30 degrees apart around 90: i = 0 gives 30, 1 gives 60, 2 gives 90,
        // 3 gives 120. The product comes before the integer division; (i - 2) / 2 on its own would
        // turn i = 1 into 0 and lose its step.
        homing.gocbay = 90 + 60 * (i - 2) / 2;
        homing.boss13 = &boss;
        boss.BulletFindAndKillPlayer.push_back(&b);
    }
    return Finish(kit, root);
}

Done_DestroyByContact& LaserBossScene::MiniBoss14(BossKit& kit) {
    Sounds(kit);
    World& w = kit.world();
    GameObject& root = kit.Root("MiniBoss14", {"boss blue", 1.0f, 2.4f, true, 2});
    auto& boss = root.AddComponent<::MiniBoss14>();
    Tables(boss.table, kMB14, kMB14Daily0, kMB14Daily9);
    boss.PhanXa = 0.8f;
    boss.timeTurnOff = 2.0f;
    boss.timeTurnOn = 2.0f;
    boss.SetTextureOffset = -2.0f;
    boss.SetTextureScale = 2.0f;
    boss.colliderMaskPlayer = kShipMask;
    boss.idle = {"idle", "charge"};
    boss.Event = {"charged"};
    boss.Boss = &Body(root, "MiniBoss14", "boss blue", 2.4f,
                      {{"idle", 1.0f, {}, AnimationPose::Idle},
                       {"charge", 1.0f, {{"charged", 0.9f}}, AnimationPose::Attack}});
    // The emitters are placed relative to this bar, so moving or turning it carries the whole row
    // along.
    GameObject& bar = Child(w, "Bar", root);
    bar.transform().SetLocalPosition(Vector3(0.0f, -1.0f, 0.0f));
    boss.ParentOfSmallLaze = &bar;
    for (int i = 0; i < ::MiniBoss14::kEmitters; ++i) {
        // Emitters stand 0.8 apart from x -1.6: i = 0 is at -1.6, i = 2 at 0 and i = 4 at 1.6. A
        // row of five is centred on the bar; another count needs another start.
        Transform& emitter = Point(kit, bar, "Emitter" + std::to_string(i),
                                   Vector3(-1.6f + 0.8f * static_cast<float>(i), 0.0f, 0.0f));
        GameObject& glow = Child(w, "Glow", emitter.gameObject());
        // Only the sprite is disabled. The glow object stays active, so the warning line on the
        // same object can still be drawn.
        glow.AddComponent<SpriteRenderer>("boss bullet blue").SetEnabled(false);
        auto& warning = glow.AddComponent<LineRenderer>();
        warning.useWorldSpace = true;
        warning.SetWidth(0.05f, 0.05f);
        warning.material = Material("laser warning", Color(0.8f, 0.9f, 1.0f));
        boss.BeginLaze[static_cast<size_t>(i)] = &emitter;
        // The small beams hang on the root, not on the bar. Their points are in world space, so a
        // turn of the bar reaches them only when their ends are set anew from the emitters.
        boss.line[static_cast<size_t>(i)] = &Line(kit, root, "SmallBeam" + std::to_string(i), true);
    }
    boss.BiglineNotification = &Line(kit, root, "BigWarning", false);
    boss.BigLine = &Line(kit, root, "BigBeam", true, 7);
    boss.Center = &Marker(kit, root, "Center", "boss bullet red");
    boss.Target = &Node(w, "Target", &root.transform());
    boss.Target->AddComponent<SpriteRenderer>("boss bullet red");
    return Finish(kit, root);
}

}  // namespace scene
