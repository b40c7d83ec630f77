#include "scene/screens/ScreensScene.h"

#include "platform/core/World.h"
#include "scene/screens/BattleDisplayScene.h"
#include "scene/screens/BossScene.h"
#include "scene/screens/CampaignResultScene.h"
#include "scene/screens/DailyScene.h"
#include "scene/screens/EndlessScene.h"
#include "scene/screens/CampaignScene.h"
#include "scene/screens/HangarScene.h"
#include "scene/screens/HomeScene.h"
#include "scene/screens/MiniShopScene.h"
#include "scene/screens/LuckyWheelScene.h"
#include "scene/screens/QuestScene.h"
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
    // Before the quests, whose go-to buttons lead to the wheel and the free rewards.
    LuckyWheelScene::Build(world, c, canvas);
    QuestScene::Build(world, c, canvas);
    // The hangar brings the popups it shares with the other screens to the front.
    HangarScene::Build(world, c, canvas);
    CampaignResultScene::Build(world, c, canvas);
    BossScene::Build(world, c);
    EndlessScene::Build(world, c);
    DailyScene::Build(world, c);
}

void ScreensScene::BuildStartup(World& world) { world.CreateObject("OnDiableLoad").AddComponent<OnDiableLoad>(); }

}  // namespace scene
