#pragma once

#include <string>

namespace platform {
class World;
}

namespace scene {

// The scene the executable opens.
inline constexpr const char* kMainScene = "Main";

// Builds the authored objects of the named scene into the world.
void BuildScene(platform::World& world, const std::string& sceneName);

}  // namespace scene
