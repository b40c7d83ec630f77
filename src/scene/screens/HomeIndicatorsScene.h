#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

class Done_GameController;

namespace scene {

// The home screen's notice component and the social login's coin badges. Built after the
// quest lists, whose rows the notices watch.
class HomeIndicatorsScene {
public:
    static void Build(platform::World& world, Done_GameController& c, platform::GameObject& canvas);
};

}  // namespace scene
