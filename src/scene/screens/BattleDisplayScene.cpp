/*
 * Lays out the battle display and the pause screen, then connects them to the game. Each half
 * names its widgets in a table, lets BuildLayout create them, and looks them up by those names to
 * fill the form's fields or attach click handlers. The display's item buttons are also handed to
 * the player's steering, so two objects refer to the same pair. The pause button leads to
 * FormParameterCampaign::Pause, and the pause screen's buttons lead to FormPause.
 */
#include "scene/screens/BattleDisplayScene.h"

#include "battle/Done_GameController.h"
#include "battle/PlayerControll.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormPause.h"

using namespace platform;

namespace scene {

namespace {

const Color kHud(1.0f, 1.0f, 1.0f, 1.0f);
// Partly transparent, so the battle stays visible behind the top bar; kDim is denser because it
// covers the whole pause screen.
const Color kBar(0.05f, 0.05f, 0.15f, 0.55f);
const Color kDim(0.0f, 0.0f, 0.0f, 0.7f);

}  // namespace

// Both forms of the controller must be set before this call, as they are dereferenced at once. The
// steering may be null and is then skipped.
void BattleDisplayScene::Build(World& world, Done_GameController& c) {
    // In the table below, a row with a parent name sits inside that widget, so hiding a grid hides
    // its labels too. Both grids start hidden, while score, lives and power hang on the root and
    // stay the same in either layout. Positions are centres: the bar at -170 with height 340
    // covers 0 to -340, which takes in the second line at -290, while txtWave at -390 falls below
    // it.
    FormParameterCampaign& display = *c.formParameterCampaign;
    // A bar along the top with the title, mode and score, a second line with lives, power and
    // bonus; the boss layout swaps title and mode for the boss's; pause at the top right and
    // the two item buttons low on the right, clear of the ship's lane.
    const Layout d = BuildLayout(world, display.gameObject(), {
        {"TopBar", "", Anchor::Top, 0, -170, 1080, 340, Kind::Picture, "", kBar},
        {"gridCampaign", "", Anchor::Top, 0, -130, 1080, 260, Kind::Panel, "", kHud, 48, false},
        {"txtLevel_title", "gridCampaign", Anchor::Top, -200, -70, 600, 70, Kind::Label, "", kHud, 52},
        {"Difficulty_InGame", "gridCampaign", Anchor::Top, -200, -135, 600, 50, Kind::Label, "", kGold, 36},
        {"gridBoss", "", Anchor::Top, 0, -130, 1080, 260, Kind::Panel, "", kHud, 48, false},
        {"txtLevel_titleBoss", "gridBoss", Anchor::Top, -200, -70, 600, 70, Kind::Label, "", kHud, 52},
        {"txtModeBoss", "gridBoss", Anchor::Top, -200, -135, 600, 50, Kind::Label, "", kGold, 36},
        {"CombatPower", "gridBoss", Anchor::Top, -200, -190, 600, 46, Kind::Label, "", kHud, 32},
        {"time", "gridBoss", Anchor::Top, 190, -190, 300, 46, Kind::Label, "", kHud, 34},
        {"_scoreText", "", Anchor::Top, 180, -70, 300, 60, Kind::Label, "", kHud, 44},
        {"LifeIcon", "", Anchor::Top, -440, -290, 60, 60, Kind::Picture, "heart"},
        // Wide enough for the first run's 10000 lives at full size.
        {"txtLife", "", Anchor::Top, -335, -290, 150, 60, Kind::Label, "", kHud, 44},
        {"PowerIcon", "", Anchor::Top, -220, -290, 60, 60, Kind::Picture, "power bullet"},
        {"txtPower", "", Anchor::Top, -135, -290, 110, 60, Kind::Label, "", kHud, 44},
        {"txtCoinBonus", "", Anchor::Top, 180, -290, 340, 60, Kind::Label, "", kGold, 40},
        {"txtWave", "", Anchor::Top, 0, -390, 600, 50, Kind::Label, "", kHud, 36, false},
        {"PauseButton", "", Anchor::Top, 405, -130, 140, 140, Kind::Button, "Pause", Color(0.3f, 0.4f, 0.8f), 28},
        {"newTenlua", "", Anchor::Bottom, 440, 520, 160, 160, Kind::Button, "", Color(0.9f, 0.4f, 0.2f), 30, false},
        {"newKhien", "", Anchor::Bottom, 440, 340, 160, 160, Kind::Button, "", Color(0.2f, 0.7f, 0.9f), 30, false},
    });
    // The two grids were made before the bar (the wave scene made them), so the bar would
    // dim them: it goes behind everything.
    d["TopBar"].transform().SetSiblingIndex(0);
    // The strings must match the names in the table; renaming a widget means changing both places.
    // These pointers are kept after the local layout is gone.
    display.gridCampaign = &d["gridCampaign"];
    display.gridBoss = &d["gridBoss"];
    display.txtLevel_title = &d.TextOf("txtLevel_title");
    display.Difficulty_InGame = &d.TextOf("Difficulty_InGame");
    display.txtLevel_titleBoss = &d.TextOf("txtLevel_titleBoss");
    display.txtModeBoss = &d.TextOf("txtModeBoss");
    display.CombatPower = &d.TextOf("CombatPower");
    display.time = &d.TextOf("time");
    display._scoreText = &d.TextOf("_scoreText");
    display.txtLife = &d.TextOf("txtLife");
    display.txtPower = &d.TextOf("txtPower");
    display.txtCoinBonus = &d.TextOf("txtCoinBonus");
    display.txtWave = &d.TextOf("txtWave");
    // Both item buttons start hidden and are kept as whole objects rather than texts, so they can
    // be shown or hidden.
    display.newTenlua = &d["newTenlua"];
    display.newKhien = &d["newKhien"];
    // Copies the two fields just set, so it has to follow them; run earlier, it would pass on
    // their former values.
    if (PlayerControll* steering = c.playerControll) {
        steering->tenlua1 = display.newTenlua;
        steering->battu1 = display.newKhien;
    }
    // The click comes long after Build has returned, so the handler keeps its own Ref and tests it
    // at that moment instead of holding on to the local reference.
    Ref<FormParameterCampaign> shown(&display);
    d.OnClick("PauseButton", [shown] {
        if (shown) shown->Pause();
    });

    FormPause& pause = *c.formPause;
    // Dim is listed before the panel so that it lies behind it; the other way round it would
    // darken the panel and its buttons. Resume spans 95 to -55 and Menu -115 to -265, which leaves
    // a gap of 60 between them.
    const Layout p = BuildLayout(world, pause.gameObject(), {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim},
        {"PausePanel", "", Anchor::Middle, 0, 60, 760, 760, Kind::Picture, "panel", Color(0.2f, 0.25f, 0.5f)},
        {"PauseTitle", "PausePanel", Anchor::Top, 0, -110, 640, 120, Kind::Text, "Pause", kHud, 80},
        {"ResumeButton", "PausePanel", Anchor::Middle, 0, 20, 520, 150, Kind::Button, "Resume", Color(0.25f, 0.7f, 0.35f), 56},
        {"HomeButton", "PausePanel", Anchor::Middle, 0, -190, 520, 150, Kind::Button, "Menu", Color(0.8f, 0.45f, 0.2f), 56},
    });
    // One Ref serves both buttons, each handler holding its own copy.
    Ref<FormPause> paused(&pause);
    p.OnClick("ResumeButton", [paused] {
        if (paused) paused->Resume();
    });
    p.OnClick("HomeButton", [paused] {
        if (paused) paused->HomeBtn();
    });
}

}  // namespace scene
