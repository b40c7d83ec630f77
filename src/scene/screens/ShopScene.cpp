#include "scene/screens/ShopScene.h"

#include <string>

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "progression/Buycoin.h"
#include "progression/FormFighter.h"
#include "progression/FormShopCoin.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/SceneParts.h"
#include "scene/screens/LuckyWheelScene.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/FormMenuHome.h"
#include "screens/FormMiniShop.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace scene {

namespace {

const Color kPanel(0.12f, 0.16f, 0.35f);
const Color kTabOff(0.25f, 0.3f, 0.5f);
const Color kTabOn(0.85f, 0.6f, 0.2f);
const Color kOrange(0.8f, 0.45f, 0.2f);
const Color kDim(0.0f, 0.0f, 0.0f, 0.88f);

// The pages in tab order: object name and tab caption.
struct Page {
    const char* name;
    const char* caption;
};
constexpr Page kPages[FormShopCoin::kTabs] = {
    {"CoinPage", "COINS"}, {"FreeRewards", "FREE"}, {"WheelPage", "WHEEL"}, {"GemPage", "GEMS"}};

// Both rows of tab buttons; child i of each opens tab i.
void TabRow(World& world, GameObject& row, bool selected, const Ref<FormShopCoin>& shop) {
    for (int i = 0; i < FormShopCoin::kTabs; ++i) {
        const std::string name = std::string(selected ? "TabOn" : "Tab") + std::to_string(i);
        const float x = -375.0f + 250.0f * static_cast<float>(i);
        const Layout t = BuildLayout(world, row, {
            {name.c_str(), "", Anchor::Middle, x, 0, 240, 110, Kind::Button, "", selected ? kTabOn : kTabOff},
            {(name + "Text").c_str(), name.c_str(), Anchor::Fill, 0, 0, 0, 0, Kind::Label, kPages[i].caption, kWhite, 40},
        });
        t.OnClick(name, [shop, i] {
            if (shop) shop->Press_three_btn(i);
        });
    }
}

// The wheel page: the gold price of a spin and the way to the wheel, which opens over the shop.
void WheelPage(World& world, GameObject& page, Done_GameController& c, GameObject& canvas, const Ref<FormShopCoin>& shop) {
    const Layout l = BuildLayout(world, page, {
        {"WheelTitle", "", Anchor::Top, 0, -40, 800, 90, Kind::Label, "LUCKY WHEEL", kGold, 64},
        {"WheelIcon", "", Anchor::Top, 0, -200, 220, 220, Kind::Picture, "wheel"},
        {"CoinToUseLuckyWheelShop", "", Anchor::Top, 0, -450, 400, 70, Kind::Label, "", kGold, 48},
        {"OpenWheel", "", Anchor::Top, 0, -560, 420, 120, Kind::Button, "", kGreen},
        {"OpenWheelText", "OpenWheel", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "SPIN", kWhite, 56},
    });
    watchtoEarnCoins* h = c.watchToEarnCoin.get();
    if (h) {
        // The holder's second price label is the shop's.
        if (h->CoinToUseLuckyWheel1.size() < 2) h->CoinToUseLuckyWheel1.resize(2);
        h->CoinToUseLuckyWheel1[1] = &l.TextOf("CoinToUseLuckyWheelShop");
        l.TextOf("CoinToUseLuckyWheelShop").SetText(std::to_string(h->CoinToUseLuckyWheel));
    }
    Transform* wheel = canvas.transform().Find("Lucky_Wheel");
    if (!wheel) {
        Log::Error("Coin shop: the canvas has no Lucky_Wheel; the wheel page leads nowhere");
        return;
    }
    Ref<GameObject> panel(&wheel->gameObject());
    l.OnClick("OpenWheel", [panel, shop] {
        if (!panel) return;
        // Over the shop, which stays open beneath.
        if (shop && panel->transform().parent() == shop->transform().parent())
            panel->transform().SetSiblingIndex(shop->transform().GetSiblingIndex() + 1);
        panel->SetActive(true);
        if (watchtoEarnCoins* holder = watchtoEarnCoins::Current) holder->CheckFreeLuckyWheel();
    });
}

// The home screen's shop button and the coin bar's two plus buttons.
void WaysIn(World& world, Done_GameController& c, const Ref<FormShopCoin>& shop) {
    auto open = [shop](int tab) {
        return [shop, tab] {
            if (shop) shop->OpenTab(tab);
        };
    };
    if (FormMenuHome* home = c.formMenuHome.get()) {
        const Layout h = BuildLayout(world, home->gameObject(), {
            {"ShopButton", "", Anchor::Top, -430, -445, 150, 150, Kind::Button, "", Color(0.85f, 0.65f, 0.2f)},
            {"ShopIcon", "ShopButton", Anchor::Middle, 0, 0, 140, 60, Kind::Label, "SHOP", kWhite, 30},
        });
        h.OnClick("ShopButton", open(ShopScene::kCoinTab));
    }
    if (FormTilleCoinAndGem* bar = c.formCoinGem.get()) {
        GameObject* coin = bar->transform().Find("CoinBack") ? &bar->transform().Find("CoinBack")->gameObject() : nullptr;
        GameObject* gem = bar->transform().Find("GemBack") ? &bar->transform().Find("GemBack")->gameObject() : nullptr;
        if (!coin || !gem) {
            Log::Error("Coin shop: the coin bar has no coin or gem line; its plus buttons are left out");
            return;
        }
        BuildLayout(world, *coin, {{"AddCoin", "", Anchor::Middle, 160, 0, 60, 60, Kind::Button, "+", kGreen, 44}})
            .OnClick("AddCoin", open(ShopScene::kCoinTab));
        BuildLayout(world, *gem, {{"AddGem", "", Anchor::Middle, 160, 0, 60, 60, Kind::Button, "+", kGreen, 44}})
            .OnClick("AddGem", open(ShopScene::kGemTab));
    }
}

}  // namespace

void ShopScene::Build(World& world, Done_GameController& c, GameObject& canvas) {
    UIcontroler* ui = c.UIcontrol.get();
    if (!ui) return;
    if (!ui->FormShopCoin_) ui->FormShopCoin_ = &MakeForm<FormShopCoin>(world, "FormShopCoin", canvas);
    FormShopCoin& shop = *ui->FormShopCoin_;
    // Over the menus and the hangar's way in; the popups and the coin bar come later on top.
    if (Transform* parent = shop.transform().parent()) shop.transform().SetSiblingIndex(parent->childCount() - 1);

    // The panel ends 410 px above the bottom, clear of the banner ad.
    const Layout s = BuildLayout(world, shop.gameObject(), {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim},
        {"ShopPanel", "", Anchor::Middle, 0, 50, 1040, 1340, Kind::Picture, "panel", kPanel},
        {"ShopTitle", "ShopPanel", Anchor::Top, 0, -70, 800, 90, Kind::Label, "SHOP", kGold, 64},
        {"groupBtnCoinShop", "ShopPanel", Anchor::Top, 0, -190, 1000, 120, Kind::Panel},
        {"groupBTNCoinShop2", "ShopPanel", Anchor::Top, 0, -190, 1000, 120, Kind::Panel},
        {"CoinPage", "", Anchor::Middle, 0, -80, 1000, 900, Kind::Panel, "", kWhite, 48, false},
        {"FreeRewards", "", Anchor::Middle, 0, -80, 1000, 900, Kind::Panel, "", kWhite, 48, false},
        {"WheelPage", "", Anchor::Middle, 0, -80, 1000, 900, Kind::Panel, "", kWhite, 48, false},
        {"GemPage", "", Anchor::Middle, 0, -80, 1000, 900, Kind::Panel, "", kWhite, 48, false},
        {"BuyGemSpaw", "", Anchor::Middle, 0, 0, 800, 500, Kind::Picture, "panel", kPanel, 48, false},
        {"CloseShop", "ShopPanel", Anchor::Bottom, 0, 70, 360, 100, Kind::Button, "close", kOrange, 44},
    });
    const Ref<FormShopCoin> self(&shop);
    shop.groupBtnCoinShop = &s["groupBtnCoinShop"];
    shop.groupBTNCoinShop2 = &s["groupBTNCoinShop2"];
    TabRow(world, s["groupBtnCoinShop"], false, self);
    TabRow(world, s["groupBTNCoinShop2"], true, self);
    for (int i = 0; i < FormShopCoin::kTabs; ++i) shop.threeGroupCoinShop[static_cast<size_t>(i)] = &s[kPages[i].name];
    shop.BuyGemSpaw = &s["BuyGemSpaw"];
    shop.uIcontroler = ui;
    // The hangar that a tab hides comes back at closing; the coin bar comes back over the menus
    // that keep it.
    if (ui->formFighter) shop.Fighter = &ui->formFighter->gameObject();
    if (c.formCoinGem) shop.dungchungTieuDeCoinGem = &c.formCoinGem->gameObject();
    if (c.formMenuHome) shop.Giulaitieude.push_back(&c.formMenuHome->gameObject());
    if (ui->formFighter) shop.Giulaitieude.push_back(&ui->formFighter->gameObject());
    s.OnClick("CloseShop", [self] {
        if (self) self->Close();
    });

    // The pages' timed rewards: shop coins, the free pair, and shop gems.
    s["CoinPage"].AddComponent<Buycoin>();
    s["GemPage"].AddComponent<Buycoin>();
    if (watchtoEarnCoins* h = c.watchToEarnCoin.get()) {
        BuildLayout(world, s["CoinPage"], {{"CoinTitle", "", Anchor::Top, 0, -40, 800, 90, Kind::Label, "COINS", kGold, 64}});
        LuckyWheelScene::RewardColumn(world, s["CoinPage"], *h, 3, 0, -220);
        LuckyWheelScene::FreeRewardsPage(world, s["FreeRewards"], *h);
        BuildLayout(world, s["GemPage"], {{"GemTitle", "", Anchor::Top, 0, -40, 800, 90, Kind::Label, "GEMS", kGold, 64}});
        LuckyWheelScene::RewardColumn(world, s["GemPage"], *h, 7, 0, -220);
    }
    WheelPage(world, s["WheelPage"], c, canvas, self);
    // Tab 0 selected, as every closing leaves it.
    for (int i = 0; i < FormShopCoin::kTabs; ++i) {
        s[kPages[i].name].SetActive(i == kCoinTab);
        s["groupBtnCoinShop"].transform().GetChild(i)->gameObject().SetActive(i != kCoinTab);
        s["groupBTNCoinShop2"].transform().GetChild(i)->gameObject().SetActive(i == kCoinTab);
    }
    WaysIn(world, c, self);

    // The gold prompts of the mini shop, the hangar and the wheel lead here; they stand on the
    // canvas so that they show over whichever screen ran short, not only in the mini shop.
    if (FormMiniShop* mini = ui->formMiniShop.get())
        for (GameObject* prompt : {mini->buymore1.get(), mini->buymore3.get()})
            if (prompt && shop.transform().parent()) prompt->transform().SetParent(shop.transform().parent(), false);
}

}  // namespace scene
