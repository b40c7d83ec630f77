/*
 * Turns a sprite and its object's transform into one draw item, with the size taken from the
 * absolute scale and the scale's sign moved into the flip flags.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/DrawList.h"

namespace platform {

Vector2 SpriteRenderer::worldSize() const {
    Vector3 s = transform().lossyScale();
    Vector2 base = sprite.worldSize();
    return {base.x * std::fabs(s.x), base.y * std::fabs(s.y)};
}

void SpriteRenderer::EmitDrawItems(DrawList& list) {
    if (!sprite) return;
    const Transform& t = transform();
    Vector3 scale = t.lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return;

    Vector2 base = sprite.worldSize();
    Vector2 size{base.x * std::fabs(scale.x), base.y * std::fabs(scale.y)};
    Quaternion rot = t.rotation();
    // The pivot sits at the object's place; the quad's centre is offset from it.
    Vector3 toCenter{(0.5f - sprite.pivot.x) * base.x * scale.x,
                     (0.5f - sprite.pivot.y) * base.y * scale.y, 0.0f};
    // For a 2 by 1 unit sprite with pivot (0, 0) at scale 1, the centre lies (1, 0.5) from the
    // object before turning.
    Vector3 center = t.position() + rot * toCenter;

    DrawItem& item = list.NewItem();
    Stamp(item);
    item.kind = DrawKind::Sprite;
    item.sprite = sprite.name;
    item.color = color;
    item.center = {center.x, center.y};
    item.z = center.z;
    item.size = size;
    item.rotation = rot.eulerAngles().z;
    // A negative scale mirrors the picture, so together with a set flip flag the two cancel out.
    item.flipX = flipX != (scale.x < 0.0f);
    item.flipY = flipY != (scale.y < 0.0f);
}

}  // namespace platform
