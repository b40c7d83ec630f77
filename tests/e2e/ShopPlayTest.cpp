/*
 * Runs the main scene twice on one save file, tapping buttons found by name and comparing the
 * stored balances before and after each video. A launch helper scripts the ads, loads the scene
 * and finds the shop; its taps step the world themselves, so the test can check results right
 * after them. The order matters: the first world must finish writing and be destroyed before its
 * file is read back and opened by the second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/Done_GameController.h"
#include "common/ReturningPlayer.h"
#include "common/StoreRestart.h"
#include "common/TestWorld.h"
#include "common/UiDriver.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/sdk/AdMediation.h"
#include "platform/settings/Settings.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "progression/FormEarnGift.h"
#include "progression/FormShopCoin.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/SceneBuilder.h"
#include "screens/FormMenuHome.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/UIcontroler.h"
#include "services/Dorv_Ad.h"

using namespace platform;
using testing_support::StoreRestart;
using testing_support::TestWorld;
using testing_support::UiDriver;

namespace {

// Searches depth first: a child is tested, then its whole subtree, before the next sibling, so of
// two objects with the same name the one met first in that order wins. The starting transform
// itself is not tested, and null means no match.
Transform* Below(const Transform& t, const std::string& name) {
    for (int i = 0; i < t.childCount(); ++i) {
        Transform* child = t.GetChild(i);
        if (child->gameObject().name() == name) return child;
        if (Transform* found = Below(*child, name)) return found;
    }
    return nullptr;
}

// The game on a save file, its videos scripted to close on their reward.
struct Launch {
    // Only a reference: the world must outlive the launch, which is why the test ends the launch's
    // scope before it destroys the first world.
    TestWorld& tw;
    UiDriver ui;
    Done_GameController* c = nullptr;
    FormShopCoin* shop = nullptr;
    explicit Launch(TestWorld& world) : tw(world), ui(world) {
        AdScript video;
        video.loadSeconds = 0.1;
        video.closeAfter = 0.5;
        tw->Module<AdMediation>().SetScript(Settings::GetString("ad_unit_rewarded"), video);
        // A back button may ask for an interstitial; this one closes itself.
        AdScript ad;
        ad.loadSeconds = 0.1;
        ad.closeAfter = 1.0;
        tw->Module<AdMediation>().SetScript(Settings::GetString("ad_unit_interstitial"), ad);
        tw->SetSceneBuilder(scene::BuildScene);
        testing_support::MarkReturningPlayer();
        tw->LoadScene(scene::kMainScene);
        tw.StepSeconds(0.5);
        c = Done_GameController::Current;
        shop = c->UIcontrol->FormShopCoin_.get();
    }
    // A failed ASSERT leaves only this method, not the test, so the caller carries on with its
    // next line. The 0.3 s gives the screen time to react before the caller looks at it.
    void Tap(const Component& screen, const std::string& name) {
        Transform* t = Below(screen.transform(), name);
        ASSERT_TRUE(t) << "no " << name << " under " << screen.gameObject().name();
        ASSERT_TRUE(t->gameObject().activeInHierarchy()) << name << " is not on screen";
        ui.Tap(t->gameObject());
        tw.StepSeconds(0.3);
    }
    // A video button: the video loads, plays and closes on its reward.
    void Watch(const std::string& button) {
        // Waits at most 120 steps for a loaded video and then taps in either case, so a missing
        // video cannot hang the test. After the tap 0.3 + 1.5 = 1.8 s pass, well over the 0.5 s
        // after which the scripted video closes.
        for (int i = 0; i < 120 && !(Dorv_Ad::Current && Dorv_Ad::Current->RewardedReady()); ++i) tw.Step();
        Tap(*shop, button);
        tw.StepSeconds(1.5);
    }
    bool Shown(const Component* o) const { return o && o->gameObject().activeInHierarchy(); }
    std::string Errors() const {
        std::string errors;
        for (const auto& line : tw.log())
            if (line.level == LogLevel::Error) errors += line.text + "\n";
        return errors;
    }
};

}  // namespace

// From home into the shop by touch: each page's timed video pays once and starts its countdown,
// the wheel opens from its page, the shop closes home; the next launch reads the same balances.
TEST(ShopPlay, EveryPageOfTheShopPaysItsVideoAndTheBalancesSurviveARestart) {
    auto first = std::make_unique<TestWorld>();
    StoreRestart save(*first);
    Store::SetInt("level_name", 8);
    Store::SetInt("gold", 1000);
    Store::SetInt("gem", 10);
    Store::SetInt("Touch", 2);
    // Today's gift counts as taken, so the calendar does not open over home.
    Store::SetString("begindaily", watchtoEarnCoins::RewardNow().ToDateText());
    Store::SetInt("received_daily_gift", 1);
    int gold = 0, gem = 0;
    {
        Launch g(*first);
        watchtoEarnCoins& h = *g.c->watchToEarnCoin;
        ASSERT_TRUE(g.Shown(g.c->formMenuHome.get()));
        g.Tap(*g.c->formMenuHome, "ShopButton");
        ASSERT_TRUE(g.Shown(g.shop)) << "the shop opens from home";
        EXPECT_EQ(g.shop->tabGroup, 0);
        struct Step {
            const char* tab;
            const char* video;
            int gold, gem;
        };
        // A null tab stays on the page already open: GemFree is tapped on the same page as
        // FreeBtnFree. Each row expects 0 of the currency it does not pay, so a payment into the
        // wrong balance fails too.
        const Step steps[] = {
            {nullptr, "FreeBtnShop", h.NumberReward_ReceivedCoins_ShopCoins, 0},
            {"Tab1", "FreeBtnFree", h.NumberReward_ReceivedCoins_FreeShop, 0},
            {nullptr, "GemFree", 0, h.NumberReward_ReceivedGems_FreeShop},
            {"Tab3", "GemCoin", 0, h.NumberReward_ReceivedGems_ShopGems},
        };
        for (const Step& s : steps) {
            if (s.tab) g.Tap(*g.shop, s.tab);
            const int goldBefore = Store::GetInt("gold"), gemBefore = Store::GetInt("gem");
            g.Watch(s.video);
            EXPECT_EQ(Store::GetInt("gold") - goldBefore, s.gold) << s.video;
            EXPECT_EQ(Store::GetInt("gem") - gemBefore, s.gem) << s.video;
            // The reward's popup may stand over the shop; its button lets the player back.
            if (g.c->formEarnGift && g.Shown(g.c->formEarnGift.get())) g.Tap(*g.c->formEarnGift, "ButTonOk");
            // The countdown runs: a second tap pays nothing.
            const int goldNow = Store::GetInt("gold"), gemNow = Store::GetInt("gem");
            g.Watch(s.video);
            EXPECT_EQ(Store::GetInt("gold"), goldNow) << s.video;
            EXPECT_EQ(Store::GetInt("gem"), gemNow) << s.video;
        }
        EXPECT_EQ(g.c->formCoinGem->coin->text(), std::to_string(Store::GetInt("gold")));
        g.Tap(*g.shop, "Tab2");
        g.Tap(*g.shop, "OpenWheel");
        Transform* wheel = g.shop->transform().parent()->Find("Lucky_Wheel");
        ASSERT_TRUE(wheel);
        EXPECT_TRUE(wheel->gameObject().activeInHierarchy());
        g.ui.Tap(Below(*wheel, "CloseWheel")->gameObject());
        first->StepSeconds(0.3);
        EXPECT_FALSE(wheel->gameObject().activeInHierarchy());
        g.Tap(*g.shop, "CloseShop");
        first->StepSeconds(2.0);
        EXPECT_FALSE(g.Shown(g.shop));
        EXPECT_FALSE(g.shop->hienmuacoin);
        EXPECT_TRUE(g.Shown(g.c->formMenuHome.get()));
        // Copied out of this scope because the file and the second launch are compared with them
        // after this world is gone.
        gold = Store::GetInt("gold");
        gem = Store::GetInt("gem");
        EXPECT_EQ(gold, 1000 + h.NumberReward_ReceivedCoins_ShopCoins + h.NumberReward_ReceivedCoins_FreeShop);
        EXPECT_EQ(gem, 10 + h.NumberReward_ReceivedGems_FreeShop + h.NumberReward_ReceivedGems_ShopGems);
        EXPECT_EQ(g.Errors(), "");
        // Steps until the store reports nothing left to write, 600 steps at most, so that the file
        // holds the final balances before the world goes.
        for (int frame = 0; frame < 600 && (*first)->Module<KeyValueStore>().hasChanges(); ++frame) first->Step();
    }
    first.reset();
    const auto saved = save.Read();
    EXPECT_EQ(saved.Int("gold"), gold);
    EXPECT_EQ(saved.Int("gem"), gem);

    TestWorld second;
    // The save is opened before Launch loads the scene, so the scene starts from the stored
    // balances and countdowns.
    second->Module<KeyValueStore>().Open(save.path());
    Launch g(second);
    EXPECT_EQ(Store::GetInt("gold"), gold);
    EXPECT_EQ(Store::GetInt("gem"), gem);
    EXPECT_EQ(g.c->formCoinGem->coin->text(), std::to_string(gold));
    // The countdowns came back with the save: the shop's first video is still cooling down.
    g.Tap(*g.c->formMenuHome, "ShopButton");
    g.Watch("FreeBtnShop");
    EXPECT_EQ(Store::GetInt("gold"), gold);
    EXPECT_EQ(g.Errors(), "");
}
