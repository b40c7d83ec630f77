/*
 * Equips the player guns held by the controller with shot templates, hit sparks, muzzles, sounds
 * and tuning values. Each builder takes its gun from the controller and returns at once if there
 * is none, so one absent gun does not stop the others. Sparks are made first because the shot
 * templates refer to them; the finished shot is then pooled and assigned to the gun. The guns and
 * the controller's ParentOfBuletPlayer have to be set before Build is called.
 */
#include "scene/GunScene.h"
#include "scene/MissileScene.h"
#include "scene/SceneParts.h"
#include "scene/ShotTemplates.h"

#include <array>

#include "battle/Done_GameController.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/Shoot_Player2.h"
#include "weapons/Shoot_Player3.h"
#include "weapons/Shoot_Player6.h"
#include "weapons/Shoot_Player7.h"

using namespace platform;

namespace scene {
namespace {

// Pool sizes: each gun's shots in flight at its power level, with room to spare.
constexpr int kSpreadShots = 160;  // fighter 1 at level 20: 20 a volley, 7 volleys a second
constexpr int kParallelShots = 100;
constexpr int kHeavyShots = 16;
constexpr int kSideShots = 24;
constexpr int kRapidShots = 50;
constexpr int kHomingShots = 16;
// Every gun passes this twice, once for its normal spark and once for the spark of its skin.
constexpr int kSparks = 64;  // a capped gun on a boss has more than 30 sparks out at once

// fireRate is the time between volleys in seconds, not a count per second: 0.14 gives 1 / 0.14,
// about seven volleys, so a larger value slows the gun. The constants below are filled by
// position, and since all six fields are floats, reordering them would swap values without a
// compile error.
struct GunTuning {
    float fireRate, speed, heSoGiaToc, ScaleBandau, scale, heSoTangScale;
};
// Fighter 1: seven fans a second; fighter 2: eight arrows a second at level 5, 22 at 14.
constexpr GunTuning kSpreadGun = {0.14f, 13.0f, 2.0f, 1.0f, 0.55f, 0.0f};
constexpr GunTuning kParallelGun = {0.12f, 15.0f, 1.0f, 1.0f, 0.5f, 0.0f};
// Fighter 5: slow heavy shots that speed up and grow as they fly.
constexpr GunTuning kHeavyGun = {0.4f, 6.0f, 6.0f, 1.0f, 0.6f, 0.4f};
// This and the next two values go to the heavy gun alone, so they stay out of GunTuning, whose
// fields are shared by three guns.
constexpr float kHeavyPeriodCut = 0.01f;
constexpr float kHeavySidePeriod = 0.8f;
constexpr float kHeavySideAcceleration = 0.7f;
// Fighter 6: 2.5 shots a second per level.
constexpr float kRapidFireRate = 0.44f;
constexpr float kRapidSpeed = 16.0f;

// Fighter 5's damage coefficients by level 0..16 (16 is its power level), tenths: the centre
// shot hits hard, the side shots about half as hard.
constexpr std::array<float, 17> kCentreCoefficients = {10, 12, 13, 14, 15, 16, 17, 18, 19,
                                                       20, 21, 22, 23, 24, 25, 26, 28};
// Indexed by level like the centre table, and about half of it: level 0 pairs 10 with 5, level 16
// pairs 28 with 14. Both need all 17 entries, as a shorter list would still compile and leave
// zeros at the top levels.
constexpr std::array<float, 17> kSideCoefficients = {5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 14};

// A muzzle's name and its offset from the weapon. Left and right rows mirror each other in x; the
// heavy gun's side muzzles also sit 0.3 below its middle one.
struct MuzzleRow {
    const char* name;
    float x, y;
};
constexpr MuzzleRow kHeavyMid = {"mid", 0.0f, 0.2f};
constexpr MuzzleRow kHeavyLeft = {"left", -0.35f, -0.1f};
constexpr MuzzleRow kHeavyRight = {"right", 0.35f, -0.1f};
constexpr MuzzleRow kRapidLeft = {"left", -0.4f, -0.05f};
constexpr MuzzleRow kRapidRight = {"right", 0.4f, -0.05f};

// The muzzle is a child with a local position, so it follows the weapon as it moves.
Transform& Muzzle(World& world, Component& weapon, const MuzzleRow& row) {
    GameObject& o = Child(world, row.name, weapon.gameObject());
    o.transform().SetLocalPosition(Vector3(row.x, row.y, 0.0f));
    return o.transform();
}

Ref<GameObject> Flash(World& world, Component& weapon, const char* sprite) {
    GameObject& o = Child(world, "loesang", weapon.gameObject(), false);
    o.AddComponent<SpriteRenderer>(sprite).sortingOrder = 45;
    return &o;
}

// Builds the template completely before pooling it, so that copies are not taken from a half-made
// shot. Both sparks are references because a shot is always given the pair.
GameObject& Shot(World& world, Transform& box, ShotLook look, GameObject& spark, GameObject& skinSpark, int pool) {
    GameObject& o = PlayerShot(world, box, look, &spark, &skinSpark);
    Pool(o, pool);
    return o;
}

// Derives four picture names from two colours: "blue" and "purple" give "bullet blue", "bullet
// purple", "trail blue" and "trail purple". A colour is therefore usable only if both its bullet
// and its trail picture exist, including longer ones such as "orange big".
ShotLook Look(const char* name, const char* colour, const char* skinColour, int fighter) {
    ShotLook look;
    look.name = name;
    look.sprite = std::string("bullet ") + colour;
    look.skinSprite = std::string("bullet ") + skinColour;
    look.trail = std::string("trail ") + colour;
    look.skinTrail = std::string("trail ") + skinColour;
    look.fighter = fighter;
    return look;
}

// A template because it relies only on the gun having fields with these six names, not on a common
// base type.
template <class Gun>
void Tune(Gun& gun, const GunTuning& t) {
    gun.fireRate = t.fireRate;
    gun.speed = t.speed;
    gun.heSoGiaToc = t.heSoGiaToc;
    gun.ScaleBandau = t.ScaleBandau;
    gun.scale = t.scale;
    gun.heSoTangScale = t.heSoTangScale;
}

void SpreadGun(World& world, Done_GameController& c, Transform& box) {
    Shoot_Player2* gun = c.game2.get();
    if (!gun) return;
    GameObject& spark = HitSpark(world, box, "hit spark blue", kSparks);
    GameObject& skinSpark = HitSpark(world, box, "hit spark purple", kSparks);
    gun->dan = &Shot(world, box, Look("BulletPlayer2", "blue", "purple", 1), spark, skinSpark, kSpreadShots);
    // The guns built here share this one parent for their shots.
    gun->chuadan = c.ParentOfBuletPlayer;
    gun->sound = Sound(world, "shoot spread", gun->gameObject());
    gun->loesang = Flash(world, *gun, "muzzle flash blue");
    gun->Position = Vector3(0.0f, 0.25f, 0.0f);
    Tune(*gun, kSpreadGun);
}

void ParallelGun(World& world, Done_GameController& c, Transform& box) {
    Shoot_Player3* gun = c.game3.get();
    if (!gun) return;
    GameObject& spark = HitSpark(world, box, "hit spark green", kSparks);
    GameObject& skinSpark = HitSpark(world, box, "hit spark yellow", kSparks);
    gun->dan = &Shot(world, box, Look("BulletPlayer3", "green", "yellow", 2), spark, skinSpark, kParallelShots);
    gun->chuadan = c.ParentOfBuletPlayer;
    gun->sound = Sound(world, "shoot parallel", gun->gameObject());
    gun->sound2 = Sound(world, "shoot parallel 2", gun->gameObject());
    gun->loesang = Flash(world, *gun, "muzzle flash green");
    Tune(*gun, kParallelGun);
}

void HeavyGun(World& world, Done_GameController& c, Transform& box) {
    Shoot_Player6* gun = c.game6.get();
    if (!gun) return;
    GameObject& spark = HitSpark(world, box, "hit spark orange big", kSparks);
    GameObject& skinSpark = HitSpark(world, box, "hit spark white", kSparks);
    // The centre look is kept in a variable so its trail and extent can be changed before the
    // template is built; the side shot uses the defaults.
    ShotLook centre = Look("BulletPlayer6Mid", "orange big", "white big", Shoot_Player6::kFighter);
    centre.trailWidth = 0.25f;
    centre.head = 0.6f;
    centre.tail = -0.3f;
    gun->dan1 = &Shot(world, box, centre, spark, skinSpark, kHeavyShots);
    // The side shots reuse the centre shot's sparks, so both kinds draw on the same spark
    // templates.
    gun->dan2 = &Shot(world, box, Look("BulletPlayer6Side", "yellow", "white", Shoot_Player6::kFighter), spark,
                      skinSpark, kSideShots);
    gun->chuadan = c.ParentOfBuletPlayer;
    gun->mid = &Muzzle(world, *gun, kHeavyMid);
    gun->left = &Muzzle(world, *gun, kHeavyLeft);
    gun->right = &Muzzle(world, *gun, kHeavyRight);
    gun->sound1 = Sound(world, "shoot heavy", gun->gameObject());
    gun->loesang = Flash(world, *gun, "muzzle flash orange");
    Tune(*gun, kHeavyGun);
    gun->GiamFireRate = kHeavyPeriodCut;
    gun->heSoGiamFirerate = kHeavySidePeriod;
    gun->heSoGiamSpeed = kHeavySideAcceleration;
    // Copies the tables into the gun in order, so an entry's index is still its level.
    gun->CoeffiecientBlmid.assign(kCentreCoefficients.begin(), kCentreCoefficients.end());
    gun->Coefficient.assign(kSideCoefficients.begin(), kSideCoefficients.end());
}

void RapidGun(World& world, Done_GameController& c, Transform& box) {
    Shoot_Player7* gun = c.game7.get();
    if (!gun) return;
    GameObject& spark = HitSpark(world, box, "hit spark pink", kSparks);
    GameObject& skinSpark = HitSpark(world, box, "hit spark cyan", kSparks);
    ShotLook main = Look("BulletPlayer7", "pink", "cyan", Shoot_Player7::kFighter);
    main.newType = false;  // the gun sets its scale
    gun->dan1 = &Shot(world, box, main, spark, skinSpark, kRapidShots);

    MissileLook homing;
    homing.name = "MissilePlayer7";
    homing.sprite = "missile pink";
    homing.trail = "trail pink";
    homing.fighter = Shoot_Player7::kFighter;
    homing.gocbay = 90;  // the gun gives no angle: it leaves straight up
    // The missile takes only the normal spark and its own pool size; unlike the main shot, it is
    // given no skin spark or skin pictures.
    gun->dan3 = &HomingMissile(world, box, homing, &spark, kHomingShots);

    gun->chuadan = c.ParentOfBuletPlayer;
    gun->left = &Muzzle(world, *gun, kRapidLeft);
    gun->right = &Muzzle(world, *gun, kRapidRight);
    gun->sound1 = Sound(world, "shoot rapid", gun->gameObject());
    // This gun does not go through Tune: fireRate and speed are the only tuning values set on it
    // here.
    gun->fireRate = kRapidFireRate;
    gun->speed = kRapidSpeed;
}

}  // namespace

// The box is the parent under which every gun's spark and shot templates are made. The four calls
// do not depend on each other's results.
void GunScene::Build(World& world, Done_GameController& c, Transform& box) {
    SpreadGun(world, c, box);
    ParallelGun(world, c, box);
    HeavyGun(world, c, box);
    RapidGun(world, c, box);
}

}  // namespace scene
