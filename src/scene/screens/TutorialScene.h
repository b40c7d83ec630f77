#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

class Done_GameController;

namespace scene {

// The tutorial overlays of the first levels: dimming panels with a pointer over the real
// button, the defeat screens' upgrade pointer, the combat-power explanation and the hand hints.
class TutorialScene {
public:
    // After every screen it points into is laid out.
    static void Build(platform::World& world, Done_GameController& c, platform::GameObject& canvas);
};

}  // namespace scene
