#pragma once

namespace platform {
class World;
}

class Done_GameController;

namespace scene {

// The ship's steering and level start: the dead zones of the on-screen buttons, the first
// play's steering tutorial, the screens the level start switches and the defeat sound.
class ShipScene {
public:
    static void Build(platform::World& world, Done_GameController& c);
};

}  // namespace scene
