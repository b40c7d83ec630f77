#pragma once

namespace platform {
class World;
}

class Done_GameController;

namespace scene {

// The battle controller with its editor data and the objects it knows: the ship, the
// fighters' pictures and skeletons, the enemy groups, the bullet containers and the screens
// and services it drives.
class BattleScene {
public:
    static Done_GameController& Build(platform::World& world);
};

}  // namespace scene
