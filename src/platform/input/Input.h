#pragma once

#include "platform/input/InputSystem.h"

namespace platform {

// The current world's input: touches (the mouse stands in for finger 0) and keys.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // The mouse as the desktop's finger 0: button 0 only.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static InputSystem& system();
};

}  // namespace platform
