/*
 * Keeps a tree of placements in which only local position, rotation and scale are stored; world
 * values are worked out on request by walking up the parent links. World setters convert their
 * argument into the parent's space and store the local result. A parent link and the parent's
 * child list state the same fact twice, so both change together. Re-parenting also calls the
 * world, which brings the moved subtree's active state in line with its new parent.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

namespace {
// A zero divisor gives 0 instead of infinity or NaN, so undoing a scale of (2, 0, 1) flattens y to
// 0.
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
Vector3 Divide(const Vector3& a, const Vector3& b) {
    return {SafeDiv(a.x, b.x), SafeDiv(a.y, b.y), SafeDiv(a.z, b.z)};
}
}  // namespace

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds: ", index, " of ", childCount(), " under '",
                   gameObject().name(), "'");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

// Changes the links only: the version and the active state are left to the caller.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sibs = parent_->children_;
    sibs.erase(std::remove(sibs.begin(), sibs.end(), this), sibs.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A parent inside this subtree, this transform included, would close a loop and make the walks
    // up the parent links endless.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent refused: '", parent->gameObject().name(), "' is inside '",
                   gameObject().name(), "'");
        return;
    }
    // World values must be read before the links change, as they are derived through the old
    // parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (worldPositionStays) {
        // With an unrotated parent at (10, 0, 0) and scale 2, a world position of (14, 0, 0)
        // becomes local (2, 0, 0).
        localPosition_ = parent ? parent->InverseTransformPoint(wp) : wp;
        localRotation_ = parent ? Quaternion::Inverse(parent->rotation()) * wr : wr;
        localScale_ = parent ? Divide(ws, parent->lossyScale()) : ws;
    }
    Touch();
    GameObject& go = gameObject();
    if (go.destroyed()) return;
    // Index and size are read afresh on each turn, because a hook may add components and move the
    // vector's storage.
    for (size_t i = 0; i < go.components().size(); ++i) {
        Component* c = go.components()[i].get();
        if (c->created_ && !c->destroyed_) c->OnParentChanged();
    }
    go.world().PropagateActive(go, parent ? parent->gameObject().activeInHierarchy() : true);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sibs = parent_->children_;
    return static_cast<int>(std::find(sibs.begin(), sibs.end(), this) - sibs.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sibs = parent_->children_;
    // Taken out first, so the index counts places among the other siblings: in A, B, C, moving A
    // to 1 gives B, A, C, and an index of 5 is clamped to 2, the end.
    sibs.erase(std::remove(sibs.begin(), sibs.end(), this), sibs.end());
    index = std::clamp(index, 0, static_cast<int>(sibs.size()));
    sibs.insert(sibs.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::Find(std::string_view name) const {
    size_t slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name() == head) {
            if (slash == std::string_view::npos) return c;
            // Siblings may share a name: when the rest of the path is not found under this one,
            // the search goes on with the next.
            if (Transform* t = c->Find(name.substr(slash + 1))) return t;
        }
    }
    return nullptr;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalized on each store, so rounding from repeated turns does not build up.
    localRotation_ = q.normalized();
    Touch();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touch();
}

// Scales, rotates, then moves at each level up to the root. With scale 2, no rotation and position
// (1, 0, 0), the point (3, 0, 0) becomes (7, 0, 0) in the parent.
Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 local = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
    return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes TransformPoint in reverse: ancestors first, then position, rotation and scale, so (7, 0,
// 0) from that example returns to (3, 0, 0).
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    return Divide(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    Vector3 local = localRotation_ * Vector3::Scale(localScale_, v);
    return parent_ ? parent_->TransformVector(local) : local;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent rotation * local = q for the local part.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    Touch();
}

// A product per axis that ignores rotation, so it is only approximate for a rotated child of an
// unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetUp(const Vector3& dir) {
    SetRotation(Quaternion::FromToRotation(Vector3::up(), dir));
}

void Transform::SetRight(const Vector3& dir) {
    SetRotation(Quaternion::FromToRotation(Vector3::right(), dir));
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, Space space) {
    Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // The position swings around the point and the rotation turns by the same amount, so the
    // object keeps the same side towards the point.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 d = target - position();
    // A target at this very position gives no direction, so the rotation is kept.
    if (d.sqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(d, worldUp));
}

}  // namespace platform
