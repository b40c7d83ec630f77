#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

// 3D casts of the current world against its box and sphere colliders. Layer masks are bit
// masks of layers 0..31; a cast that starts inside a collider does not see it.
class Physics {
public:
    static constexpr uint32_t kAllLayers = 0xffffffffu;
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        uint32_t layerMask = kDefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                        uint32_t layerMask = kDefaultRaycastLayers);
    // Every collider on the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              uint32_t layerMask = kDefaultRaycastLayers);
    // A box of `halfExtents` turned by `orientation`, swept from `center` along `direction`.
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        RaycastHit& hit, const Quaternion& orientation = Quaternion::identity(),
                        float maxDistance = Mathf::Infinity, uint32_t layerMask = kDefaultRaycastLayers);
    // Every collider the sweep meets, nearest first; those the box touches at the start come
    // at distance 0, with a zero point and the normal against the sweep.
    static std::vector<RaycastHit> BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                              const Vector3& direction,
                                              const Quaternion& orientation = Quaternion::identity(),
                                              float maxDistance = Mathf::Infinity,
                                              uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace platform
