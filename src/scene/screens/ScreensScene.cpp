#include "scene/screens/ScreensScene.h"
#include "scene/screens/QuestScene.h"

#include "platform/core/World.h"
#include "scene/screens/BattleDisplayScene.h"
#include "scene/screens/CampaignScene.h"
#include "scene/screens/HomeScene.h"
#include "scene/screens/MiniShopScene.h"
#include "scene/screens/SaveMeScene.h"
#include "screens/OnDiableLoad.h"

using namespace platform;

namespace scene {

void ScreensScene::Build(World& world, Done_GameController& c, GameObject& canvas) {
    BattleDisplayScene::Build(world, c);
    SaveMeScene::Build(world, c);
    MiniShopScene::Build(world, c);
    CampaignScene::Build(world, c);
    HomeScene::Build(world, c, canvas);
    QuestScene::Build(world, c, canvas);
}

void ScreensScene::BuildStartup(World& world) { world.CreateObject("OnDiableLoad").AddComponent<OnDiableLoad>(); }

}  // namespace scene
