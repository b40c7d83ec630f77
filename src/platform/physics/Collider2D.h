#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace platform {

class PhysicsWorld2D;
class Rigidbody2D;
class ShapeBuilder2D;

// The base of the 2D colliders. A collider takes part in physics while it is active and
// enabled, on its object's layer. It belongs to the nearest rigid body on its object or a
// parent; without one it follows its transform.
class Collider2D : public Component {
public:
    // Room for a shape or two is made with the collider, so that its first build in battle
    // (a pooled copy's first time out) adds nothing.
    Collider2D() { ReserveShapes(); }
    Collider2D(const Collider2D& o)
        : Component(o), isTrigger_(o.isTrigger_), offset_(o.offset_), material_(o.material_),
          swarm_(o.swarm_) {
        ReserveShapes();
    }
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    // The collider's own material; without one it uses its body's, then the default.
    const PhysicsMaterial2DPtr& sharedMaterial() const { return material_; }
    void SetSharedMaterial(PhysicsMaterial2DPtr material);

    // A swarm member is a trigger circle, one of thousands (pattern bullets), moved by an owner
    // that reports each move with SwarmMoved. Without a rigid body above it and with no offset,
    // the physics keeps it in a dense array instead of a Box2D body and a tree entry, and tests
    // it each step against the colliders of the layers it meets; queries see it too. Its layer
    // and scale are read when it is built (at activation). Members never meet one another.
    // Anything else marked so is built as an ordinary collider.
    bool swarm() const { return swarm_; }
    void SetSwarm(bool swarm);
    // Where the collider's transform now stands, told by its mover; nothing for a non-member.
    void SwarmMoved(Vector2 position);

    Rigidbody2D* attachedRigidbody() const;
    int layer() const;
    // Whether the point lies inside the collider as the physics sees it now.
    bool OverlapPoint(Vector2 point) const;

    void OnActivate() override;
    void OnDeactivate() override;

protected:
    // The outline in the collider's own space, offset applied.
    virtual void BuildShapes(ShapeBuilder2D& builder) const = 0;
    // Subclasses call this when their outline changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld2D;
    friend class Rigidbody2D;

    bool isTrigger_ = false;
    Vector2 offset_;
    PhysicsMaterial2DPtr material_;
    bool swarm_ = false;

    // Run-time state, kept by PhysicsWorld2D.
    PhysicsWorld2D* physics_ = nullptr;
    uint32_t id_ = 0;  // fresh at each activation, so stale contacts never match
    int index_ = -1;  // in the world's colliders, or in its swarm while inSwarm_
    bool dirty_ = false;
    bool inSwarm_ = false;
    b2Body* body_ = nullptr;
    bool ownBody_ = false;  // body_ is the collider's own, moved by its transform
    Rigidbody2D* rigidbody_ = nullptr;
    void ReserveShapes() {
        fixtures_.reserve(2);
        proxies_.reserve(2);
    }
    std::vector<b2Fixture*> fixtures_;
    std::vector<int32_t> proxies_;  // in the layer tree, one per fixture
    bool inBox2D_ = false;          // Box2D's broad phase sees it (all but own-body triggers)
    int layer_ = 0;
    const PhysicsMaterial2D* appliedMaterial_ = nullptr;
    uint32_t appliedMaterialVersion_ = 0;
    float key_[6] = {};   // the collider-to-body map the shapes were built with
    float pose_[3] = {};  // own body: the transform placement last seen
    bool moved_ = false;  // since the last contact pass
    int pairCount_ = 0;
    uint32_t queryStamp_ = 0;
};

}  // namespace platform
