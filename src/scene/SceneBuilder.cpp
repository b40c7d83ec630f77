/*
 * Picks what to build from the scene name: the loading name gets the loading screens alone, and
 * every other name, known or not, gets the whole game.
 */
#include "scene/SceneBuilder.h"

#include "platform/core/World.h"
#include "scene/BattleScene.h"
#include "scene/FoundationScene.h"
#include "scene/screens/ScreensScene.h"
#include "scene/ServerScene.h"
#include "scene/TemplateCheck.h"

namespace scene {

void BuildScene(platform::World& world, const std::string& sceneName) {
    if (sceneName == kLoadingScene) {
        ScreensScene::BuildLoading(world);
        return;
    }
    // Each subsystem's authored objects are built from here as they arrive.
    const FoundationObjects foundation = BuildFoundationScene(world);
    // The battle takes the popup paper made by the foundation, and the template check takes the
    // controller returned here.
    Done_GameController& controller = BattleScene::Build(world, foundation.popupPaper);
    CheckPooledTemplates(controller);
    BuildServerScene(world);
    ScreensScene::BuildStartup(world);
}

}  // namespace scene
