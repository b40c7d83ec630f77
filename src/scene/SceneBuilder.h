#pragma once

#include <string>

namespace platform {
class World;
}

namespace scene {

// The game itself: battle, menus and services.
inline constexpr const char* kMainScene = "GamePlay";
// The scene the executable opens: the loading screen, which then loads the game.
inline constexpr const char* kLoadingScene = "Loading";

// Builds the authored objects of the named scene into the world.
void BuildScene(platform::World& world, const std::string& sceneName);

}  // namespace scene
