/*
 * Reads the current world's InputSystem through static calls and derives the mouse buttons and
 * position from the touch of finger 0.
 */
#include "platform/input/Input.h"

#include "platform/core/World.h"

namespace platform {

namespace {
const Touch* Finger0() {
    for (const auto& t : Input::system().touches()) {
        if (t.fingerId == 0) return &t;
    }
    return nullptr;
}
}  // namespace

InputSystem& Input::system() { return World::Current().Module<InputSystem>(); }
int Input::touchCount() { return static_cast<int>(system().touches().size()); }
Touch Input::GetTouch(int index) {
    const auto& t = system().touches();
    // A bad index yields a default Touch instead of reading outside the list.
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<size_t>(index)];
}
bool Input::GetKey(KeyCode key) { return system().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return system().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return system().GetKeyUp(key); }
bool Input::anyKeyDown() { return system().anyKeyDown(); }

bool Input::GetMouseButton(int button) {
    const Touch* t = button == 0 ? Finger0() : nullptr;
    // An ended touch stays listed for one more frame, so its presence alone does not mean the
    // button is held.
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonDown(int button) {
    const Touch* t = button == 0 ? Finger0() : nullptr;
    return t && t->phase == TouchPhase::Began;
}
bool Input::GetMouseButtonUp(int button) {
    const Touch* t = button == 0 ? Finger0() : nullptr;
    // A canceled touch reports no button-up, though GetMouseButton() turns false for it.
    return t && t->phase == TouchPhase::Ended;
}
Vector2 Input::mousePosition() {
    const Touch* t = Finger0();
    return t ? t->position : system().mousePosition();
}

}  // namespace platform
