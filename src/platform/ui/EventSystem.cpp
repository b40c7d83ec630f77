#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"

namespace platform {

EventSystem& EventSystem::current() { return World::Current().Module<EventSystem>(); }

void EventSystem::Register(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void EventSystem::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

void EventSystem::WorldEnding() {
    pointers_.clear();
    canvases_.clear();
}

void EventSystem::SortCanvases() {
    // Top-most first: higher sorting order, then the later registered (drawn later).
    sorted_.assign(canvases_.rbegin(), canvases_.rend());
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) {
    SortCanvases();
    for (Canvas* c : sorted_) {
        // A canvas may unregister while an earlier one is asked.
        if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) continue;
        c->UpdateLayout();
        if (GameObject* hit = c->Raycast(screenPoint)) return hit;
    }
    return nullptr;
}

bool EventSystem::IsFingerOnUi(int fingerId) const {
    for (const auto& p : pointers_) {
        if (p.fingerId == fingerId) return static_cast<bool>(p.event.rawPointerPress);
    }
    return false;
}

EventSystem::Pointer* EventSystem::FindPointer(int fingerId) {
    for (auto& p : pointers_) {
        if (p.fingerId == fingerId) return &p;
    }
    return nullptr;
}

void EventSystem::BeginFrame() {
    auto* input = world().FindModule<InputSystem>();
    if (!input) return;
    // A copy: handlers may run a frame of their own choosing, never this list's. The copy
    // lives in a member buffer, unless such a nested frame's walk already holds it.
    std::vector<Touch> nested;
    const bool outer = !walkingTouches_;
    std::vector<Touch>& touches = outer ? touchCopy_ : nested;
    walkingTouches_ = true;
    touches.assign(input->touches().begin(), input->touches().end());
    for (const Touch& t : touches) {
        Pointer* p = FindPointer(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            if (p) Release(*p);  // a finger that came back without ending
            pointers_.push_back({t.fingerId, {}});
            p = &pointers_.back();
            p->event.pointerId = t.fingerId;
            p->event.position = p->event.pressPosition = t.position;
            Press(*p);
            continue;
        }
        if (!p) continue;
        p->event.delta = t.position - p->event.position;
        p->event.position = t.position;
        if (t.phase == TouchPhase::Moved) Move(*p);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Pointer ended = *p;
            std::erase_if(pointers_, [&](const Pointer& q) { return q.fingerId == t.fingerId; });
            Release(ended);
        }
    }
    if (outer) walkingTouches_ = false;
}

void EventSystem::Press(Pointer& p) {
    PointerEvent& e = p.event;
    GameObject* hit = Raycast(e.position);
    e.rawPointerPress = hit;
    e.eligibleForClick = true;
    e.dragging = false;
    e.delta = {};
    if (!hit) {
        selected = nullptr;
        return;
    }
    if (selected && selected.get() != hit && !hit->transform().IsChildOf(selected->transform())) selected = nullptr;

    int finger = p.fingerId;
    GameObject* press = FindHandler<PointerDownHandler>(hit);
    if (press) Execute<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
    else press = FindHandler<PointerClickHandler>(hit);
    // The handler may have changed the pointer list; look the pointer up again.
    Pointer* again = FindPointer(finger);
    if (!again) return;
    PointerEvent& ev = again->event;
    ev.pointerPress = press;
    GameObject* drag = FindHandler<DragHandler>(hit);
    ev.pointerDrag = drag;
    if (drag) Execute<InitializePotentialDragHandler>(drag, [&](InitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(ev);
    });
}

void EventSystem::Move(Pointer& p) {
    PointerEvent& e = p.event;
    GameObject* drag = e.pointerDrag;
    if (!drag) return;
    if (!e.dragging) {
        if ((e.position - e.pressPosition).magnitude() < dragThreshold) return;
        e.dragging = true;
        Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
        // A drag takes the finger from the pressed object: it gets its up but no click.
        if (e.pointerPress && e.pointerPress.get() != drag) {
            Execute<PointerUpHandler>(e.pointerPress, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
            e.pointerPress = nullptr;
        }
        e.eligibleForClick = false;
    }
    if (e.pointerDrag) Execute<DragHandler>(e.pointerDrag, [&](DragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(Pointer& p) {
    PointerEvent& e = p.event;
    if (GameObject* press = e.pointerPress) {
        Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
        // A click needs the finger to come up over the object it went down on.
        GameObject* over = Raycast(e.position);
        GameObject* clickTarget = over ? FindHandler<PointerClickHandler>(over) : nullptr;
        if (e.eligibleForClick && e.pointerPress && clickTarget == e.pointerPress.get())
            Execute<PointerClickHandler>(clickTarget, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (e.dragging && e.pointerDrag)
        Execute<EndDragHandler>(e.pointerDrag, [&](EndDragHandler& h) { h.OnEndDrag(e); });
    e.dragging = false;
    e.pointerPress = nullptr;
    e.pointerDrag = nullptr;
}

}  // namespace platform
