#pragma once

#include <optional>

#include <SDL.h>

#include "platform/input/KeyCode.h"
#include "platform/window/Letterbox.h"

namespace platform {

class World;

// Turns window events into the world's input and app state: the left mouse button is
// finger 0, keys are keys (the phone's back key is Escape), focus loss and regain pause and
// resume the app, and closing the window quits.
class EventMapper {
public:
    // The window's size in the units of mouse events.
    void SetWindowSize(int width, int height, int logicalWidth, int logicalHeight);
    const Letterbox& letterbox() const { return box_; }

    void Apply(const SDL_Event& event, World& world);
    static std::optional<KeyCode> MapKey(SDL_Keycode key);

private:
    void Focus(World& world, bool focused);
    Letterbox box_;
    bool fingerDown_ = false;
};

}  // namespace platform
