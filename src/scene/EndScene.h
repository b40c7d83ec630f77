#pragma once

namespace platform {
class GameObject;
class World;
}

class Done_GameController;

namespace scene {

// The end of a level: the end-button bar and its bindings, the result and home screens the
// buttons go to, the campaign menu, and the prompts shown after a level.
class EndScene {
public:
    static void Build(platform::World& world, Done_GameController& controller, platform::GameObject& canvas);
};

}  // namespace scene
