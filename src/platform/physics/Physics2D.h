#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/physics/RaycastHit2D.h"

namespace platform {

class Collider2D;

// The 2D physics of the current world, in the words the game uses. Layer masks are bit
// masks of layers 0..31. Queries see triggers, and one that starts inside a collider hits it
// at distance 0. They see every collider where its transform stood at the frame's start, and
// colliders enabled since then.
class Physics2D {
public:
    static constexpr uint32_t kAllLayers = 0xffffffffu;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    // Rays of unlimited length stop here, far beyond any scene.
    static constexpr float kMaxCastDistance = 100000.0f;

    // The first collider on the segment from `start` to `end`, the nearest to `start`.
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, uint32_t layerMask = kDefaultRaycastLayers);
    // Every collider on the segment, nearest first, each once.
    static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end,
                                                 uint32_t layerMask = kDefaultRaycastLayers);
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                uint32_t layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = Mathf::Infinity,
                                                uint32_t layerMask = kDefaultRaycastLayers);
    // Colliders whose outline comes within `radius` of `centre`.
    static Collider2D* OverlapCircle(Vector2 centre, float radius, uint32_t layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius,
                                                     uint32_t layerMask = kDefaultRaycastLayers);

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // The layers that `layer` meets.
    static uint32_t GetLayerCollisionMask(int layer);
    // Brings the bodies to their transforms at once, for a query right after a move.
    static void SyncTransforms();
};

}  // namespace platform
