/*
 * Turns tables of layout rows into child objects of three existing forms and wires the forms to
 * them. Build works in the same steps for the boss selection, the victory and the defeat: it
 * creates the named objects, looks them up by those names, and stores pointers to them in the
 * form's fields. Clicks and page changes on the selection screen are passed to FormBoss methods
 * through a checked reference. The object names tie the steps together, so a renamed row needs the
 * same change in its lookups and click bindings.
 */
#include "scene/screens/BossScene.h"

#include <functional>
#include <string>

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/FormBoss.h"
#include "screens/FormDefeatBoss.h"
#include "screens/FormShowX2Coin.h"
#include "screens/FormWinBoss.h"
#include "screens/SetPosition.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace scene {

namespace {

const Color kPanel(0.16f, 0.12f, 0.36f);
const Color kLocked(0.3f, 0.3f, 0.35f);

// The bosses' looks on their cards, one per boss.
constexpr const char* kBossSprites[] = {"boss red",    "boss orange", "boss gold",   "boss green", "boss blue",
                                        "boss purple", "boss white",  "boss red",    "boss orange", "boss gold",
                                        "boss green",  "boss blue",   "boss purple", "boss white", "boss red"};
// Must not exceed the number of entries in kBossSprites, because the card loop reads
// kBossSprites[i] for i from 0 to 14. The table holds seven looks in rotation, so entries 0, 7 and
// 14 are all "boss red".
constexpr int kBosses = 15;

// One difficulty's column: its button, reward, won mark and first-win mark.
struct Difficulty {
    const char* button;
    const char* caption;
    const char* coin;
    const char* won;
    const char* first;
    float x;
    Color color;
};
// The row order matters: row 0, 1 or 2 becomes the index into FormBoss::FirstBonus. Build also
// looks up the button, coin and won names again as literals, so a name changed here must be
// changed there too.
constexpr Difficulty kDifficulties[] = {
    {"Easy", "EaseInGame", "coin1", "start1", "FirstBonus0", -300, Color(0.25f, 0.65f, 0.35f)},
    {"Medium", "MediumInGame", "coin2", "start2", "FirstBonus1", 0, Color(0.8f, 0.5f, 0.15f)},
    {"Hard", "HardInGame", "coin3", "start3", "FirstBonus2", 300, Color(0.75f, 0.2f, 0.2f)},
};

}  // namespace

void BossScene::Build(World& world, Done_GameController& c) {
    // Build creates no forms. UIcontrol and its formBoss must already be set, and so must
    // formWinBoss and formDefeatBoss further down, as they are dereferenced directly.
    FormBoss& bosses = *c.UIcontrol->formBoss;
    bosses.popupPaper = c.language;
    // Gives the list one slot per boss, so that indexes 0 to 14 exist.
    bosses.star_of_boss.resize(kBosses);
    // A row names its parent in the second column, and the parent's row stands above it. The dark
    // layer and the lock panel come last, after the rest of the screen they cover, and both start
    // inactive.
    const Layout b = BuildLayout(world, bosses.gameObject(), {
        {"Backdrop", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "space background purple"},
        // Clear of the coin bar, which moves down on 2:1 and taller screens.
        {"BackButton", "", Anchor::Top, -430, -220, 150, 110, Kind::Button, "", Color(0.8f, 0.3f, 0.3f)},
        {"BackArrow", "BackButton", Anchor::Middle, 0, 0, 120, 90, Kind::Label, "<", kWhite, 70},
        {"CardView", "", Anchor::Middle, 0, 330, 760, 700, Kind::Panel},
        {"BossContentParent", "CardView", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
        // Just above the card at every height, clear of the back button.
        {"txtNameOfBoss", "CardView", Anchor::Top, 0, 65, 680, 100, Kind::Label, "", kGold, 80},
        {"previousBTN", "", Anchor::Middle, -450, 330, 130, 180, Kind::Button, "", Color(0.3f, 0.4f, 0.85f)},
        {"PreviousArrow", "previousBTN", Anchor::Middle, 0, 0, 110, 110, Kind::Label, "<", kWhite, 80},
        {"nextBTN", "", Anchor::Middle, 450, 330, 130, 180, Kind::Button, "", Color(0.3f, 0.4f, 0.85f)},
        {"NextArrow", "nextBTN", Anchor::Middle, 0, 0, 110, 110, Kind::Label, ">", kWhite, 80},
        {"ChosenBoss_bar", "", Anchor::Middle, 0, -40, 700, 20, Kind::Picture, "slider", Color(1, 1, 1, 0.3f)},
        {"ButtonRowView", "", Anchor::Middle, 0, -150, 1000, 130, Kind::Panel},
        {"listBtnBoss", "ButtonRowView", Anchor::Middle, 0, 0, 10, 120, Kind::Panel},
        {"Difficulties", "", Anchor::Bottom, 0, 420, 1000, 440, Kind::Panel},
        {"dark_background", "", Anchor::Fill, 0, 0, 0, 0, Kind::Button, "", Color(0.0f, 0.0f, 0.0f, 0.7f), 48, false},
        {"Panel_of_lock", "", Anchor::Middle, 0, 0, 820, 460, Kind::Picture, "panel", kPanel, 48, false},
        {"text_of_boss", "Panel_of_lock", Anchor::Middle, 0, 60, 740, 200, Kind::Label, "", kWhite, 48},
        {"LockOk", "Panel_of_lock", Anchor::Bottom, 0, 80, 320, 110, Kind::Button, "OK", Color(0.25f, 0.7f, 0.35f), 48},
    });
    // These lookups use the row names above. TextOf yields a row's text, while the index operator
    // yields its object, from which a transform is taken where the form keeps one.
    bosses.txtNameOfBoss = &b.TextOf("txtNameOfBoss");
    bosses.BossContentParent = &b["BossContentParent"].transform();
    bosses.previousBTN = &b["previousBTN"];
    bosses.nextBTN = &b["nextBTN"];
    bosses.listBtnBoss = &b["listBtnBoss"];
    bosses.text_of_boss = &b.TextOf("text_of_boss");
    bosses.dark_background = &b["dark_background"];
    bosses.Panel_of_lock = &b["Panel_of_lock"];
    // The handlers capture this reference by value and test it before calling the form, so they do
    // nothing once it is empty.
    Ref<FormBoss> screen(&bosses);

    // The 15 cards, each locked (child 0 its look, child 1 the open mark), and their buttons.
    for (int i = 0; i < kBosses; ++i) {
        const std::string n = std::to_string(i);
        // The index suffix keeps the names distinct across the 15 cards. The strings are named
        // locals because the rows take their c_str() pointers, which must stay valid during the
        // BuildLayout call. The look's row must stay ahead of the open mark's row, since their
        // order makes them child 0 and child 1.
        const std::string card = "Boss" + n, look = "BossLook" + n, open = "BossOpen" + n;
        // A locked card shows only its dim frame.
        BuildLayout(world, b["BossContentParent"], {
            {card.c_str(), "", Anchor::Middle, 0, 0, 700, 660, Kind::Picture, "panel", kLocked, 48, false},
            {look.c_str(), card.c_str(), Anchor::Middle, 0, 20, 520, 520, Kind::Picture, kBossSprites[i], kWhite, 48, false},
            {open.c_str(), card.c_str(), Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "frame", Color(0.1f, 0.1f, 0.3f, 0.0f), 48, false},
        });
        // The buttons stand 120 apart around the centre: i = 0 gives x = -840, i = 7 gives 0 and i
        // = 14 gives 840. At 110 wide they leave gaps of 10, and the whole row is wider than the
        // 1000 of ButtonRowView. The highlight starts inactive and comes before the number, so the
        // number is drawn over it.
        const std::string button = "BossButton" + n, highlight = "BossButtonLit" + n, number = "BossNumber" + n;
        const Layout s = BuildLayout(world, b["listBtnBoss"], {
            {button.c_str(), "", Anchor::Middle, -840 + 120.0f * static_cast<float>(i), 0, 110, 110, Kind::Button, "", Color(0.3f, 0.3f, 0.55f)},
            {highlight.c_str(), button.c_str(), Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "button", kGold, 48, false},
            {number.c_str(), button.c_str(), Anchor::Fill, 0, 0, 0, 0, Kind::Label, "", kWhite, 44},
        });
        // Players see numbers from 1, but the form counts from 0: the button showing 1 calls
        // Chon_Boss(0), and the one showing 15 calls Chon_Boss(14).
        s.TextOf(number).SetText(std::to_string(i + 1));
        s.OnClick(button, [screen, i] {
            if (screen) screen->Chon_Boss(i);
        });
    }

    // The carousel over the cards and its bar.
    GameObject& view = b["CardView"];
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &RectTransform::Of(b["BossContentParent"]);
    // With vertical movement off, the cards can only be dragged sideways.
    scroll.vertical = false;
    auto& snap = view.AddComponent<ScrollSnap>();
    bosses.chosenBoss = &snap;
    // The new page number is dropped here; MoveByDragBoss takes no argument and has to find the
    // current page itself.
    snap.onPageChange.AddListener([screen](int) {
        if (screen) screen->MoveByDragBoss();
    });
    bosses.ChosenBoss_bar = &b["ChosenBoss_bar"].AddComponent<Scrollbar>();

    // The three difficulties.
    for (const Difficulty& d : kDifficulties) {
        // The columns stand at x = -300, 0 and 300, which leaves 30 between buttons 270 wide. The
        // won mark is a child of its button and so needs no x of its own; the other rows hang
        // directly under Difficulties. Both marks start inactive.
        BuildLayout(world, b["Difficulties"], {
            {d.button, "", Anchor::Middle, d.x, 60, 270, 150, Kind::Button, d.caption, d.color, 46},
            {d.coin, "", Anchor::Middle, d.x, -60, 270, 60, Kind::Label, "", kGold, 42},
            {d.won, d.button, Anchor::Top, 0, 20, 70, 70, Kind::Picture, "star", kWhite, 48, false},
            {d.first, "", Anchor::Middle, d.x, -130, 230, 50, Kind::Text, "First", Color(0.6f, 0.9f, 1.0f), 34, false},
        });
    }
    GameObject& column = b["Difficulties"];
    // The layouts built in the loop are not kept, so the objects are fetched again by name under
    // Difficulties. The result is dereferenced at once, so the name must exist there. The won
    // marks take a second step through their button, which is their parent.
    auto find = [&column](const char* name) -> GameObject& { return column.transform().Find(name)->gameObject(); };
    bosses.coin1 = find("coin1").GetComponent<Text>();
    bosses.coin2 = find("coin2").GetComponent<Text>();
    bosses.coin3 = find("coin3").GetComponent<Text>();
    bosses.start1 = &find("Easy").transform().Find("start1")->gameObject();
    bosses.start2 = &find("Medium").transform().Find("start2")->gameObject();
    bosses.start3 = &find("Hard").transform().Find("start3")->gameObject();
    for (int d = 0; d < 3; ++d) bosses.FirstBonus[d] = &find(kDifficulties[d].first);
    // Stands in for b.OnClick, since these buttons are not rows of b. It borrows find by
    // reference, which is fine because it is called only within Build; what the button keeps is
    // fn, and that holds its own copy of the screen reference.
    auto click = [&find](const char* name, std::function<void()> fn) {
        GameObject& o = find(name);
        o.GetComponent<Button>()->onClick.AddListener(std::move(fn));
    };
    click("Easy", [screen] {
        if (screen) screen->Press_Easy();
    });
    click("Medium", [screen] {
        if (screen) screen->PressMedium();
    });
    click("Hard", [screen] {
        if (screen) screen->PressHard();
    });
    b.OnClick("nextBTN", [screen] {
        if (screen) screen->NextBoss();
    });
    b.OnClick("previousBTN", [screen] {
        if (screen) screen->PreviousBoss();
    });
    b.OnClick("BackButton", [screen] {
        if (screen) screen->Close();
    });
    Ref<GameObject> dark(&b["dark_background"]), lockPanel(&b["Panel_of_lock"]);
    // Shared by the OK button and the dark layer, so a tap on either one closes the lock message
    // and clears both objects together.
    auto hideLock = [dark, lockPanel] {
        if (dark) dark->SetActive(false);
        if (lockPanel) lockPanel->SetActive(false);
    };
    b.OnClick("LockOk", hideLock);
    b.OnClick("dark_background", hideLock);

    // The boss victory.
    FormWinBoss& win = *c.formWinBoss;
    // The first-win line starts inactive. The three 10 by 10 panels at the end have no picture or
    // text and serve as position markers.
    const Layout w = BuildLayout(world, win.gameObject(), {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.7f)},
        {"WinBossPanel", "", Anchor::Middle, 0, 80, 900, 900, Kind::Picture, "panel", kPanel},
        {"WinBossTitle", "WinBossPanel", Anchor::Top, 0, -90, 800, 130, Kind::Text, "Victory", kGold, 96},
        {"TimeCaption", "WinBossPanel", Anchor::Top, -180, -250, 400, 60, Kind::Text, "TimeInGame", kWhite, 44},
        {"timeTotal", "WinBossPanel", Anchor::Top, 200, -250, 360, 60, Kind::Label, "", kWhite, 44},
        {"CoinLine", "WinBossPanel", Anchor::Top, 0, -380, 600, 110, Kind::Picture, "", Color(0, 0, 0, 0.35f)},
        {"CoinIcon", "CoinLine", Anchor::Middle, -220, 0, 90, 90, Kind::Picture, "gold coin"},
        {"GoldVictoryBoss", "CoinLine", Anchor::Middle, 40, 0, 380, 100, Kind::Label, "", kGold, 72},
        {"firstBonus", "WinBossPanel", Anchor::Top, 0, -500, 600, 90, Kind::Panel, "", kWhite, 48, false},
        {"FirstBonusCaption", "firstBonus", Anchor::Middle, -150, 0, 280, 80, Kind::Text, "First", Color(0.6f, 0.9f, 1.0f), 40},
        {"GemIcon", "firstBonus", Anchor::Middle, 60, 0, 70, 70, Kind::Picture, "gem"},
        {"txtFirstBonus", "firstBonus", Anchor::Middle, 180, 0, 160, 80, Kind::Label, "", kWhite, 52},
        {"TextWordRank", "WinBossPanel", Anchor::Bottom, -200, 250, 10, 10, Kind::Panel},
        {"btnWorldRank", "WinBossPanel", Anchor::Bottom, -200, 150, 10, 10, Kind::Panel},
        {"X2ButtonPlace", "WinBossPanel", Anchor::Top, 0, -510, 10, 10, Kind::Panel},
    });
    win.timeTotal = &w.TextOf("timeTotal");
    win.GoldVictoryBoss = &w.TextOf("GoldVictoryBoss");
    win.firstBonus = &w["firstBonus"];
    win.txtFirstBonus = &w.TextOf("txtFirstBonus");
    win.TextWordRank = &w["TextWordRank"].transform();
    win.btnWorldRank = &w["btnWorldRank"].transform();
    // The offer is optional here, and without it the marker gets no component. X2ByVideoBtn is
    // copied at this moment and is assigned in CampaignResultScene::Build, so that Build has to
    // run first for this marker to receive the button created there.
    if (FormShowX2Coin* x2 = c.formShowX2Coin) {
        auto& place = w["X2ButtonPlace"].AddComponent<SetPosition>();
        place.vitri = &w["X2ButtonPlace"];
        place.ObjectNguon = x2->X2ByVideoBtn;
    }

    // The boss defeat.
    FormDefeatBoss& defeat = *c.formDefeatBoss;
    // Some names, such as Dim and TimeCaption, repeat those of the victory screen. They don't
    // clash, because they live under another form and are looked up through this layout only.
    const Layout d = BuildLayout(world, defeat.gameObject(), {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.7f)},
        {"DefeatBossPanel", "", Anchor::Middle, 0, 80, 900, 700, Kind::Picture, "panel", Color(0.35f, 0.12f, 0.16f)},
        {"DefeatBossTitle", "DefeatBossPanel", Anchor::Top, 0, -90, 800, 130, Kind::Text, "Defeat", Color(1, 0.5f, 0.45f), 96},
        {"TimeCaption", "DefeatBossPanel", Anchor::Top, -180, -250, 400, 60, Kind::Text, "TimeInGame", kWhite, 44},
        {"time", "DefeatBossPanel", Anchor::Top, 200, -250, 360, 60, Kind::Label, "", kWhite, 44},
        {"TextWordRank", "DefeatBossPanel", Anchor::Bottom, -200, 220, 10, 10, Kind::Panel},
        {"btnWorldRank", "DefeatBossPanel", Anchor::Bottom, -200, 120, 10, 10, Kind::Panel},
    });
    defeat.time = &d.TextOf("time");
    defeat.TextWordRank = &d["TextWordRank"].transform();
    defeat.btnWorldRank = &d["btnWorldRank"].transform();
}

}  // namespace scene
