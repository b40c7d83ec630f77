#pragma once

namespace platform {
class World;
}  // namespace platform

class Done_GameController;

namespace scene {

// The fighter hangar's ring of seven places that turns with a vertical swipe (and once round by
// itself the first time), and the two hangars' weapon previews.
class FighterRingScene {
public:
    static void Build(platform::World& world, Done_GameController& c);
};

}  // namespace scene
