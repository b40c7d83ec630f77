#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/WorldModule.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/PointerEvent.h"

namespace platform {

class Canvas;

// Turns the touches of each frame into pointer events on the UI. A touch hits the top-most
// raycast target under it (canvases by sorting order, then later siblings over earlier
// ones); a target without handlers, such as a full-screen blocker, swallows it.
// A finger that moves past the drag threshold starts a drag, which cancels its click.
class EventSystem : public WorldModule {
public:
    explicit EventSystem(World& world) : WorldModule(world) {}
    // Right after input is read.
    int order() const override { return -50; }
    void BeginFrame() override;
    void WorldEnding() override;

    static EventSystem& current();

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    // The top-most raycast target under a screen point, or null.
    GameObject* Raycast(Vector2 screenPoint);
    bool IsPointerOverUi(Vector2 screenPoint) { return Raycast(screenPoint) != nullptr; }
    // Whether the finger went down on a UI target and is still held.
    bool IsFingerOnUi(int fingerId) const;

    // Pixels a finger must move before it drags.
    float dragThreshold = 10.0f;
    // The selected object (an input field being edited).
    Ref<GameObject> selected;

    // The first object from `start` up through its parents with an active component implementing H.
    template <class H>
    static GameObject* FindHandler(GameObject* start);
    // Calls `fn` on every active component of `object` implementing H; false when there was none.
    template <class H, class Fn>
    static bool Execute(GameObject* object, Fn fn);

private:
    struct Pointer {
        int fingerId = 0;
        PointerEvent event;
    };
    Pointer* FindPointer(int fingerId);
    void Press(Pointer& p);
    void Move(Pointer& p);
    void Release(Pointer& p);
    void SortCanvases();

    std::vector<Canvas*> canvases_;  // in registration order
    std::vector<Canvas*> sorted_;
    std::vector<Pointer> pointers_;
    std::vector<Touch> touchCopy_;
    bool walkingTouches_ = false;
};

template <class H>
GameObject* EventSystem::FindHandler(GameObject* start) {
    for (GameObject* g = start; g; g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr) {
        for (const auto& c : g->components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return g;
        }
    }
    return nullptr;
}

template <class H, class Fn>
bool EventSystem::Execute(GameObject* object, Fn fn) {
    if (!object) return false;
    Ref<GameObject> alive(object);
    bool any = false;
    // By index: a handler may add components to its object.
    for (size_t i = 0; alive && i < object->components().size(); ++i) {
        Component* c = object->components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (H* h = dynamic_cast<H*>(c)) {
            any = true;
            fn(*h);
        }
    }
    return any;
}

}  // namespace platform
