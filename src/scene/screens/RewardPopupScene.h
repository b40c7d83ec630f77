#pragma once

namespace platform {
class World;
}

class Done_GameController;

namespace scene {

// The reward popup's layout: a dimmed screen, a framed panel with its title, two rows of three
// slots and the OK button below them.
class RewardPopupScene {
public:
    static void Build(platform::World& world, Done_GameController& c);
};

}  // namespace scene
