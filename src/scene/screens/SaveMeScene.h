#pragma once

namespace platform {
class World;
}

class Done_GameController;

namespace scene {

// The revive offer: price and currency, countdown, the video and pay buttons, and refusal.
class SaveMeScene {
public:
    static void Build(platform::World& world, Done_GameController& c);
};

}  // namespace scene
