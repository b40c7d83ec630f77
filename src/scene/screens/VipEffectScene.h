#pragma once

namespace platform {
class World;
}

class Done_GameController;

namespace scene {

// The four VIP banners of a battle and their timings.
class VipEffectScene {
public:
    static void Build(platform::World& world, Done_GameController& c);
};

}  // namespace scene
