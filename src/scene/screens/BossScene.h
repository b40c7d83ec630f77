#pragma once

namespace platform {
class World;
}

class Done_GameController;

namespace scene {

// Boss mode: the boss selection with its 15 cards, the small boss buttons, the difficulties
// and the lock panel; the boss victory and defeat screens.
class BossScene {
public:
    static void Build(platform::World& world, Done_GameController& c);
};

}  // namespace scene
