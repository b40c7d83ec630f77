#include "scene/ResultScene.h"
#include "scene/SceneParts.h"
#include "scene/screens/ScreenLayout.h"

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

// The end buttons stand in a row along the bottom of the result screens, above the banner;
// each screen moves them onto its own anchors, which stand in the same bar.
constexpr float kEndRowY = 300.0f;
constexpr float kEndLeft = -320.0f, kEndMiddle = 0.0f, kEndRight = 320.0f;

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
    const Color kHome(0.3f, 0.4f, 0.85f), kGo(0.2f, 0.7f, 0.35f), kUp(0.85f, 0.55f, 0.15f);
    Layout row = BuildLayout(world, bar.gameObject(), {
        {"HomeBtn", "", Anchor::Bottom, kEndLeft, kEndRowY, 280, 130, Kind::Button, "Menu", kHome, 46, false},
        {"Replay", "", Anchor::Bottom, kEndMiddle, kEndRowY, 280, 130, Kind::Button, "Tutorial_PlayAgain", kGo, 46, false},
        {"nextLevelCampaign", "", Anchor::Bottom, kEndRight, kEndRowY, 280, 130, Kind::Button, "Tutorial_next", kGo, 46, false},
        {"NextLevelBoss", "", Anchor::Bottom, kEndRight, kEndRowY, 280, 130, Kind::Button, "Tutorial_next", kGo, 46, false},
        {"btnUpgrade", "", Anchor::Bottom, kEndRight, kEndRowY, 280, 130, Kind::Button, "UpgradeFighterTitle", kUp, 40, false},
        {"tranNextLevelCampaign", "", Anchor::Bottom, kEndRight, kEndRowY, 0, 0, Kind::Panel},
        {"tranNextLevelBoss", "", Anchor::Bottom, kEndRight, kEndRowY, 0, 0, Kind::Panel},
        {"ReplayCampaign", "", Anchor::Bottom, kEndMiddle, kEndRowY, 0, 0, Kind::Panel},
        {"tranReplayResult", "", Anchor::Bottom, kEndMiddle, kEndRowY, 0, 0, Kind::Panel},
        {"ReplayBossLost", "", Anchor::Bottom, kEndMiddle, kEndRowY, 0, 0, Kind::Panel},
        {"tranUpgradeCampaign", "", Anchor::Bottom, kEndRight, kEndRowY, 0, 0, Kind::Panel},
        {"tranUpgradeResult", "", Anchor::Bottom, kEndRight, kEndRowY, 0, 0, Kind::Panel},
        {"tranUpgradeBoss", "", Anchor::Bottom, kEndRight, kEndRowY, 0, 0, Kind::Panel},
    });
    c.formAllButon = &bar;
    c.tranNextLevelCampaign = &row["tranNextLevelCampaign"].transform();
    c.tranNextLevelBoss = &row["tranNextLevelBoss"].transform();
    c.ReplayCampaign = &row["ReplayCampaign"].transform();
    c.tranReplayResult = &row["tranReplayResult"].transform();
    c.ReplayBossLost = &row["ReplayBossLost"].transform();
    c.tranUpgradeCampaign = &row["tranUpgradeCampaign"].transform();
    c.tranUpgradeResult = &row["tranUpgradeResult"].transform();
    c.tranUpgradeBoss = &row["tranUpgradeBoss"].transform();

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
