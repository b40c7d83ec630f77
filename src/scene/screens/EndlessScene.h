#pragma once

namespace platform {
class World;
}

class Done_GameController;

namespace scene {

// Endless mode: the endless screen with its best wave and five milestone rows and its play
// button, and the endless result screen.
class EndlessScene {
public:
    static void Build(platform::World& world, Done_GameController& c);
};

}  // namespace scene
