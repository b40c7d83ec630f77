#pragma once

namespace platform {
class World;
}

class Done_GameController;

namespace scene {

// The pre-level shop: difficulties with their stars and lock, the booster rows, the fighter
// panel, the buy panels and the start and back buttons.
class MiniShopScene {
public:
    static void Build(platform::World& world, Done_GameController& c);
};

}  // namespace scene
