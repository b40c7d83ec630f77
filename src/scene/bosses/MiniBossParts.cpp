/*
 * Supplies the building blocks that mini-boss templates are assembled from: hazards, hittable
 * parts, health bars, skeleton figures and shared sounds. Most helpers create a child object, add
 * its components and return a reference to an object the world keeps. Part and Bar work as a pair,
 * since the bar is wired into the health component that Part returns. Finish belongs at the end,
 * when the root is complete.
 */
#include "scene/bosses/MiniBossParts.h"

#include "battle/Done_DestroyByContact.h"
#include "bosses/Controler_heart_image.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "scene/PhysicsLayers.h"
#include "scene/SceneParts.h"
#include "scene/bosses/BossKit.h"

using namespace platform;

namespace scene::miniboss {

// With no enemy template in the kit, the three fields keep their defaults.
void TakeLooks(BossKit& kit, Done_DestroyByContact& health) {
    if (const Done_DestroyByContact* enemy = kit.enemy()) {
        health.phatno = enemy->phatno;
        health.type = enemy->type;
        health.VitQuay = enemy->VitQuay;
    }
}

CircleCollider2D& Circle(GameObject& o, float radius, bool trigger) {
    auto& c = o.AddComponent<CircleCollider2D>();
    c.SetRadius(radius);
    c.SetTrigger(trigger);
    return c;
}

GameObject& Hazard(BossKit& kit, const std::string& name, GameObject& parent, const std::string& sprite, float radius,
                   bool active) {
    GameObject& o = Child(kit.world(), name, parent, active);
    o.SetTag("dandich");
    o.SetLayer(layers::kEnemyBullet);
    // An empty sprite name gives a hazard without a renderer: it still has its collider but draws
    // nothing.
    if (!sprite.empty()) o.AddComponent<SpriteRenderer>(sprite);
    Circle(o, radius, true);
    auto& health = o.AddComponent<Done_DestroyByContact>();
    health.isEnemy = false;
    health.ISENEMY = false;
    health.isCanBeDead = false;
    if (kit.enemy()) health.phatno = kit.enemy()->phatno;
    health.ScaleExplosion = 0.3f;
    return o;
}

// The depth is fixed: part, HealthBar, Frame, Heart. The health component reaches the holder as
// the bar's grandparent, so a level added or removed would make it show and hide the wrong object.
GameObject& Bar(BossKit& kit, GameObject& part, Done_DestroyByContact& health, float above) {
    GameObject& holder = Child(kit.world(), "HealthBar", part, false);
    holder.transform().SetLocalPosition(Vector3(0.0f, above, 0.0f));
    GameObject& frame = Child(kit.world(), "Frame", holder);
    GameObject& heart = Child(kit.world(), "Heart", frame);
    heart.AddComponent<Image>().type = ImageType::Filled;
    health.controler_heart = &heart.AddComponent<Controler_heart_image>();
    return holder;
}

// `kind` and `number` are stored in the health component so that the boss can tell which of its
// parts died.
Done_DestroyByContact& Part(BossKit& kit, GameObject& o, float radius, SpecialBoss kind, int number) {
    o.SetTag("Enemy");
    o.SetLayer(layers::kEnemy);
    Circle(o, radius, true);
    auto& health = o.AddComponent<Done_DestroyByContact>();
    TakeLooks(kit, health);
    health.isPaticalOnEnemy = true;
    health.specialBoss = kind;
    health.NoMiniBoss1Part = number;
    health.scoreValue = 200;
    health.ScaleExplosion = 1.0f;
    return health;
}

SkeletonAnimation& Figure(BossKit& kit, GameObject& parent, const std::string& name, const std::string& sprite,
                          float size, std::vector<AnimationData> animations) {
    GameObject& o = Child(kit.world(), "Figure", parent);
    auto& s = o.AddComponent<SkeletonAnimation>();
    // `name` goes to the skeleton, while the child object itself is called Figure whatever the
    // name. The animation list must not be empty, because its first entry becomes the starting
    // one.
    s.skeletonData = BossKit::Skeleton(name, sprite, size, std::move(animations));
    s.initialSkinName = "default";
    s.startingAnimation = s.skeletonData->animations.front().name;
    s.startingLoop = true;
    return s;
}

SkeletonAnimation& Body(GameObject& root, const std::string& name, const std::string& sprite, float size,
                        std::vector<AnimationData> animations) {
    // Relies on the root's first child being the body figure; nothing may be placed ahead of it.
    auto* s = root.transform().GetChild(0)->gameObject().GetComponent<SkeletonAnimation>();
    s->skeletonData = BossKit::Skeleton(name, sprite, size, std::move(animations));
    s->startingAnimation = s->skeletonData->animations.front().name;
    return *s;
}

Done_DestroyByContact& Finish(BossKit& kit, GameObject& root) {
    kit.Finish(root);
    return *root.GetComponent<Done_DestroyByContact>();
}

void ControllerSounds(BossKit& kit, const char* node, std::initializer_list<NamedSound> sounds) {
    // The size is tested first, because an empty list has no first element to read. After that the
    // first field answers for the whole list, so two families must not begin with the same field,
    // or the second would get no sounds.
    if (sounds.size() == 0 || *sounds.begin()->field) return;
    GameObject& holder = Node(kit.world(), node, nullptr);
    for (const NamedSound& s : sounds) *s.field = Sound(kit.world(), s.name, holder);
}

}  // namespace scene::miniboss
