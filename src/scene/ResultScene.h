#pragma once

namespace platform {
class World;
}

class Done_GameController;

namespace scene {

// The end of a level: the revive offer, the victory and defeat screens, the end-button bar and
// where its buttons stand, the coin shop and the sounds of winning and losing.
class ResultScene {
public:
    static void Build(platform::World& world, Done_GameController& controller);
};

}  // namespace scene
