/*
 * Builds the developer tools of a battle: a main panel reached through two corner targets, a
 * smaller panel for the daily challenge and an optional frame-time overlay. Each panel starts as a
 * table of named rows. The code then looks rows up by name to add fields, switches and click
 * handlers, so a row renamed in the table must be renamed in those lookups too. The finished forms
 * are stored in the controller, and BuildPanel must run first because BuildDailyPanel attaches its
 * form to the one stored there.
 */
#include "scene/DeveloperScene.h"

#include <initializer_list>
#include <string>

#include "battle/Done_DestroyByContact1.h"
#include "battle/Done_GameController.h"
#include "devtools/Dorv_FPS.h"
#include "devtools/FormHack.h"
#include "devtools/FormHackDailyChallenger.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LogViewer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "progression/Control_VipSystem.h"
#include "scene/SceneParts.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/FormParameterCampaign.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace scene {

namespace {

const Color kField(0.12f, 0.12f, 0.2f);
const Color kPanel(0.08f, 0.1f, 0.22f, 0.96f);
const Color kOn(0.3f, 0.85f, 0.4f);
const Color kButton(0.3f, 0.45f, 0.8f);

// A typed field: the row's picture with its text drawn by a label child.
Ref<InputField> Field(World& world, const Layout& layout, const std::string& name, const char* initial) {
    // The row must already be in the layout under this name. The field is added to the row's own
    // object, and a stretched label child draws the text.
    GameObject& o = layout[name];
    auto& field = o.AddComponent<InputField>();
    Ref<Text> text = Label(world, "Text", o);
    RectTransform::Of(text->gameObject()).Stretch();
    text->SetFontSize(36);
    text->SetAlignment(TextAlign::MiddleCenter);
    text->SetColor(kWhite);
    field.textComponent = text;
    // Sets the starting text without telling listeners, so building the panel doesn't count as
    // typing.
    field.SetTextWithoutNotify(initial);
    return &field;
}

// A switch: the row's box with a check mark shown while it is on.
Ref<Toggle> Switch(World& world, const Layout& layout, const std::string& name, bool on) {
    // The row is a label, and its text begins with spaces that leave room for the box drawn at its
    // left end.
    GameObject& o = layout[name];
    GameObject& box = Child(world, "Box", o);
    RectTransform& r = RectTransform::Of(box);
    // Both anchors sit on the middle of the row's left edge, so the box keeps its place there
    // whatever the row's width. The offset of 40 is measured from that edge.
    r.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    r.SetSizeDelta({60.0f, 60.0f});
    r.SetAnchoredPosition({40.0f, 0.0f});
    box.AddComponent<Image>("").SetColor(kField);
    GameObject& mark = Child(world, "Checkmark", box);
    RectTransform& m = RectTransform::Of(mark);
    m.Stretch();
    // On stretched anchors the size is relative to the parent: 60 - 14 leaves a mark of 46, a
    // margin of 7 on each side of the box.
    m.SetSizeDelta({-14.0f, -14.0f});
    auto& check = mark.AddComponent<Image>("");
    check.SetColor(kOn);
    auto& toggle = o.AddComponent<Toggle>();
    // The mark is connected before the state is set, so the toggle already knows its graphic when
    // it takes on `on`.
    toggle.graphic = &check;
    toggle.SetIsOnWithoutNotify(on);
    return &toggle;
}

// Reads a tap count from the settings and accepts it from 2 up. With a fallback of 5, a setting of
// 4 gives 4, while 1, 0 or a negative number gives 5.
int Taps(const char* setting, int fallback) {
    const int taps = Settings::GetInt(setting);
    return taps > 1 ? taps : fallback;
}

// Creates the form, lays out its rows, then fills the form's fields from them and connects the
// clicks last. The controller must already hold its menus and VIP system, since both are copied
// here.
void BuildPanel(World& world, Done_GameController& c, GameObject& canvas) {
    auto& hack = MakeForm<FormHack>(world, "FormHack", canvas);
    GameObject& root = hack.gameObject();
    // Two invisible corner targets: five taps top left unlock the top-right one, three taps
    // there open the panel (counts from the settings).
    const Layout l = BuildLayout(world, root, {
        {"HackTarget1", "", Anchor::Top, -495, -45, 90, 90, Kind::Picture, "", Color(1, 1, 1, 0)},
        {"HackTarget2", "", Anchor::Top, 495, -45, 90, 90, Kind::Picture, "", Color(1, 1, 1, 0)},
        {"Lv_ShowRate", "", Anchor::Bottom, 0, 300, 1040, 120, Kind::Label, "", Color(1.0f, 0.9f, 0.4f), 26, false},
        {"btnhack", "", Anchor::Middle, -420, 300, 180, 100, Kind::Button, "Clear", kButton, 34, false},
        {"HackWin_Btn", "", Anchor::Middle, -420, 180, 180, 100, Kind::Button, "Win", kButton, 34, false},
        {"HackPower_Btn", "", Anchor::Middle, -420, 60, 180, 100, Kind::Button, "Power", kButton, 34, false},
        {"HackBt", "", Anchor::Middle, -420, -60, 180, 100, Kind::Button, "Shield", kButton, 34, false},
        {"Reportter", "", Anchor::Fill, 0, 0, 0, 0, Kind::Panel, "", kWhite, 48, false},
        {"HackDeBug", "", Anchor::Top, -400, -160, 200, 60, Kind::Label, "", kWhite, 34, false},
        {"panelHack", "", Anchor::Middle, 0, 0, 960, 1500, Kind::Picture, "panel", kPanel, 48, false},
        {"HackTitle", "panelHack", Anchor::Top, 0, -60, 800, 80, Kind::Label, "Developer", kWhite, 56},
        {"GoldLabel", "panelHack", Anchor::Top, -250, -160, 380, 80, Kind::Label, "Gold", kWhite, 38},
        {"goldhack", "panelHack", Anchor::Top, 200, -160, 420, 80, Kind::Picture, "", kField},
        {"GemLabel", "panelHack", Anchor::Top, -250, -260, 380, 80, Kind::Label, "Gems", kWhite, 38},
        {"gemHack", "panelHack", Anchor::Top, 200, -260, 420, 80, Kind::Picture, "", kField},
        {"LevelLabel", "panelHack", Anchor::Top, -250, -360, 380, 80, Kind::Label, "Level", kWhite, 38},
        {"levelhack", "panelHack", Anchor::Top, 200, -360, 420, 80, Kind::Picture, "", kField},
        {"ShareLabel", "panelHack", Anchor::Top, -250, -460, 380, 80, Kind::Label, "Level-up drops %", kWhite, 38},
        {"XacSuatBP", "panelHack", Anchor::Top, 200, -460, 420, 80, Kind::Picture, "", kField},
        {"CardLabel", "panelHack", Anchor::Top, -250, -560, 380, 80, Kind::Label, "Cards", kWhite, 38},
        {"countCard", "panelHack", Anchor::Top, 200, -560, 420, 80, Kind::Picture, "", kField},
        {"hack", "panelHack", Anchor::Top, -220, -680, 420, 90, Kind::Label, "   Clear button", kWhite, 34},
        {"HackWin", "panelHack", Anchor::Top, 220, -680, 420, 90, Kind::Label, "   Win button", kWhite, 34},
        {"HackPower", "panelHack", Anchor::Top, -220, -790, 420, 90, Kind::Label, "   Power button", kWhite, 34},
        {"HackBatTu", "panelHack", Anchor::Top, 220, -790, 420, 90, Kind::Label, "   Shield button", kWhite, 34},
        {"Report", "panelHack", Anchor::Top, -220, -900, 420, 90, Kind::Label, "   Log viewer", kWhite, 34},
        {"Unlock_all", "panelHack", Anchor::Top, 220, -900, 420, 90, Kind::Label, "   Unlock all", kWhite, 34},
        {"isNewXacSuat", "panelHack", Anchor::Top, -220, -1010, 420, 90, Kind::Label, "   Split drops", kWhite, 34},
        {"HackAds", "panelHack", Anchor::Top, 220, -1010, 420, 90, Kind::Label, "   Free videos", kWhite, 34},
        {"HackTime", "panelHack", Anchor::Top, -220, -1120, 420, 90, Kind::Label, "   Device clock", kWhite, 34},
        {"HackOk", "panelHack", Anchor::Bottom, 0, 110, 400, 130, Kind::Button, "OK", Color(0.25f, 0.7f, 0.35f), 50},
    });
    hack.controller = &c;
    hack.UIcontrol = c.UIcontrol;
    hack.VipSystem = c.VipSystem;
    // The settings may change both counts; without a usable value they are the five and three taps
    // described above.
    hack.firstUnlockTaps = Taps("developer_panel_first_taps", 5);
    hack.secondUnlockTaps = Taps("developer_panel_second_taps", 3);
    hack.panelHack = &l["panelHack"];
    hack.Lv_ShowRate = &l.TextOf("Lv_ShowRate");
    hack.btnhack = &l["btnhack"];
    hack.HackWin_Btn = &l["HackWin_Btn"];
    hack.HackPower_Btn = &l["HackPower_Btn"];
    hack.HackBt = &l["HackBt"];
    hack.Reportter = &l["Reportter"];
    // The log viewer sits on the full-screen row that the form also knows as Reportter, so
    // switching that object on or off takes the viewer with it.
    l["Reportter"].AddComponent<LogViewer>();
    // This label goes to the controller, not to the form like its neighbours.
    c.HackDeBug = &l.TextOf("HackDeBug");

    // The string has to match a row of the table above. The last argument is the text the field
    // shows before anyone types.
    hack.goldhack = Field(world, l, "goldhack", "0");
    hack.gemHack = Field(world, l, "gemHack", "0");
    hack.levelhack = Field(world, l, "levelhack", "1");
    hack.XacSuatBP = Field(world, l, "XacSuatBP", "20");
    hack.countCard = Field(world, l, "countCard", "0");
    // Each switch starts off. Switch sets that state silently, so no listener runs while the panel
    // is being built.
    hack.hack = Switch(world, l, "hack", false);
    hack.HackWin = Switch(world, l, "HackWin", false);
    hack.HackPower = Switch(world, l, "HackPower", false);
    hack.HackBatTu = Switch(world, l, "HackBatTu", false);
    hack.Report = Switch(world, l, "Report", false);
    hack.Unlock_all = Switch(world, l, "Unlock_all", false);
    hack.isNewXacSuat = Switch(world, l, "isNewXacSuat", false);
    hack.HackAds = Switch(world, l, "HackAds", false);
    hack.HackTime = Switch(world, l, "HackTime", false);

    // The second target works once the first has unlocked it.
    Button& second = l["HackTarget2"].AddComponent<Button>();
    // The button ignores clicks until the form enables it through hack2, which is why the form
    // needs this pointer as well as the click handler below.
    second.interactable = false;
    hack.hack2 = &second;
    // The handlers outlive this function, so they hold their own copy of this handle and test it
    // on each click. A click after the form is gone then does nothing.
    Ref<FormHack> panel = &hack;
    l.OnClick("HackTarget1", [panel] { if (panel) panel->HackLV1(); });
    second.onClick.AddListener([panel] { if (panel) panel->HackLv2(); });
    l.OnClick("HackOk", [panel] { if (panel) panel->Hack_Ok(); });

    // The battle buttons look the controller up at the moment of the click instead of capturing
    // `c`, so they act on whichever controller is current then and do nothing when there is none.
    l.OnClick("btnhack", [] { if (Done_GameController::Current) Done_GameController::Current->HackDestroy(); });
    l.OnClick("HackWin_Btn", [] { if (Done_GameController::Current) Done_GameController::Current->HackWinNextLv(); });
    l.OnClick("HackPower_Btn", [] { if (Done_GameController::Current) Done_GameController::Current->Turn_On_StatePow(); });
    l.OnClick("HackBt", [] {
        Done_GameController* ctl = Done_GameController::Current;
        // The controller, its ship and the ship's contact component are each tested in turn, since
        // a click can come when one of them is absent.
        if (!ctl || !ctl->player) return;
        if (auto* contacts = ctl->player->GetComponent<Done_DestroyByContact1>()) contacts->vodich2();
    });
    // BuildDailyPanel reads this field to find the main form, so it has to be set before that
    // function runs.
    c.formHack = &hack;
    // The form's own object is switched on last, with its fields filled and its handlers
    // connected. The corner targets are children of it and can't be tapped while it is off.
    root.SetActive(true);
}

// Builds the daily challenge strip the same way as the main panel: rows first, then two fields and
// two switches, then the listeners.
void BuildDailyPanel(World& world, Done_GameController& c, GameObject& canvas) {
    auto& daily = MakeForm<FormHackDailyChallenger>(world, "FormHackDailyChallenger", canvas);
    const Layout l = BuildLayout(world, daily.gameObject(), {
        {"DailyPanel", "", Anchor::Bottom, 0, 520, 1000, 110, Kind::Picture, "panel", kPanel},
        {"HackChosenBoss", "DailyPanel", Anchor::Middle, -330, 0, 300, 90, Kind::Label, "   Boss", kWhite, 32},
        {"ID_Boss", "DailyPanel", Anchor::Middle, -80, 0, 160, 80, Kind::Picture, "", kField},
        {"difficult", "DailyPanel", Anchor::Middle, 110, 0, 160, 80, Kind::Picture, "", kField},
        {"HackPlayChallenger", "DailyPanel", Anchor::Middle, 340, 0, 300, 90, Kind::Label, "   Free play", kWhite, 32},
    });
    daily.ID_Boss = Field(world, l, "ID_Boss", "0");
    daily.difficult = Field(world, l, "difficult", "0");
    daily.HackChosenBoss = Switch(world, l, "HackChosenBoss", false);
    daily.HackPlayChallenger = Switch(world, l, "HackPlayChallenger", false);
    Ref<FormHackDailyChallenger> panel = &daily;
    // Connected after Switch has set the starting state. The new value is ignored here, and the
    // form's method is called without it.
    daily.HackChosenBoss->onValueChanged.AddListener([panel](bool) { if (panel) panel->ValueChangeHackChosenBoss(); });
    daily.HackPlayChallenger->onValueChanged.AddListener([panel](bool) {
        if (panel) panel->ValueChangeHackPlayChallenger();
    });
    c.formHackDailyChallenger = &daily;
    // Gives the main form the daily form's whole object. If there is no main form the daily one is
    // still built and stored, just not linked.
    if (c.formHack) c.formHack->panelHackDailyChallenger = &daily.gameObject();
}

}  // namespace

// `canvas` holds both panels, while the overlay hangs on the controller's own object and so is
// inactive whenever that object is.
void DeveloperScene::Build(World& world, Done_GameController& c, GameObject& canvas) {
    BuildPanel(world, c, canvas);
    BuildDailyPanel(world, c, canvas);
    // The frame-time overlay, for whoever turns it on in the settings.
    if (Settings::GetBool("developer_frame_time_overlay"))
        Child(world, "Dorv_FPS", c.gameObject()).AddComponent<Dorv_FPS>();
}

}  // namespace scene
