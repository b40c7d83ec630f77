#pragma once

namespace platform {
class World;
}

class Done_GameController;

namespace scene {

// What the ship collects and the bomb button: the pickup collector on the ship's shield, the
// coins' physics layers and their remover below the screen, and the battle display's bomb
// button, one bomb per bomb item.
class PickupScene {
public:
    static void Build(platform::World& world, Done_GameController& c);
};

}  // namespace scene
