#pragma once

namespace platform {
class World;
class GameObject;
}  // namespace platform

class Done_GameController;

namespace scene {

// The campaign's end: the victory banner, the victory screen with its gift box, the defeat
// screen, the double-coins offer and the rating prompt.
class CampaignResultScene {
public:
    static void Build(platform::World& world, Done_GameController& c, platform::GameObject& canvas);
};

}  // namespace scene
