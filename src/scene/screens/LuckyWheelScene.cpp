/*
 * Builds the lucky-wheel panel and the columns of timed video rewards, and ties both to the
 * watchtoEarnCoins holder. Widgets are laid out from tables, then their texts and buttons are
 * stored in the holder's fields, so the holder must exist before anything is built. Presses go
 * three ways: the wheel's own spin, the holder's free and gold spins, or a numbered video ad
 * through Dorv_Interface. The reward columns share one function, which picks its names and holder
 * fields from a table by video id.
 */
#include "scene/screens/LuckyWheelScene.h"

#include <functional>
#include <string>

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/wheel/WheelMiniGame.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/SceneParts.h"
#include "scene/screens/ScreenLayout.h"
#include "scene/screens/WheelFace.h"
#include "screens/FormMiniShop.h"
#include "screens/UIcontroler.h"
#include "services/Dorv_Interface.h"

using namespace platform;

namespace scene {

namespace {

const Color kPanel(0.12f, 0.16f, 0.35f);
const Color kBlue(0.3f, 0.55f, 0.85f);
const Color kPurple(0.55f, 0.35f, 0.8f);
const Color kOrange(0.8f, 0.45f, 0.2f);
const Color kDim(0.0f, 0.0f, 0.0f, 0.88f);

// The facade is looked up at each press, not at build time, so the buttons can be built before it
// exists; with no facade the press does nothing. The reward callback comes from the facade itself,
// and only the id tells one video from another.
void Video(int id) {
    if (Dorv_Interface* facade = Dorv_Interface::Current) facade->ShowVideoAd(id, facade->RewardCallback());
}

Button* ButtonOf(const Layout& l, const std::string& name) { return l[name].GetComponent<Button>(); }

// Lays out the panel, then fills the holder's fields from it by name. The names in the table, in
// the lookups and in the click bindings have to stay identical, odd capitals included.
void Wheel(World& world, Done_GameController& c, GameObject& canvas, watchtoEarnCoins& h) {
    GameObject& screen = Child(world, "Lucky_Wheel", canvas, false);
    // The panel ends 410 px above the bottom, clear of the banner ad.
    const Layout s = BuildLayout(world, screen, {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim},
        {"WheelPanel", "", Anchor::Middle, 0, 100, 940, 1300, Kind::Picture, "panel", kPanel},
        {"WheelTitle", "WheelPanel", Anchor::Top, 0, -80, 800, 90, Kind::Label, "LUCKY WHEEL", kGold, 64},
        {"Wheel", "WheelPanel", Anchor::Top, 0, -480, 600, 600, Kind::Panel},
        {"Pointer", "WheelPanel", Anchor::Top, 0, -160, 80, 60, Kind::Label, "v", kWhite, 64},
        {"SpinWheel", "WheelPanel", Anchor::Top, 0, -860, 420, 120, Kind::Button, "", kGreen},
        {"SpinText", "SpinWheel", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "SPIN", kWhite, 56},
        {"LuckyWheelFreeBtn", "WheelPanel", Anchor::Top, -310, -1010, 270, 110, Kind::Button, "", kBlue},
        {"FreeText", "LuckyWheelFreeBtn", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "FREE", kWhite, 46},
        {"LucKyWheelFreeTextTime", "WheelPanel", Anchor::Top, -310, -1100, 270, 60, Kind::Label, "", kWhite, 38},
        {"GoldSpin", "WheelPanel", Anchor::Top, 0, -1010, 270, 110, Kind::Button, "", kOrange},
        {"GoldPrice", "GoldSpin", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "", kGold, 46},
        {"ShowBenefitLuckyWheel", "GoldSpin", Anchor::Top, 120, 20, 80, 50, Kind::Picture, "", kPurple, 48, false},
        {"VipText", "ShowBenefitLuckyWheel", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "VIP", kWhite, 30},
        {"LuckyWheelVideoBtn", "WheelPanel", Anchor::Top, 310, -1010, 270, 110, Kind::Button, "", kPurple},
        {"VideoText", "LuckyWheelVideoBtn", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "VIDEO", kWhite, 46},
        {"LuckyWheelVideoTextTime", "WheelPanel", Anchor::Top, 310, -1100, 270, 60, Kind::Label, "", kWhite, 38},
        {"CloseWheel", "WheelPanel", Anchor::Bottom, 0, 70, 360, 100, Kind::Button, "close", kOrange, 44},
    });
    // The mini game and its face share one object: the first holds the wheel and its spin, the
    // second is given a pointer to it.
    auto& wheel = s["Wheel"].AddComponent<WheelMiniGame>();
    wheel.segmentCount = 10;
    // The canvas draws the wheel, under whatever opens over it; the wheel's own picture is off.
    wheel.size = Vector2(0.0f, 0.0f);
    auto& face = s["Wheel"].AddComponent<WheelFace>();
    face.wheel = &wheel;
    face.raycastTarget = false;
    h.miniGame = &wheel;
    h.LucKyWheelFreeTextTime = &s.TextOf("LucKyWheelFreeTextTime");
    h.LuckyWheelFreeBtn = ButtonOf(s, "LuckyWheelFreeBtn");
    h.LuckyWheelVideoTextTime = &s.TextOf("LuckyWheelVideoTextTime");
    h.LuckyWheelVideoBtn = ButtonOf(s, "LuckyWheelVideoBtn");
    // This list is appended to, while the other links are overwritten, so a second build on the
    // same holder would add a second label.
    h.CoinToUseLuckyWheel1.push_back(&s.TextOf("GoldPrice"));
    // The holder's menu texts rewrite it with the VIP factor.
    s.TextOf("GoldPrice").SetText(std::to_string(h.CoinToUseLuckyWheel));
    h.ShowBenefitLuckyWheel = &s["ShowBenefitLuckyWheel"];
    // The panel is copied once, here. MiniShopScene::Build is what fills the shop's field, so it
    // has to run earlier for the holder to receive the built panel.
    if (c.UIcontrol && c.UIcontrol->formMiniShop) h.buymore3 = c.UIcontrol->formMiniShop->buymore3;
    // The click handlers outlive this function, so they capture Refs by value and test them at
    // every press instead of keeping the local references.
    Ref<watchtoEarnCoins> self(&h);
    Ref<WheelMiniGame> spin(&wheel);
    Ref<GameObject> panel(&screen);
    s.OnClick("SpinWheel", [spin] {
        if (spin) spin->Spin();
    });
    s.OnClick("LuckyWheelFreeBtn", [self] {
        if (self) self->FreeLucKyWheel();
    });
    s.OnClick("GoldSpin", [self] {
        if (self) self->UseLuckyWheel();
    });
    // Video 4 belongs to the wheel and has no row in kRewardRows, so RewardColumn would refuse it.
    s.OnClick("LuckyWheelVideoBtn", [] { Video(4); });
    // Closing only deactivates the panel; the widgets and the holder's links to them stay in place
    // for the next time it is shown.
    s.OnClick("CloseWheel", [panel] {
        if (panel) panel->SetActive(false);
    });
}

}  // namespace

void LuckyWheelScene::Build(World& world, Done_GameController& c, GameObject& canvas) {
    // Without a holder no panel is created at all, because the links and most buttons depend on
    // it.
    watchtoEarnCoins* h = c.watchToEarnCoin.get();
    if (!h) return;
    Wheel(world, c, canvas, *h);
}

namespace {

// One timed video reward: its icon, amount, button and countdown, and the holder's fields they fill.
struct RewardRow {
    // Both the key RewardColumn searches for and the number handed to Video on a press.
    int id;
    const char* icon;
    // This and the next two strings are object names, used to create the widgets and then to find
    // them again.
    const char* amount;
    const char* button;
    const char* time;
    // Pointers to members let one function fill a different set of fields per row: for id 5, the
    // amount text goes to ShowCoinFree.
    Ref<Text> watchtoEarnCoins::*amountField;
    Ref<Button> watchtoEarnCoins::*buttonField;
    Ref<Text> watchtoEarnCoins::*timeField;
};

// Ids must stay unique: the search does not stop at a match, so the last row with a given id would
// win.
constexpr RewardRow kRewardRows[] = {
    {3, "coin", "ShowCoinShop", "FreeBtnShop", "timeFreeBtnShop", &watchtoEarnCoins::ShowCoinShop,
     &watchtoEarnCoins::FreeBtnShop, &watchtoEarnCoins::timeFreeBtnShop},
    {5, "coin", "ShowCoinFree", "FreeBtnFree", "timeFreeBtnFree", &watchtoEarnCoins::ShowCoinFree,
     &watchtoEarnCoins::FreeBtnFree, &watchtoEarnCoins::timeFreeBtnFree},
    {6, "gem", "ShowGemFree", "GemFree", "timeGemFree", &watchtoEarnCoins::ShowGemFree, &watchtoEarnCoins::GemFree,
     &watchtoEarnCoins::timeGemFree},
    {7, "gem", "ShowGemShop", "GemCoin", "timeGemCoin", &watchtoEarnCoins::ShowGemShop, &watchtoEarnCoins::GemCoin,
     &watchtoEarnCoins::timeGemCoin},
};

}  // namespace

// Stacks the widgets downward from y: with y = -220 the icon is at -220, the amount at -340, the
// button at -450 and the countdown at -550. An unknown id is logged and leaves both the page and
// the holder untouched.
void LuckyWheelScene::RewardColumn(World& world, GameObject& parent, watchtoEarnCoins& h, int videoId, float x,
                                   float y) {
    const RewardRow* row = nullptr;
    for (const RewardRow& r : kRewardRows)
        if (r.id == videoId) row = &r;
    if (!row) {
        Log::Error("Timed rewards: there is no video reward ", videoId, " to lay out");
        return;
    }
    // Derived names, such as FreeBtnFreeIcon for id 5, keep columns on one page distinct. The
    // strings are named locals because the table takes their c_str() pointers, which must stay
    // valid while the layout is built.
    const std::string icon = std::string(row->button) + "Icon";
    const std::string video = std::string(row->button) + "Video";
    const Layout s = BuildLayout(world, parent, {
        {icon.c_str(), "", Anchor::Top, x, y, 150, 150, Kind::Picture, row->icon},
        {row->amount, "", Anchor::Top, x, y - 120, 300, 70, Kind::Label, "", kGold, 48},
        {row->button, "", Anchor::Top, x, y - 230, 300, 110, Kind::Button, "", kPurple},
        {video.c_str(), row->button, Anchor::Fill, 0, 0, 0, 0, Kind::Label, "VIDEO", kWhite, 46},
        {row->time, "", Anchor::Top, x, y - 330, 300, 60, Kind::Label, "", kWhite, 38},
    });
    h.*(row->amountField) = &s.TextOf(row->amount);
    h.*(row->buttonField) = ButtonOf(s, row->button);
    h.*(row->timeField) = &s.TextOf(row->time);
    // Captures just the id, so a press needs neither the holder nor the table row.
    s.OnClick(row->button, [videoId] { Video(videoId); });
}

void LuckyWheelScene::FreeRewardsPage(World& world, GameObject& page, watchtoEarnCoins& h) {
    BuildLayout(world, page, {
        {"FreeTitle", "", Anchor::Top, 0, -40, 800, 90, Kind::Label, "FREE", kGold, 64},
    });
    // The centres are 460 apart and the widest widgets 300, which leaves 160 between the two
    // columns.
    RewardColumn(world, page, h, 5, -230, -220);
    RewardColumn(world, page, h, 6, 230, -220);
}

}  // namespace scene
