#pragma once

namespace platform {
class GameObject;
class World;
}

class Done_GameController;

namespace scene {

// The home screen, the settings screen, the coin bar and the toast, and the menu wiring.
class HomeScene {
public:
    static void Build(platform::World& world, Done_GameController& c, platform::GameObject& canvas);
};

}  // namespace scene
