#pragma once

namespace platform {
class World;
}

class Done_GameController;

namespace scene {

// The campaign screen: the 3-D level map with its buttons, boss figures, path lines and plane,
// its scroll view, the lock popup and the boss-mode and endless buttons.
class CampaignScene {
public:
    static void Build(platform::World& world, Done_GameController& c);
};

}  // namespace scene
