#include "scene/screens/ScreensScene.h"

#include "platform/core/World.h"
#include "scene/screens/BattleDisplayScene.h"
#include "scene/screens/BossScene.h"
#include "scene/screens/CampaignResultScene.h"
#include "scene/screens/DailyScene.h"
#include "scene/screens/EndlessScene.h"
#include "scene/screens/FighterRingScene.h"
#include "scene/screens/CampaignScene.h"
#include "scene/screens/HangarScene.h"
#include "scene/screens/HomeIndicatorsScene.h"
#include "scene/screens/HomeScene.h"
#include "scene/screens/LoadingScene.h"
#include "scene/screens/MenuWidgetsScene.h"
#include "scene/screens/MiniShopScene.h"
#include "scene/screens/OffersScene.h"
#include "scene/screens/LuckyBoxScene.h"
#include "scene/screens/LuckyWheelScene.h"
#include "scene/screens/QuestScene.h"
#include "scene/screens/RewardPopupScene.h"
#include "scene/screens/SaveMeScene.h"
#include "scene/screens/TutorialScene.h"
#include "scene/screens/VipEffectScene.h"
#include "scene/screens/ScreenFitScene.h"
#include "scene/screens/SkinScene.h"
#include "scene/screens/ShopScene.h"
#include "battle/Done_GameController.h"
#include "progression/ControlSkin.h"
#include "screens/FirstPlay.h"
#include "screens/FormMenuHome.h"
#include "screens/FormCampaign.h"
#include "screens/FormChosenLevel.h"
#include "screens/OnDiableLoad.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace scene {

void ScreensScene::Build(World& world, Done_GameController& c, GameObject& canvas) {
    BattleDisplayScene::Build(world, c);
    SaveMeScene::Build(world, c);
    MiniShopScene::Build(world, c);
    CampaignScene::Build(world, c);
    HomeScene::Build(world, c, canvas);
    // Before the quests, whose go-to buttons lead to the wheel and the shop's free rewards.
    LuckyWheelScene::Build(world, c, canvas);
    ShopScene::Build(world, c, canvas);
    QuestScene::Build(world, c, canvas);
    HomeIndicatorsScene::Build(world, c, canvas);
    LuckyBoxScene::BuildHomeButton(world, c);
    // The hangar brings the popups it shares with the other screens to the front.
    HangarScene::Build(world, c, canvas);
    SkinScene::Build(world, c, canvas);
    FighterRingScene::Build(world, c);
    CampaignResultScene::Build(world, c, canvas);
    BossScene::Build(world, c);
    EndlessScene::Build(world, c);
    DailyScene::Build(world, c);
    TutorialScene::Build(world, c, canvas);
    VipEffectScene::Build(world, c);
    // After the screens, so the popups stand over the screens they come with and lead to.
    OffersScene::Build(world, c, canvas);
    RewardPopupScene::Build(world, c);
    // Once every screen is laid out: they move and fit what the others made.
    MenuWidgetsScene::Build(world, c, canvas);
    ScreenFitScene::Build(world, c, canvas);
}

void ScreensScene::BuildLoading(World& world) { LoadingScene::Build(world); }

void ScreensScene::BuildStartup(World& world) {
    GameObject& startup = world.CreateObject("OnDiableLoad");
    auto& first = startup.AddComponent<FirstPlay>();
    if (ControlSkin::controlSkin) ControlSkin::controlSkin->firstPlay = &first;
    auto& handOver = startup.AddComponent<OnDiableLoad>();
    handOver.first = &first;
    if (Done_GameController* c = Done_GameController::Current) {
        handOver.controler = c;
        first.control = c;
        // The first run leaves the home menu for level 1 as the play button does; the level
        // map stays whole for the player's return.
        if (c->formMenuHome && c->formMenuHome->transform().parent())
            first.menuLevel = &c->formMenuHome->transform().parent()->gameObject();
        if (c->formCampaign) first.CAMPAIGN = &c->formCampaign->gameObject();
    }
    LoadingScene::BuildOverlay(world);
}

}  // namespace scene
