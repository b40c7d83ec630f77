#pragma once

namespace platform {
class World;
}

class Done_GameController;

namespace scene {

// The fighter's weapons: the seven guns placed on the ship, the default gun's tuning, its
// pooled bullet and hit effects, the screen-edge remover of shots and the shots' physics
// layers, and the damage factors the bullets read.
class WeaponScene {
public:
    static void Build(platform::World& world, Done_GameController& c);
};

}  // namespace scene
