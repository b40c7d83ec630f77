/*
 * Builds the popups that lead the player on after a defeat, a victory or during a fighter sale.
 * Build turns each row of two static tables into a hidden popup and hands it to the CheckOffer
 * scheduler; a click asks the scheduler first and then follows the row's destination. The fighter
 * sale works differently: its panel already exists, so SalePanel fills it and adds a
 * FormSaleFighter to answer its buttons. The click handlers outlive the build, so they hold Refs
 * and test them when they run.
 */
#include "scene/screens/OffersScene.h"

#include <functional>
#include <string>

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "progression/CheckOffer.h"
#include "progression/FormFighter.h"
#include "progression/FormLuckyBox.h"
#include "progression/FormSaleFighter.h"
#include "progression/FormShopCoin.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/SceneParts.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/FormMenuHome.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace scene {

namespace {

const Color kPanel(0.14f, 0.1f, 0.32f);
const Color kOrange(0.8f, 0.45f, 0.2f);
const Color kPink(0.8f, 0.3f, 0.55f);
const Color kDim(0.0f, 0.0f, 0.0f, 0.8f);

// Where a popup leads: a tab of the coin shop, the lucky boxes or the hangar.
enum class Place { Shop, Boxes, Hangar };

// The coin shop's tabs: coins first, gems last, as the battle's buy-more opens them.
constexpr int kCoinTab = 0;
constexpr int kGemTab = 3;

// The table rows are filled by position, so the field order here is their column order; a new
// field belongs at the end with a default, or the existing rows shift. title and go are looked up
// as text keys, while body is shown as written.
struct PopupRow {
    const char* name;
    const char* title;  // text key
    const char* body;   // fixed label
    const char* go;     // text key of the way on
    Place place;
    // Read only when place is Shop. The hangar and box offers still write a 0 here to reach
    // countDie behind it.
    int tab = 0;
    int countDie = 0;  // offers only
};

// After a defeat, in the order they first show.
const PopupRow kOffers[] = {
    {"OfferUpgrade", "UpgradeFighterTitle", "A stronger fighter gets further: upgrade it in the hangar.", "FighterTitle",
     Place::Hangar, 0, 2},
    {"OfferBoxes", "LuckyBoxTitle", "Lucky boxes hold skin pieces, cards and boosters.", "OpenLuckyBox", Place::Boxes, 0, 4},
    {"OfferGems", "NewOffer", "Gems buy revives: see what the shop has today.", "GemBtn", Place::Shop, kGemTab, 7},
};

// After victories, one at a time, each once taken.
const PopupRow kDonates[] = {
    {"DonateStarter", "StarterOffer", "Coins for your next upgrades are waiting in the shop.", "CoinBtn", Place::Shop,
     kCoinTab},
    {"DonateGreat", "GreatOffer", "Gems for revives and upgrades are waiting in the shop.", "GemBtn", Place::Shop, kGemTab},
    {"DonateSuper", "SuperOffer", "Your lucky boxes are waiting to be opened.", "OpenLuckyBox", Place::Boxes},
};

// A defeat offers again a popup already seen one time in four.
constexpr float kChanceRepeat = 0.25f;
// A donation popup every third counted victory.
constexpr int kEveryVictoryDonate = 3;
// The fighter sale: after campaign level 4, a window of a day.
constexpr int kLevelSaleFighter = 4;
constexpr int kHoursSaleFighter = 24;

// Copies place and tab out of the row and looks the form up at click time, so a form assigned to
// the UI after this build is still found. With no UI or no such form the click opens nothing.
std::function<void()> PlaceOf(Done_GameController& c, const PopupRow& row) {
    Ref<UIcontroler> ui(c.UIcontrol.get());
    const Place place = row.place;
    const int tab = row.tab;
    return [ui, place, tab] {
        if (!ui) return;
        switch (place) {
            case Place::Shop:
                if (FormShopCoin* shop = ui->FormShopCoin_.get()) {
                    // Open comes before the tab press, so the row's tab is the last one chosen,
                    // whatever Open itself shows.
                    shop->Open();
                    shop->Press_three_btn(tab);
                }
                return;
            case Place::Boxes:
                if (FormLuckyBox* boxes = ui->formLuckyBox.get()) boxes->Open();
                return;
            case Place::Hangar:
                if (FormFighter* hangar = ui->formFighter.get()) hangar->Open();
                return;
        }
    };
}

// Offers and donations share this layout; donate changes only what the Go button does. Element
// names repeat from popup to popup, which works because each handler is attached through this
// popup's own Layout.
GameObject& Popup(World& world, Done_GameController& c, GameObject& canvas, CheckOffer& offers, const PopupRow& row,
                  bool donate) {
    GameObject& popup = Child(world, row.name, canvas, false);
    const Layout l = BuildLayout(world, popup, {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim},
        {"OfferPanel", "", Anchor::Middle, 0, 100, 900, 900, Kind::Picture, "panel", kPanel},
        {"OfferTitle", "OfferPanel", Anchor::Top, 0, -110, 820, 110, Kind::Text, row.title, kGold, 70},
        {"OfferBody", "OfferPanel", Anchor::Middle, 0, 90, 780, 260, Kind::Label, row.body, kWhite, 46},
        {"OfferGo", "OfferPanel", Anchor::Bottom, 0, 260, 560, 150, Kind::Button, row.go, kGreen, 54},
        {"OfferClose", "OfferPanel", Anchor::Bottom, 0, 90, 360, 110, Kind::Button, "close", kOrange, 44},
    });
    Ref<CheckOffer> self(&offers);
    Ref<GameObject> panel(&popup);
    const std::function<void()> go = PlaceOf(c, row);
    l.OnClick("OfferGo", [self, panel, go, donate] {
        // Leave decides whether the click counts: on false no donation is taken and no screen
        // opens. Otherwise the donation is taken before the destination opens.
        if (!self || !panel || !self->Leave(*panel)) return;
        if (donate) self->TakeDonate();
        go();
    });
    // Closing goes through Dismiss and does not call TakeDonate, so the donation is not taken by
    // this click.
    l.OnClick("OfferClose", [self, panel] {
        if (self && panel) self->Dismiss(*panel);
    });
    return popup;
}

// Needs h.SaleFighterPanel to be set, which Build checks before the call.
void SalePanel(World& world, Done_GameController& c, watchtoEarnCoins& h) {
    GameObject& panel = *h.SaleFighterPanel.get();
    // Over the home screen and the screens built after it.
    panel.transform().SetAsLastSibling();
    auto& sale = panel.AddComponent<FormSaleFighter>();
    const Layout l = BuildLayout(world, panel, {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim},
        {"SalePanel", "", Anchor::Middle, 0, 100, 900, 1000, Kind::Picture, "panel", kPanel},
        {"SaleTitle", "SalePanel", Anchor::Top, 0, -110, 820, 110, Kind::Text, "SaleFighterTitle", kGold, 70},
        {"SaleName", "SalePanel", Anchor::Top, 0, -260, 780, 100, Kind::Label, "", kWhite, 64},
        {"SaleTime", "SalePanel", Anchor::Top, 0, -380, 780, 80, Kind::Label, "", kGold, 46},
        {"SaleHangar", "SalePanel", Anchor::Bottom, 0, 420, 560, 150, Kind::Button, "FighterTitle", kGreen, 54},
        {"SaleTry", "SalePanel", Anchor::Bottom, 0, 250, 560, 150, Kind::Button, "Trynow", kPink, 54},
        {"SaleClose", "SalePanel", Anchor::Bottom, 0, 90, 360, 110, Kind::Button, "close", kOrange, 44},
    });
    sale.controller = &c;
    sale.nameFighter = &l.TextOf("SaleName");
    sale.timeLeft = &l.TextOf("SaleTime");
    sale.Timeleft = Localized("TimeLeftSaleFighter");
    // Without a UI controller the hangar field is left as it was, and the rest of the panel is
    // still wired.
    if (c.UIcontrol) sale.hangar = c.UIcontrol->formFighter;
    Ref<FormSaleFighter> self(&sale);
    l.OnClick("SaleHangar", [self] {
        if (self) self->GoHangar();
    });
    l.OnClick("SaleTry", [self] {
        if (self) self->TryNow();
    });
    l.OnClick("SaleClose", [self] {
        if (self) self->Close();
    });
    h.SaleFighterOn = true;
    h.LevelSaleFighter = kLevelSaleFighter;
    h.HoursSaleFighter = kHoursSaleFighter;
}

}  // namespace

void OffersScene::Build(World& world, Done_GameController& c, GameObject& canvas) {
    CheckOffer* offers = c.checkOffer.get();
    // Ending here also means that the home screen gets no donation button and the sale panel stays
    // unfilled.
    if (!offers) {
        Log::Error("Offers: the scene has no offer scheduler; no offer popups");
        return;
    }
    offers->controller = &c;
    offers->chanceRepeat = kChanceRepeat;
    offers->everyVictoryDonate = kEveryVictoryDonate;
    // The popups enter the scheduler in table order, each offer paired with its countDie: 2, 4 and
    // 7. Donations are passed without a number.
    for (const PopupRow& row : kOffers)
        offers->offers.push_back({&Popup(world, c, canvas, *offers, row, false), row.countDie});
    for (const PopupRow& row : kDonates) offers->donates.push_back(&Popup(world, c, canvas, *offers, row, true));

    if (FormMenuHome* home = c.formMenuHome) {
        const Layout h = BuildLayout(world, home->gameObject(), {
            {"DonateButton", "", Anchor::Top, -430, -445, 150, 150, Kind::Button, "", kPink, 48, false},
            {"DonateIcon", "DonateButton", Anchor::Middle, 0, 0, 140, 60, Kind::Text, "SaleOff", kWhite, 30},
        });
        offers->btnDonate = &h["DonateButton"];
        Ref<CheckOffer> self(offers);
        h.OnClick("DonateButton", [self] {
            if (self) self->OpenDonate();
        });
        // Called once the button is assigned and the donation list is filled. The button is built
        // hidden, so this call settles its first state.
        offers->ShowBtnDonate_Menu();
    }

    if (watchtoEarnCoins* h = c.watchToEarnCoin; h && h->SaleFighterPanel) SalePanel(world, c, *h);
}

}  // namespace scene
