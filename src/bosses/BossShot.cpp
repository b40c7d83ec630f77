/*
 * Turns an aim into a pooled bullet in flight. A caller can get the angle from AimAngle and pass
 * it in the spec to Fire, which uses it both for the copy's rotation and, through Velocity, for
 * its direction. The direction follows the boss's own axes, so a tilted boss tilts its shots.
 */
#include "bosses/BossShot.h"

#include <cmath>
#include <numbers>

#include "bosses/BaseBoss.h"
#include "foundation/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

namespace {
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
}

float BossShot::AimAngle(const Vector3& from, const Vector3& to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // Handled apart because the formula below divides by dy.
    if (dy == 0.0f) {
        if (dx == 0.0f) return 0.0f;
        return dx > 0.0f ? -90.0f : 90.0f;
    }
    // From (0,0) to (2,-2) this is atan(1), 45 degrees; to (2,2) it is -45.
    return std::atan(-dx / dy) * kDegrees;
}

Vector3 BossShot::Velocity(float angle, float speed, const Vector3& right, const Vector3& up) {
    // The 270 makes angle 0 point along minus `up` (cosine 0, sine -1); angle 90 gives 360, which
    // is along `right`.
    const float theta = (angle + 270.0f) / kDegrees;
    const Vector3 d = right * std::cos(theta) + up * std::sin(theta);
    return Vector3(d.x * speed, d.y * speed, 0.0f);
}

GameObject* BossShot::Fire(BaseBoss& boss, const std::vector<Sprite>& sprites, const Spec& spec,
                           Quaternion* rotation) {
    if (!spec.bullet) {
        boss.WarnOnce("shot1", "has no bullet template; it fires nothing");
        return nullptr;
    }
    const Quaternion turn = Quaternion::Euler(0.0f, 0.0f, spec.angle);
    // Written before the spawn, so the caller has the rotation even when the pool gives no copy;
    // without a template it stays untouched.
    if (rotation) *rotation = turn;
    GameObject* copy = ObjectPool::Spawn(spec.bullet, spec.muzzle, turn);
    if (!copy) return nullptr;
    if (!sprites.empty()) {
        SpriteRenderer* picture = copy->transform().childCount() > 0
                                      ? copy->transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>()
                                      : nullptr;
        if (!picture) boss.WarnOnce("shot1", "has no picture on its first child; it keeps its own");
        else if (spec.sprite >= 0 && spec.sprite < static_cast<int>(sprites.size()))
            picture->sprite = sprites[static_cast<size_t>(spec.sprite)];
    }
    if (boss.parrent) copy->transform().SetParent(boss.parrent.get(), true);
    const Transform& t = boss.transform();
    const Vector3 v = Velocity(spec.angle, spec.speed, t.right(), t.up());
    if (auto* body = copy->GetComponent<Rigidbody2D>()) body->SetVelocity(Vector2(v.x, v.y));
    else boss.WarnOnce("shot1", "has no 2D body; its copies do not move");
    // Set after the parenting, so this is the final local scale under the container.
    copy->transform().SetLocalScale(spec.scale);
    return copy;
}
