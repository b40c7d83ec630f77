/*
 * Keeps a Box2D world in step with the scene's transforms and turns touching pairs into enter and
 * exit calls on components. Colliders wait in a dirty list until ProcessDirty gives them fixtures
 * on a rigidbody's body, a static body of their own, or a bare circle in the swarm. FixedStep
 * reads transforms, steps Box2D, finds the pairs Box2D leaves out, settles the pair table, writes
 * poses back and then runs hooks, each stage using what the last one left. Fixtures also stand in
 * per-layer trees, which the queries and the extra contact passes search, so a change of pose or
 * layer must reach both.
 */
#include "platform/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Used with no bounce when neither collider nor body has a material; it equals the default
// friction of PhysicsMaterial2D.
constexpr float kDefaultFriction = 0.4f;
constexpr int kOverflowSlot = 15;  // Box2D has 16 category bits for our 32 layers

// Where a transform stands in the plane: position, turn, and its scaled x and y axes.
struct Placement {
    Vector2 position;
    float angle;  // radians, counter-clockwise
    Vector2 axisX, axisY;
};

// Where a transform stands in the world, before its turn and axes are worked out.
struct WorldPose {
    Vector3 p;
    Quaternion q;
    Vector3 s = Vector3::one();
};

// One walk up the tree for position, rotation and scale together.
WorldPose ReadPose(const Transform& t) {
    // Parents are gathered from the leaf up, then combined from the root down, because a local
    // position is scaled and turned by everything above it.
    const Transform* chain[32];
    int depth = 0;
    for (const Transform* n = &t; n && depth < 32; n = n->parent()) chain[depth++] = n;
    WorldPose w;
    for (int i = depth - 1; i >= 0; --i) {
        const Transform& n = *chain[i];
        // Position comes first in each round, while w.q and w.s still describe the parent alone.
        // With an unturned parent at x = 1 and scale 2, a child at local x = 3 lands at 1 + 2 * 3
        // = 7.
        w.p = w.p + w.q * Vector3::Scale(w.s, n.localPosition());
        w.q = w.q * n.localRotation();
        w.s = Vector3::Scale(w.s, n.localScale());
    }
    if (depth == 32) {  // deeper than any scene we make: take the slow, exact path
        w.p = t.position();
        w.q = t.rotation();
        w.s = t.lossyScale();
    }
    return w;
}

// The angle comes from the unscaled right axis, so a zero or negative scale cannot disturb it;
// mirroring shows in axisX and axisY instead. atan2 keeps the angle within -pi to pi, whereas a
// Box2D body's angle may grow past that range.
Placement PlacementOf(const WorldPose& w) {
    const Quaternion& q = w.q;
    Vector3 right = q * Vector3::right();
    Vector3 ax = q * Vector3(w.s.x, 0, 0);
    Vector3 ay = q * Vector3(0, w.s.y, 0);
    return {{w.p.x, w.p.y}, std::atan2(right.y, right.x), {ax.x, ax.y}, {ay.x, ay.y}};
}

Placement ReadPlacement(const Transform& t) { return PlacementOf(ReadPose(t)); }

Vector2 Rotate(Vector2 v, float c, float s) { return {c * v.x - s * v.y, s * v.x + c * v.y}; }

// The collider-to-body map: origin, x axis and y axis in the body's frame.
void MapInto(const Placement& pl, Vector2 bodyPos, float bodyAngle, float key[6]) {
    // Turning by -bodyAngle undoes the body's own rotation. For a body at (1, 0) turned 90
    // degrees, a collider at (1, 2) gets origin (2, 0), and an x axis of (0, 2) in the world
    // becomes (2, 0) in the body's frame.
    float c = std::cos(-bodyAngle), s = std::sin(-bodyAngle);
    Vector2 o = Rotate(pl.position - bodyPos, c, s);
    Vector2 x = Rotate(pl.axisX, c, s);
    Vector2 y = Rotate(pl.axisY, c, s);
    key[0] = o.x, key[1] = o.y, key[2] = x.x, key[3] = x.y, key[4] = y.x, key[5] = y.y;
}

// The tolerance is absolute near zero and grows with the stored value: 0.0001 at 0, 0.001 at 9. A
// rider's map is worked out afresh at each sync, so an exact test would take rounding for a change
// and rebuild its fixtures.
bool KeyDiffers(const float a[6], const float b[6]) {
    for (int i = 0; i < 6; ++i) {
        if (std::fabs(a[i] - b[i]) > 1e-4f * (1.0f + std::fabs(b[i]))) return true;
    }
    return false;
}

b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

Collider2D* ColliderOf(const b2Fixture* f) {
    // Build stores the collider's address in each fixture it makes, and Detach destroys those
    // fixtures before the collider leaves, so the pointer holds for as long as the fixture does.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Guards the 32-entry layer tables and the shifts by layer number, which are undefined in C++ for
// a negative count or one of 32 and more.
bool ValidLayer(int layer) { return layer >= 0 && layer < PhysicsWorld2D::kLayers; }

// Distance between a point and a fixture's true outline (without Box2D's polygon skin).
float DistanceTo(const b2Fixture& f, const b2Vec2& point) {
    b2DistanceInput in;
    in.proxyA.Set(&point, 1, 0.0f);
    // Child 0 is the whole shape here, because Build makes fixtures from circles, polygons and
    // single edges.
    in.proxyB.Set(f.GetShape(), 0);
    in.transformA.SetIdentity();
    in.transformB = f.GetBody()->GetTransform();
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    // With radii off, a circle counts as its centre point, so its radius is taken away here. At 5
    // from the centre of a circle of radius 2 the result is 3; at 1 from it, -1. A point inside a
    // polygon gives 0.
    float radius = f.GetType() == b2Shape::e_circle ? f.GetShape()->m_radius : 0.0f;
    return out.distance - radius;
}

// Box2D's manifold for two fixtures in either order; false when the pair has none (two edges).
bool Collide(const b2Fixture& fa, const b2Fixture& fb, b2WorldManifold& wm, int& count) {
    const b2Shape* a = fa.GetShape();
    const b2Shape* b = fb.GetShape();
    b2Transform xa = fa.GetBody()->GetTransform(), xb = fb.GetBody()->GetTransform();
    using S = b2Shape::Type;
    // Box2D's collide functions want the circle second and the edge first.
    bool swapped = (a->GetType() == S::e_circle && b->GetType() != S::e_circle) ||
                   (a->GetType() == S::e_polygon && b->GetType() == S::e_edge);
    if (swapped) {
        // Shape and transform must change places together, or each outline would be tested at the
        // other's pose.
        std::swap(a, b);
        std::swap(xa, xb);
    }
    b2Manifold m;
    // Two edges match none of the branches below, so this zero is what makes the function return
    // false for them.
    m.pointCount = 0;
    auto circle = [](const b2Shape* s) { return static_cast<const b2CircleShape*>(s); };
    auto poly = [](const b2Shape* s) { return static_cast<const b2PolygonShape*>(s); };
    auto edge = [](const b2Shape* s) { return static_cast<const b2EdgeShape*>(s); };
    S ta = a->GetType(), tb = b->GetType();
    if (ta == S::e_circle && tb == S::e_circle) b2CollideCircles(&m, circle(a), xa, circle(b), xb);
    else if (ta == S::e_polygon && tb == S::e_circle) b2CollidePolygonAndCircle(&m, poly(a), xa, circle(b), xb);
    else if (ta == S::e_polygon && tb == S::e_polygon) b2CollidePolygons(&m, poly(a), xa, poly(b), xb);
    else if (ta == S::e_edge && tb == S::e_circle) b2CollideEdgeAndCircle(&m, edge(a), xa, circle(b), xb);
    else if (ta == S::e_edge && tb == S::e_polygon) b2CollideEdgeAndPolygon(&m, edge(a), xa, poly(b), xb);
    count = m.pointCount;
    if (count == 0) return false;
    wm.Initialize(&m, xa, a->m_radius, xb, b->m_radius);
    // Box2D's normal runs from its first shape to its second. Turning it back after a swap lets
    // callers rely on a normal from fa to fb whatever the shape types.
    if (swapped) wm.normal = -wm.normal;
    return true;
}

}  // namespace

// Box2D calls these inside its step (and when we remove fixtures, which we keep quiet).
class PhysicsWorld2D::Listener final : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld2D& p) : physics(p) {}
    void BeginContact(b2Contact* contact) override { physics.BeginBox2D(*contact); }
    void EndContact(b2Contact* contact) override { physics.EndBox2D(*contact); }
    PhysicsWorld2D& physics;
};

// The exact layer test; the category bits only narrow the pairs Box2D considers.
// Box2D asks when two fixtures come near. A collider moved by its transform cannot wake the
// sleeping body it comes near, and Box2D updates no contact between two resting bodies, so the
// sleeper is woken here; otherwise a ship could pass through a bullet at rest unhurt.
class PhysicsWorld2D::Filter final : public b2ContactFilter {
public:
    explicit Filter(PhysicsWorld2D& p) : physics(p) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Uses the layer last applied to the collider, not the object's current one; SyncCollider
        // brings the two together before the step.
        if (!physics.Meets(ColliderOf(a)->layer_, ColliderOf(b)->layer_)) return false;
        // Either side may be the transform-driven one, so both directions are tried; WakeNear does
        // nothing unless the first body is static and the second a sleeping dynamic one.
        WakeNear(*a->GetBody(), *b->GetBody());
        WakeNear(*b->GetBody(), *a->GetBody());
        return true;
    }
    static void WakeNear(b2Body& mover, b2Body& sleeper) {
        if (mover.GetType() == b2_staticBody && sleeper.GetType() == b2_dynamicBody && !sleeper.IsAwake())
            sleeper.SetAwake(true);
    }
    PhysicsWorld2D& physics;
};

PhysicsWorld2D::PhysicsWorld2D(World& world)
    : WorldModule(world),
      b2world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      listener_(std::make_unique<Listener>(*this)),
      filter_(std::make_unique<Filter>(*this)) {
    // Box2D keeps plain pointers to both objects, so they have to outlive b2world_; the destructor
    // therefore resets the world in its body, before the members go.
    b2world_->SetContactListener(listener_.get());
    b2world_->SetContactFilter(filter_.get());
    // At the start every layer meets every layer, itself included, and no layer has a category
    // slot (-1) until FilterFor first sees it.
    matrix_.fill(0xffffffffu);
    slotOfLayer_.fill(-1);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // A collider sits either in colliders_ or in swarmColliders_, so both lists are walked.
    // Components may outlive this world, and clearing their pointers keeps them from reaching
    // Box2D objects freed at the end.
    quiet_ = true;
    for (Collider2D* c : colliders_) {
        c->physics_ = nullptr;
        c->body_ = nullptr;
        c->fixtures_.clear();
    }
    for (Collider2D* c : swarmColliders_) {
        c->physics_ = nullptr;
        c->inSwarm_ = false;
    }
    for (Rigidbody2D* rb : bodies_) {
        rb->physics_ = nullptr;
        rb->body_ = nullptr;
    }
    b2world_.reset();
}

// ---- settings ----

Vector2 PhysicsWorld2D::gravity() const {
    b2Vec2 g = b2world_->GetGravity();
    return {g.x, g.y};
}

// Box2D wakes no body for this, so a sleeping one feels the new pull once something else wakes it.
void PhysicsWorld2D::SetGravity(Vector2 gravity) { b2world_->SetGravity({gravity.x, gravity.y}); }

void PhysicsWorld2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("IgnoreLayerCollision: layers must lie in 0..31, got ", a, " and ", b);
        return;
    }
    if (ignore) {
        // Both rows change so that the matrix stays symmetric: for layers 3 and 5, bit 5 of row 3
        // and bit 3 of row 5. FindStaticContacts lets just one of two moved colliders search for a
        // pair and relies on either being able to find the other.
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    } else {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    }
    // Existing fixtures learn of it at the next ProcessDirty, where ApplyFilter also marks their
    // colliders as moved so that resting pairs are examined again.
    refilterAll_ = true;
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int a, int b) const {
    // A layer outside 0..31 gives false, the same answer as for two layers that meet.
    return ValidLayer(a) && ValidLayer(b) && !Meets(a, b);
}

uint32_t PhysicsWorld2D::LayerCollisionMask(int layer) const {
    return ValidLayer(layer) ? matrix_[layer] : 0u;
}

b2Filter PhysicsWorld2D::FilterFor(int layer) {
    int& slot = slotOfLayer_[layer];
    if (slot < 0) {
        // Slots are handed out in order of first use, whatever the layer's number: if layer 8 is
        // seen first it gets slot 0 and category bit 1. The first fifteen layers get slots 0 to
        // 14, and later ones share slot 15.
        slot = slotsUsed_ < kOverflowSlot ? slotsUsed_++ : kOverflowSlot;
        refilterAll_ = true;  // fixtures already made may meet the new layer
    }
    b2Filter f;
    f.categoryBits = static_cast<uint16>(1u << slot);
    f.maskBits = 0;
    for (int m = 0; m < kLayers; ++m) {
        // Layers without a slot have no fixtures yet and are skipped; the refilter requested when
        // one gets its slot adds them. A bit for the shared slot can stand for several layers, so
        // the exact answer remains with Filter::ShouldCollide.
        if (slotOfLayer_[m] >= 0 && Meets(layer, m)) f.maskBits |= static_cast<uint16>(1u << slotOfLayer_[m]);
    }
    return f;
}

// ---- registration ----

void PhysicsWorld2D::Register(Collider2D& c) {
    c.physics_ = this;
    // Each registration gets a new id. Ids order pairs, break ties in queries, and let Live drop
    // an event queued for an earlier registration of the same collider.
    c.id_ = nextId_++;
    // turns_ runs parallel to colliders_, so index_ serves both and they must grow and shrink
    // together.
    c.index_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    turns_.emplace_back();
    MarkDirty(c);
}

void PhysicsWorld2D::Reserve(size_t colliders, size_t swarm) {
    colliders_.reserve(colliders);
    bodies_.reserve(colliders);
    riders_.reserve(kRidersRoom);
    turns_.reserve(colliders);
    swarm_.reserve(swarm);
    swarmColliders_.reserve(swarm);
    // dirty_ and spareDirty_ trade buffers in ProcessDirty, so both need room for everything that
    // may be marked at once.
    dirty_.reserve(colliders + swarm);
    spareDirty_.reserve(colliders + swarm);
    events_.reserve(colliders);
    trees_.Reserve();
}

void PhysicsWorld2D::Unregister(Collider2D& c) {
    if (c.dirty_) {
        // Taken out of the list first, or ProcessDirty would later build a collider that has left
        // the world.
        dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), &c), dirty_.end());
        c.dirty_ = false;
    }
    // LeaveSwarm puts the collider back into colliders_, which gives DropFromWalk below a valid
    // index_ in either case.
    if (c.inSwarm_) LeaveSwarm(c, false);
    if (c.body_) Detach(c, false);
    // A collider waiting to be rebuilt has neither body nor swarm place but may still have carried
    // pairs. They are erased without exit events, as are those of any collider that unregisters.
    ErasePairs(c);
    DropFromWalk(c);
    c.index_ = -1;
    c.physics_ = nullptr;
    c.id_ = 0;
}

void PhysicsWorld2D::MarkDirty(Collider2D& c) {
    // The old shape goes at once, and the new one comes with the next ProcessDirty; in between the
    // collider has no fixtures. Its pairs are kept, so a contact that survives the rebuild need
    // not be reported as an exit and a new enter.
    if (c.inSwarm_) LeaveSwarm(c, true);
    if (c.body_) Detach(c, true);
    if (!c.dirty_) {
        c.dirty_ = true;
        dirty_.push_back(&c);
    }
}

void PhysicsWorld2D::Register(Rigidbody2D& rb) {
    // Set before the search for riders at the end, because FindRigidbody passes over bodies whose
    // physics_ is not this world.
    rb.physics_ = this;
    rb.index_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&rb);

    Placement pl = ReadPlacement(rb.transform());
    b2BodyDef def;
    def.type = ToBox2D(rb.type_);
    def.position.Set(pl.position.x, pl.position.y);
    def.angle = pl.angle;
    def.linearVelocity.Set(rb.velocity_.x, rb.velocity_.y);
    def.angularVelocity = rb.angularVelocity_ * Mathf::Deg2Rad;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.awake = !rb.asleep_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = b2world_->CreateBody(&def);
    // pose_ holds what ReadPlacement last gave for the transform, and bodyPose_ where the Box2D
    // body was last put or seen. They start equal but may differ after WriteBack.
    rb.pose_[0] = rb.bodyPose_[0] = pl.position.x;
    rb.pose_[1] = rb.bodyPose_[1] = pl.position.y;
    rb.pose_[2] = rb.bodyPose_[2] = pl.angle;
    // Mass has to be in place before the stored pushes below, since Box2D divides an impulse by
    // the mass as soon as it is applied.
    rb.ApplyMass();

    b2Body& body = *rb.body_;
    // Pushes given before the body existed are applied now. Zero ones are skipped because the call
    // asks Box2D to wake the body, which would rouse one meant to begin asleep.
    if (rb.pendingForce_ != Vector2::zero()) body.ApplyForceToCenter({rb.pendingForce_.x, rb.pendingForce_.y}, true);
    if (rb.pendingImpulse_ != Vector2::zero())
        body.ApplyLinearImpulseToCenter({rb.pendingImpulse_.x, rb.pendingImpulse_.y}, true);
    if (rb.pendingTorque_ != 0.0f) body.ApplyTorque(rb.pendingTorque_, true);
    if (rb.pendingAngularImpulse_ != 0.0f) body.ApplyAngularImpulse(rb.pendingAngularImpulse_, true);
    rb.pendingForce_ = rb.pendingImpulse_ = Vector2::zero();
    rb.pendingTorque_ = rb.pendingAngularImpulse_ = 0.0f;

    // Colliders below that followed their transform or a farther body now ride on this one.
    scratch_.clear();
    rb.gameObject().GetComponentsInChildren<Collider2D>(scratch_);
    for (Collider2D* c : scratch_) {
        // Just the colliders whose nearest body is now this one are rebuilt; those under a closer
        // body keep their fixtures.
        if (c->physics_ == this && c->rigidbody_ != &rb && FindRigidbody(*c) == &rb) MarkDirty(*c);
    }
}

void PhysicsWorld2D::Unregister(Rigidbody2D& rb) {
    if (rb.body_) {
        b2Vec2 v = rb.body_->GetLinearVelocity();
        // Kept on the component so that a later Register starts the new body with the same motion.
        rb.velocity_ = {v.x, v.y};
        rb.angularVelocity_ = rb.body_->GetAngularVelocity() * Mathf::Rad2Deg;
        // A kept list, as bodies come and go all through a battle.
        std::vector<Collider2D*> riders;
        riders.swap(riders_);
        // A copy is needed because MarkDirty detaches each collider, which erases it from
        // rb.colliders_ during the loop. It also has to come before DestroyBody, while the
        // fixtures being removed still exist.
        riders.assign(rb.colliders_.begin(), rb.colliders_.end());
        for (Collider2D* c : riders) MarkDirty(*c);  // they find another body or their own
        riders.clear();
        riders_.swap(riders);
        // Destroying a body ends its touching contacts through the listener; quiet_ makes EndBox2D
        // ignore those calls.
        quiet_ = true;
        b2world_->DestroyBody(rb.body_);
        quiet_ = false;
        rb.body_ = nullptr;
    }
    Rigidbody2D* last = bodies_.back();
    // The last body fills the gap, so removal takes constant time but the order of bodies_
    // changes. If rb is itself the last, this assigns it to itself, and its index_ is reset
    // afterwards.
    bodies_[static_cast<size_t>(rb.index_)] = last;
    last->index_ = rb.index_;
    bodies_.pop_back();
    rb.index_ = -1;
    rb.physics_ = nullptr;
}

void PhysicsWorld2D::BodyTypeChanged(Rigidbody2D& rb) {
    for (Collider2D* c : rb.colliders_) {
        // SetType below destroys the body's contacts, so touching pairs are carried over to the
        // next step, and moved_ makes the contact pass look at the colliders again. The body must
        // already exist here.
        CarryPairs(*c);
        c->moved_ = true;
    }
    quiet_ = true;
    rb.body_->SetType(ToBox2D(rb.type_));
    quiet_ = false;
    // Box2D recomputes mass data when the type changes, so the component's own settings are put
    // back on top.
    rb.ApplyMass();
}

Rigidbody2D* PhysicsWorld2D::FindRigidbody(const Collider2D& c) const {
    // Starts at the collider's own object and climbs, so the nearest registered body wins.
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        for (const auto& comp : t->gameObject().components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(comp.get());
            if (rb && rb->physics_ == this) return rb;
        }
    }
    return nullptr;
}

// ---- fixtures ----

void PhysicsWorld2D::Build(Collider2D& c) {
    // Picks one of three homes: the fixtures ride on the nearest rigidbody, a trigger with no body
    // may join the swarm, and anything else gets its own static body. Expects a collider in
    // colliders_ without fixtures, as MarkDirty leaves it.
    Rigidbody2D* rb = FindRigidbody(c);
    if (!rb && c.swarm_ && c.isTrigger_ && JoinSwarm(c)) return;
    Placement pl = ReadPlacement(c.transform());
    if (rb) {
        c.body_ = rb->body_;
        c.rigidbody_ = rb;
        c.ownBody_ = false;
        rb->colliders_.push_back(&c);
        const b2Transform& xf = rb->body_->GetTransform();
        // Measured against Box2D's pose of the body, the same frame SyncCollider uses for its
        // comparison.
        MapInto(pl, {xf.p.x, xf.p.y}, xf.q.GetAngle(), c.key_);
    } else {
        // A static body: Box2D moves it only when we say, and it costs no island in the step.
        // A trigger's body is disabled, keeping it out of Box2D's broad phase: the contact pass
        // finds its contacts, with dynamic bodies too.
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(pl.position.x, pl.position.y);
        def.angle = pl.angle;
        def.enabled = !c.isTrigger_;
        c.body_ = b2world_->CreateBody(&def);
        c.rigidbody_ = nullptr;
        c.ownBody_ = true;
        c.pose_[0] = pl.position.x;
        c.pose_[1] = pl.position.y;
        c.pose_[2] = pl.angle;
        // The body stands where the transform does, so the origin is zero and just scale and skew
        // are left: a collider scaled (2, 3) has the key 0, 0, 2, 0, 0, 3 wherever it stands.
        MapInto(pl, pl.position, pl.angle, c.key_);
    }
    // The stored turn belongs to the former fixtures, so the next SyncCollider must do the full
    // comparison once.
    turns_[static_cast<size_t>(c.index_)].seen = false;
    c.layer_ = c.gameObject().layer();
    if (!ValidLayer(c.layer_)) {
        Log::Error("Collider on '", c.gameObject().name(), "' has layer ", c.layer_,
                   " outside 0..31; it is treated as layer 0");
        c.layer_ = 0;
    }
    builder_.Begin(c.gameObject().name(), {c.key_[0], c.key_[1]}, {c.key_[2], c.key_[3]},
                   {c.key_[4], c.key_[5]});
    c.BuildShapes(builder_);

    b2FixtureDef def;
    def.density = 1.0f;
    def.isSensor = c.isTrigger_;
    def.filter = FilterFor(c.layer_);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        // CreateFixture clones the shape, so pointing into the builder's storage is enough for the
        // length of the call.
        c.fixtures_.push_back(c.body_->CreateFixture(&def));
    };
    for (const auto& s : builder_.circles()) add(s);
    for (const auto& s : builder_.polygons()) add(s);
    for (const auto& s : builder_.edges()) add(s);
    // Tells Box2DPair whether Box2D can see this collider. A trigger on its own disabled body is
    // not seen.
    c.inBox2D_ = c.body_->IsEnabled();
    // proxies_ runs parallel to fixtures_; ChangeLayer and MoveProxies use one index for both.
    for (b2Fixture* f : c.fixtures_) c.proxies_.push_back(trees_.Add(c.layer_, *f));
    ApplyMaterial(c);
    // Box2D recomputes the body's mass as fixtures with density are added, so the component's mass
    // is applied again afterwards.
    if (rb) rb->ApplyMass();
    c.moved_ = true;
}

bool PhysicsWorld2D::JoinSwarm(Collider2D& c) {
    // Each early return leaves the collider as it was, so Build can carry on with ordinary
    // fixtures. Just a shape that comes out as one lone circle is accepted.
    if (c.offset_.x != 0.0f || c.offset_.y != 0.0f) return false;
    int layer = c.gameObject().layer();
    if (!ValidLayer(layer)) return false;  // the ordinary build says so
    // The outline in world axes about the transform's position: one circle centred on it.
    Placement pl = ReadPlacement(c.transform());
    builder_.Begin(c.gameObject().name(), Vector2::zero(), pl.axisX, pl.axisY);
    c.BuildShapes(builder_);
    if (builder_.circles().size() != 1 || !builder_.polygons().empty() || !builder_.edges().empty())
        return false;
    const b2CircleShape& circle = builder_.circles().front();

    // Has to run before index_ is overwritten: until here it points into colliders_, from here on
    // into swarm_ and swarmColliders_.
    DropFromWalk(c);

    c.index_ = static_cast<int>(swarm_.size());
    swarm_.push_back({pl.position.x + circle.m_p.x, pl.position.y + circle.m_p.y, circle.m_radius, layer});
    swarmColliders_.push_back(&c);
    c.inSwarm_ = true;
    c.layer_ = layer;
    c.rigidbody_ = nullptr;
    c.moved_ = true;  // tested every step: it never rests in the eyes of the sweep
    // swarmLayers_ has a bit for each layer with at least one member, so it changes when a layer's
    // count leaves or returns to zero. Queries use it to skip the swarm altogether.
    if (swarmPerLayer_[static_cast<size_t>(layer)]++ == 0) swarmLayers_ |= 1u << layer;
    return true;
}

void PhysicsWorld2D::LeaveSwarm(Collider2D& c, bool keepPairs) {
    if (keepPairs) CarryPairs(c);
    else ErasePairs(c);
    const size_t i = static_cast<size_t>(c.index_);
    // Read from swarm_[i] before the last member is copied over it.
    if (--swarmPerLayer_[static_cast<size_t>(swarm_[i].layer)] == 0) swarmLayers_ &= ~(1u << swarm_[i].layer);
    Collider2D* last = swarmColliders_.back();
    // The last member fills the gap in both parallel arrays: when member 1 of five leaves, member
    // 4 takes index 1. Its index_ must be set before c gets its new place in colliders_.
    swarm_[i] = swarm_.back();
    swarmColliders_[i] = last;
    last->index_ = c.index_;
    swarm_.pop_back();
    swarmColliders_.pop_back();
    c.inSwarm_ = false;
    c.index_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    turns_.emplace_back();
}

void PhysicsWorld2D::Detach(Collider2D& c, bool keepPairs) {
    if (keepPairs) CarryPairs(c);
    else ErasePairs(c);
    // Removed while the fixtures still exist, and under c.layer_, the layer whose tree they were
    // added to.
    for (int32_t proxy : c.proxies_) trees_.Remove(c.layer_, proxy);
    c.proxies_.clear();
    quiet_ = true;
    if (c.ownBody_) {
        // The body takes its fixtures with it. A rigidbody's body is shared with other colliders,
        // so there just this collider's fixtures are destroyed.
        b2world_->DestroyBody(c.body_);
    } else {
        for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
    }
    quiet_ = false;
    if (Rigidbody2D* rb = c.rigidbody_) {
        std::erase(rb->colliders_, &c);
        rb->ApplyMass();
    }
    c.fixtures_.clear();
    c.body_ = nullptr;
    c.rigidbody_ = nullptr;
    c.ownBody_ = false;
}

void PhysicsWorld2D::ChangeLayer(Collider2D& c, int layer) {
    for (size_t i = 0; i < c.fixtures_.size(); ++i) {
        // Each layer has its own tree, so a proxy is taken out of one and put into another. layer_
        // changes after the loop because Remove needs the old value, while ApplyFilter needs the
        // new one.
        trees_.Remove(c.layer_, c.proxies_[i]);
        c.proxies_[i] = trees_.Add(layer, *c.fixtures_[i]);
    }
    c.layer_ = layer;
    ApplyFilter(c);
}

void PhysicsWorld2D::MoveProxies(Collider2D& c, b2Vec2 displacement) {
    for (size_t i = 0; i < c.fixtures_.size(); ++i)
        trees_.Move(c.layer_, c.proxies_[i], *c.fixtures_[i], displacement);
    // Tells FindStaticContacts to search for this collider and SweepPairs not to trust its older
    // contacts; the mark lasts until the next sweep ends.
    c.moved_ = true;
}

// Bodies the step moved: their fixtures' places in the layer trees follow.
void PhysicsWorld2D::MovedInStep() {
    for (Rigidbody2D* rb : bodies_) {
        if (rb->body_->GetType() == b2_staticBody || !rb->body_->IsAwake()) continue;
        // bodyPose_ still holds the place before the step, so this has to run before WriteBack
        // overwrites it.
        b2Vec2 step = rb->body_->GetPosition() - b2Vec2(rb->bodyPose_[0], rb->bodyPose_[1]);
        for (Collider2D* c : rb->colliders_) MoveProxies(*c, step);
    }
}

bool PhysicsWorld2D::Box2DPair(const Collider2D& a, const Collider2D& b) {
    // Box2D makes contacts only where at least one body is dynamic. This test divides the work:
    // true leaves the pair to Box2D's callbacks, false to FindStaticContacts.
    return a.inBox2D_ && b.inBox2D_ &&
           (a.body_->GetType() == b2_dynamicBody || b.body_->GetType() == b2_dynamicBody);
}

void PhysicsWorld2D::ApplyFilter(Collider2D& c) {
    b2Filter f = FilterFor(c.layer_);
    // SetFilterData makes Box2D filter existing contacts again and look for new pairs, so a
    // changed matrix also affects bodies already near each other.
    for (b2Fixture* fx : c.fixtures_) fx->SetFilterData(f);
    c.moved_ = true;
}

void PhysicsWorld2D::ApplyMaterial(Collider2D& c) {
    // The collider's own material comes first, then its body's, then the defaults.
    const PhysicsMaterial2D* m = c.material_.get();
    if (!m && c.rigidbody_) m = c.rigidbody_->material_.get();
    float friction = m ? m->friction() : kDefaultFriction;
    float bounciness = m ? m->bounciness() : 0.0f;
    for (b2Fixture* f : c.fixtures_) {
        f->SetFriction(friction);
        f->SetRestitution(bounciness);
    }
    // Contacts already made mix the old values; make them mix again.
    if (c.appliedMaterial_ && c.body_) {
        for (b2ContactEdge* e = c.body_->GetContactList(); e; e = e->next) {
            e->contact->ResetFriction();
            e->contact->ResetRestitution();
        }
    }
    c.appliedMaterial_ = m;
    // The version is kept beside the pointer because a shared material can change its values while
    // the pointer stays the same; SyncCollider compares both.
    c.appliedMaterialVersion_ = m ? m->version() : 0;
}

// ---- keeping up with the transforms ----

void PhysicsWorld2D::SyncBody(Rigidbody2D& rb) {
    Placement pl = ReadPlacement(rb.transform());
    // An exact comparison works because pose_ was itself read back through ReadPlacement. A
    // transform nobody touched gives the same numbers, and Box2D's own motion is left alone.
    if (pl.position.x == rb.pose_[0] && pl.position.y == rb.pose_[1] && pl.angle == rb.pose_[2]) return;
    b2Vec2 jump(pl.position.x - rb.pose_[0], pl.position.y - rb.pose_[1]);
    rb.body_->SetTransform({pl.position.x, pl.position.y}, pl.angle);
    // Contacts of a body update only while it is awake. A sleeping dynamic body moved by its
    // transform (carried in a hand, say) is woken for one step and then put back where it was
    // placed, asleep, so that it meets what it was moved onto without falling out of the hand.
    if (rb.body_->GetType() == b2_dynamicBody && !rb.body_->IsAwake()) rb.held_ = true;
    if (rb.body_->GetType() != b2_staticBody) rb.body_->SetAwake(true);
    rb.pose_[0] = rb.bodyPose_[0] = pl.position.x;
    rb.pose_[1] = rb.bodyPose_[1] = pl.position.y;
    rb.pose_[2] = rb.bodyPose_[2] = pl.angle;
    for (Collider2D* c : rb.colliders_) MoveProxies(*c, jump);
}

void PhysicsWorld2D::SyncCollider(Collider2D& c) {
    const WorldPose w = ReadPose(c.transform());
    const float turn[6] = {w.q.x, w.q.y, w.q.z, w.q.w, w.s.x, w.s.y};
    // An own body's map depends only on its turn and scale: while those stay as last seen,
    // only its position can have changed (a bullet flying straight).
    Turn& seen = turns_[static_cast<size_t>(c.index_)];
    // Six floats, the rotation and the x and y scale, decide the whole map of a collider on its
    // own body. If they match, the trigonometry and the key comparison are skipped. A rider's map
    // also depends on its body, so it takes the long way each time.
    const bool sameTurn = c.ownBody_ && seen.seen && std::equal(turn, turn + 6, seen.turn);
    Placement pl;
    if (sameTurn) {
        pl.position = {w.p.x, w.p.y};
        // The turn has not changed, so the angle stored at the last sync still holds.
        pl.angle = c.pose_[2];
    } else {
        pl = PlacementOf(w);
        float key[6];
        if (c.ownBody_) {
            MapInto(pl, pl.position, pl.angle, key);
        } else {
            const b2Transform& xf = c.body_->GetTransform();
            MapInto(pl, {xf.p.x, xf.p.y}, xf.q.GetAngle(), key);
        }
        if (KeyDiffers(key, c.key_)) {
            seen.seen = false;
            MarkDirty(c);  // scaled or moved on its body: rebuilt by the caller's ProcessDirty
            // MarkDirty has detached the collider, so body_ is null and nothing below may run.
            return;
        }
    }
    if (c.ownBody_ && (pl.position.x != c.pose_[0] || pl.position.y != c.pose_[1] || pl.angle != c.pose_[2])) {
        b2Vec2 jump(pl.position.x - c.pose_[0], pl.position.y - c.pose_[1]);
        c.body_->SetTransform({pl.position.x, pl.position.y}, pl.angle);
        c.pose_[0] = pl.position.x;
        c.pose_[1] = pl.position.y;
        c.pose_[2] = pl.angle;
        MoveProxies(c, jump);
    }
    if (c.ownBody_ && !sameTurn) {
        std::copy(turn, turn + 6, seen.turn);
        seen.seen = true;
    }
    int layer = c.gameObject().layer();
    // An object layer outside 0..31 is passed over here, and the collider keeps the layer it had.
    if (layer != c.layer_ && ValidLayer(layer)) ChangeLayer(c, layer);
    const PhysicsMaterial2D* m = c.material_.get();
    if (!m && c.rigidbody_) m = c.rigidbody_->material_.get();
    if (m != c.appliedMaterial_ || (m && m->version() != c.appliedMaterialVersion_)) ApplyMaterial(c);
}

void PhysicsWorld2D::ProcessDirty() {
    // Goes round again if building marks more colliders.
    while (!dirty_.empty()) {
        // The batch and the list trade buffers, so that neither starts empty of room again.
        std::vector<Collider2D*> batch;
        batch.swap(spareDirty_);
        batch.swap(dirty_);
        for (Collider2D* c : batch) {
            // Cleared before Build so that the collider can be marked again while it is being
            // built.
            c->dirty_ = false;
            Build(*c);
        }
        batch.clear();
        // After the swaps spareDirty_ holds an empty buffer without room; the larger one is handed
        // back for the next batch.
        if (spareDirty_.capacity() < batch.capacity()) spareDirty_.swap(batch);
    }
    if (refilterAll_) {
        // Build and ChangeLayer have already given each attached collider's layer a slot, so the
        // loop below does not raise the flag again.
        refilterAll_ = false;
        for (Collider2D* c : colliders_) {
            if (c->body_) ApplyFilter(*c);
        }
    }
}

void PhysicsWorld2D::SyncTransforms() {
    // Bodies go first: if a parent moved, its riders moved along, and comparing them with the
    // body's old pose would look like a change of shape and rebuild them for nothing.
    for (Rigidbody2D* rb : bodies_) SyncBody(*rb);
    // SyncCollider needs a body on each collider it visits, so waiting ones are built before the
    // loop. The second call rebuilds those the loop found rescaled or shifted on their body.
    ProcessDirty();
    for (Collider2D* c : colliders_) SyncCollider(*c);
    ProcessDirty();
    syncedFrame_ = world().clock().frameCount();
}

void PhysicsWorld2D::SyncForQuery() {
    // The full walk happens at most once a frame through here, and later queries just build what
    // is marked dirty. A transform moved after that walk is therefore seen at the next full sync,
    // unless SyncOne or OverlapPoint brings it up to date.
    if (world().clock().frameCount() != syncedFrame_) SyncTransforms();
    else ProcessDirty();
}

// ---- the step ----

void PhysicsWorld2D::FixedStep(float dt) {
    if (dt <= 0.0f) return;
    SyncTransforms();
    // Marks the contacts found in this step. SweepPairs compares a pair's stamp with it to tell
    // fresh contacts from old ones.
    ++stepStamp_;
    b2world_->Step(dt, kVelocityIterations, kPositionIterations);
    // Before MovedInStep and WriteBack, which both skip sleeping bodies, so a held body's tree
    // places and transform stay where it was put.
    PutHeldBodiesBack();
    MovedInStep();
    FindStaticContacts();
    FindSwarmContacts();
    // After both contact passes, as it ends pairs they did not confirm.
    SweepPairs();
    WriteBack();
    // Last, so that hooks see final transforms and a settled pair table, and may add or remove
    // objects without disturbing the passes above.
    Deliver();
}

void PhysicsWorld2D::PutHeldBodiesBack() {
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->held_) continue;
        rb->held_ = false;
        rb->body_->SetTransform({rb->bodyPose_[0], rb->bodyPose_[1]}, rb->bodyPose_[2]);
        // Box2D also zeroes the body's velocity and forces here, so nothing gathered during the
        // step remains.
        rb->body_->SetAwake(false);
    }
}

void PhysicsWorld2D::WriteBack() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body& body = *rb->body_;
        if (body.GetType() == b2_staticBody || !body.IsAwake()) continue;
        b2Vec2 p = body.GetPosition();
        float angle = body.GetAngle();
        if (p.x == rb->bodyPose_[0] && p.y == rb->bodyPose_[1] && angle == rb->bodyPose_[2]) continue;
        Transform& t = rb->transform();
        float turn = angle - rb->bodyPose_[2];
        t.SetPosition({p.x, p.y, t.position().z});
        // Only the change in angle is applied, about the world's z axis, so a tilt the transform
        // has out of the plane survives. From 0.5 to 0.6 radians it turns by about 5.7 degrees.
        // The z position is kept too.
        if (turn != 0.0f) t.SetRotation(Quaternion::AngleAxis(turn * Mathf::Rad2Deg, Vector3::forward()) * t.rotation());
        rb->bodyPose_[0] = p.x;
        rb->bodyPose_[1] = p.y;
        rb->bodyPose_[2] = angle;
        // Read back rather than copied from the body, since rounding and angle range can differ: a
        // body at 3.5 radians reads back as about -2.78. Storing 3.5 would make the next SyncBody
        // see a move and reset the body's pose.
        Placement pl = ReadPlacement(t);
        rb->pose_[0] = pl.position.x;
        rb->pose_[1] = pl.position.y;
        rb->pose_[2] = pl.angle;
    }
}

// ---- contacts ----

uint64_t PhysicsWorld2D::PairKey(const Collider2D& a, const Collider2D& b) {
    // The smaller id goes into the upper half, so the order of arguments does not matter: ids 7
    // and 3 give 3 << 32 | 7 either way.
    uint32_t lo = std::min(a.id_, b.id_), hi = std::max(a.id_, b.id_);
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

PhysicsWorld2D::Pair& PhysicsWorld2D::PairOf(Collider2D& a, Collider2D& b) {
    auto [it, made] = pairs_.try_emplace(PairKey(a, b));
    if (made) {
        // The lower id is stored as a, whatever the order of arguments. Events keep their own
        // order, because their normal depends on it.
        it->second.a = a.id_ < b.id_ ? &a : &b;
        it->second.b = a.id_ < b.id_ ? &b : &a;
        // Lets ErasePairs and CarryPairs return at once for a collider without pairs, instead of
        // walking the whole table.
        ++a.pairCount_;
        ++b.pairCount_;
    }
    return it->second;
}

// Swaps the collider out of the dense walk; its index_ is the caller's to set.
void PhysicsWorld2D::DropFromWalk(Collider2D& c) {
    // The last collider takes the free place, and its turns_ entry moves with it.
    Collider2D* last = colliders_.back();
    colliders_[static_cast<size_t>(c.index_)] = last;
    turns_[static_cast<size_t>(c.index_)] = turns_.back();
    last->index_ = c.index_;
    colliders_.pop_back();
    turns_.pop_back();
}

void PhysicsWorld2D::ErasePairs(Collider2D& c) {
    if (c.pairCount_ == 0) return;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Collider2D* a = it->second.a.get();
        Collider2D* b = it->second.b.get();
        if (a == &c || b == &c) {
            // The partner's count goes down too, and no exit is queued for either side.
            if (a) --a->pairCount_;
            if (b) --b->pairCount_;
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    c.pairCount_ = 0;
}

void PhysicsWorld2D::CarryPairs(Collider2D& c) {
    if (c.pairCount_ == 0) return;
    for (auto& [key, p] : pairs_) {
        if (p.a.get() != &c && p.b.get() != &c) continue;
        // Called just before the Box2D contacts are destroyed in quiet. The entry stays in the
        // table, and the flag lasts until the next SweepPairs, by when the step has had its chance
        // to find the contact again.
        if (p.touching()) p.carried = true;
        p.box2dContacts = 0;
    }
}

void PhysicsWorld2D::BeginBox2D(b2Contact& contact) {
    if (quiet_) return;
    Collider2D* a = ColliderOf(contact.GetFixtureA());
    Collider2D* b = ColliderOf(contact.GetFixtureB());
    Pair& p = PairOf(*a, *b);
    // Two colliders with several fixtures can have several contacts. They are counted, and the
    // enter goes out for the first alone, or not at all if the pair still counted as touching.
    bool was = p.touching();
    ++p.box2dContacts;
    if (!was) {
        p.trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
        Queue(p.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, *a, *b, &contact);
    }
}

void PhysicsWorld2D::EndBox2D(b2Contact& contact) {
    if (quiet_) return;
    Collider2D* a = ColliderOf(contact.GetFixtureA());
    Collider2D* b = ColliderOf(contact.GetFixtureB());
    auto it = pairs_.find(PairKey(*a, *b));
    // The pair may already have been erased, in which case there is nothing left to end.
    if (it == pairs_.end()) return;
    Pair& p = it->second;
    if (p.box2dContacts > 0) --p.box2dContacts;
    // Another fixture contact or another source may still hold the pair; then SweepPairs or a
    // later end settles it.
    if (p.touching()) return;
    Queue(p.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, *a, *b, nullptr);
    --a->pairCount_;
    --b->pairCount_;
    pairs_.erase(it);
}

// Box2D pairs no two bodies that are both not dynamic, and never sees the triggers that follow
// their transform; those pairs are matched here, through the trees of the layers that meet.
void PhysicsWorld2D::FindStaticContacts() {
    for (Collider2D* c : colliders_) {
        // Two colliders at rest cannot begin to touch, so just those that moved search, against
        // resting and moving ones alike.
        if (!c->moved_ || !c->body_) continue;
        const b2Transform& xc = c->body_->GetTransform();
        const uint32_t layers = matrix_[static_cast<size_t>(c->layer_)];
        for (b2Fixture* f : c->fixtures_) {
            trees_.Query(layers, LayerTrees2D::BoxOf(*f), [&](b2Fixture& g) {
                Collider2D* d = ColliderOf(&g);
                // Shapes on one body do not meet each other, and pairs Box2D reports itself are
                // left to its callbacks.
                if (d == c || d->body_ == c->body_ || Box2DPair(*c, *d)) return true;
                // When both moved, the one earlier in (layer, id) order searches for the pair.
                if (d->moved_ && (d->layer_ < c->layer_ || (d->layer_ == c->layer_ && d->id_ < c->id_)))
                    return true;
                if (!b2TestOverlap(f->GetShape(), 0, g.GetShape(), 0, xc, d->body_->GetTransform()))
                    return true;
                Pair& p = PairOf(*c, *d);
                // Several fixtures of the same two colliders may overlap; the first one found
                // settles the pair for this step.
                if (p.ownStamp == stepStamp_) return true;
                p.ownStamp = stepStamp_;
                if (!p.own) {
                    bool was = p.touching();
                    p.own = true;
                    if (!was) {
                        p.trigger = f->IsSensor() || g.IsSensor();
                        QueueOwnEnter(p, *f, g);
                    }
                }
                return true;
            });
        }
    }
}

// Each member against the few colliders of the layers it meets (the ship, its shield): first
// against the box round all of them, which most members are far from, then through the trees.
void PhysicsWorld2D::FindSwarmContacts() {
    if (swarm_.empty()) return;
    uint32_t meets = 0;
    // Clears the lowest set bit each round: with members on layers 5 and 7 it adds row 5, then row
    // 7. The result holds each layer that some member can meet.
    for (uint32_t bits = swarmLayers_; bits; bits &= bits - 1) meets |= matrix_[static_cast<size_t>(__builtin_ctz(bits))];
    if (!(meets & trees_.layersInUse())) return;
    b2AABB around;
    bool any = false;
    for (Collider2D* d : colliders_) {
        if (!d->body_ || !((meets >> d->layer_) & 1u)) continue;
        for (b2Fixture* f : d->fixtures_) {
            const b2AABB box = LayerTrees2D::BoxOf(*f);
            // A fresh b2AABB has no set bounds, so the first box is copied and later ones are
            // merged into it.
            if (any) around.Combine(box);
            else around = box;
            any = true;
        }
    }
    if (!any) return;
    b2CircleShape shape;
    b2Transform identity;
    identity.SetIdentity();
    for (size_t i = 0; i < swarm_.size(); ++i) {
        const SwarmCircle s = swarm_[i];
        if (s.x + s.radius < around.lowerBound.x || s.x - s.radius > around.upperBound.x ||
            s.y + s.radius < around.lowerBound.y || s.y - s.radius > around.upperBound.y)
            continue;
        Collider2D& c = *swarmColliders_[i];
        shape.m_p.Set(s.x, s.y);
        shape.m_radius = s.radius;
        b2AABB box;
        box.lowerBound.Set(s.x - s.radius, s.y - s.radius);
        box.upperBound.Set(s.x + s.radius, s.y + s.radius);
        // The trees hold just colliders with fixtures, so members of the swarm are not tested
        // against one another.
        trees_.Query(matrix_[static_cast<size_t>(s.layer)], box, [&](b2Fixture& g) {
            Collider2D* d = ColliderOf(&g);
            // The circle is already in world coordinates, hence the identity transform on its
            // side.
            if (!b2TestOverlap(&shape, 0, g.GetShape(), 0, identity, d->body_->GetTransform())) return true;
            Pair& p = PairOf(c, *d);
            if (p.ownStamp == stepStamp_) return true;
            p.ownStamp = stepStamp_;
            if (!p.own) {
                bool was = p.touching();
                p.own = true;
                if (!was) {
                    p.trigger = true;
                    // Told in the order the pass above would: a mover earlier in (layer, id) first.
                    const bool dFirst = d->moved_ && (d->layer_ < c.layer_ || (d->layer_ == c.layer_ && d->id_ < c.id_));
                    Queue(EventKind::TriggerEnter, dFirst ? *d : c, dFirst ? c : *d, nullptr);
                }
            }
            return true;
        });
    }
}

bool PhysicsWorld2D::SwarmContains(size_t i, b2Vec2 point) const {
    const SwarmCircle& s = swarm_[i];
    const float dx = point.x - s.x, dy = point.y - s.y;
    return dx * dx + dy * dy <= s.radius * s.radius;
}

void PhysicsWorld2D::SweepPairs() {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = it->second;
        Collider2D* a = p.a.get();
        Collider2D* b = p.b.get();
        if (!a || !b) {
            it = pairs_.erase(it);
            continue;
        }
        // A stale stamp alone does not end a contact, because two resting colliders are not
        // searched for. It ends if either moved and was not found again, or if the pair now
        // belongs to Box2D.
        if (p.own && p.ownStamp != stepStamp_ && (a->moved_ || b->moved_ || Box2DPair(*a, *b))) p.own = false;
        p.carried = false;
        if (p.touching()) {
            ++it;
            continue;
        }
        Queue(p.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, *a, *b, nullptr);
        --a->pairCount_;
        --b->pairCount_;
        it = pairs_.erase(it);
    }
    // Walks colliders_ alone, so swarm members keep the mark and their contacts must be confirmed
    // at each step.
    for (Collider2D* c : colliders_) c->moved_ = false;
}

int PhysicsWorld2D::touchingPairCount() const {
    int n = 0;
    for (const auto& [key, p] : pairs_) n += p.touching() ? 1 : 0;
    return n;
}

void PhysicsWorld2D::Queue(EventKind kind, Collider2D& a, Collider2D& b, b2Contact* contact) {
    // Events are stored rather than delivered at once, because Box2D's world is locked while its
    // callbacks run and a hook may want to create or destroy bodies. The ids are saved for the
    // check in Live.
    Event e{kind, &a, &b, a.id_, b.id_, {}, {}, {}, 0};
    b2Vec2 va = a.body_ ? a.body_->GetLinearVelocity() : b2Vec2_zero;
    b2Vec2 vb = b.body_ ? b.body_->GetLinearVelocity() : b2Vec2_zero;
    if (contact && kind == EventKind::CollisionEnter) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        e.pointCount = std::min(contact->GetManifold()->pointCount, 2);
        e.normal = {wm.normal.x, wm.normal.y};
        for (int i = 0; i < e.pointCount; ++i) e.points[static_cast<size_t>(i)] = {wm.points[i].x, wm.points[i].y};
        if (e.pointCount > 0) {
            // Measured at the first contact point so that spin counts as well as travel. Without
            // points, the linear velocities taken above remain.
            va = a.body_->GetLinearVelocityFromWorldPoint(wm.points[0]);
            vb = b.body_->GetLinearVelocityFromWorldPoint(wm.points[0]);
        }
    }
    // Velocity of b as seen from a: with a moving at 2 and b at -3 along x it is -5.
    e.relativeVelocity = {vb.x - va.x, vb.y - va.y};
    events_.push_back(e);
}

void PhysicsWorld2D::QueueOwnEnter(Pair& p, b2Fixture& fa, b2Fixture& fb) {
    Collider2D& a = *ColliderOf(&fa);
    Collider2D& b = *ColliderOf(&fb);
    Queue(p.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, a, b, nullptr);
    if (p.trigger) return;
    // The entry Queue has just added. No Box2D contact exists for this pair, so its points and
    // normal are worked out here; if Collide finds none, pointCount stays 0.
    Event& e = events_.back();
    b2WorldManifold wm;
    int count = 0;
    if (Collide(fa, fb, wm, count)) {
        e.pointCount = std::min(count, 2);
        e.normal = {wm.normal.x, wm.normal.y};
        for (int i = 0; i < e.pointCount; ++i) e.points[static_cast<size_t>(i)] = {wm.points[i].x, wm.points[i].y};
    }
}

bool PhysicsWorld2D::Live(const Ref<Collider2D>& ref, uint32_t id) const {
    Collider2D* c = ref.get();
    // The object must still exist, still belong to this world and still have the same id; one
    // removed and registered again has a new id and misses old events.
    return c && c->physics_ == this && c->id_ == id;
}

void PhysicsWorld2D::Deliver() {
    // Hooks may queue more (a body type changed, say); those are delivered in the same pass.
    for (size_t i = 0; i < events_.size(); ++i) {
        // A copy, and an index instead of an iterator, because a hook that queues an event can
        // make events_ reallocate.
        Event e = events_[i];
        if (!Live(e.a, e.idA) || !Live(e.b, e.idB)) continue;
        DeliverSide(e, true);
        // The hooks of the first side may have removed either collider, so both are checked again.
        if (!Live(e.a, e.idA) || !Live(e.b, e.idB)) continue;
        DeliverSide(e, false);
    }
    events_.clear();
}

void PhysicsWorld2D::DeliverSide(const Event& e, bool sideA) {
    Collider2D* self = sideA ? e.a.get() : e.b.get();
    Collider2D* other = sideA ? e.b.get() : e.a.get();
    Collision2D collision;
    // Seen from the receiver: collider and rigidbody are the other party, while otherCollider and
    // otherRigidbody are its own.
    collision.collider = other;
    collision.otherCollider = self;
    collision.rigidbody = other->rigidbody_;
    collision.otherRigidbody = self->rigidbody_;
    collision.gameObject = &other->gameObject();
    collision.relativeVelocity = sideA ? e.relativeVelocity : -e.relativeVelocity;
    collision.contactCount = e.pointCount;
    // The event's normal runs from a to b; each side receives it pointing from the other collider
    // towards itself. A ball a resting on ground b has the event normal (0, -1), so the ball gets
    // (0, 1) and the ground (0, -1).
    Vector2 normal = sideA ? -e.normal : e.normal;
    for (int i = 0; i < e.pointCount; ++i) {
        collision.contacts[static_cast<size_t>(i)] = {e.points[static_cast<size_t>(i)], normal};
    }

    auto deliverTo = [&](GameObject& go) {
        // Fixed before the loop, so components a hook adds do not receive this event. The list is
        // fetched again each round because a hook may make it grow and move.
        const size_t n = go.components().size();
        for (size_t i = 0; i < n; ++i) {
            if (!Live(e.a, e.idA) || !Live(e.b, e.idB)) return;
            Component* comp = go.components()[i].get();
            if (!comp->alive()) continue;
            switch (e.kind) {
                case EventKind::TriggerEnter: comp->OnTriggerEnter(*other); break;
                case EventKind::TriggerExit: comp->OnTriggerExit(*other); break;
                case EventKind::CollisionEnter: comp->OnCollisionEnter(collision); break;
                case EventKind::CollisionExit: comp->OnCollisionExit(collision); break;
            }
        }
    };
    GameObject& own = self->gameObject();
    Rigidbody2D* rb = self->rigidbody_;
    // Taken before the first delivery, because a hook there may destroy the body; the test below
    // then finds the reference empty.
    Ref<Rigidbody2D> rbRef(rb);
    deliverTo(own);
    // A body carrying colliders of its children hears their contacts too.
    if (rbRef && &rbRef->gameObject() != &own && Live(e.a, e.idA) && Live(e.b, e.idB))
        deliverTo(rbRef->gameObject());
}

// ---- queries ----

namespace {
b2AABB PointBox(b2Vec2 p) {
    // The trees are searched by box, so the point is given a tiny extent; callers follow with an
    // exact test.
    b2AABB box;
    box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
    return box;
}
}  // namespace

Collider2D* PhysicsWorld2D::ColliderAt(Vector2 point, uint32_t layerMask) {
    // Does not sync by itself; Linecast does that first. Among several hits the lowest id wins,
    // the earliest registered. Box2D's edge shapes contain no point, so an edge collider is not
    // found here.
    b2Vec2 p(point.x, point.y);
    Collider2D* found = nullptr;
    trees_.Query(layerMask, PointBox(p), [&](b2Fixture& f) {
        Collider2D* c = ColliderOf(&f);
        if ((!found || c->id_ < found->id_) && f.TestPoint(p)) found = c;
        return true;
    });
    if (layerMask & swarmLayers_) {
        for (size_t i = 0; i < swarm_.size(); ++i) {
            Collider2D* c = swarmColliders_[i];
            if (((layerMask >> swarm_[i].layer) & 1u) && (!found || c->id_ < found->id_) && SwarmContains(i, p))
                found = c;
        }
    }
    return found;
}

RaycastHit2D PhysicsWorld2D::Linecast(Vector2 start, Vector2 end, uint32_t layerMask) {
    SyncForQuery();
    RaycastHit2D hit;
    Vector2 d = end - start;
    float length = d.magnitude();
    Vector2 dir = length > 0.0f ? d / length : Vector2::zero();
    // Box2D's ray casts report no hit for a circle or polygon that contains the start, so that
    // case is answered first, at the start point with the normal facing back along the line.
    if (Collider2D* inside = ColliderAt(start, layerMask)) {
        hit.collider = inside;
        hit.point = start;
        hit.normal = -dir;
        return hit;
    }
    // A line without usable length can hit just what contains its start, and that has been checked
    // above.
    if (length <= b2_epsilon || !std::isfinite(length)) return hit;
    Collider2D* best = nullptr;
    trees_.RayCast(layerMask, {start.x, start.y}, {end.x, end.y},
                   [&](b2Fixture& f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
                       Collider2D* c = ColliderOf(&f);
                       if (!best || fraction < hit.fraction || (fraction == hit.fraction && c->id_ < best->id_)) {
                           best = c;
                           hit.point = {point.x, point.y};
                           hit.normal = {normal.x, normal.y};
                           hit.fraction = fraction;
                       }
                       // By Box2D's convention the returned fraction shortens the ray, so shapes
                       // beyond the nearest hit are skipped.
                       return fraction;
                   });
    if (layerMask & swarmLayers_) {
        b2CircleShape shape;
        b2Transform identity;
        identity.SetIdentity();
        const b2RayCastInput input{{start.x, start.y}, {end.x, end.y}, 1.0f};
        for (size_t i = 0; i < swarm_.size(); ++i) {
            const SwarmCircle& s = swarm_[i];
            if (!((layerMask >> s.layer) & 1u)) continue;
            shape.m_p.Set(s.x, s.y);
            shape.m_radius = s.radius;
            b2RayCastOutput out;
            if (!shape.RayCast(&out, input, identity, 0)) continue;
            Collider2D* c = swarmColliders_[i];
            if (!best || out.fraction < hit.fraction || (out.fraction == hit.fraction && c->id_ < best->id_)) {
                best = c;
                b2Vec2 point = (1.0f - out.fraction) * input.p1 + out.fraction * input.p2;
                hit.point = {point.x, point.y};
                hit.normal = {out.normal.x, out.normal.y};
                hit.fraction = out.fraction;
            }
        }
    }
    if (best) {
        hit.collider = best;
        hit.distance = hit.fraction * length;
    }
    return hit;
}

void PhysicsWorld2D::LinecastAll(Vector2 start, Vector2 end, uint32_t layerMask,
                                 std::vector<RaycastHit2D>& out) {
    out.clear();
    SyncForQuery();
    Vector2 d = end - start;
    float length = d.magnitude();
    Vector2 dir = length > 0.0f ? d / length : Vector2::zero();
    struct Found {
        Collider2D* collider;
        Vector2 point, normal;
        float fraction;
    };
    std::vector<Found> found;
    b2Vec2 p(start.x, start.y);
    trees_.Query(layerMask, PointBox(p), [&](b2Fixture& f) {
        // Colliders that contain the start count as hits at fraction 0, which sorts them to the
        // front.
        if (f.TestPoint(p)) found.push_back({ColliderOf(&f), start, -dir, 0.0f});
        return true;
    });
    if (length > b2_epsilon && std::isfinite(length)) {
        trees_.RayCast(layerMask, p, {end.x, end.y},
                       [&](b2Fixture& f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
                           found.push_back({ColliderOf(&f), {point.x, point.y}, {normal.x, normal.y}, fraction});
                           // Keeps the ray at full length, since farther hits are wanted too.
                           return 1.0f;
                       });
    }
    if (layerMask & swarmLayers_) {
        b2CircleShape shape;
        b2Transform identity;
        identity.SetIdentity();
        const bool ray = length > b2_epsilon && std::isfinite(length);
        const b2RayCastInput input{p, {end.x, end.y}, 1.0f};
        for (size_t i = 0; i < swarm_.size(); ++i) {
            const SwarmCircle& s = swarm_[i];
            if (!((layerMask >> s.layer) & 1u)) continue;
            if (SwarmContains(i, p)) found.push_back({swarmColliders_[i], start, -dir, 0.0f});
            if (!ray) continue;
            shape.m_p.Set(s.x, s.y);
            shape.m_radius = s.radius;
            b2RayCastOutput out;
            if (!shape.RayCast(&out, input, identity, 0)) continue;
            b2Vec2 point = (1.0f - out.fraction) * input.p1 + out.fraction * input.p2;
            found.push_back({swarmColliders_[i], {point.x, point.y}, {out.normal.x, out.normal.y}, out.fraction});
        }
    }
    // Sorted before duplicates are dropped, so the hit kept for a collider is its nearest: with
    // hits at 0.2 and 0.6, the one at 0.2 stays. Equal fractions are ordered by id, which makes
    // the result repeatable.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.fraction < b.fraction || (a.fraction == b.fraction && a.collider->id_ < b.collider->id_);
    });
    // A new stamp outdates the marks of earlier queries without a walk to clear them.
    ++queryStamp_;
    for (const Found& f : found) {
        if (f.collider->queryStamp_ == queryStamp_) continue;  // one hit per collider, the nearest
        f.collider->queryStamp_ = queryStamp_;
        RaycastHit2D hit;
        hit.collider = f.collider;
        hit.point = f.point;
        hit.normal = f.normal;
        hit.fraction = f.fraction;
        hit.distance = f.fraction * length;
        out.push_back(hit);
    }
}

void PhysicsWorld2D::OverlapCircleAll(Vector2 centre, float radius, uint32_t layerMask,
                                      std::vector<Collider2D*>& out) {
    out.clear();
    // Written as a negated >= so that a NaN radius is refused along with negative ones. Zero is
    // allowed and tests a single point.
    if (!(radius >= 0.0f) || !std::isfinite(radius) || !std::isfinite(centre.x) || !std::isfinite(centre.y))
        return;
    SyncForQuery();
    ++queryStamp_;
    b2Vec2 c(centre.x, centre.y);
    b2AABB box;
    box.lowerBound = c - b2Vec2(radius, radius);
    box.upperBound = c + b2Vec2(radius, radius);
    trees_.Query(layerMask, box, [&](b2Fixture& f) {
        Collider2D* col = ColliderOf(&f);
        if (col->queryStamp_ == queryStamp_) return true;
        if (DistanceTo(f, c) <= radius) {
            // Marked only on a hit: if one fixture is too far away, another of the same collider
            // may still be in reach.
            col->queryStamp_ = queryStamp_;
            out.push_back(col);
        }
        return true;
    });
    if (layerMask & swarmLayers_) {
        for (size_t i = 0; i < swarm_.size(); ++i) {
            const SwarmCircle& s = swarm_[i];
            if (!((layerMask >> s.layer) & 1u)) continue;
            const float dx = s.x - c.x, dy = s.y - c.y;
            const float reach = radius + s.radius;
            // Compares squares to avoid a root: radii 1 and 2 give a reach of 3, so centres (2, 2)
            // apart overlap, as 8 <= 9. A member is one circle and appears once, so it needs no
            // stamp.
            if (dx * dx + dy * dy <= reach * reach) out.push_back(swarmColliders_[i]);
        }
    }
    std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) { return a->id_ < b->id_; });
}

Collider2D* PhysicsWorld2D::OverlapCircle(Vector2 centre, float radius, uint32_t layerMask) {
    OverlapCircleAll(centre, radius, layerMask, scratch_);
    // The list is sorted by id, so the front is the earliest registered collider, not the nearest
    // one.
    return scratch_.empty() ? nullptr : scratch_.front();
}

void PhysicsWorld2D::SyncOne(Rigidbody2D& rb) {
    SyncBody(rb);
    ProcessDirty();
}

bool PhysicsWorld2D::OverlapPoint(Collider2D& c, Vector2 point) {
    SyncForQuery();
    // Brings this body and collider up to date even if the frame was already synced. The body goes
    // first because a rider's map is measured against it.
    if (c.rigidbody_) SyncBody(*c.rigidbody_);
    if (c.body_) SyncCollider(c);
    // SyncCollider may have detached the collider for a rebuild, which can also move it into the
    // swarm, so inSwarm_ and fixtures_ are read after this.
    ProcessDirty();
    if (c.inSwarm_) return SwarmContains(static_cast<size_t>(c.index_), {point.x, point.y});
    for (b2Fixture* f : c.fixtures_) {
        if (f->TestPoint({point.x, point.y})) return true;
    }
    return false;
}

}  // namespace platform
