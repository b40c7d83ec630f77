/*
 * Builds the guided-step overlays and ties their pointer buttons to the real screens. Build needs
 * the controller's TutorialUpgradeFighter1 object: it moves that object last among its siblings,
 * then puts the step panels and the combat-power panel beneath it, while the defeat pointer and
 * the hangar hint hang from the screens they belong to. The real buttons are looked up on the
 * hangar, shop, revive and end-of-level forms, so those have to exist first. A tap on a step's
 * pointer then runs a handler that calls both the real form or controller and the tutorial, in an
 * order fixed per step.
 */
#include "scene/screens/TutorialScene.h"

#include <string>

#include "battle/Done_GameController.h"
#include "foundation/PopupPaper.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/FormFighter.h"
#include "scene/SceneParts.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/FormAllButon.h"
#include "screens/FormMenuHome.h"
#include "screens/FormMiniShop.h"
#include "screens/FormSaveMe.h"
#include "screens/PressHand.h"
#include "screens/TutorialCP.h"
#include "screens/TutorialUpgrade.h"
#include "screens/TutorialUpgradeFighter1.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace scene {

namespace {

// An alpha of 0.6 leaves 40% of the screen underneath visible, so the player still sees what the
// pointer refers to.
const Color kDim(0.0f, 0.0f, 0.0f, 0.6f);
const Color kOrange(0.85f, 0.45f, 0.15f);
const Color kPanel(0.1f, 0.14f, 0.34f);

// A named element anywhere below `root`.
Transform* Below(Transform& root, const std::string& name) {
    // The search goes depth first: a child's whole subtree is tried before its next sibling, and
    // root itself is not tested. If two elements share a name, the first in that order wins.
    for (int i = 0; i < root.childCount(); ++i) {
        Transform& child = *root.GetChild(i);
        if (child.gameObject().name() == name) return &child;
        if (Transform* t = Below(child, name)) return t;
    }
    return nullptr;
}

// An absent object becomes an empty Ref, so the check after the lookups can report it instead of a
// null being followed here.
Ref<Transform> TransformOf(const Ref<GameObject>& o) { return o ? Ref<Transform>(&o->transform()) : Ref<Transform>(); }

// The five steps' panels. A panel dims and swallows every tap; only its pointer, a button
// over the real one, goes through, and it does what the real button does.
void Overlays(World& world, Done_GameController& c, TutorialUpgradeFighter1& t) {
    // Row order matters among siblings, because later ones are drawn over earlier ones. BackPanel
    // comes after BtnLimitlv and BtnPower but before BackTutorial, so it dims the two upgrade
    // pointers while the back pointer stays clear on top. Hands and their captions are children of
    // the button they explain (LimitHint under LimitLv under BtnLimitlv), so hiding the button
    // hides them too.
    const Layout l = BuildLayout(world, t.gameObject(), {
        // The fighter upgrade: power, level limit, back.
        {"PanelTutorialUpgradeFighter1", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim, 48, false},
        {"UpgradeHint", "PanelTutorialUpgradeFighter1", Anchor::Middle, 0, 420, 960, 110, Kind::Text, "Upgradetutorial", kGold, 50},
        {"BtnLimitlv", "PanelTutorialUpgradeFighter1", Anchor::Top, -240, -1130, 460, 160, Kind::Button, "Tutorial_Upgrade_Limit", kGreen, 38},
        {"LimitLv", "BtnLimitlv", Anchor::Bottom, 170, -20, 90, 90, Kind::Picture, "hand", kWhite, 48, false},
        {"LimitHint", "LimitLv", Anchor::Bottom, 0, -70, 700, 60, Kind::Text, "Tutorial_Upgrade_Limit1", kWhite, 36},
        {"BtnPower", "PanelTutorialUpgradeFighter1", Anchor::Top, -240, -1460, 460, 160, Kind::Button, "Tutorial_Upgrade_Power", kGreen, 38},
        {"Power", "BtnPower", Anchor::Bottom, 170, -20, 90, 90, Kind::Picture, "hand", kWhite, 48, false},
        {"PowerHint", "Power", Anchor::Bottom, 0, -70, 700, 60, Kind::Text, "Tutorial_Upgrade_Power1", kWhite, 36},
        {"BackPanel", "PanelTutorialUpgradeFighter1", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim, 48, false},
        {"BackHint", "BackPanel", Anchor::Top, 0, -380, 900, 70, Kind::Text, "Tutorial_BackUpgrade1", kWhite, 40},
        // Over the hangar's own back button.
        {"BackTutorial", "PanelTutorialUpgradeFighter1", Anchor::Top, -400, -200, 230, 110, Kind::Button, "Tutorial_BackUpgrade", kOrange, 40, false},
        {"BackHand", "BackTutorial", Anchor::Bottom, 90, -40, 90, 90, Kind::Picture, "hand"},
        // The revive.
        {"PanelTutorial_SaveMe", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim, 48, false},
        {"SaveMeTutorial", "PanelTutorial_SaveMe", Anchor::Middle, 0, -30, 560, 150, Kind::Button, "SAVE_ME", kGreen, 56},
        {"SaveMeHand", "SaveMeTutorial", Anchor::Bottom, 200, -40, 90, 90, Kind::Picture, "hand"},
        // The next level.
        {"PanelTutorial_NextLevel", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim, 48, false},
        {"NextLevelTutorial", "PanelTutorial_NextLevel", Anchor::Bottom, 300, 300, 360, 150, Kind::Button, "Tutorial_next", kGreen, 56},
        {"NextLevelHand", "NextLevelTutorial", Anchor::Bottom, 120, -40, 90, 90, Kind::Picture, "hand"},
        // The pre-level shop's start.
        {"PanelTutorial_Start", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim, 48, false},
        {"StartTutorial", "PanelTutorial_Start", Anchor::Middle, 0, -452, 520, 160, Kind::Button, "Tutorial_start", kGreen, 64},
        {"StartHand", "StartTutorial", Anchor::Bottom, 190, -40, 90, 90, Kind::Picture, "hand"},
        // The replay.
        {"PanelTutorial_Replay", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim, 48, false},
        {"ReplayHint", "PanelTutorial_Replay", Anchor::Middle, 0, 200, 900, 70, Kind::Text, "Tutorial_PlayAgain1", kWhite, 40},
        {"ReplayTutorial", "PanelTutorial_Replay", Anchor::Bottom, -300, 300, 360, 150, Kind::Button, "Tutorial_PlayAgain", kGreen, 44},
        {"ReplayHand", "ReplayTutorial", Anchor::Bottom, 120, -40, 90, 90, Kind::Picture, "hand"},
    });
    // The hands overlap their buttons and are drawn above them; as raycast targets they would take
    // taps meant for the button.
    for (const char* hand : {"LimitLv", "Power", "BackHand", "SaveMeHand", "NextLevelHand", "StartHand", "ReplayHand"})
        l.ImageOf(hand).raycastTarget = false;

    t.PanelTutorialUpgradeFighter1 = &l["PanelTutorialUpgradeFighter1"];
    t.BtnLimitlv = &l["BtnLimitlv"];
    t.BtnPower = &l["BtnPower"];
    t.LimitLv = &l["LimitLv"];
    t.Power = &l["Power"];
    t.BackPanel = &l["BackPanel"];
    t.BackTutorial = &l["BackTutorial"];
    t.PanelTutorial_SaveMe = &l["PanelTutorial_SaveMe"];
    t.SaveMeTutorial = &l["SaveMeTutorial"];
    t.PanelTutorial_NextLevel = &l["PanelTutorial_NextLevel"];
    // This field takes the Button component itself, while the fields around it take the whole
    // object.
    t.NextLevelTutorial = l["NextLevelTutorial"].GetComponent<Button>();
    t.PanelTutorial_Start = &l["PanelTutorial_Start"];
    t.StartTutorial = &l["StartTutorial"];
    t.PanelTutorial_Replay = &l["PanelTutorial_Replay"];
    t.ReplayTutorial = &l["ReplayTutorial"];

    // Where the real buttons stand.
    UIcontroler* ui = c.UIcontrol.get();
    // Either form may be missing. Its targets are then not assigned here, the rest of the build
    // carries on, and the check further down logs the gap.
    FormFighter* hangar = ui ? ui->formFighter.get() : nullptr;
    FormMiniShop* shop = ui ? ui->formMiniShop.get() : nullptr;
    if (hangar) {
        t.BTN_Power = TransformOf(hangar->upgrade_pow);
        t.BTN_Limit = TransformOf(hangar->upgrade_lv);
        t.hangar = hangar;
    }
    // Found by name rather than through a field of the form, so renaming PayButton would leave
    // this target empty.
    if (c.formSaveMe) t.SaveMeBtn = Below(c.formSaveMe->transform(), "PayButton");
    if (c.formAllButon) t.NextLevel = TransformOf(c.formAllButon->nextLevelCampaign);
    if (shop) {
        t.StartBtn = TransformOf(shop->StartMiniShop);
        shop->tutorialUpgradeFighter1 = &t;  // the shop starts the start step when it opens
    }
    // The replay step has three possible targets, and only the first, the campaign's, takes part
    // in the check below.
    t.Replay = c.ReplayCampaign;
    t.Replay2 = c.ReplayBossLost;
    t.Replay3 = c.tranReplayResult;
    // A gap is logged but stops nothing: the handlers below are still attached, and each tests its
    // own Refs when tapped.
    if (!t.BTN_Power || !t.BTN_Limit || !t.SaveMeBtn || !t.NextLevel || !t.StartBtn || !t.Replay)
        Log::Error("Tutorials: a button they point at is missing from the scene");

    // Each pointer first does what its real button does, then ends its step: the upgrade has
    // to have left level 10 before the step reads it, and the free revive needs its key absent.
    const Ref<TutorialUpgradeFighter1> tutorial(&t);
    // The handlers run long after this function has returned, so they capture Refs instead of the
    // local pointers and test them on every tap.
    const Ref<FormFighter> fighters(hangar);
    const Ref<FormSaveMe> saveMe(c.formSaveMe.get());
    const Ref<FormMiniShop> miniShop(shop);
    const Ref<Done_GameController> controller(&c);
    // A refused upgrade (its popup says why) ends no step: the tutorial steps aside so that the
    // popup stands clear and the hangar can be left.
    auto upgrade = [tutorial, fighters](bool limit) {
        if (!fighters || !tutorial) return;
        // The key is built once, before the upgrade, so both reads look at the same fighter's
        // entry. With showing_player at 2, a power upgrade compares "power2" and a limit upgrade
        // compares "limitlv2".
        const std::string key = (limit ? "limitlv" : "power") + std::to_string(fighters->showing_player);
        const int before = Store::GetInt(key);
        if (limit) fighters->Upgrade_limitlv();
        else fighters->Upgrade_power();
        // The stored level is the only sign of success, so the upgrade must have written it by the
        // time it returns. If "power2" was 10 and reads 11, PowerFirst runs; if it still reads 10,
        // the upgrade counts as refused and StepAside runs.
        if (Store::GetInt(key) == before) tutorial->StepAside();
        else if (limit) tutorial->LimitFirst();
        else tutorial->PowerFirst();
    };
    // Both pointers share one lambda; the flag picks the upgrade, the key it is judged by and the
    // step that ends.
    l.OnClick("BtnPower", [upgrade] { upgrade(false); });
    l.OnClick("BtnLimitlv", [upgrade] { upgrade(true); });
    // Unlike the upgrade handlers, this one tells the tutorial first and closes the hangar second.
    l.OnClick("BackTutorial", [tutorial, fighters] {
        if (tutorial) tutorial->PressBackTutorial();
        if (fighters) fighters->Close();
    });
    l.OnClick("SaveMeTutorial", [tutorial, saveMe] {
        if (saveMe) saveMe->Add_turn_by_2k_gold();
        if (tutorial) tutorial->ReSpawByTutorial();
    });
    // The tutorial's call comes before Next_Level, so its step is dealt with before the controller
    // starts changing levels.
    l.OnClick("NextLevelTutorial", [tutorial, controller] {
        if (tutorial) tutorial->NextLevel_();
        if (controller) controller->Next_Level();
    });
    l.OnClick("StartTutorial", [tutorial, miniShop] {
        if (miniShop) miniShop->StartPlay();
        if (tutorial) tutorial->Start_();
    });
    // Same order as for the next level: the tutorial first, then the controller's replay.
    l.OnClick("ReplayTutorial", [tutorial, controller] {
        if (tutorial) tutorial->Replay_();
        if (controller) controller->Before_Replay_this_level();
    });
}

// The defeat screens' pointer over their upgrade button. It hangs in the end-of-level bar, so
// it goes when the bar does, and it lets taps through to the button under it.
void DefeatPointer(World& world, Done_GameController& c) {
    GameObject* panel = c.tutorialUpgradePanel.get();
    TutorialUpgrade* pointer = c.tutorialUpgradeScript.get();
    if (!panel || !pointer) return;
    // Passing false keeps the panel's local placement, which now counts from the end-of-level bar.
    // Without that bar the panel stays under its present parent and is still filled in.
    if (c.formAllButon) panel->transform().SetParent(&c.formAllButon->transform(), false);
    const Layout l = BuildLayout(world, *panel, {
        {"UpgradeTutorialHint", "", Anchor::Bottom, 0, 520, 900, 70, Kind::Text, "Upgradetutorial", kGold, 44},
        // The pointer stands on the button; its hand points up at it from below, clear of its caption.
        {"myBtnUpgrade", "", Anchor::Middle, 0, 0, 90, 90, Kind::Panel},
        {"Hand", "myBtnUpgrade", Anchor::Middle, 60, -100, 90, 90, Kind::Picture, "hand"},
    });
    l.ImageOf("Hand").raycastTarget = false;
    // Hand is a child of myBtnUpgrade, so moving that one object moves the picture along with it.
    // The three targets are the upgrade buttons of the campaign, boss and result screens.
    pointer->myBtnUpgrade = &l["myBtnUpgrade"];
    pointer->BTN_Campaign = c.tranUpgradeCampaign;
    pointer->BTN_Boss = c.tranUpgradeBoss;
    pointer->BTN_Result = c.tranUpgradeResult;
}

// The combat-power explanation, opened from a button beside the hangar's combat power.
void CombatPower(World& world, Done_GameController& c, GameObject& canvas, TutorialUpgradeFighter1& t) {
    UIcontroler* ui = c.UIcontrol.get();
    FormFighter* hangar = ui ? ui->formFighter.get() : nullptr;
    // The button that opens the explanation hangs from streng, so without it the panel could not
    // be reached and is not built at all.
    if (!hangar || !hangar->streng) return;
    // Added under the tutorial object after the step panels, which places it above them in drawing
    // order.
    GameObject& panel = Child(world, "TutorialCP", t.gameObject(), false);
    const Layout l = BuildLayout(world, panel, {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim},
        {"CPPanel", "", Anchor::Middle, 0, 0, 980, 1200, Kind::Picture, "panel", kPanel},
        {"Tutorial", "CPPanel", Anchor::Top, 0, -250, 900, 420, Kind::Label, "", kWhite, 38},
        {"Power_text", "CPPanel", Anchor::Middle, 330, -40, 220, 70, Kind::Label, "10/20", kGold, 46},
        {"Power_char", "CPPanel", Anchor::Middle, -110, -40, 630, 40, Kind::Panel},
        {"CP1", "CPPanel", Anchor::Middle, -230, -160, 440, 70, Kind::Label, "", kWhite, 38},
        {"CP2", "CPPanel", Anchor::Middle, 230, -160, 440, 70, Kind::Label, "", kWhite, 38},
        {"CoinIcon", "CPPanel", Anchor::Middle, -90, -290, 60, 60, Kind::Picture, "gold coin"},
        {"coin", "CPPanel", Anchor::Middle, 60, -290, 220, 70, Kind::Label, "5000", kGold, 46},
        {"CloseCP", "CPPanel", Anchor::Bottom, 0, 110, 360, 120, Kind::Button, "close", kOrange, 48},
    });
    // 21 slots, each holding its lit piece.
    Transform& bar = l["Power_char"].transform();
    // Slot positions run from 15 for the first to 15 + 30 * 20 = 615 for the last, leaving 15 at
    // either end of the 630-wide bar. Slots 26 wide at a step of 30 keep a gap of 4. A different
    // kPieces needs a new step or bar width.
    for (int i = 0; i < TutorialCP::kPieces; ++i) {
        GameObject& slot = Node(world, "Slot" + std::to_string(i), bar);
        RectTransform& r = RectTransform::Of(slot);
        // Both anchors sit at the middle of the bar's left edge, so the x below is a distance from
        // that edge and the size is absolute.
        r.SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
        r.SetSizeDelta(Vector2(26.0f, 40.0f));
        r.SetAnchoredPosition(Vector2(15.0f + 30.0f * static_cast<float>(i), 0.0f));
        slot.AddComponent<Image>().SetColor(Color(0.2f, 0.22f, 0.3f));
        // The lit piece is a separate child stretched over its slot, so it can be switched without
        // touching the dark background behind it.
        GameObject& piece = Node(world, "Piece", slot.transform(), false);
        RectTransform::Of(piece).Stretch();
        piece.AddComponent<Image>().SetColor(kGold);
    }
    auto& cp = panel.AddComponent<TutorialCP>();
    cp.Tutorial = &l.TextOf("Tutorial");
    cp.language = c.language;
    // Only the bar is handed over, not the pieces, so the slot order and the nesting of Piece
    // inside each slot are part of what TutorialCP gets.
    cp.Power_char = &l["Power_char"];
    cp.Power_text = &l.TextOf("Power_text");
    cp.CP1 = &l.TextOf("CP1");
    cp.CP2 = &l.TextOf("CP2");
    cp.coin = &l.TextOf("coin");
    // One Ref serves both the close button in the panel and the open button in the hangar, so both
    // act on the same object.
    const Ref<GameObject> shown(&panel);
    l.OnClick("CloseCP", [shown] {
        if (shown) shown->SetActive(false);
    });
    // A second layout, because this button is rooted in the hangar's combat-power element and
    // comes and goes with it, not with the panel it opens.
    const Layout open = BuildLayout(world, *hangar->streng, {
        {"InfoCP", "", Anchor::Bottom, 440, 38, 50, 50, Kind::Button, "?", Color(0.3f, 0.45f, 0.85f), 36},
    });
    open.OnClick("InfoCP", [shown] {
        if (shown) shown->SetActive(true);
    });
    (void)canvas;
}

// The hand over the home screen's way into the hangar, until the player has followed it once.
void HangarHand(World& world, Done_GameController& c, GameObject& canvas) {
    FormMenuHome* home = c.formMenuHome.get();
    Transform* way = home ? Below(home->transform(), "HangarButton") : nullptr;
    if (!way) return;
    // Below returns only descendants, so the button found has a parent and bar needs no null test.
    Transform* bar = way->parent();
    // The hint's place is fixed here and not read from HangarButton, which only supplies the
    // parent. Moving that button means changing the -380 as well. The hint's own colour has zero
    // alpha; the visible tint comes from HangarDark.
    const Layout l = BuildLayout(world, bar->gameObject(), {
        {"HangarHint", "", Anchor::Middle, -380, 0, 250, 150, Kind::Button, "", Color(1.0f, 1.0f, 1.0f, 0.0f), 48},
        {"HangarDark", "HangarHint", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(1.0f, 0.85f, 0.3f, 0.25f)},
        {"HangarHand", "HangarHint", Anchor::Bottom, 90, -30, 90, 90, Kind::Picture, "hand"},
    });
    // Both pictures lie over the hint, and taps have to pass through them to reach its button.
    for (const char* name : {"HangarDark", "HangarHand"}) l.ImageOf(name).raycastTarget = false;
    auto& hint = l["HangarHint"].AddComponent<PressHand>();
    hint.TutorialStep = "TutorialHangarHand";
    hint.a = &l["HangarHint"];
    hint.DarkObject = &RectTransform::Of(l["HangarDark"]);
    UIcontroler* ui = c.UIcontrol.get();
    const Ref<FormFighter> hangar(ui ? ui->formFighter.get() : nullptr);
    const Ref<PressHand> press(&hint);
    // The hint takes the tap in place of the real button beneath it, so it has to open the hangar
    // itself after recording the press.
    l.OnClick("HangarHint", [press, hangar] {
        if (press) press->Press();
        if (hangar) hangar->Open();
    });
    (void)canvas;
}

}  // namespace

void TutorialScene::Build(World& world, Done_GameController& c, GameObject& canvas) {
    // Without this object none of the four parts is built, not even the defeat pointer and the
    // hangar hand, which do not use it.
    TutorialUpgradeFighter1* t = c.tutorialUpgradeFighter1.get();
    if (!t) {
        Log::Error("Tutorials: the scene has no tutorial overlays");
        return;
    }
    // Over every screen it points into.
    t->transform().SetAsLastSibling();
    Overlays(world, c, *t);
    DefeatPointer(world, c);
    CombatPower(world, c, canvas, *t);
    HangarHand(world, c, canvas);
}

}  // namespace scene
