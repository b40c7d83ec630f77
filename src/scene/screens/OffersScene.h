#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

class Done_GameController;

namespace scene {

// The offer popups after a defeat, the donation popups after a victory with the home screen's
// donation button, and the daily fighter sale's panel. Each leads to a screen of the game.
class OffersScene {
public:
    static void Build(platform::World& world, Done_GameController& c, platform::GameObject& canvas);
};

}  // namespace scene
