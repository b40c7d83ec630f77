#pragma once

class Done_GameController;

namespace platform {
class GameObject;
class World;
}  // namespace platform

namespace scene {

// The developer tools of a developer build: the hidden panel with its tap targets, the daily
// developer panel, the battle display's developer buttons, the log viewer and the frame-time
// overlay. A release build places none of them.
class DeveloperScene {
public:
    static void Build(platform::World& world, Done_GameController& c, platform::GameObject& canvas);
};

}  // namespace scene
