/*
 * Describes a placement stored in local terms, from which world values are derived through the
 * parent chain at each call. Changes go through setters that bump a version counter. A move of an
 * ancestor does not bump the counters of its descendants, so a cached world value needs the
 * versions of the whole chain, not just its own. The world is a friend and links or copies some
 * fields directly when it creates and clones objects.
 */
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

// The axes in which a movement or turn is given: the world's or the object's own.
enum class Space { World, Self };

// Placement in the object tree: parent, ordered children, local and world position,
// rotation and scale.
class Transform final : public Behaviour<Transform> {
public:
    Transform() = default;
    // Copies the placement only. Parent, children and version start empty, as a copied link would
    // name a parent whose child list does not hold the copy.
    Transform(const Transform& o)
        : Behaviour(o), localPosition_(o.localPosition_), localRotation_(o.localRotation_),
          localScale_(o.localScale_) {}

    // Tree.
    Transform* parent() const { return parent_; }
    Transform& root();
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A live view: re-parenting or reordering children changes it, so walk a copy when calling
    // code that may do so.
    const std::vector<Transform*>& children() const { return children_; }
    // Room for `count` children, so that taking them on later allocates nothing.
    void ReserveChildren(size_t count) { children_.reserve(count); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names joined by '/'.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& other) const;

    // Local placement.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    // Worked out from the quaternion, so the angles may differ from those set while describing the
    // same rotation.
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    // World placement.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    // These three are world directions of unit length, whatever the scale.
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    // Turns the object so that its up axis points along `dir`.
    void SetUp(const Vector3& dir);
    void SetRight(const Vector3& dir);

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Rotates only, so the length is kept; TransformVector applies scale as well.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const {
        return Quaternion::Inverse(rotation()) * d;
    }
    Vector3 TransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulers, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());

    // Bumped whenever this transform's local placement changes.
    uint32_t version() const { return version_; }

private:
    friend class GameObject;
    friend class World;

    void Touch() { ++version_; }
    void DetachFromParent();

    // Null for a root; otherwise this transform stands exactly once in the parent's children_.
    Transform* parent_ = nullptr;
    // The order here is the sibling order. The pointers own nothing: each transform belongs to its
    // game object.
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    uint32_t version_ = 0;
};

}  // namespace platform
