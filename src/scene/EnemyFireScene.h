#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

class Done_GameController;

namespace scene {

// Enemy fire and enemy moves: the single-shot bullet, the volley objects, the dive mover, the
// bullet pictures and the templates of the other fire scripts.
class EnemyFireScene {
public:
    // Gives an enemy template its fire and its dive mover; call it before the template is
    // pooled. The bullet templates are made beside the first enemy dressed.
    static void Dress(platform::World& world, platform::GameObject& enemy);
    // The bullet pictures and the templates of the older fire scripts.
    static void Build(platform::World& world, Done_GameController& c);
};

}  // namespace scene
