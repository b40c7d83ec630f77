#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

class Done_GameController;

namespace scene {

// The covers, locks and information panels that keep boss mode and endless mode closed on the
// campaign screen until they are reached.
class TutorialBossScene {
public:
    // `canvas` is the campaign screen's canvas holding the two mode buttons.
    static void Build(platform::World& world, Done_GameController& c, platform::GameObject& canvas);
};

}  // namespace scene
