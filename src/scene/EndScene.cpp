/*
 * Binds the end-of-level buttons to the controller's actions, then creates the home, rating,
 * fighter, daily gift and offer objects and stores them in the controller or in components it
 * refers to. Build reads the button bar, UIcontrol and watchToEarnCoin from the controller and
 * skips the parts of whichever is null, so these must be set before it runs. The home screen,
 * rating form and offer check are made in either case.
 */
#include "scene/EndScene.h"
#include "scene/SceneParts.h"

#include <functional>
#include <string>

#include "battle/Done_GameController.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/CheckOffer.h"
#include "progression/ControlSkin.h"
#include "progression/FormDailyGift.h"
#include "progression/FormFighter.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormAllButon.h"
#include "screens/FormCampaign.h"
#include "screens/FormMenuHome.h"
#include "screens/FormRate5Star.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace scene {
namespace {

// A button of the end bar that calls `press` on the controller.
void Bind(const Ref<GameObject>& button, Done_GameController& c, std::function<void(Done_GameController&)> press) {
    // Reuses a Button already on the object and adds one only if there is none. A null object
    // leaves b null, and nothing is bound.
    Button* b = button ? button->GetComponent<Button>() : nullptr;
    if (!b) b = button ? &button->AddComponent<Button>() : nullptr;
    if (!b) return;
    // The listener outlives this call, so it captures its own copies of the Ref and of press, and
    // tests the Ref at each press.
    Ref<Done_GameController> controller(&c);
    b->onClick.AddListener([controller, press] {
        if (controller) press(*controller);
    });
}

}  // namespace

void EndScene::Build(World& world, Done_GameController& c, GameObject& canvas) {
    if (FormAllButon* bar = c.formAllButon) {
        Bind(bar->HomeBtn, c, [](Done_GameController& g) { g.HomeBtn(); });
        Bind(bar->Replay, c, [](Done_GameController& g) { g.Before_Replay_this_level(); });
        Bind(bar->nextLevelCampaign, c, [](Done_GameController& g) { g.Next_Level(); });
        Bind(bar->NextLevelBoss, c, [](Done_GameController& g) { g.NextLevel_BOSS(); });
    }

    // The home screen under its parent; the screens' scene lays them out.
    GameObject& menu = Child(world, "Menu", canvas);
    c.formMenuHome = &MakeForm<FormMenuHome>(world, "FormMenuHome", menu);
    c.MainCamera = &Child(world, "MainCamera", menu);
    c.BTN_UpgradeTutorial = &Child(world, "BTN_UpgradeTutorial", menu, false);

    c.formRate5Star = &MakeForm<FormRate5Star>(world, "FormRate5Star", canvas);

    if (UIcontroler* ui = c.UIcontrol) {
        auto& fighters = MakeForm<FormFighter>(world, "FormFighter", canvas);
        fighters.BackGroundFighter = &Child(world, "BackGroundFighter", fighters.gameObject(), false);
        ui->formFighter = &fighters;
        ui->formDailyGift = &MakeForm<FormDailyGift>(world, "FormDailyGift", canvas);
    }

    c.checkOffer = &Child(world, "CheckOffer", canvas).AddComponent<CheckOffer>();
    if (watchtoEarnCoins* tunables = c.watchToEarnCoin) {
        tunables->SaleFighterPanel = &Child(world, "SaleFighterPanel", canvas, false);
        // ControlSkin is looked up on the object that carries the tunables; without it no ShopBTN
        // is made.
        if (auto* skins = tunables->gameObject().GetComponent<ControlSkin>())
            skins->ShopBTN = &Child(world, "ShopBTN", menu);
    }
}

}  // namespace scene
