#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class World;

// Which per-frame hooks a component class overrides; the world only calls those.
enum HookMask : uint32_t {
    kHookFrame = 1u << 0,
    kHookLateFrame = 1u << 1,
    kHookFixedStep = 1u << 2,
    kHookOverlay = 1u << 3,
    kHookAll = 0xffffffffu,
};

// A behaviour on a game object. Derive through Behaviour<Derived> so that the object can be copied.
// The hooks are public so that the engine can tell which ones a class overrides.
class Component : public Object {
public:
    Component() = default;
    // A copy keeps the values and the enabled flag, not the owner, routines or calls.
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return active_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T, class... Args> T& AddComponent(Args&&... args) const;

    // Timed routines, owned by this component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Named delayed calls on the scaled game clock; not ended by deactivation.
    void CallLater(std::string name, float delay, std::function<void()> fn);
    void CallRepeating(std::string name, float delay, float period, std::function<void()> fn);
    void CancelCall(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;
    bool IsAnyCallPending() const;

    // Hooks.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnDeactivate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit(const Collision2D& /*collision*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnParentChanged() {}
    virtual void OnOverlay() {}

    // Lists the Ref fields that may point into the component's own object tree, for Clone.
    virtual void VisitRefs(RefVisitor& /*visitor*/) {}

    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    virtual uint32_t hookMask() const { return kHookAll; }

private:
    friend class GameObject;
    friend class Transform;
    friend class World;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;    // OnCreate has run
    bool started_ = false;    // OnFirstFrame has run
    bool active_ = false;     // active and enabled, as the hooks last saw it
    bool destroyed_ = false;
    bool pendingStart_ = false;
    uint32_t runSlot_ = UINT32_MAX;  // its byte in the world's run states, when it has hooks
};

// The CRTP base of every concrete component: gives it its copy and its hook mask.
//   class Spinner : public Behaviour<Spinner> { ... };
//   class FormHome : public Behaviour<FormHome, FormBase> { ... };
template <class Derived, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;

    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

    uint32_t hookMask() const override {
        uint32_t mask = 0;
        if (OverridesHook<&Derived::OnFrame, &Component::OnFrame>()) mask |= kHookFrame;
        if (OverridesHook<&Derived::OnLateFrame, &Component::OnLateFrame>()) mask |= kHookLateFrame;
        if (OverridesHook<&Derived::OnFixedStep, &Component::OnFixedStep>()) mask |= kHookFixedStep;
        if (OverridesHook<&Derived::OnOverlay, &Component::OnOverlay>()) mask |= kHookOverlay;
        return mask;
    }

private:
    template <auto Member, auto BaseMember>
    static constexpr bool OverridesHook() {
        return !std::is_same_v<decltype(Member), decltype(BaseMember)>;
    }
};

}  // namespace platform
