#pragma once

namespace platform {
class Transform;
class World;
}  // namespace platform

class Done_GameController;

namespace scene {

// The guns of fighters 1, 2, 5 and 6: their shots, muzzles, flashes, sounds and tuning.
class GunScene {
public:
    static void Build(platform::World& world, Done_GameController& c, platform::Transform& box);
};

}  // namespace scene
