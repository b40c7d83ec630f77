#pragma once

#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Sprite.h"

namespace platform {
class GameObject;
}

class BaseBoss;

// The one pooled bullet a scripted boss fires, and the angle it aims with.
class BossShot {
public:
    // One shot: the bullet template, where it leaves, its angle (degrees, 0 along the boss's
    // down axis, positive towards the boss's right), the picture index, speed and scale.
    struct Spec {
        platform::GameObject* bullet = nullptr;
        platform::Vector3 muzzle;
        float angle = 0.0f;
        int sprite = 0;
        float speed = 0.0f;
        platform::Vector3 scale = platform::Vector3(1.0f, 1.0f, 1.0f);
    };

    // The aim angle from `from` to `to`: atan(-(to.x - from.x) / (to.y - from.y)) in degrees,
    // between -90 and 90. A target above is mirrored (the shot still flies down), one level
    // with `from` gets ±90 (away from it), and one on `from` gets 0.
    static float AimAngle(const platform::Vector3& from, const platform::Vector3& to);

    // The velocity of a shot at `angle` for a boss whose world axes are `right` and `up`.
    static platform::Vector3 Velocity(float angle, float speed, const platform::Vector3& right,
                                      const platform::Vector3& up);

    // Takes a copy of the bullet from the pool at the muzzle, turned by the angle, gives it the
    // picture of `sprites` (when there are pictures), hangs it under the boss's bullet
    // container and sets its velocity and scale. The copy, or null when nothing could be
    // fired (logged once per boss and part).
    static platform::GameObject* Fire(BaseBoss& boss, const std::vector<platform::Sprite>& sprites,
                                      const Spec& spec, platform::Quaternion* rotation = nullptr);
};
