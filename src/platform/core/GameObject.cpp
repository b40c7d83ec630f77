/*
 * Builds an object together with its transform and passes activation changes and new components on
 * to the world.
 */
#include "platform/core/GameObject.h"

#include "platform/core/World.h"

namespace platform {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(std::make_unique<Transform>()) {
    transform_->owner_ = this;
    transform_->created_ = true;
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

void GameObject::SetLayer(int layer) { layer_ = layer; }

void GameObject::SetActive(bool active) {
    // A destroyed object, or a flag that already has this value, runs no hooks.
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_->parent();
    // A root counts as having an active parent.
    world_->PropagateActive(*this, p ? p->gameObject().activeInHierarchy() : true);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    // Moving the pointer leaves the component where it is, so `c` stays valid.
    components_.push_back(std::move(component));
    world_->Register(c);
    world_->Attached(c);
    return c;
}

}  // namespace platform
