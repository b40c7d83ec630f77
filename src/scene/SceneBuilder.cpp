#include "scene/SceneBuilder.h"

#include "platform/core/World.h"
#include "scene/FoundationScene.h"

namespace scene {

void BuildScene(platform::World& world, const std::string& /*sceneName*/) {
    // Each subsystem's authored objects are built from here as they arrive.
    const FoundationObjects foundation = BuildFoundationScene(world);
    (void)foundation;
}

}  // namespace scene
