#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {

class GameObject;

// One finger's dealings with the UI, handed to the handlers below.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position;       // screen pixels
    Vector2 delta;          // since the last event
    Vector2 pressPosition;  // where the finger went down
    Ref<GameObject> rawPointerPress;  // the graphic the finger went down on
    Ref<GameObject> pointerPress;     // the object that took the press (and gets the click)
    Ref<GameObject> pointerDrag;      // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
};

// The handlers a component implements to hear the pointer. The event system calls them on
// the first object, from the touched graphic up through its parents, that implements one.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};

// Told when a finger that may start a drag goes down (a scroll view stops its glide).
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEvent& e) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& e) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& e) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& e) = 0;
};

}  // namespace platform
