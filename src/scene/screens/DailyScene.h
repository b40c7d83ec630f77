#pragma once

namespace platform {
class World;
}

class Done_GameController;

namespace scene {

// The daily challenge: its screen with the three stages' rewards, the fighter choice of the x2
// and x4 runs, and the victory and defeat screens with the card reveal.
class DailyScene {
public:
    static void Build(platform::World& world, Done_GameController& c);
};

}  // namespace scene
