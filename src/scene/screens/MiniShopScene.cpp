/*
 * Builds the mini shop's widgets under the form's own object and connects them to FormMiniShop.
 * One large table makes the fixed parts; two loops then add the three difficulty buttons and the
 * item cells, storing each widget in the form's field or array slot for its index. Control runs
 * the other way once built: a press calls a form method, with the difficulty or item number where
 * one is needed, and the two "buy more" panels call the controller instead. The form must already
 * be set in the controller's UIcontrol, since it is used without a check.
 */
#include "scene/screens/MiniShopScene.h"

#include <string>

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/FormMiniShop.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace scene {

namespace {

// The per-item loop and the sprite table both follow this count. A sprite list that is too long
// fails to compile, but one that is too short compiles and leaves null names at its end, so a new
// item needs its sprite added in the same position.
constexpr int kItems = FormMiniShop::kItems;

// Each item's picture: bullet level, power-up, life, missile, shield, then the six fighters.
constexpr const char* kItemSprites[kItems] = {"power bullet", "power up",      "heart",        "missile",
                                              "shield",       "fighter blue",  "fighter green", "fighter gold",
                                              "fighter purple", "fighter white", "fighter orange"};

const Color kPanel(0.12f, 0.18f, 0.42f);
const Color kCell(0.2f, 0.28f, 0.55f);

// Where item k's cell stands: boosters 0..4 in one row of the shop, fighters 5..10 in two
// rows of the fighter panel.
Vector2 CellAt(int k) {
    // The row is centred on item 2: item 0 lands at x = -380, item 2 at 0 and item 4 at 380.
    if (k < FormMiniShop::kFirstFighterItem) return {-380.0f + 190.0f * static_cast<float>(k), 0.0f};
    const int f = k - FormMiniShop::kFirstFighterItem;
    // The remainder gives the column and the integer quotient the row, so the division has to
    // happen before the cast to float. Item 9 has f = 4, hence column 1 and row 1, which is x = 0
    // and y = -140.
    return {-260.0f + 260.0f * static_cast<float>(f % 3), 110.0f - 250.0f * static_cast<float>(f / 3)};
}

}  // namespace

// Creates the fixed layout first, because the loops below look up their parents and texts in it by
// name, and binds the remaining buttons last.
void MiniShopScene::Build(World& world, Done_GameController& c) {
    FormMiniShop& shop = *c.UIcontrol->formMiniShop;
    // Several widgets share one place and rely on just one being shown: the three Request texts,
    // of which the first starts visible, and StartMiniShop with LockModeMiniShop, which starts
    // hidden. BuyPanel, SecondRow, buymore1 and buymore3 hang from the form's object and not from
    // allOfMinishop, so hiding allOfMinishop does not hide them.
    const Layout s = BuildLayout(world, shop.gameObject(), {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.75f)},
        {"allOfMinishop", "", Anchor::Middle, 0, 120, 1000, 1400, Kind::Picture, "panel", kPanel},
        {"AllMini", "allOfMinishop", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
        {"BackButton", "AllMini", Anchor::Top, -400, -80, 150, 110, Kind::Button, "", Color(0.8f, 0.3f, 0.3f)},
        {"BackArrow", "BackButton", Anchor::Middle, 0, 0, 120, 90, Kind::Label, "<", kWhite, 70},
        {"txtLevel", "AllMini", Anchor::Top, 0, -80, 620, 100, Kind::Label, "", kWhite, 72},
        {"txtWave", "AllMini", Anchor::Top, 0, -165, 620, 60, Kind::Label, "", kWhite, 42},
        {"groupDificulty", "AllMini", Anchor::Top, 0, -300, 960, 180, Kind::Panel},
        {"Difficulty0", "groupDificulty", Anchor::Middle, -310, 0, 290, 150, Kind::Button, "normalMode", Color(0.25f, 0.65f, 0.35f), 46},
        {"Difficulty1", "groupDificulty", Anchor::Middle, 0, 0, 290, 150, Kind::Button, "HardMode", Color(0.8f, 0.5f, 0.15f), 46},
        {"Difficulty2", "groupDificulty", Anchor::Middle, 310, 0, 290, 150, Kind::Button, "Hellmode", Color(0.75f, 0.2f, 0.2f), 46},
        {"Request0", "AllMini", Anchor::Top, 0, -430, 800, 60, Kind::Label, "", kWhite, 40},
        {"Request1", "AllMini", Anchor::Top, 0, -430, 800, 60, Kind::Label, "", kWhite, 40, false},
        {"Request2", "AllMini", Anchor::Top, 0, -430, 800, 60, Kind::Label, "", kWhite, 40, false},
        {"txtRewards", "AllMini", Anchor::Top, 0, -500, 800, 70, Kind::Label, "", kGold, 50},
        {"Boosters", "AllMini", Anchor::Middle, 0, -20, 960, 260, Kind::Panel},
        {"FighterButton", "AllMini", Anchor::Middle, 0, -260, 560, 130, Kind::Button, "Fighter_Invent", Color(0.4f, 0.3f, 0.7f), 46},
        {"btn", "allOfMinishop", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
        {"StartMiniShop", "btn", Anchor::Middle, 0, -452, 520, 160, Kind::Button, "startgame", Color(0.25f, 0.7f, 0.35f), 64},
        {"LockModeMiniShop", "btn", Anchor::Middle, 0, -452, 820, 160, Kind::Picture, "panel", Color(0.3f, 0.3f, 0.35f), 48, false},
        {"LockReason", "LockModeMiniShop", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "", kWhite, 44},
        {"zero", "allOfMinishop", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.6f), 48, false},
        {"panel_buy_plane", "allOfMinishop", Anchor::Middle, 0, -80, 900, 800, Kind::Picture, "panel", kPanel, 48, false},
        {"FighterTitle", "panel_buy_plane", Anchor::Top, 0, -70, 800, 80, Kind::Text, "Start_with_fighter", kWhite, 48},
        {"Fighters", "panel_buy_plane", Anchor::Middle, 0, 0, 860, 560, Kind::Panel},
        {"BackUseFighter", "panel_buy_plane", Anchor::Bottom, 0, 80, 360, 110, Kind::Button, "OK", Color(0.25f, 0.7f, 0.35f), 48},
        {"BuyPanelMiniShop", "allOfMinishop", Anchor::Middle, 0, 0, 760, 560, Kind::Picture, "panel", Color(0.15f, 0.15f, 0.3f), 48, false},
        {"BuyTitle", "BuyPanelMiniShop", Anchor::Top, 0, -70, 680, 80, Kind::Text, "BUY", kWhite, 60},
        {"loaiItem", "BuyPanelMiniShop", Anchor::Middle, 0, 40, 180, 180, Kind::Panel},
        {"giaItemText", "BuyPanelMiniShop", Anchor::Middle, 0, -100, 500, 80, Kind::Label, "", kGold, 56},
        {"BuyYes", "BuyPanelMiniShop", Anchor::Bottom, -170, 80, 280, 110, Kind::Button, "BUY", Color(0.25f, 0.7f, 0.35f), 44},
        {"BuyNo", "BuyPanelMiniShop", Anchor::Bottom, 170, 80, 280, 110, Kind::Button, "Cancel", Color(0.6f, 0.3f, 0.3f), 44},
        {"BuyPanel", "", Anchor::Middle, 0, 0, 760, 560, Kind::Picture, "panel", Color(0.15f, 0.15f, 0.3f), 48, false},
        {"loaiItem2", "BuyPanel", Anchor::Middle, 0, 60, 180, 180, Kind::Panel},
        {"soLuongSapMua", "BuyPanel", Anchor::Middle, 0, -60, 400, 60, Kind::Label, "", kWhite, 44},
        {"giaItem2", "BuyPanel", Anchor::Middle, 0, -140, 500, 80, Kind::Label, "", kGold, 56},
        {"SecondRow", "", Anchor::Bottom, 0, 100, 1000, 150, Kind::Panel, "", kWhite, 48, false},
        {"buymore1", "", Anchor::Middle, 0, 0, 760, 420, Kind::Picture, "panel", Color(0.35f, 0.15f, 0.2f), 48, false},
        {"BuyMore1Text", "buymore1", Anchor::Top, 0, -120, 680, 120, Kind::Text, "BuyMore1", kWhite, 56},
        {"BuyMore1Ok", "buymore1", Anchor::Bottom, 0, 90, 360, 110, Kind::Button, "OK", Color(0.25f, 0.7f, 0.35f), 44},
        {"buymore3", "", Anchor::Middle, 0, 0, 760, 420, Kind::Picture, "panel", Color(0.35f, 0.15f, 0.2f), 48, false},
        {"BuyMore3Text", "buymore3", Anchor::Top, 0, -120, 680, 120, Kind::Text, "BuyMore3", kWhite, 56},
        {"BuyMore3Ok", "buymore3", Anchor::Bottom, 0, 90, 360, 110, Kind::Button, "OK", Color(0.25f, 0.7f, 0.35f), 44},
    });
    // Whole objects are stored for the parts that get shown or hidden, and Text components for the
    // labels whose wording changes.
    shop.groupDificulty = &s["groupDificulty"];
    shop.allOfMinishop = &s["allOfMinishop"];
    shop.AllMini = &s["AllMini"];
    shop.btn = &s["btn"];
    shop.zero = &s["zero"];
    shop.StartMiniShop = &s["StartMiniShop"];
    shop.LockModeMiniShop = &s["LockModeMiniShop"];
    shop.panel_buy_plane = &s["panel_buy_plane"];
    shop.txtLevel = &s.TextOf("txtLevel");
    shop.txtWave = &s.TextOf("txtWave");
    shop.txtRewards = &s.TextOf("txtRewards");
    shop.BuyPanelMiniShop = &s["BuyPanelMiniShop"];
    shop.BuyPanel = &s["BuyPanel"];
    shop.loaiItem = &s["loaiItem"];
    shop.loaiItem2 = &s["loaiItem2"];
    shop.giaItemText = &s.TextOf("giaItemText");
    shop.giaItem2 = &s.TextOf("giaItem2");
    shop.soLuongSapMua = &s.TextOf("soLuongSapMua");
    shop.buymore1 = &s["buymore1"];
    // LuckyWheelScene copies this link into its holder while building, so this assignment has to
    // come before the wheel is built.
    shop.buymore3 = &s["buymore3"];
    // One grey for each of the three difficulties, all equal at the start.
    shop.colorStar = {Color(0.45f, 0.45f, 0.45f), Color(0.45f, 0.45f, 0.45f), Color(0.45f, 0.45f, 0.45f)};
    // Taken once at build time, so the controller's language has to be set beforehand; replacing
    // it there later does not reach the form through this line.
    shop.language = c.language;

    // The handlers keep these Refs, not the local references, and test them on each press, since
    // they run long after Build has returned.
    Ref<FormMiniShop> form(&shop);
    Ref<Done_GameController> controller(&c);
    // The index a ties together Difficulty0 to Difficulty2, Request0 to Request2 and the form's
    // array slots, so the names in the table must keep this numbering.
    for (int a = 0; a < 3; ++a) {
        const std::string name = "Difficulty" + std::to_string(a);
        // Each button gets a layout of its own, so the names Mark and Star can repeat without
        // clashing in a lookup.
        const Layout d = BuildLayout(world, s[name], {
            {"Mark", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "frame", Color(1.0f, 1.0f, 1.0f, 0.35f)},
            {"Star", "", Anchor::Top, 110, -10, 64, 64, Kind::Picture, "star"},
        });
        // Despite the field's name, this is the translucent frame over the button, not the button
        // itself; switching it off leaves the button in place.
        shop.BtnDifficulty[a] = &d["Mark"];
        shop.StarOnBtn[a] = &d.ImageOf("Star");
        shop.Request[a] = &s.TextOf("Request" + std::to_string(a));
        s.OnClick(name, [form, a] {
            if (form) form->DifficultySetting(a);
        });
    }

    // Makes everything that belongs to item k in one pass: its cell in the shop or fighter panel,
    // its entry on the second row and its hidden picture in both buy panels.
    for (int k = 0; k < kItems; ++k) {
        const std::string n = std::to_string(k);
        // Items below kFirstFighterItem go to the booster row, the rest to the fighter panel,
        // matching the positions CellAt computes for each of those parents.
        GameObject& row = k < FormMiniShop::kFirstFighterItem ? s["Boosters"] : s.Find("Fighters") ? s["Fighters"] : s[""];
        GameObject& cell = world.CreateObject("Item" + n, &row.transform());
        const Vector2 at = CellAt(k);
        // ItemBTN and checkItems both cover the full cell. The first is nearly transparent so that
        // the icon and count show through; the second starts hidden and adds a green tint with an
        // OK mark when it is shown.
        const Layout item = BuildLayout(world, cell, {
            {"Back", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kCell},
            {"Icon", "", Anchor::Middle, 0, 30, 120, 120, Kind::Picture, kItemSprites[k]},
            {"Count", "", Anchor::Bottom, 0, 30, 170, 50, Kind::Label, "", kWhite, 36},
            {"ItemBTN", "", Anchor::Fill, 0, 0, 0, 0, Kind::Button, "", Color(1.0f, 1.0f, 1.0f, 0.05f)},
            {"checkItems", "", Anchor::Fill, 0, 0, 0, 0, Kind::Button, "", Color(0.3f, 1.0f, 0.4f, 0.35f), 48, false},
            {"Tick", "checkItems", Anchor::Top, 55, -30, 60, 60, Kind::Label, "OK", kWhite, 30},
        });
        RectTransform& r = RectTransform::Of(cell);
        r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // Widths follow the spacing in CellAt: boosters 170 wide at steps of 190 leave gaps of 20,
        // and fighters 230 by 220 at steps of 260 and 250 leave gaps of 30. The booster row spans
        // 930 of its parent's 960, so wider cells would soon run over.
        r.SetSizeDelta({k < FormMiniShop::kFirstFighterItem ? 170.0f : 230.0f, 220.0f});
        r.SetAnchoredPosition(at);
        shop.ItemBTN[k] = &item["ItemBTN"];
        shop.checkItems[k] = &item["checkItems"];
        shop.soluongqua[k] = &item.TextOf("Count");
        item.OnClick("ItemBTN", [form, k] {
            if (form) form->Kiemtraquadangco2(k);
        });
        // A marked item answers through a different method for each group: fighters go to
        // ClickCum, boosters to DonUsesItem2. The handler captures k by value, so each cell keeps
        // its own number.
        item.OnClick("checkItems", [form, k] {
            if (!form) return;
            if (k >= FormMiniShop::kFirstFighterItem)
                form->ClickCum(k);
            else
                form->DonUsesItem2(k);
        });

        // The same item on the second row and its pictures in both buy panels.
        GameObject& second = world.CreateObject("Item" + n, &s["SecondRow"].transform());
        // The count text is a child of GroupText, so hiding the group hides the count with it.
        // Unlike in the first cell, checkItems2 is a picture and has no click handler.
        const Layout two = BuildLayout(world, second, {
            {"GroupText", "", Anchor::Bottom, 0, 20, 80, 40, Kind::Label, ""},
            {"soluongqua2", "GroupText", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "", kWhite, 30},
            {"ItemBTN2", "", Anchor::Fill, 0, 0, 0, 0, Kind::Button, ""},
            {"checkItems2", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kWhite, 48, false},
            {"nenMoItem", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.4f), 48, false},
        });
        shop.GroupText[k] = &two["GroupText"];
        shop.soluongqua2[k] = &two.TextOf("soluongqua2");
        shop.ItemBTN2[k] = &two["ItemBTN2"];
        shop.checkItems2[k] = &two["checkItems2"];
        shop.nenMoItem[k] = &two["nenMoItem"];
        // Leads to the same method as the first cell's ItemBTN, so both places treat a press on
        // item k alike.
        two.OnClick("ItemBTN2", [form, k] {
            if (form) form->Kiemtraquadangco2(k);
        });
        // Both panels receive one picture per item, created in item order and named after its
        // sprite. Keep the order and the names in step with kItemSprites, as they are what tells
        // the pictures apart.
        for (GameObject* panel : {&s["loaiItem"], &s["loaiItem2"]}) {
            GameObject& picture = world.CreateObject(kItemSprites[k], &panel->transform());
            RectTransform::Of(picture).Stretch();
            picture.AddComponent<Image>(kItemSprites[k]);
            // All the pictures fill the same square, so they start hidden and the one for the item
            // on offer has to be activated.
            picture.SetActive(false);
        }
    }

    s.OnClick("BackButton", [form] {
        if (form) form->Back();
    });
    s.OnClick("StartMiniShop", [form] {
        if (form) form->StartPlay();
    });
    s.OnClick("FighterButton", [form] {
        if (form) form->ChosenBooterFighter();
    });
    s.OnClick("BackUseFighter", [form] {
        if (form) form->BackUseFighter();
    });
    // Yes and No call two methods whose names differ only in the ending: the one with Yes belongs
    // to the button that confirms.
    s.OnClick("BuyYes", [form] {
        if (form) form->ResetPanelBuyMiniYes();
    });
    s.OnClick("BuyNo", [form] {
        if (form) form->ResetPanelBuyMini();
    });
    // Both OK buttons run the same controller method, which is not told which of the two panels
    // was open.
    for (const char* ok : {"BuyMore1Ok", "BuyMore3Ok"})
        s.OnClick(ok, [controller] {
            if (controller) controller->BuyMore();
        });
}

}  // namespace scene
