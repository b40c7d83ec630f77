#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

class PopupPaper;

namespace scene {

// The social network: its driver, the friends panel with its row and pack templates, and the
// social leaderboard panel with its rows.
class SocialScene {
  public:
    static void Build(platform::World& world, platform::GameObject& services, platform::GameObject& canvas,
                      PopupPaper* language);
};

}  // namespace scene
