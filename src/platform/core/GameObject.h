/*
 * Ties a transform and an owned list of components to one named object and answers component
 * lookups by type. AddComponent builds a component and hands it to Attach, which stores it before
 * telling the world. Lookups walk that list, or the transform tree when they search children or
 * parents, and return pointers that do not own. Component's own template methods forward to its
 * owner, so they need Attach to have run first.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace platform {

class World;

// An object of the scene: name, tag, layer, active flag, a transform and components.
class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new active object in the current world, at the root or under `parent`.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);

    World& world() const { return *world_; }
    Transform& transform() const { return *transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // The object and every parent active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs the activation or deactivation hooks of every component whose state changes.
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }
    bool keptAcrossLoads() const { return keep_; }

    template <class T> T* GetComponent() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T, class... Args> T& AddComponent(Args&&... args);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    Component& Attach(std::unique_ptr<Component> component);

    // Not owned: it is followed without a check, so the world must outlive the object.
    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true, so until it is set, child searches that leave
    // out inactive objects find nothing here.
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool keep_ = false;
    // Held apart from components_, which is why GetComponent answers a request for Transform
    // before it searches the list.
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {
// A final component type is matched by its exact type, which is one comparison; a cast would
// walk the whole chain of bases, and UI code asks for such types on every frame.
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
        return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    } else {
        // Also matches subclasses and interfaces that are not components themselves; null when the
        // component is neither.
        return dynamic_cast<T*>(c);
    }
}
}  // namespace detail

template <class T>
T* GameObject::GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
        return transform_.get();
    } else {
        for (const auto& c : components_) {
            // A destroyed component can still be in the list, so every search has to skip it.
            if (c->destroyed_) continue;
            if (auto* t = detail::ComponentAs<T>(c.get())) return t;
        }
        return nullptr;
    }
}

// Appends matches in the order of attachment and never clears `out`, so a caller that reuses a
// vector must clear it first.
template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = detail::ComponentAs<T>(c.get())) out.push_back(t);
    }
}

// Searches depth first: this object, then the first child with its whole subtree, then the second.
// A grandchild under the first child therefore wins over the second child.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search for its whole subtree, not just for itself.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

// Visits objects in the same order as GetComponentInChildren but collects every match, appending
// to what `out` already holds.
template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (Transform* child : transform_->children()) {
        child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
}

// Starts at this object and climbs to the root; the nearest match wins, whether or not its object
// is active.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_.get(); t; t = t->parent()) {
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

// The owner is set only after construction, so a component's constructor cannot use this.
template <class T>
T* Component::GetComponent() const { return owner_->GetComponent<T>(); }

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

template <class T, class... Args>
T& Component::AddComponent(Args&&... args) const {
    return owner_->AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace platform
