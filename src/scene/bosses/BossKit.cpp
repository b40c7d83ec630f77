/*
 * Assembles the parts that boss builders share: boss roots, skeleton records, bullets and shot
 * controllers. Constructing the kit looks up the pickup templates, turns off some collisions of
 * the pattern bullets and gives the controller its boss sounds. A builder then starts from Root,
 * adds its own component and shot groups and ends with Finish, while Minimal returns a boss that
 * is already pooled. Both shared bullets are made on first request and reused from then on.
 */
#include "scene/bosses/BossKit.h"
#include "scene/BeamScene.h"
#include "scene/PhysicsLayers.h"

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/BossId.h"
#include "bosses/Controler_heart_image.h"
#include "bosses/Infomation_of_boss.h"
#include "platform/bullets/BaseShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "scene/SceneParts.h"
#include "weapons/DestroyAfterTime.h"

using namespace platform;

namespace scene {
namespace {

const char* BossColour(int id) {
    static const char* const kBoss[] = {"red", "purple", "green", "orange", "blue", "black", "yellow", "pink"};
    // The colours repeat after eight ids: id 10 gives index 2, green. The id must not be negative,
    // since the remainder would then index before the array.
    return kBoss[id % 8];
}

CircleCollider2D& Trigger(GameObject& o, float radius) {
    auto& circle = o.AddComponent<CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetTrigger(true);
    return circle;
}

// The explosion, pickups and coin of the enemy template.
void TakeEnemyLooks(Done_DestroyByContact& health, const Done_DestroyByContact* enemy) {
    // Without an enemy template the health component keeps its own defaults for these three
    // fields.
    if (!enemy) return;
    health.phatno = enemy->phatno;
    health.type = enemy->type;
    health.VitQuay = enemy->VitQuay;
}

}  // namespace

BossKit::BossKit(World& world, Transform& box, Done_GameController& c, const Done_DestroyByContact* enemy)
    : world_(world), box_(box), c_(c), enemy_(enemy) {
    // The pickups are searched in "Templates", a sibling of the controller's ParentOfEffect, so
    // that branch has to exist before the kit is constructed. If it doesn't, every slot stays
    // empty and each one is logged.
    Transform* templates = c.ParentOfEffect && c.ParentOfEffect->parent() ? c.ParentOfEffect->parent()->Find("Templates")
                                                                          : nullptr;
    for (int n = 0; n < static_cast<int>(pickups_.size()); ++n) {
        Transform* t = templates ? templates->Find("type" + std::to_string(n) + " pickup") : nullptr;
        // A missing pickup leaves its slot empty instead of closing the gap, so the index still
        // equals the fighter number.
        if (t) pickups_[static_cast<size_t>(n)] = &t->gameObject();
        else Log::Error("Boss scene: the pickup of fighter ", n, " is missing; bosses drop none of it");
    }

    // Thousands of pattern bullets may be in flight: they meet the ship and its shield, not
    // each other, the other enemy bullets or the enemies.
    for (int layer : {layers::kPatternBullet, layers::kEnemyBullet, layers::kEnemy})
        Physics2D::IgnoreLayerCollision(layers::kPatternBullet, layer);

    // The music the bosses switch to, and the endless gem sound.
    GameObject& sounds = Node(world, "BossSounds", nullptr);
    c.Music_Ingame = Sound(world, "Music_Ingame", sounds);
    c.Music_Boss = Sound(world, "Music_Boss", sounds);
    // Emptied first so that building again on the same controller leaves four entries, not eight.
    c.Music_MiniBoss.clear();
    for (int n = 0; n < 4; ++n) c.Music_MiniBoss.push_back(Sound(world, "Music_MiniBoss" + std::to_string(n), sounds));
    c.GemBossEndLess = Sound(world, "GemBossEndLess", sounds);
}

// Adds the children in a fixed order, Body, HealthBar, Shots, because ShotGroup finds its parent
// by index. A child added to the root ahead of these would shift that index.
GameObject& BossKit::Root(const std::string& className, const Look& look) {
    GameObject& o = Node(world_, "Boss" + className, &box_, false);
    o.SetTag("Enemy");
    o.SetLayer(layers::kEnemy);
    Trigger(o, look.radius);

    GameObject& body = Child(world_, "Body", o);
    auto& skeleton = body.AddComponent<SkeletonAnimation>();
    // The record has a single looping idle animation with no events; a boss that needs more has to
    // replace skeletonData with another record from Skeleton.
    skeleton.skeletonData = Skeleton(className, look.sprite, look.size, {{"idle", 1.0f, {}, AnimationPose::Idle}});
    skeleton.initialSkinName = "default";
    skeleton.startingAnimation = "idle";
    skeleton.startingLoop = true;
    HitGlow(world_, body);

    // The bar's holder is its grandparent, which the health component shows and hides.
    GameObject& holder = Child(world_, "HealthBar", o, false);
    // The bar sits just above the collider: a radius of 1.3 puts it 1.6 units over the boss's
    // centre.
    holder.transform().SetLocalPosition(Vector3(0.0f, look.radius + 0.3f, 0.0f));
    GameObject& frame = Child(world_, "Frame", holder);
    GameObject& heart = Child(world_, "Heart", frame);
    heart.AddComponent<Image>().type = ImageType::Filled;
    // The bar takes the image on its own object when it is made.
    auto& bar = heart.AddComponent<Controler_heart_image>();

    // Has to stay the third child, even while empty, since ShotGroup hangs its controllers here.
    Child(world_, "Shots", o);

    auto& health = o.AddComponent<Done_DestroyByContact>();
    TakeEnemyLooks(health, enemy_);
    health.isPaticalOnEnemy = true;
    health.scoreValue = 1000;
    health.ScaleExplosion = look.mini ? 1.5f : 2.5f;
    health.controler_heart = &bar;

    auto& info = o.AddComponent<Infomation_of_boss>();
    // Copies all the slots, including empty ones, so type keeps the fighter numbering of pickups_.
    info.type.assign(pickups_.begin(), pickups_.end());
    info.isMiniBoss = look.mini;
    info.NoOfMusicBoss = look.music;
    return o;
}

// Builds a boss with neither the health bar nor the "Shots" child that Root makes, and without
// Infomation_of_boss. It registers itself with the pool, so the caller does not pass it to Finish.
Done_DestroyByContact& BossKit::Minimal(int id) {
    const bool mini = id >= BossId::MiniBoss1;
    GameObject& o = Node(world_, "Boss" + std::string(BossId::ClassName(id)), &box_, false);
    o.SetTag("Enemy");
    o.SetLayer(layers::kEnemy);
    o.AddComponent<SpriteRenderer>(std::string("boss ") + BossColour(id));
    HitGlow(world_, Child(world_, "Glow", o));
    Trigger(o, mini ? 0.8f : 1.3f);
    auto& health = o.AddComponent<Done_DestroyByContact>();
    TakeEnemyLooks(health, enemy_);
    health.scoreValue = 1000;
    health.ScaleExplosion = mini ? 1.5f : 2.5f;
    Pool(o, 1);
    return health;
}

// Comes last in a builder, once the boss's components and shot groups are in place. The pool size
// is one.
void BossKit::Finish(GameObject& boss) { Pool(boss, 1); }

std::shared_ptr<const SkeletonData> BossKit::Skeleton(const std::string& name, const std::string& sprite, float size,
                                                      std::vector<AnimationData> animations) {
    auto data = std::make_shared<SkeletonData>();
    data->name = name;
    data->sprite = sprite;
    data->size = Vector2(size, size);
    data->animations = std::move(animations);
    // The one skin is named "default", the name Root sets as initialSkinName; the two have to
    // match.
    data->skins = {{"default", Color::white()}};
    return data;
}

GameObject& BossKit::Bullet(const std::string& name, const std::string& sprite) {
    GameObject& o = Node(world_, name, &box_, false);
    o.SetTag("dandich");
    o.SetLayer(layers::kEnemyBullet);
    Child(world_, "Picture", o).AddComponent<SpriteRenderer>(sprite);
    Trigger(o, 0.12f);
    auto& body = o.AddComponent<Rigidbody2D>();
    // With gravity off, the body keeps the velocity it is fired with instead of falling.
    body.SetGravityScale(0.0f);
    auto& health = o.AddComponent<Done_DestroyByContact>();
    health.isEnemy = false;
    // Only the explosion is taken from the enemy template, not the pickups or the coin, so a
    // destroyed bullet gets no drops from it.
    if (enemy_) health.phatno = enemy_->phatno;
    health.ScaleExplosion = 0.3f;
    o.AddComponent<DestroyAfterTime>().OldTimeToLive = kBulletLife;
    return o;
}

GameObject& BossKit::Shot1() {
    // Made and pooled on the first call only. Later calls return the same template, so a change
    // one boss makes to it reaches every boss that fires it.
    if (!shot1_) {
        shot1_ = &Bullet("BossShot1", "boss bullet red");
        Pool(*shot1_, kBulletPool);
    }
    return *shot1_;
}

GameObject& BossKit::PatternBullet() {
    if (!patternBullet_) {
        // The library pools its own copies and moves them by their transform; the contact sits
        // on a child, so a bullet that meets the shield goes back to the library's pool.
        GameObject& o = Node(world_, "BossPatternBullet", &box_, false);
        GameObject& hit = Child(world_, "Hit", o);
        hit.SetTag("dandich");
        // This layer, unlike the one Bullet uses, is the one the constructor bars from meeting
        // enemies and other enemy bullets.
        hit.SetLayer(layers::kPatternBullet);
        Trigger(hit, 0.12f);
        auto& health = hit.AddComponent<Done_DestroyByContact>();
        health.isEnemy = false;
        health.isUnibulet = true;
        if (enemy_) health.phatno = enemy_->phatno;
        health.ScaleExplosion = 0.3f;
        patternBullet_ = &o;
    }
    return *patternBullet_;
}

ShotController& BossKit::ShotGroup(GameObject& boss, const std::string& name) {
    // Index 2 is the "Shots" node of a boss made by Root. One with fewer children, such as a
    // Minimal boss, gets the group on its own transform, and the error is logged.
    Transform* shots = boss.transform().childCount() > 2 ? boss.transform().GetChild(2) : nullptr;
    if (!shots) {
        Log::Error("Boss scene: boss ", boss.name(), " has no shot groups; ", name, " hangs on the boss itself");
        shots = &boss.transform();
    }
    GameObject& group = Node(world_, name, shots);
    auto& controller = group.AddComponent<ShotController>();
    controller.bulletTemplate = &PatternBullet();
    controller.bulletParent = c_.ParentOfBuletEnemy;
    controller.loop = false;
    return controller;
}

void BossKit::AimAtShip(BaseShot& shot) const {
    // Reads the ship at build time; if the controller has no player yet, the shot's target is left
    // as it was.
    if (c_.player) shot.targetTransform = &c_.player->transform();
}

}  // namespace scene
