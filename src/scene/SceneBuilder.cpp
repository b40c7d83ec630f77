#include "scene/SceneBuilder.h"

#include "platform/core/World.h"
#include "scene/BattleScene.h"
#include "scene/FoundationScene.h"
#include "scene/screens/ScreensScene.h"

namespace scene {

void BuildScene(platform::World& world, const std::string& /*sceneName*/) {
    // Each subsystem's authored objects are built from here as they arrive.
    const FoundationObjects foundation = BuildFoundationScene(world);
    BattleScene::Build(world, foundation.popupPaper);
    ScreensScene::BuildStartup(world);
}

}  // namespace scene
