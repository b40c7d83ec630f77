#pragma once

namespace platform {
class World;
}

class Done_GameController;

namespace scene {

// What the wave flow needs of the scene: the developer bomb with its two sounds, the player's
// shot container it flies in, the wave-count debug label and, in developer builds, the
// developer panel's wave-clear and win buttons.
class WaveFlowScene {
public:
    static void Build(platform::World& world, Done_GameController& controller);
};

}  // namespace scene
