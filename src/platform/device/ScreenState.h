#pragma once

#include "platform/core/WorldModule.h"
#include "platform/device/Screen.h"

namespace platform {

// The screen facts of one world.
class ScreenState : public WorldModule {
public:
    explicit ScreenState(World& world) : WorldModule(world) {}
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = 420.0f;
};

}  // namespace platform
