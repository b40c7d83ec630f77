#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/BlockRecycler.h"
#include "platform/core/Ref.h"
#include "platform/core/WorldModule.h"
#include "platform/physics/LayerTrees2D.h"
#include "platform/math/Vector2.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/ShapeBuilder2D.h"

namespace platform {

class Collider2D;
class Rigidbody2D;

// The 2D physics of one world, over Box2D. Each fixed step it brings bodies to their
// transforms, steps the simulation, finds the contacts Box2D leaves out (between two bodies
// that are not dynamic), writes simulated placements back to the transforms, and then hands
// the contacts of the step to the components of both objects.
class PhysicsWorld2D final : public WorldModule {
public:
    static constexpr int kLayers = 32;

    explicit PhysicsWorld2D(World& world);
    ~PhysicsWorld2D() override;

    void FixedStep(float dt) override;

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);

    // The layer collision matrix: every pair of layers meets unless told otherwise.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    uint32_t LayerCollisionMask(int layer) const;

    // Queries see triggers too, and a cast that starts inside a collider hits it at distance 0.
    RaycastHit2D Linecast(Vector2 start, Vector2 end, uint32_t layerMask);
    void LinecastAll(Vector2 start, Vector2 end, uint32_t layerMask, std::vector<RaycastHit2D>& out);
    Collider2D* OverlapCircle(Vector2 centre, float radius, uint32_t layerMask);
    void OverlapCircleAll(Vector2 centre, float radius, uint32_t layerMask,
                          std::vector<Collider2D*>& out);
    bool OverlapPoint(Collider2D& collider, Vector2 point);

    // Brings every body to its transform now. Steps and queries call it themselves.
    void SyncTransforms();

    // Room for `colliders` colliders and `swarm` swarm members at once, their pending
    // rebuilds and a step's contact events, and a tree for every layer: done at a battle's
    // load, so that enemies and bullets coming on take nothing from the heap.
    void Reserve(size_t colliders, size_t swarm);

    // Contacts currently touching, counted once per pair of colliders.
    int touchingPairCount() const;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    class Listener;
    class Filter;

    struct Pair {
        Ref<Collider2D> a, b;  // a has the lower id
        int box2dContacts = 0;  // touching Box2D contacts between their fixtures
        bool own = false;       // found by the pass for bodies that are not dynamic
        bool carried = false;   // was touching before a rebuild, not yet confirmed
        bool trigger = false;
        uint32_t ownStamp = 0;
        bool touching() const { return box2dContacts > 0 || own || carried; }
    };
    enum class EventKind : uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
    struct Event {
        EventKind kind;
        Ref<Collider2D> a, b;
        uint32_t idA, idB;
        Vector2 normal;  // from a towards b
        Vector2 relativeVelocity;  // b's velocity minus a's
        std::array<Vector2, 2> points{};
        int pointCount = 0;
    };

    // Collider and body bookkeeping.
    void Register(Collider2D& c);
    void Unregister(Collider2D& c);
    void MarkDirty(Collider2D& c);
    void Register(Rigidbody2D& rb);
    void Unregister(Rigidbody2D& rb);
    void BodyTypeChanged(Rigidbody2D& rb);

    void Build(Collider2D& c);
    // Swarm members: kept apart from colliders_, in swarm_ at the same index as swarmColliders_.
    bool JoinSwarm(Collider2D& c);
    void LeaveSwarm(Collider2D& c, bool keepPairs);
    void MoveSwarm(int index, Vector2 position) {
        SwarmCircle& s = swarm_[static_cast<size_t>(index)];
        s.x = position.x;
        s.y = position.y;
    }
    void FindSwarmContacts();
    bool SwarmContains(size_t i, b2Vec2 point) const;
    void Detach(Collider2D& c, bool keepPairs);
    void CarryPairs(Collider2D& c);
    void ErasePairs(Collider2D& c);
    void DropFromWalk(Collider2D& c);
    Collider2D* ColliderAt(Vector2 point, uint32_t layerMask);
    void ApplyFilter(Collider2D& c);
    void ChangeLayer(Collider2D& c, int layer);
    void MoveProxies(Collider2D& c, b2Vec2 displacement);
    void MovedInStep();
    // Box2D makes this pair's contacts itself: both in its broad phase, one body dynamic.
    static bool Box2DPair(const Collider2D& a, const Collider2D& b);
    void ApplyMaterial(Collider2D& c);
    b2Filter FilterFor(int layer);
    void SyncCollider(Collider2D& c);
    void SyncBody(Rigidbody2D& rb);
    // One body brought to its transform, with its colliders made: before a push.
    void SyncOne(Rigidbody2D& rb);
    void ProcessDirty();
    void SyncForQuery();
    Rigidbody2D* FindRigidbody(const Collider2D& c) const;

    // Contacts.
    static uint64_t PairKey(const Collider2D& a, const Collider2D& b);
    Pair& PairOf(Collider2D& a, Collider2D& b);
    void BeginBox2D(b2Contact& contact);
    void EndBox2D(b2Contact& contact);
    void FindStaticContacts();
    void SweepPairs();
    void Queue(EventKind kind, Collider2D& a, Collider2D& b, b2Contact* contact);
    void QueueOwnEnter(Pair& p, b2Fixture& fa, b2Fixture& fb);
    void PutHeldBodiesBack();
    void WriteBack();
    void Deliver();
    void DeliverSide(const Event& e, bool sideA);
    bool Live(const Ref<Collider2D>& c, uint32_t id) const;
    bool Meets(int layerA, int layerB) const { return (matrix_[layerA] >> layerB) & 1u; }

    std::unique_ptr<b2World> b2world_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Filter> filter_;
    ShapeBuilder2D builder_;
    LayerTrees2D trees_;

    std::vector<Collider2D*> colliders_;
    // Per collider, at its index: for one on its own body, the world rotation and x, y scale
    // its turn and map were last worked out from.
    struct Turn {
        float turn[6] = {};
        bool seen = false;
    };
    std::vector<Turn> turns_;
    // A swarm member's circle, where its mover last put it.
    struct SwarmCircle {
        float x, y, radius;
        int layer;
    };
    std::vector<SwarmCircle> swarm_;
    std::vector<Collider2D*> swarmColliders_;
    std::array<int, kLayers> swarmPerLayer_{};
    uint32_t swarmLayers_ = 0;  // the layers with a member
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> dirty_;
    std::vector<Collider2D*> spareDirty_;  // ProcessDirty's batch, kept for its room
    // A leaving body's colliders, kept for its room; a body has a handful.
    static constexpr size_t kRidersRoom = 16;
    std::vector<Collider2D*> riders_;
    std::vector<Collider2D*> scratch_;
    uint32_t nextId_ = 1;

    std::array<uint32_t, kLayers> matrix_;
    std::array<int, kLayers> slotOfLayer_;
    int slotsUsed_ = 0;
    bool refilterAll_ = false;

    // Pairs come and go with every contact: their nodes are recycled.
    std::unordered_map<uint64_t, Pair, std::hash<uint64_t>, std::equal_to<uint64_t>,
                       RecycledAllocator<std::pair<const uint64_t, Pair>>>
        pairs_;
    std::vector<Event> events_;
    bool quiet_ = false;  // Box2D reports the ends of contacts we are removing ourselves
    uint32_t stepStamp_ = 0;
    uint32_t queryStamp_ = 0;
    uint64_t syncedFrame_ = ~0ull;
};

}  // namespace platform
