#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

class Done_GameController;
class PopupPaper;

namespace scene {

// The economy's shared parts: the timed-reward holder's starting values and menu texts, the
// reward popup with its fly-in, the box and card opening screen and the VIP panel.
class ProgressionScene {
  public:
    static void Build(platform::World& world, Done_GameController& controller, platform::GameObject& services,
                      platform::GameObject& canvas, PopupPaper* language);
    // What needs the screens made after it: the transformer card pictures.
    static void Link(Done_GameController& controller);
};

}  // namespace scene
