#include "scene/ResultScene.h"
#include "scene/SceneParts.h"

#include <string>
#include <utility>

#include "battle/Done_GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/Control_VipSystem.h"
#include "progression/FormShopCoin.h"
#include "screens/FormAllButon.h"
#include "screens/FormChosenLevel.h"
#include "screens/FormDefeat.h"
#include "screens/FormDefeatBoss.h"
#include "screens/FormDefeatDailyChallenger.h"
#include "screens/FormEndless.h"
#include "screens/FormInGame.h"
#include "screens/FormMiniShop.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormResult.h"
#include "screens/FormSaveMe.h"
#include "screens/FormShowX2Coin.h"
#include "screens/FormVictoryDaillyChallenger.h"
#include "screens/FormWinBoss.h"
#include "screens/FormWinCampaign.h"
#include "screens/ShowVictoryStep1.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace scene {
namespace {

// An anchor of the end buttons, in world units across the bottom of the result screens.
Ref<Transform> Anchor(World& world, const std::string& name, GameObject& parent, float x, float y) {
    GameObject& o = Child(world, name, parent);
    o.transform().SetPosition(Vector3(x, y, 0.0f));
    return &o.transform();
}

GameObject& EndButton(World& world, const std::string& name, GameObject& bar) {
    GameObject& o = Child(world, name, bar, false);
    o.AddComponent<Button>();
    return o;
}

}  // namespace

void ResultScene::Build(World& world, Done_GameController& c) {
    GameObject& battle = c.transform().parent() ? c.transform().parent()->gameObject() : c.gameObject();
    GameObject& canvas = c.RayCastTarget_NoColor->transform().parent()->gameObject();

    // The revive offer, laid out with the other screens; the hard and hell reward coefficients
    // live on it.
    c.formSaveMe = &MakeForm<FormSaveMe>(world, "FormSaveMe", canvas);

    c.showVictoryStep1 = &MakeForm<ShowVictoryStep1>(world, "ShowVictoryStep1", canvas);
    c.formVictoryChallenger = &MakeForm<FormVictoryDaillyChallenger>(world, "FormVictoryDaillyChallenger", canvas);
    c.formDefeatDailyChallenger = &MakeForm<FormDefeatDailyChallenger>(world, "FormDefeatDailyChallenger", canvas);
    c.formDefeatBoss = &MakeForm<FormDefeatBoss>(world, "FormDefeatBoss", canvas);
    c.formEndless = &MakeForm<FormEndless>(world, "FormEndless", canvas);
    auto& inGame = MakeForm<FormInGame>(world, "FormInGame", canvas);
    inGame.bgrNoColor = &Child(world, "bgrNoColor", inGame.gameObject(), false);
    c.formInGame = &inGame;

    // The result screens are laid out with the other screens. The double-coins offer's routines release the input blocker, so its object stays up; its buttons do not.
    c.formShowX2Coin->gameObject().SetActive(true);

    // The end-button bar and where its buttons stand on each screen.
    auto& bar = MakeForm<FormAllButon>(world, "FormAllButon", canvas);
    bar.HomeBtn = &EndButton(world, "HomeBtn", bar.gameObject());
    bar.Replay = &EndButton(world, "Replay", bar.gameObject());
    bar.nextLevelCampaign = &EndButton(world, "nextLevelCampaign", bar.gameObject());
    bar.NextLevelBoss = &EndButton(world, "NextLevelBoss", bar.gameObject());
    bar.btnUpgrade = &EndButton(world, "btnUpgrade", bar.gameObject());
    bar.HomeBtn->transform().SetPosition(Vector3(-2.0f, -6.5f, 0.0f));
    c.formAllButon = &bar;
    GameObject& anchors = Child(world, "EndButtonAnchors", battle);
    c.tranNextLevelCampaign = Anchor(world, "tranNextLevelCampaign", anchors, 2.0f, -6.5f);
    c.tranNextLevelBoss = Anchor(world, "tranNextLevelBoss", anchors, 2.0f, -6.5f);
    c.ReplayCampaign = Anchor(world, "ReplayCampaign", anchors, 0.0f, -6.5f);
    c.tranReplayResult = Anchor(world, "tranReplayResult", anchors, 0.0f, -6.5f);
    c.ReplayBossLost = Anchor(world, "ReplayBossLost", anchors, 0.0f, -6.5f);
    c.tranUpgradeCampaign = Anchor(world, "tranUpgradeCampaign", anchors, 2.0f, -6.5f);
    c.tranUpgradeResult = Anchor(world, "tranUpgradeResult", anchors, 2.0f, -6.5f);
    c.tranUpgradeBoss = Anchor(world, "tranUpgradeBoss", anchors, 2.0f, -6.5f);

    // The buy-more prompts and the coin shop they open.
    c.buymore2 = &Child(world, "buymore2", canvas, false);
    c.UIcontrol->FormShopCoin_ = &MakeForm<FormShopCoin>(world, "FormShopCoin", canvas);

    // The campaign map and its scroll content.
    if (FormChosenLevel* map = c.UIcontrol->formChosenLevel) {
        c.LevelMap = &map->gameObject();
    }

    // One more revive from VIP 4 and another from VIP 8.

    GameObject& sounds = Child(world, "ResultSounds", battle);
    for (auto [field, name] : {std::pair{&c.victory, "victory"}, std::pair{&c.defeat, "defeat"},
                               std::pair{&c.killBOSS, "killBOSS"}, std::pair{&c.player_die, "player_die"}})
        if (!*field) *field = &Child(world, name, sounds).AddComponent<AudioSource>(name);
}

}  // namespace scene
