#pragma once

#include <cstdint>
#include <string_view>

#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit2D.h"

namespace platform {
class Bone;
class LineRenderer;
class SkeletonAnimation;
class Transform;
}  // namespace platform

class BaseBoss;
class Done_DestroyByContact;

// The lasers of the laser mini-bosses: a beam drawn and cast between two points, the end point
// of a big laser, the warning lines, and the two aiming bones.
class LaserBeam {
  public:
    static constexpr float kReach = 10.0f;

    // How a boss's beams look and what they kill.
    struct Look {
        float textureOffset = 0.0f;  // `SetTextureOffset`
        float textureScale = 1.0f;   // `SetTextureScale`
        uint32_t mask = 0;           // `colliderMaskPlayer`
    };

    // One frame of a beam from `a` to `b`: `line` (may be null) gets the two points and its
    // texture scrolls by `k`; the line cast runs even without a line, and a fighter it meets
    // dies through `done`. The hit is kept in `hit`.
    static void Step(platform::LineRenderer* line, const platform::Vector3& a,
                     const platform::Vector3& b, float k, const Look& look,
                     Done_DestroyByContact* done, platform::RaycastHit2D& hit);
    // A line of two points (a warning), or of none.
    static void Draw(platform::LineRenderer* line, const platform::Vector3& a,
                     const platform::Vector3& b);
    static void Clear(platform::LineRenderer* line);
    // The aim point beyond the fighter, at twice its distance from `from`.
    static platform::Vector3 Beyond(const platform::Vector3& from,
                                    const platform::Vector3& fighter) {
        return from + (fighter - from) * 2.0f;
    }
    // Where a big laser ends: 10 units from the world origin toward `aim`; the origin for an
    // aim on it.
    static platform::Vector3 EndPoint(const platform::Vector3& aim);
    // Both bones take the fighter's position in the body's own space, mirrored with the figure.
    static void AimBones(platform::SkeletonAnimation* body, platform::Bone* bone,
                         platform::Bone* bone2, const platform::Vector3& fighter);
    // A bone of the body's skeleton by name, or null.
    static platform::Bone* FindBone(platform::SkeletonAnimation* body, std::string_view name);
    // A time factor a boss divides by: 0 or less counts as 1, said once per boss.
    static float Divisor(float heso, BaseBoss& boss);
};
