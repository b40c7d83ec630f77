#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

class Done_GameController;

namespace scene {

// The lucky-wheel panel and the free-rewards page with their timed rewards; both are reached
// from the quests' go-to buttons.
class LuckyWheelScene {
public:
    static void Build(platform::World& world, Done_GameController& c, platform::GameObject& canvas);
};

}  // namespace scene
