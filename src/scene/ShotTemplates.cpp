/*
 * Makes inactive template objects for hit sparks and player shots. A spark is registered with the
 * pool here, while a shot is only returned, leaving its pooling to the caller. The sparks come
 * first, since a shot is given pointers to them, and one ShotLook supplies the shot's pictures,
 * damage, flight segment and trail.
 */
#include "scene/ShotTemplates.h"
#include "scene/PhysicsLayers.h"
#include "scene/SceneParts.h"

#include "platform/core/World.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "progression/SetSkin.h"
#include "weapons/Move.h"
#include "weapons/Move_type0.h"
#include "weapons/ReciclePartical.h"
#include "weapons/damecuadan.h"

using namespace platform;

namespace scene {

GameObject& HitSpark(World& world, Transform& box, const std::string& sprite, int pool) {
    GameObject& o = Node(world, sprite, &box, false);
    o.AddComponent<SpriteRenderer>(sprite).sortingOrder = 60;
    o.AddComponent<ReciclePartical>().timeToRecylce = 0.2f;
    Pool(o, pool);
    return o;
}

GameObject& PlayerShot(World& world, Transform& box, const ShotLook& look, GameObject* spark, GameObject* skinSpark) {
    GameObject& o = Node(world, look.name, &box, false);
    o.SetTag("dan");
    o.SetLayer(layers::kPlayerShot);
    o.AddComponent<SpriteRenderer>(look.sprite).sortingOrder = look.order;
    auto& catcher = o.AddComponent<CircleCollider2D>();
    catcher.SetRadius(0.05f);
    catcher.SetTrigger(true);

    o.AddComponent<Move>().isNewTypeBulet = look.newType;
    auto& hit = o.AddComponent<Move_type0>();
    hit.colliderMask = layers::kShotTargets;
    hit.Sothutudan = look.fighter;
    hit.dame = look.dame;
    hit.hieuungvacham = spark;
    hit.hieungmoi = skinSpark;
    // The segment covers more than a frame's flight, so no enemy slips between two casts.
    GameObject& head = Node(world, "dau", &o.transform());
    // Both ends are children of the shot, so they move and turn with it; their offsets run along
    // its own y axis.
    head.transform().SetLocalPosition(Vector3(0.0f, look.head, 0.0f));
    GameObject& tail = Node(world, "cuoi", &o.transform());
    tail.transform().SetLocalPosition(Vector3(0.0f, look.tail, 0.0f));
    hit.dau = &head.transform();
    hit.cuoi = &tail.transform();

    auto& skin = o.AddComponent<SetSkin>();
    skin.loaimaybay = look.fighter;
    // The fighter number completes the name: fighter 3 gives "mactype3".
    skin.namePlayerPreftMoi = "mactype" + std::to_string(look.fighter);
    skin.isSetDame = true;
    skin.heSoDameSkin = look.skinFactor;
    if (!look.trail.empty()) {
        auto& trail = o.AddComponent<TrailRenderer>();
        trail.time = look.trailTime;
        trail.startWidth = look.trailWidth;
        trail.material = Material(look.trail);
        skin.isTrai = true;
        skin.vang = Material(look.trail);
        // A look with no skin trail reuses the plain one. With no plain trail this whole block is
        // skipped, so a skin trail given alone has no effect.
        skin.xanh = Material(look.skinTrail.empty() ? look.trail : look.skinTrail);
    }
    skin.isdan = true;
    skin.anhmacdinh = look.sprite;
    skin.anhskin = look.skinSprite.empty() ? look.sprite : look.skinSprite;
    // Called once both picture names are set, the skin's falling back to the plain sprite when the
    // look gives none.
    skin.LookUpPictures();

    o.AddComponent<damecuadan>();
    return o;
}

}  // namespace scene
