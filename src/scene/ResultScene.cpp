#include "scene/ResultScene.h"
#include "scene/SceneParts.h"
#include "scene/screens/ScreenLayout.h"

#include <string>
#include <utility>

#include "battle/Done_GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/math/Color.h"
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

const Color kHome(0.8f, 0.45f, 0.2f);
const Color kReplay(0.3f, 0.55f, 0.85f);
const Color kNext(0.25f, 0.7f, 0.35f);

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

    // The end-button bar and where its buttons stand on each screen: buttons on the screen
    // along its bottom, over the result panels and clear of the banner ad. The anchors are
    // screen elements too, so a button moved to one lands where a finger can reach it.
    auto& bar = MakeForm<FormAllButon>(world, "FormAllButon", canvas);
    const Layout b = BuildLayout(world, bar.gameObject(), {
        {"HomeBtn", "", Anchor::Bottom, -340, 260, 300, 140, Kind::Button, "Menu", kHome, 50, false},
        {"Replay", "", Anchor::Bottom, 0, 260, 300, 140, Kind::Button, "Tutorial_PlayAgain", kReplay, 42, false},
        {"nextLevelCampaign", "", Anchor::Bottom, 340, 260, 300, 140, Kind::Button, "Tutorial_next", kNext, 50, false},
        {"NextLevelBoss", "", Anchor::Bottom, 340, 260, 300, 140, Kind::Button, "Tutorial_next", kNext, 50, false},
        {"btnUpgrade", "", Anchor::Bottom, 340, 260, 300, 140, Kind::Button, "UpgradeFighterTitle", kNext, 36, false},
    });
    bar.HomeBtn = &b["HomeBtn"];
    bar.Replay = &b["Replay"];
    bar.nextLevelCampaign = &b["nextLevelCampaign"];
    bar.NextLevelBoss = &b["NextLevelBoss"];
    bar.btnUpgrade = &b["btnUpgrade"];
    c.formAllButon = &bar;
    GameObject& anchors = Child(world, "EndButtonAnchors", canvas);
    const Layout a = BuildLayout(world, anchors, {
        {"tranNextLevelCampaign", "", Anchor::Bottom, 340, 260, 10, 10, Kind::Panel},
        {"tranNextLevelBoss", "", Anchor::Bottom, 340, 260, 10, 10, Kind::Panel},
        {"ReplayCampaign", "", Anchor::Bottom, 0, 260, 10, 10, Kind::Panel},
        {"tranReplayResult", "", Anchor::Bottom, 0, 260, 10, 10, Kind::Panel},
        {"ReplayBossLost", "", Anchor::Bottom, 0, 260, 10, 10, Kind::Panel},
        {"tranUpgradeCampaign", "", Anchor::Bottom, 340, 260, 10, 10, Kind::Panel},
        {"tranUpgradeResult", "", Anchor::Bottom, 340, 260, 10, 10, Kind::Panel},
        {"tranUpgradeBoss", "", Anchor::Bottom, 340, 260, 10, 10, Kind::Panel},
    });
    c.tranNextLevelCampaign = &a["tranNextLevelCampaign"].transform();
    c.tranNextLevelBoss = &a["tranNextLevelBoss"].transform();
    c.ReplayCampaign = &a["ReplayCampaign"].transform();
    c.tranReplayResult = &a["tranReplayResult"].transform();
    c.ReplayBossLost = &a["ReplayBossLost"].transform();
    c.tranUpgradeCampaign = &a["tranUpgradeCampaign"].transform();
    c.tranUpgradeResult = &a["tranUpgradeResult"].transform();
    c.tranUpgradeBoss = &a["tranUpgradeBoss"].transform();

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
