#pragma once

namespace platform {
class World;
}

class Done_GameController;

namespace scene {

// The templates of what meets in battle: the enemy and its explosion, the chick, the drops,
// the drumstick coins and the spike shots; the ship's collider and shield; the gift tables.
// Every template goes into the pool's start-up list.
class ContactScene {
public:
    static void Build(platform::World& world, Done_GameController& controller);
};

}  // namespace scene
