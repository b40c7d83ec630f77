#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

class Done_GameController;

namespace scene {

// The quest screen (achievements, the daily task board and its chests), the daily video panel
// and the login calendar, with their buttons on the home screen.
class QuestScene {
public:
    static void Build(platform::World& world, Done_GameController& controller, platform::GameObject& canvas);
};

}  // namespace scene
