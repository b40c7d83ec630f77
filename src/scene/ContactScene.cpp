#include "scene/ContactScene.h"
#include "scene/SceneParts.h"
#include "scene/PhysicsLayers.h"
#include "scene/BeamScene.h"
#include "scene/EnemyFireScene.h"

#include <string>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_DestroyByContact1.h"
#include "battle/Done_GameController.h"
#include "battle/GivePresentToIntroduce.h"
#include "battle/MoveInLine.h"
#include "foundation/ObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "weapons/AddForce.h"
#include "weapons/DestroyAfterTime.h"
#include "weapons/all_controler_ofPresent.h"

using namespace platform;

namespace scene {
namespace {

// Pool sizes: a heavy wave's enemies and explosions, a few pickups at a time.
constexpr int kEnemies = 60;
constexpr int kEffects = 30;
constexpr int kPickups = 6;
constexpr int kCoins = 20;

// A coin's push of up to 1000 over one physics step lifts it at up to 1.5 units a second.
constexpr float kCoinMass = 20.0f;
constexpr float kCoinGravity = 0.3f;
constexpr float kCoinAngularDrag = 1.0f;

CircleCollider2D& Trigger(GameObject& o, float radius) {
    auto& circle = o.AddComponent<CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetTrigger(true);
    return circle;
}

std::shared_ptr<const SkeletonData> ChickenSkeleton(const std::string& sprite) {
    auto data = std::make_shared<SkeletonData>();
    data->name = sprite;
    data->sprite = sprite;
    data->size = Vector2(0.9f, 0.9f);
    data->animations = {
        {"idle", 1.0f, {}, AnimationPose::Idle},
        {"idle2", 0.3f, {{"idle", 0.25f}}, AnimationPose::Attack},
        {"dies", 0.4f, {{"dies", 0.35f}}, AnimationPose::Death},
    };
    data->skins = {{"default", Color::white()}};
    return data;
}

// A pickup that falls in a straight line and is taken once.
GameObject& Pickup(World& world, Transform& box, const std::string& name, const std::string& tag) {
    GameObject& o = Node(world, name, &box, false);
    o.SetTag(tag);
    o.AddComponent<SpriteRenderer>(name);
    Trigger(o, 1.5f);
    o.AddComponent<MoveInLine>().isMoveToPlayer = true;
    o.AddComponent<DestroyAfterTime>();
    o.AddComponent<all_controler_ofPresent>();
    Pool(o, kPickups);
    return o;
}

// An enemy: a body skeleton on child 0 holding three spike shots under its child 3.
GameObject& Enemy(World& world, Transform& box, const std::string& name, GameObject& explosion,
                  const std::array<Ref<GameObject>, Done_DestroyByContact::kDropTemplates>& drops,
                  GameObject& coin, Done_DestroyByContact* chick = nullptr) {
    GameObject& o = Node(world, name, &box, false);
    o.SetTag("Enemy");
    o.SetLayer(layers::kEnemy);
    Trigger(o, 0.2f);
    GameObject& body = Node(world, "Body", &o.transform());
    auto& skeleton = body.AddComponent<SkeletonAnimation>();
    skeleton.skeletonData = ChickenSkeleton("chicken red");
    skeleton.initialSkinName = "default";
    skeleton.startingAnimation = "idle";
    skeleton.startingLoop = true;
    // Child 0 of the body is the beam's hit glow; the spikes stay the body's child 3.
    HitGlow(world, body);
    for (int i = 1; i < 3; ++i) Node(world, "Slot" + std::to_string(i), &body.transform());
    GameObject& spikes = Node(world, "Spikes", &body.transform(), false);
    for (int i = 0; i < 3; ++i) {
        GameObject& holder = Node(world, "Spike" + std::to_string(i), &spikes.transform());
        GameObject& shotObject = Node(world, "Shot", &holder.transform());
        auto& controller = shotObject.AddComponent<ShotController>();
        auto& shot = shotObject.AddComponent<NwayShot>();
        shot.bulletSpeed = 2.5f;
        shot.centerAngle = 180.0f + 15.0f * static_cast<float>(i);
        shot.bulletSprite = "spike bullet";
        controller.shotList.push_back({&shot, 0.0f});
    }
    auto& health = o.AddComponent<Done_DestroyByContact>();
    health.phatno = &explosion;
    health.ScaleExplosion = 0.6f;
    health.type = drops;
    health.VitQuay = &coin;
    health.scoreValue = 100;
    health.gaconPrefab = chick;  // what an egg of this enemy hatches into
    EnemyFireScene::Dress(world, o);
    Pool(o, kEnemies);
    return o;
}

}  // namespace

void ContactScene::Build(World& world, Done_GameController& c) {
    GameObject& root = Node(world, "Contacts", nullptr);
    GameObject& bullets = Node(world, "ParentOfBuletEnemy", &root.transform());
    GameObject& effects = Node(world, "ParentOfEffect", &root.transform());
    c.ParentOfBuletEnemy = &bullets.transform();
    c.ParentOfEffect = &effects.transform();
    GameObject& templates = Node(world, "Templates", &root.transform());
    Transform& box = templates.transform();

    GameObject& explosion = Node(world, "phatno", &box, false);
    explosion.AddComponent<SpriteRenderer>("explosion orange");
    explosion.AddComponent<DestroyAfterTime>().OldTimeToLive = 0.6f;
    Pool(explosion, kEffects);

    std::array<Ref<GameObject>, Done_DestroyByContact::kDropTemplates> drops;
    for (int n = 0; n < Done_GameController::kFighters; ++n)
        drops[n] = &Pickup(world, box, "type" + std::to_string(n) + " pickup", "type" + std::to_string(n));
    drops[7] = &Pickup(world, box, "pow pickup", "pow");
    drops[8] = &Pickup(world, box, "congdan pickup", "congdan");

    // The coin pops out of the enemy and falls under its own body to the remover below the screen.
    GameObject& coin = Node(world, "DuiGa", &box, false);
    coin.SetTag("DuiGa");
    coin.SetLayer(layers::kCoin);
    coin.AddComponent<CircleCollider2D>().SetRadius(0.3f);
    auto& coinBody = coin.AddComponent<Rigidbody2D>();
    coinBody.SetMass(kCoinMass);
    coinBody.SetGravityScale(kCoinGravity);
    coinBody.SetAngularDrag(kCoinAngularDrag);
    auto& force = coin.AddComponent<AddForce>();
    force.myRigibody = &coinBody;
    force.myImage = &coin.AddComponent<SpriteRenderer>("drumstick 1");
    for (int i = 0; i < 3; ++i) force.ga[static_cast<size_t>(i)] = Sprite::Named("drumstick " + std::to_string(i + 1));
    Pool(coin, kCoins);

    GameObject& chick = Enemy(world, box, "gacon", explosion, drops, coin);
    Enemy(world, box, "chickenDone", explosion, drops, coin, chick.GetComponent<Done_DestroyByContact>());

    // The ship: its body collider, and the shield bubble that also catches enemy bullets.
    GameObject& ship = *c.player;
    Trigger(ship, 0.35f);
    auto& contact = *ship.GetComponent<Done_DestroyByContact1>();
    contact.gameController = &c;
    // A kinematic body lets the ship hear its bubble's contacts; the bubble is a box, so the
    // shield, which switches the ship's circles off, keeps it catching.
    ship.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    GameObject& bubble = *contact.battu;
    bubble.SetTag("battu");
    auto& bubbleBox = bubble.AddComponent<BoxCollider2D>();
    bubbleBox.SetSize(Vector2(1.0f, 1.0f));
    bubbleBox.SetTrigger(true);
    bubble.AddComponent<SpriteRenderer>("shield bubble");
    bubble.AddComponent<Animator>();
    Node(world, "shield long", &bubble.transform(), false).AddComponent<SpriteRenderer>("shield gold");
    contact.eat = &Node(world, "eat", &ship.transform()).AddComponent<AudioSource>("eat");
    contact.Gem = &Node(world, "Gem", &ship.transform()).AddComponent<AudioSource>("Gem");
    contact.VipSystem = c.VipSystem;
    contact.EffectSystem = c.effectSystem;

    GameObject& sounds = Node(world, "ContactSounds", &root.transform());
    for (auto [field, name] : {std::pair{&c.nomanh, "nomanh"}, {&c.nomanh2, "nomanh2"}, {&c.killBOSS, "killBOSS"},
                               {&c.player_die, "player_die"}, {&c.coins, "coins"}})
        *field = &Node(world, name, &sounds.transform()).AddComponent<AudioSource>(name);

    // The gifts: a bullet-level minimum per wave, and four fighter introductions on early levels.
    if (GivePresentToIntroduce* gifts = GivePresentToIntroduce::Current) {
        gifts->control = &c;
        gifts->B = drops[8];
        gifts->P = drops[7];
        gifts->CapDoDanToiThieu = {0, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4};
        for (int i = 0; i < GivePresentToIntroduce::kIntroductions; ++i) {
            const int fighter = i + 3;
            gifts->Fighter[i] = drops[fighter];
            gifts->Lv[i] = 4 + 3 * i;
            gifts->wave[i] = 3;
            gifts->HasFighter[i] = "damua" + std::to_string(fighter);
        }
    }
}

}  // namespace scene
