/*
 * Passes a component's routines and named calls on to the schedulers of its owner's world, giving
 * itself as the key for its calls. Most methods do nothing, or report nothing pending, without an
 * owner; transform and world need one.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

Transform& Component::transform() const { return owner_->transform(); }

World& Component::world() const { return owner_->world(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The flag is kept even without an owner; the world is told only when there is one and the
    // component is not destroyed.
    enabled_ = enabled;
    if (owner_ && !destroyed_) owner_->world().RefreshComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Tests whether the object is active, not whether this component is enabled. A refused start
    // gives back an empty handle.
    if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) {
        Log::Warning("Routine not started: '", owner_ ? owner_->name() : std::string("?"),
                     "' is not active");
        return {};
    }
    return owner_->world().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (owner_) owner_->world().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (owner_) owner_->world().routines().StopAll(*this);
}

void Component::CallLater(std::string name, float delay, std::function<void()> fn) {
    // Unlike a routine, a call can be made while the object is inactive.
    if (destroyed_ || !owner_) return;
    owner_->world().calls().Add(*this, std::move(name), delay, 0.0f, false, std::move(fn));
}

void Component::CallRepeating(std::string name, float delay, float period,
                              std::function<void()> fn) {
    if (destroyed_ || !owner_) return;
    owner_->world().calls().Add(*this, std::move(name), delay, period, true, std::move(fn));
}

void Component::CancelCall(std::string_view name) {
    // Names need not be unique: two pending calls of this component under one name are both
    // cancelled.
    if (owner_) owner_->world().calls().Cancel(*this, name);
}

void Component::CancelAllCalls() {
    if (owner_) owner_->world().calls().CancelAll(*this);
}

bool Component::IsCallPending(std::string_view name) const {
    return owner_ && owner_->world().calls().IsPending(*this, name);
}

bool Component::IsAnyCallPending() const {
    return owner_ && owner_->world().calls().IsAnyPending(*this);
}

}  // namespace platform
