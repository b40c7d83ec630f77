#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

class Done_GameController;

namespace scene {

// How the menus fit the screen's shape: each canvas picks its scaling by the aspect ratio,
// and on phones twice as tall as wide or more the top bars come down clear of the notch and
// the bottom bars rise clear of the home indicator.
class ScreenFitScene {
public:
    static void Build(platform::World& world, Done_GameController& c, platform::GameObject& canvas);
};

}  // namespace scene
