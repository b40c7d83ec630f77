#pragma once

namespace platform {
class GameObject;
class Transform;
class World;
}  // namespace platform

class Done_GameController;

namespace scene {

// What accompanies the waves: the wave titles' warning event, the obstacle piece and row
// templates, and one inactive template per formation script (no formation number selects
// them; they carry the values the scene gives each script).
class HazardScene {
public:
    // `box` holds the templates; `title` is the wave title template; `enemy` the enemy
    // template the self-spawning scripts copy (may be null).
    static void Build(platform::World& world, platform::Transform& box, Done_GameController& c,
                      platform::GameObject& title, platform::GameObject* enemy);
};

}  // namespace scene
