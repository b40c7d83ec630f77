/*
 * Lays out the home screen, toast, settings and coin bar from tables of rows, then stores pointers
 * to the named results in the form components that drive them. The controller and the UIcontroler
 * act as the shared hub: the toast and the settings form are stored there for other code to reach.
 * Button handlers capture Ref handles and test them at tap time, except the sound switches, which
 * look up their controller on each tap. Stored values set the like badges once during the build,
 * while the daily challenge compares its levels again on every tap.
 */
#include "scene/screens/HomeScene.h"

#include "battle/Done_GameController.h"
#include "foundation/SoundAndMusicController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/SceneParts.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/FormDailyChalenger.h"
#include "screens/FormMenuHome.h"
#include "screens/FormNotification.h"
#include "screens/FormSetup.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/UIcontroler.h"
#include "services/Dorv_Interface.h"

using namespace platform;

namespace scene {

namespace {

const Color kRed(0.9f, 0.15f, 0.15f);

}  // namespace

// The controller must already hold its UIcontrol, formMenuHome and formCoinGem, because they are
// dereferenced at once. The home layout comes before the wiring since the forms receive pointers
// into it, and the click handlers for home come after the settings form they open.
void HomeScene::Build(World& world, Done_GameController& c, GameObject& canvas) {
    UIcontroler& ui = *c.UIcontrol;
    ui.controller = &c;
    ui.language = c.language;
    ui.SystemVip = c.VipSystem;
    ui.tutorialUpgradeFighter1 = c.tutorialUpgradeFighter1;
    // A sound that the controller already has is kept; a new source is made only for an empty
    // field.
    if (!c.warning) c.warning = Sound(world, "warning", c.gameObject());
    if (!c.coins) c.coins = Sound(world, "coins", c.gameObject());

    // The home screen: title, play, the daily challenge with its lock, settings, the like
    // buttons and their badges, the two timers with their badge, the quest lists (filled by
    // progression) and a bar kept free for the progression buttons, clear of the banner ad.
    FormMenuHome& home = *c.formMenuHome;
    // The home form may sit in a menu object of its own or directly at the top. Its parent is
    // stretched when there is one, otherwise the canvas itself.
    GameObject& menu = home.transform().parent() ? home.transform().parent()->gameObject() : canvas;
    RectTransform::Of(menu).Stretch();
    // The more-games icon sits between the like buttons, out of sight until a picture arrives.
    if (Dorv_Interface* services = Dorv_Interface::Current; services && services->IconObj)
        services->IconObj->transform().SetParent(&home.transform(), false);
    // A row's second column names its parent, and the position is then relative to that parent, so
    // moving SettingsButton carries SettingsIcon along. In this table a parent stands above its
    // children. The names are also the keys for the lookups below, so a renamed row needs its
    // lookups renamed too.
    const Layout h = BuildLayout(world, home.gameObject(), {
        {"Title", "", Anchor::Top, 0, -380, 900, 200, Kind::Label, "VEXORA", Color(0.6f, 0.85f, 1.0f), 150},
        {"Subtitle", "", Anchor::Top, 0, -500, 800, 70, Kind::Text, "Campaign", kWhite, 50},
        {"PlayButton", "", Anchor::Middle, 0, -60, 600, 210, Kind::Button, "TaptoPlay", Color(0.25f, 0.7f, 0.35f), 70},
        {"DailyRaidBoss", "", Anchor::Middle, 0, -280, 560, 150, Kind::Button, "DailyRaidBoss", Color(0.7f, 0.3f, 0.75f), 46},
        {"SettingsButton", "", Anchor::Top, 430, -250, 150, 150, Kind::Button, "", Color(0.35f, 0.4f, 0.55f)},
        {"SettingsIcon", "SettingsButton", Anchor::Middle, 0, 0, 140, 60, Kind::Text, "Setting", kWhite, 26},
        {"LikeButton", "", Anchor::Bottom, -330, 430, 300, 120, Kind::Button, "Like", Color(0.25f, 0.45f, 0.85f), 44},
        {"ImageOflike", "LikeButton", Anchor::Top, 130, -5, 50, 50, Kind::Picture, "coin"},
        {"CommunityButton", "", Anchor::Bottom, 330, 430, 300, 120, Kind::Button, "JoinOutCommunity", Color(0.25f, 0.45f, 0.85f), 34},
        {"ImageOflikepage", "CommunityButton", Anchor::Top, 130, -5, 50, 50, Kind::Picture, "red dot"},
        {"MoreGameIcon", "", Anchor::Bottom, 0, 430, 120, 120, Kind::Picture, "MoreGameIcon", kWhite, 48, false},
        {"Time1", "", Anchor::Bottom, -330, 540, 300, 60, Kind::Label, "", kGold, 40},
        {"Time2", "", Anchor::Bottom, 330, 540, 300, 60, Kind::Label, "", kGold, 40},
        {"note", "", Anchor::Bottom, 470, 580, 44, 44, Kind::Picture, "red dot", kWhite, 48, false},
        {"QuestsButton", "", Anchor::Top, -430, -250, 150, 150, Kind::Button, "", Color(0.55f, 0.45f, 0.25f)},
        {"QuestsIcon", "QuestsButton", Anchor::Middle, 0, 0, 140, 60, Kind::Text, "Progress", kWhite, 26},
        {"chamdo", "QuestsButton", Anchor::Top, 60, -10, 44, 44, Kind::Picture, "red dot", kWhite, 48, false},
        {"All", "", Anchor::Middle, 0, 0, 900, 1200, Kind::Panel, "", kWhite, 48, false},
        {"All2", "", Anchor::Middle, 0, 0, 900, 1200, Kind::Panel, "", kWhite, 48, false},
        {"ProgressionBar", "", Anchor::Bottom, 0, 250, 1040, 200, Kind::Picture, "", Color(0.05f, 0.05f, 0.15f, 0.5f)},
    });
    // The form gets the button's picture together with two sprite names, one for the locked look
    // and one for the open look, so it can swap the look without touching the layout.
    home.DailyRaidBoss = &h.ImageOf("DailyRaidBoss");
    home.Lock = "button locked grey";
    home.UnLock = "button";
    home.All = &h["All"];
    home.All2 = &h["All2"];
    home.Time1 = &h.TextOf("Time1");
    home.Time2 = &h.TextOf("Time2");
    home.note = &h["note"];
    home.chamdo = &h["chamdo"];
    home.UIcontrol = &ui;
    home.watchtoEarnCoins_ = c.watchToEarnCoin;
    ui.ImageOflike = &h["ImageOflike"];
    ui.ImageOflikepage = &h["ImageOflikepage"];
    // The two badges use different tests. The first hides only when the stored value is exactly 1,
    // so a stored 0 still shows it. The second hides as soon as its key exists, whatever the
    // value, even 0.
    h["ImageOflike"].SetActive(Store::GetInt("dalike") != 1);
    h["ImageOflikepage"].SetActive(!Store::HasKey("dalikepage"));

    // The toast.
    auto& toast = MakeForm<FormNotification>(world, "FormNotification", canvas);
    const Layout t = BuildLayout(world, toast.gameObject(), {
        {"ToastPanel", "", Anchor::Middle, 0, 300, 900, 170, Kind::Picture, "panel", Color(0.1f, 0.1f, 0.2f, 0.9f)},
        {"txtNotification", "ToastPanel", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "", kWhite, 44},
    });
    toast.txtNotification = &t.TextOf("txtNotification");
    // The locked daily challenge below reads this field when tapped, so it finds the toast through
    // the controller and not through a capture.
    c.formNotification = &toast;

    // The settings: steering and the two sound switches.
    auto& setup = MakeForm<FormSetup>(world, "FormSetup", canvas);
    // The touch and drag buttons share one rectangle, and so does each on and off pair. Only one
    // of two such buttons can usefully show at a time, which is why the form and the sound
    // controller are handed both objects of a pair. Keep the coordinates of a pair equal when
    // moving one.
    const Layout s = BuildLayout(world, setup.gameObject(), {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.7f)},
        {"SetupPanel", "", Anchor::Middle, 0, 0, 880, 1100, Kind::Picture, "panel", Color(0.15f, 0.2f, 0.45f)},
        {"SetupTitle", "SetupPanel", Anchor::Top, 0, -100, 760, 110, Kind::Text, "Setting", kWhite, 76},
        {"SteeringText", "SetupPanel", Anchor::Top, 0, -230, 760, 70, Kind::Text, "MoveFighter", kWhite, 42},
        {"touch", "SetupPanel", Anchor::Top, 0, -350, 560, 130, Kind::Button, "Touch", Color(0.3f, 0.55f, 0.85f), 50},
        {"drag", "SetupPanel", Anchor::Top, 0, -350, 560, 130, Kind::Button, "Drag", Color(0.3f, 0.55f, 0.85f), 50},
        {"SoundText", "SetupPanel", Anchor::Top, -170, -520, 320, 80, Kind::Text, "Sound", kWhite, 48},
        {"onsound", "SetupPanel", Anchor::Top, 200, -520, 240, 110, Kind::Button, "On", Color(0.25f, 0.7f, 0.35f), 44},
        {"offsound", "SetupPanel", Anchor::Top, 200, -520, 240, 110, Kind::Button, "Off", Color(0.5f, 0.5f, 0.55f), 44, false},
        {"MusicText", "SetupPanel", Anchor::Top, -170, -680, 320, 80, Kind::Text, "Music", kWhite, 48},
        {"onmusic", "SetupPanel", Anchor::Top, 200, -680, 240, 110, Kind::Button, "On", Color(0.25f, 0.7f, 0.35f), 44},
        {"offmusic", "SetupPanel", Anchor::Top, 200, -680, 240, 110, Kind::Button, "Off", Color(0.5f, 0.5f, 0.55f), 44, false},
        {"CloseSetup", "SetupPanel", Anchor::Bottom, 0, 100, 400, 120, Kind::Button, "close", Color(0.8f, 0.45f, 0.2f), 48},
    });
    setup.touch = &s["touch"];
    setup.drag = &s["drag"];
    setup.player = c.playerControll;
    ui.formSetup = &setup;
    // The switches are handed over only if the sound controller exists by now. Without it the
    // panel is still built, and the handlers below look for the controller again when tapped.
    if (SoundAndMusicController* sounds = SoundAndMusicController::Instance()) {
        sounds->onsound = &s["onsound"];
        sounds->offsound = &s["offsound"];
        sounds->onmusic = &s["onmusic"];
        sounds->offmusic = &s["offmusic"];
    }
    // The handlers capture this handle by value, so they do not depend on the locals of Build, and
    // an empty handle makes a tap do nothing.
    Ref<FormSetup> settings(&setup);
    // Both steering buttons go through SetMove: touch passes true and drag passes false.
    s.OnClick("touch", [settings] {
        if (settings) settings->SetMove(true);
    });
    s.OnClick("drag", [settings] {
        if (settings) settings->SetMove(false);
    });
    // Each entry holds the button, the mute value it sends and whether it concerns music. The on
    // buttons send true, because a tap on a switch that shows "On" is meant to turn it off. For
    // example, onmusic gives mute = true and music = true and so calls nhac(true), while offsound
    // calls am(false).
    for (auto [name, mute, music] : {std::tuple{"onsound", true, false}, std::tuple{"offsound", false, false},
                                     std::tuple{"onmusic", true, true}, std::tuple{"offmusic", false, true}})
        s.OnClick(name, [mute, music] {
            SoundAndMusicController* sounds = SoundAndMusicController::Instance();
            if (!sounds) return;
            if (music)
                sounds->nhac(mute);
            else
                sounds->am(mute);
        });
    s.OnClick("CloseSetup", [settings] {
        if (settings) settings->Close();
    });

    // The home screen's buttons.
    Ref<FormMenuHome> menuHome(&home);
    Ref<Done_GameController> controller(&c);
    Ref<UIcontroler> wiring(&ui);
    h.OnClick("PlayButton", [menuHome] {
        if (menuHome) menuHome->AutoSelect();
    });
    h.OnClick("SettingsButton", [settings] {
        if (settings) settings->Open();
    });
    h.OnClick("LikeButton", [wiring] {
        if (wiring) wiring->Dalike();
    });
    h.OnClick("CommunityButton", [wiring] {
        if (wiring) wiring->LikeDienDan();
    });
    h.OnClick("DailyRaidBoss", [controller] {
        if (!controller) return;
        // The challenge is locked while the stored level is below the stored threshold. With a
        // threshold of 5, level 4 shows the toast and level 5 already opens the form. Both values
        // are read at tap time, so progress made since the build counts.
        if (Store::GetInt("level_name") < Store::GetInt("LvShowDailyChallenger")) {
            // The text is set before the toast opens. Without a toast form a locked tap does
            // nothing visible, and it does not fall through to opening the challenge.
            if (FormNotification* note = controller->formNotification) {
                note->SetText(Localized("LockModeRaidBoss"));
                note->Open();
            }
        } else if (controller->formDailyChalenger) {
            controller->formDailyChalenger->Open();
        }
    });

    // The coin and gem bar along the top of the menus.
    FormTilleCoinAndGem& bar = *c.formCoinGem;
    // The icon and the number are children of their dark back plate, so shifting a plate moves the
    // whole counter. Both numbers start at "0" until something writes to the two labels stored
    // below.
    const Layout b = BuildLayout(world, bar.gameObject(), {
        {"CoinBack", "", Anchor::Top, -250, -80, 380, 90, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.45f)},
        {"CoinIcon", "CoinBack", Anchor::Middle, -150, 0, 76, 76, Kind::Picture, "gold coin"},
        {"coin", "CoinBack", Anchor::Middle, 40, 0, 280, 80, Kind::Label, "0", kGold, 48},
        {"GemBack", "", Anchor::Top, 200, -80, 380, 90, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.45f)},
        {"GemIcon", "GemBack", Anchor::Middle, -150, 0, 76, 76, Kind::Picture, "gem"},
        {"gem", "GemBack", Anchor::Middle, 40, 0, 280, 80, Kind::Label, "0", Color(0.6f, 0.9f, 1.0f), 48},
    });
    bar.coin = &b.TextOf("coin");
    // The bar form needs a parent here, since its place is taken from the parent's child count:
    // with 8 children it goes to index 7, the last one. A sibling added to that parent later would
    // come after the bar again.
    bar.gem = &b.TextOf("gem");
    // The bar draws over the menus.
    bar.transform().SetSiblingIndex(bar.transform().parent()->childCount() - 1);
}

}  // namespace scene
