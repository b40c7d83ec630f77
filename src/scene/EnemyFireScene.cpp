#include "scene/EnemyFireScene.h"
#include "scene/PhysicsLayers.h"
#include "scene/SceneParts.h"

#include <string>
#include <utility>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/MoveInLine.h"
#include "enemies/BOSSSHOT.h"
#include "enemies/Enemy3.h"
#include "enemies/EnemyBullet.h"
#include "enemies/Enemyshoot1.h"
#include "enemies/FindAndFly2.h"
#include "enemies/FindAndKillPlayer.h"
#include "enemies/enemyshoot.h"
#include "platform/bullets/HomingShot.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/PatternBullet.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/DestroyAfterTime.h"

using namespace platform;

namespace scene {
namespace {

// Enough single shots for the densest firing wave.
constexpr int kSingleShots = 120;

// Enemies and their bullets meet the ship and its shield (layer 0) and the player's shots,
// never each other: a dense wave's bullets would otherwise pair with every bullet and enemy nearby.
constexpr int kEnemyLayer = layers::kEnemy;
constexpr int kEnemyBulletLayer = layers::kEnemyBullet;

// The enemy bullet pictures a spawner may name; short names, as each is copied per bullet drawn.
const char* const kBulletPictures[] = {"bullet red", "bullet blue", "bullet green",
                                       "bullet purple", "egg white", "bullet orange"};

Done_DestroyByContact& BulletHealth(GameObject& o, float radius) {
    o.SetTag("dandich");
    o.SetLayer(kEnemyBulletLayer);
    auto& circle = o.AddComponent<CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetTrigger(true);
    auto& health = o.AddComponent<Done_DestroyByContact>();
    health.ISENEMY = false;
    health.isEnemy = false;
    return health;
}

// The straight single shot: moves on its own, leaves when its time runs out.
GameObject& SingleShot(World& world, Transform& box) {
    GameObject& o = Node(world, "dandich", &box, false);
    BulletHealth(o, 0.12f);
    o.AddComponent<MoveInLine>();
    o.AddComponent<DestroyAfterTime>();
    Node(world, "Picture", &o.transform()).AddComponent<SpriteRenderer>(kBulletPictures[0]);
    Pool(o, kSingleShots);
    return o;
}

// What the volleys fire: a pattern bullet the ship dies on, back to its volley's pool when hit.
GameObject& PatternShot(World& world, Transform& box) {
    GameObject& o = Node(world, "dandich pattern", &box, false);
    o.AddComponent<PatternBullet>().sprite = kBulletPictures[1];
    // The hit lives on a child, which a removal releases through its bullet.
    GameObject& hit = Node(world, "Hit", &o.transform());
    BulletHealth(hit, 0.12f).isUnibulet = true;
    hit.SetLayer(layers::kPatternBullet);
    return o;
}

// A volley object: inactive until its set-up, its controller on child 0, the shot below.
template <class Shot>
Shot& Volley(World& world, Transform& volley, GameObject& bullet, float afterDelay) {
    volley.gameObject().SetActive(false);
    GameObject& holder = Node(world, "Controller", &volley);
    auto& controller = holder.AddComponent<ShotController>();
    controller.bulletTemplate = &bullet;
    controller.loop = true;
    GameObject& shotObject = Node(world, "Shot", &holder.transform());
    auto& shot = shotObject.AddComponent<Shot>();
    // Off the screen by then, at the speeds the waves give their volleys.
    shot.useAutoRelease = true;
    shot.autoReleaseTime = 5.0f;
    controller.shotList.push_back({&shot, afterDelay});
    return shot;
}

}  // namespace

void EnemyFireScene::Dress(World& world, GameObject& enemy) {
    Transform* box = enemy.transform().parent();
    if (!box || enemy.transform().childCount() < 1 || enemy.transform().GetChild(0)->childCount() < 3) {
        Log::Error("Enemy fire scene: \"", enemy.name(), "\" has no body with three slots; it fires nothing");
        return;
    }
    Transform* single = box->Find("dandich");
    GameObject& shot = single ? single->gameObject() : SingleShot(world, *box);
    Transform* pattern = box->Find("dandich pattern");
    GameObject& bullet = pattern ? pattern->gameObject() : PatternShot(world, *box);

    Transform& body = *enemy.transform().GetChild(0);
    auto& homing = Volley<HomingShot>(world, *body.GetChild(1), bullet, 2.0f);
    homing.homingAngleSpeed = 60.0f;
    homing.betweenDelay = 0.15f;
    auto& nway = Volley<NwayShot>(world, *body.GetChild(2), bullet, 2.0f);
    nway.centerAngle = 180.0f;
    nway.betweenAngle = 15.0f;

    enemy.SetLayer(kEnemyLayer);
    // Lightning links reach the next enemy and kill the ship they cross.
    if (auto* health = enemy.GetComponent<Done_DestroyByContact>()) {
        health->colliderMask = 1u << kEnemyLayer;
        health->colliderMaskPlayer = 1u;
    }
    auto& fire = enemy.AddComponent<Enemyshoot1>();
    fire.bullet = shot.GetComponent<MoveInLine>();
    enemy.AddComponent<FindAndFly2>().SetEnabled(false);
}

void EnemyFireScene::Build(World& world, Done_GameController& c) {
    for (int a : {kEnemyLayer, kEnemyBulletLayer, layers::kPatternBullet})
        for (int b : {kEnemyLayer, kEnemyBulletLayer, layers::kPatternBullet}) Physics2D::IgnoreLayerCollision(a, b);
    c.SpriteAllBulletEnemy.assign(std::begin(kBulletPictures), std::end(kBulletPictures));

    // The older fire scripts, on templates of their own for whatever scene part needs them.
    GameObject& root = Node(world, "EnemyFireTemplates", nullptr);
    Transform& box = root.transform();
    GameObject& egg = Node(world, "egg", &box, false);
    BulletHealth(egg, 0.15f);
    egg.AddComponent<MoveInLine>();
    egg.AddComponent<DestroyAfterTime>();
    Node(world, "Picture", &egg.transform()).AddComponent<SpriteRenderer>("egg white");
    Pool(egg, 20);

    GameObject& layer = Node(world, "EggLayer", &box, false);
    auto& old = layer.AddComponent<enemyshoot>();
    old.shot1 = &egg;
    old.isControllColor = true;

    GameObject& homing = Node(world, "homing bullet", &box, false);
    BulletHealth(homing, 0.12f);
    homing.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
    homing.AddComponent<FindAndKillPlayer>();
    homing.AddComponent<DestroyAfterTime>().OldTimeToLive = 6.0f;
    homing.AddComponent<SpriteRenderer>("bullet purple");
    Pool(homing, 20);

    GameObject& faller = Node(world, "Enemy3", &box, false);
    BulletHealth(faller, 0.2f);
    faller.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
    faller.AddComponent<Enemy3>();
    faller.AddComponent<SpriteRenderer>("meteorite gray");

    GameObject& straight = Node(world, "EnemyBullet", &box, false);
    BulletHealth(straight, 0.12f);
    straight.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
    straight.AddComponent<EnemyBullet>();
    straight.AddComponent<DestroyAfterTime>().OldTimeToLive = 5.0f;
    straight.AddComponent<SpriteRenderer>("bullet orange");
    Pool(straight, 20);

    GameObject& gun = Node(world, "BOSSSHOT", &box, false);
    auto& bossShot = gun.AddComponent<BOSSSHOT>();
    bossShot.shot[0] = &straight;
    bossShot.k = 1;
}

}  // namespace scene
