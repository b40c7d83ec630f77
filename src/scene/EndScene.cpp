#include "scene/EndScene.h"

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
#include "screens/FormDefeatBoss.h"
#include "screens/FormDefeatDailyChallenger.h"
#include "screens/FormEndless.h"
#include "screens/FormInGame.h"
#include "screens/FormMenuHome.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormRate5Star.h"
#include "screens/FormVictoryDaillyChallenger.h"
#include "screens/TutorialUpgradeFighter1.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace scene {
namespace {

GameObject& Child(World& world, const std::string& name, GameObject& parent, bool active = true) {
    GameObject& o = world.CreateObject(name, &parent.transform());
    o.SetActive(active);
    return o;
}

template <class Form>
Form& MakeForm(World& world, const std::string& name, GameObject& parent) {
    return Child(world, name, parent, false).AddComponent<Form>();
}

// A hidden button of the end bar that calls `press` on the controller.
Ref<GameObject> EndButton(World& world, const std::string& name, GameObject& bar, Done_GameController& c,
                          std::function<void(Done_GameController&)> press) {
    GameObject& o = Child(world, name, bar, false);
    Ref<Done_GameController> controller(&c);
    o.AddComponent<Button>().onClick.AddListener([controller, press] {
        if (controller) press(*controller);
    });
    return &o;
}

// Button anchors on the result screens: next level at the right, replay and upgrade beside it.
Ref<Transform> Anchor(World& world, const std::string& name, GameObject& parent, float x, float y) {
    GameObject& o = Child(world, name, parent);
    o.transform().SetPosition(Vector3(x, y, 0.0f));
    return &o.transform();
}

}  // namespace

void EndScene::Build(World& world, Done_GameController& c, GameObject& canvas) {
    auto& bar = MakeForm<FormAllButon>(world, "FormAllButon", canvas);
    GameObject& barObject = bar.gameObject();
    bar.HomeBtn = EndButton(world, "HomeBtn", barObject, c, [](Done_GameController& g) { g.HomeBtn(); });
    bar.Replay =
        EndButton(world, "Replay", barObject, c, [](Done_GameController& g) { g.Before_Replay_this_level(); });
    bar.nextLevelCampaign =
        EndButton(world, "nextLevelCampaign", barObject, c, [](Done_GameController& g) { g.Next_Level(); });
    bar.NextLevelBoss =
        EndButton(world, "NextLevelBoss", barObject, c, [](Done_GameController& g) { g.NextLevel_BOSS(); });
    bar.btnUpgrade = &Child(world, "btnUpgrade", barObject, false);
    c.formAllButon = &bar;
    c.tranNextLevelCampaign = Anchor(world, "tranNextLevelCampaign", canvas, 1.6f, -3.0f);

    // The campaign menu: the home screen under its parent, the campaign screen and the map.
    GameObject& menu = Child(world, "Menu", canvas);
    c.formMenuHome = &MakeForm<FormMenuHome>(world, "FormMenuHome", menu);
    auto& campaign = MakeForm<FormCampaign>(world, "FormCampaign", menu);
    campaign.darkChoiceLevel = &Child(world, "darkChoiceLevel", campaign.gameObject(), false);
    c.formCampaign = &campaign;
    c.Campaign = &Child(world, "Campaign", menu, false);
    c.MainCamera = &Child(world, "MainCamera", menu);
    c.BTN_UpgradeTutorial = &Child(world, "BTN_UpgradeTutorial", menu, false);

    c.formInGame = &MakeForm<FormInGame>(world, "FormInGame", canvas);
    auto& endless = MakeForm<FormEndless>(world, "FormEndless", canvas);
    endless.txtHighWave = &Child(world, "txtHighWave", endless.gameObject()).AddComponent<Text>();
    c.formEndless = &endless;
    c.formDefeatBoss = &MakeForm<FormDefeatBoss>(world, "FormDefeatBoss", canvas);
    c.formDefeatDailyChallenger = &MakeForm<FormDefeatDailyChallenger>(world, "FormDefeatDailyChallenger", canvas);
    c.formVictoryChallenger = &MakeForm<FormVictoryDaillyChallenger>(world, "FormVictoryDaillyChallenger", canvas);
    c.formRate5Star = &MakeForm<FormRate5Star>(world, "FormRate5Star", canvas);

    if (FormParameterCampaign* display = c.formParameterCampaign) {
        display->gridCampaign = &Child(world, "gridCampaign", display->gameObject());
        display->gridBoss = &Child(world, "gridBoss", display->gameObject(), false);
    }

    if (TutorialUpgradeFighter1* tutorial = c.tutorialUpgradeFighter1) {
        GameObject& o = tutorial->gameObject();
        tutorial->NextLevelOverlay = &Child(world, "TutorialNextLevel", o, false);
        tutorial->ReplayOverlay = &Child(world, "TutorialReplay", o, false);
        tutorial->UpgradeOverlay = &Child(world, "TutorialUpgrade", o, false);
    }

    if (UIcontroler* ui = c.UIcontrol) {
        auto& fighters = MakeForm<FormFighter>(world, "FormFighter", canvas);
        fighters.BackGroundFighter = &Child(world, "BackGroundFighter", fighters.gameObject(), false);
        ui->formFighter = &fighters;
        ui->formDailyGift = &MakeForm<FormDailyGift>(world, "FormDailyGift", canvas);
    }

    c.checkOffer = &Child(world, "CheckOffer", canvas).AddComponent<CheckOffer>();
    if (watchtoEarnCoins* tunables = c.watchToEarnCoin) {
        tunables->SaleFighterPanel = &Child(world, "SaleFighterPanel", canvas, false);
        if (auto* skins = tunables->gameObject().GetComponent<ControlSkin>())
            skins->ShopBTN = &Child(world, "ShopBTN", menu);
    }
}

}  // namespace scene
