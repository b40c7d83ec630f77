#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

class Done_GameController;
class PopupPaper;

namespace scene {

// The platform services: the ad and analytics drivers on their build settings, the services
// facade with its links, and the components that receive video rewards.
class ServicesScene {
  public:
    static void Build(platform::World& world, Done_GameController& controller,
                      platform::GameObject& services, platform::GameObject& canvas,
                      PopupPaper* language);
};

}  // namespace scene
