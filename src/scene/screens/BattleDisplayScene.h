#pragma once

namespace platform {
class World;
}

class Done_GameController;

namespace scene {

// The battle display's two layouts, its pause and item buttons, and the pause screen.
class BattleDisplayScene {
public:
    static void Build(platform::World& world, Done_GameController& c);
};

}  // namespace scene
