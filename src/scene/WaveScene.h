#pragma once

namespace platform {
class World;
}

class Done_GameController;

namespace scene {

// The level tables and everything a level's wave tree is built of: the wave templates, the
// formation kinds, the boss bodies, the difficulty presets and the enemy look tables.
class WaveScene {
public:
    // Needs the contact scene's enemy template; call it after ContactScene::Build.
    static void Build(platform::World& world, Done_GameController& c);
};

}  // namespace scene
