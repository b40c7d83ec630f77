/*
 * Builds the templates, mounts and tuning of fighter 3's missile gun and hands them to the gun
 * component found on the controller. HomingMissile assembles and pools a missile from a
 * MissileLook, so the same code serves different looks and fighters. Build makes the shared spark
 * first, then the three shots that point to it, and last the mounts and the per-level tables. The
 * gun receives pointers to the shot templates, which are made under the box.
 */
#include "scene/MissileScene.h"
#include "scene/PhysicsLayers.h"
#include "scene/SceneParts.h"
#include "scene/ShotTemplates.h"

#include <array>
#include <cmath>

#include "battle/Done_GameController.h"
#include "foundation/ObjectPool.h"
#include "platform/core/World.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "progression/SetSkin.h"
#include "weapons/FindAndKillEnemy.h"
#include "weapons/Move_type0.h"
#include "weapons/Overlap.h"
#include "weapons/ReciclePartical.h"
#include "weapons/ShootPlayer3_1.h"
#include "weapons/damecuadan.h"

using namespace platform;

namespace scene {
namespace {

// Pool sizes: what fighter 3 has in flight at its power level, with room to spare.
constexpr int kMissiles = 40;
constexpr int kCentreShots = 16;
// Also sizes the blast pool, one blast for each charged shot.
constexpr int kChargedShots = 3;
// One pool serves the missiles, the centre shots and the charged shots.
constexpr int kSparks = 24;

// Where the gun's mounts sit on the weapon.
struct MountRow {
    const char* name;
    float x, y;
};
constexpr MountRow kMid = {"mid", 0.0f, 0.35f};
constexpr MountRow kSideMounts[] = {
    {"right1", 0.32f, 0.05f},   // 30 degrees
    {"left1", -0.32f, 0.05f},   // 150 degrees
    {"right2", 0.5f, -0.15f},   // -30 degrees
    {"left2", -0.5f, -0.15f},   // -150 degrees
};

// The charge visual grows to scale 200 under a holder that brings that to one unit.
constexpr float kChargeHolderScale = 0.005f;

// By level 0..15, the power level 15 the last: the missiles' and the
// centre shot's damage factors, tenths, and the side-missile period in seconds; from level 8 on
// four missiles leave per volley, so the period steps back there.
constexpr std::array<float, 16> kDame = {10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16, 17, 20};
// Written in tenths like kDame: 6 stands for 0.6 at level 0 and 12 for 1.2 at level 15, against
// 1.0 and 2.0 for the missiles.
constexpr std::array<float, 16> kDameMid = {6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10, 12};
// The step back is from 0.66 s at level 7 to 0.8 s at level 8. Four missiles every 0.8 s make 5 a
// second, and at level 15 four every 0.5 s make 8.
constexpr std::array<float, 16> kFireRateNext = {0.9f,  0.9f,  0.86f, 0.82f, 0.78f, 0.74f, 0.7f,  0.66f,
                                                 0.8f,  0.76f, 0.72f, 0.68f, 0.64f, 0.6f,  0.56f, 0.5f};

struct GunTuning {
    float Firerate, FireRateMinus, timewait, speed;
};
constexpr GunTuning kMissileGun = {0.25f, 0.01f, 5.0f, 14.0f};

// Sets only the position, local to the weapon so the mount moves with it. The angles noted in
// kSideMounts are not applied here.
Transform& Mount(World& world, GameObject& weapon, const MountRow& row) {
    GameObject& o = Child(world, row.name, weapon);
    o.transform().SetLocalPosition(Vector3(row.x, row.y, 0.0f));
    return o.transform();
}

}  // namespace

// The order in which the children are made matters: Glow, Smoke and Visual take indexes 0, 1 and
// 2, and a node added before Visual would shift the one the homing turns. The template is pooled
// here with the size given in `pool`, so the caller makes no Pool call of its own.
GameObject& HomingMissile(World& world, Transform& box, const MissileLook& look, GameObject* spark, int pool) {
    GameObject& o = Node(world, look.name, &box, false);
    o.SetTag("dan");
    o.SetLayer(layers::kPlayerShot);
    auto& body = o.AddComponent<Rigidbody2D>();
    // Without gravity the body does not sink below the course the homing sets.
    body.SetGravityScale(0.0f);
    auto& catcher = o.AddComponent<CircleCollider2D>();
    catcher.SetRadius(0.08f);
    catcher.SetTrigger(true);

    // Children 0 and 1 glow round the missile; child 2 is the visual the homing turns.
    Node(world, "Glow", &o.transform()).AddComponent<SpriteRenderer>("glow orange").sortingOrder = 39;
    // Sorting orders 38, 39 and 41 put the smoke behind the glow and both behind the missile.
    GameObject& smoke = Node(world, "Smoke", &o.transform());
    smoke.AddComponent<SpriteRenderer>("smoke gray").sortingOrder = 38;
    smoke.transform().SetLocalScale(Vector3(0.6f, 0.6f, 1.0f));
    GameObject& visual = Node(world, "Visual", &o.transform());
    visual.AddComponent<SpriteRenderer>(look.sprite).sortingOrder = 41;

    auto& homing = o.AddComponent<FindAndKillEnemy>();
    homing.gocbay = look.gocbay;
    auto& hit = o.AddComponent<Move_type0>();
    hit.colliderMask = layers::kShotTargets;
    hit.Sothutudan = look.fighter;
    hit.dame = look.dame;
    hit.hieuungvacham = spark;
    // The homing component's 2-s limit ends a missile that hits nothing.
    hit.OldTimeToLive = INFINITY;
    // The segment lies along the visual, so it turns with the heading.
    GameObject& head = Node(world, "dau", &visual.transform());
    // From 0.3 ahead to 0.25 behind the visual's origin, the segment is 0.55 long.
    head.transform().SetLocalPosition(Vector3(0.0f, 0.3f, 0.0f));
    GameObject& tail = Node(world, "cuoi", &visual.transform());
    tail.transform().SetLocalPosition(Vector3(0.0f, -0.25f, 0.0f));
    hit.dau = &head.transform();
    hit.cuoi = &tail.transform();

    auto& trail = o.AddComponent<TrailRenderer>();
    trail.time = 0.2f;
    trail.startWidth = 0.1f;
    trail.material = Material(look.trail);
    auto& skin = o.AddComponent<SetSkin>();
    skin.loaimaybay = look.fighter;
    // Gives "mactype3" for fighter 3, so the key follows the look's fighter number.
    skin.namePlayerPreftMoi = "mactype" + std::to_string(look.fighter);
    skin.isSetDame = true;
    skin.heSoDameSkin = 1.2f;

    o.AddComponent<damecuadan>();
    Pool(o, pool);
    return o;
}

// Without a gun on the controller nothing is built, not even the pools.
void MissileScene::Build(World& world, Done_GameController& c, Transform& box) {
    ShootPlayer3_1* gun = c.game3_1.get();
    if (!gun) return;
    GameObject& weapon = gun->gameObject();

    GameObject& spark = HitSpark(world, box, "hit spark orange", kSparks);
    GameObject& blast = Node(world, "charged blast purple", &box, false);
    blast.AddComponent<SpriteRenderer>("charged blast purple").sortingOrder = 62;
    blast.AddComponent<ReciclePartical>().timeToRecylce = 0.4f;
    Pool(blast, kChargedShots);

    MissileLook missile;
    missile.name = "MissilePlayer3_1";
    missile.sprite = "missile red";
    missile.trail = "trail orange";
    missile.fighter = ShootPlayer3_1::kFighter;
    gun->dan = &HomingMissile(world, box, missile, &spark, kMissiles);

    ShotLook centre;
    centre.name = "BulletPlayer3_1";
    centre.sprite = "bullet orange";
    centre.skinSprite = "bullet purple";
    centre.trail = "trail orange";
    centre.skinTrail = "trail purple";
    centre.fighter = ShootPlayer3_1::kFighter;
    centre.newType = false;  // the gun sets its scale, the screen factor
    // PlayerShot's templates are pooled by this method, unlike the missile; the charged shot below
    // gains its splash before Pool is called on it.
    GameObject& centreShot = PlayerShot(world, box, centre, &spark, nullptr);
    Pool(centreShot, kCentreShots);
    gun->dan1_1 = &centreShot;

    ShotLook charged;
    charged.name = "ChargedShotPlayer3_1";
    charged.sprite = "bullet purple big";
    charged.trail = "trail purple";
    charged.trailWidth = 0.4f;
    charged.fighter = ShootPlayer3_1::kFighter;
    charged.newType = false;  // scale 1 on every screen
    charged.head = 0.45f;
    charged.tail = -0.45f;
    GameObject& chargedShot = PlayerShot(world, box, charged, &spark, nullptr);
    chargedShot.transform().SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    auto& splash = chargedShot.AddComponent<Overlap>();
    splash.hieuungvacham = &blast;
    splash.colliderMask = layers::kShotTargets;
    splash.Sothutudan = ShootPlayer3_1::kFighter;
    splash.bankinh = 1.5f;
    splash.SucManh = 0.15f;
    splash.thoiGian = 0.3f;
    Pool(chargedShot, kChargedShots);
    gun->dan2 = &chargedShot;

    gun->chuadan = c.ParentOfBuletPlayer;
    gun->mid = &Mount(world, weapon, kMid);
    // Indexes follow the order of kSideMounts, so reordering that table would swap mounts
    // silently.
    gun->right1 = &Mount(world, weapon, kSideMounts[0]);
    gun->left1 = &Mount(world, weapon, kSideMounts[1]);
    gun->right2 = &Mount(world, weapon, kSideMounts[2]);
    gun->left2 = &Mount(world, weapon, kSideMounts[3]);
    // The holder hangs from the mid mount, and 200 * 0.005 = 1 brings the fully grown charge to
    // one unit.
    GameObject& holder = Child(world, "TukhiHolder", gun->mid->gameObject());
    holder.transform().SetLocalScale(Vector3(kChargeHolderScale, kChargeHolderScale, 1.0f));
    GameObject& charge = Child(world, "Tukhi", holder, false);
    charge.AddComponent<SpriteRenderer>("charge glow purple").sortingOrder = 44;
    gun->Tukhi = &charge;
    gun->sound = Sound(world, "missile launch", weapon);
    gun->sound2 = Sound(world, "missile launch 2", weapon);

    gun->Firerate = kMissileGun.Firerate;
    gun->FireRateMinus = kMissileGun.FireRateMinus;
    gun->timewait = kMissileGun.timewait;
    gun->speed = kMissileGun.speed;
    // assign replaces whatever the lists held, leaving 16 entries in each, one for each level from
    // 0 to 15.
    gun->Dame.assign(kDame.begin(), kDame.end());
    gun->DameMid.assign(kDameMid.begin(), kDameMid.end());
    gun->FireRateNext.assign(kFireRateNext.begin(), kFireRateNext.end());
}

}  // namespace scene
