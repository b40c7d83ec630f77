/*
 * Opens the coin shop in the authored scene by its own methods and by the buttons of other
 * screens, then checks which page shows and what the close puts back. ShownTab ties the tests
 * together: it compares the pages, both rows of tab buttons and tabGroup, so a tab counts as shown
 * only when they all agree. The shop shares the stored balances, the coin bar and the hangar with
 * the rest of the scene, which is why several tests change those directly between an opening and a
 * close.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/ReturningPlayer.h"
#include "common/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/sdk/AdMediation.h"
#include "platform/settings/Settings.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/Controller_Each_Quest.h"
#include "progression/FormDailyTask.h"
#include "progression/FormFighter.h"
#include "progression/FormShopCoin.h"
#include "scene/SceneBuilder.h"
#include "scene/screens/ShopScene.h"
#include "screens/FormMenuHome.h"
#include "screens/FormMiniShop.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/UIcontroler.h"
#include "battle/Done_GameController.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// The authored scene on the home screen, with the coin shop closed.
struct Shop {
    TestWorld w;
    Done_GameController* c = nullptr;
    FormShopCoin* shop = nullptr;
    Shop() {
        // The builder and the returning-player mark are set before the scene loads, and the half
        // second lets it start up before the pointers are taken from it.
        w->SetSceneBuilder(scene::BuildScene);
        testing_support::MarkReturningPlayer();
        w->LoadScene(scene::kMainScene);
        w.StepSeconds(0.5);
        c = Done_GameController::Current;
        shop = c->UIcontrol->FormShopCoin_.get();
    }
    FormFighter& hangar() const { return *c->UIcontrol->formFighter; }
    // A null object counts as hidden, and so does an active one under an inactive parent.
    bool Shown(const GameObject* o) const { return o && o->activeInHierarchy(); }
    bool Shown(const Component* o) const { return o && Shown(&o->gameObject()); }
    // Row 0 holds the unselected looks and row 1 the selected ones; the child's position in its
    // row is the tab number, so reordering the children breaks this lookup.
    GameObject& TabButton(int row, int i) const {
        const GameObject& group = row == 0 ? *shop->groupBtnCoinShop : *shop->groupBTNCoinShop2;
        return group.transform().GetChild(i)->gameObject();
    }
    // The shown tab, checked against the pages and both rows of tab buttons.
    int ShownTab() const {
        int tab = -1;
        for (int i = 0; i < FormShopCoin::kTabs; ++i) {
            // For each tab one look must be on and the other off: with page 2 shown, button 2 of
            // row 1 is active and button 2 of row 0 is not. With no page shown the result stays
            // -1.
            const bool on = shop->threeGroupCoinShop[static_cast<size_t>(i)]->activeSelf();
            EXPECT_EQ(TabButton(1, i).activeSelf(), on) << "selected look of tab " << i;
            EXPECT_NE(TabButton(0, i).activeSelf(), on) << "unselected look of tab " << i;
            if (on) {
                EXPECT_EQ(tab, -1) << "two pages shown";
                tab = i;
            }
        }
        EXPECT_EQ(tab, shop->tabGroup);
        return tab;
    }
    // Joins the error lines of the log, so that comparing with an empty string prints the errors
    // themselves when a test fails.
    std::string Errors() const {
        std::string errors;
        for (const auto& line : w.log())
            if (line.level == LogLevel::Error) errors += line.text + "\n";
        return errors;
    }
};

}  // namespace

TEST(FormShopCoin, EachTabShowsItsPageAlone) {
    Shop s;
    ASSERT_TRUE(s.shop);
    s.shop->Open();
    EXPECT_TRUE(s.shop->hienmuacoin);
    EXPECT_EQ(s.ShownTab(), 0);
    // The order jumps both ways and ends on 0, the tab that the refused presses below must leave
    // in place.
    for (int tab : {3, 1, 2, 0}) {
        s.shop->Press_three_btn(tab);
        EXPECT_EQ(s.ShownTab(), tab);
    }
    // 4 and -1 lie just outside the valid tabs at either end.
    s.shop->Press_three_btn(4);
    s.shop->Press_three_btn(-1);
    EXPECT_EQ(s.ShownTab(), 0) << "a tab that does not exist changes nothing";
    EXPECT_TRUE(s.w.LogContains("no tab 4"));
    // Each page carries the timed rewards the holder counts down.
    watchtoEarnCoins& h = *s.c->watchToEarnCoin;
    // Climbs from the label through its parents until it meets one of the page roots, and gives
    // that page's index or -1 when the label lies under none of them.
    auto pageOf = [&](const Component* label) {
        for (int i = 0; i < FormShopCoin::kTabs; ++i) {
            const Transform* t = &label->transform();
            for (; t; t = t->parent())
                if (t == &s.shop->threeGroupCoinShop[static_cast<size_t>(i)]->transform()) return i;
        }
        return -1;
    };
    EXPECT_EQ(pageOf(h.timeFreeBtnShop.get()), scene::ShopScene::kCoinTab);
    EXPECT_EQ(pageOf(h.timeFreeBtnFree.get()), scene::ShopScene::kFreeTab);
    EXPECT_EQ(pageOf(h.timeGemFree.get()), scene::ShopScene::kFreeTab);
    EXPECT_EQ(pageOf(h.timeGemCoin.get()), scene::ShopScene::kGemTab);
    EXPECT_EQ(pageOf(h.CoinToUseLuckyWheel1.at(1).get()), scene::ShopScene::kWheelTab);
    s.shop->Close();
    EXPECT_FALSE(s.shop->hienmuacoin);
    EXPECT_EQ(s.Errors(), "");
}

// A tab chosen while the hangar shows hides it; the close brings it back, once.
TEST(FormShopCoin, TheHangarHiddenByATabComesBackAtTheFirstCloseOnly) {
    Shop s;
    s.hangar().Open();
    ASSERT_TRUE(s.Shown(&s.hangar()));
    s.shop->OpenTab(1);
    EXPECT_FALSE(s.Shown(&s.hangar()));
    EXPECT_EQ(s.shop->Type, 1);
    s.shop->Close();
    EXPECT_TRUE(s.Shown(&s.hangar()));
    EXPECT_EQ(s.shop->Type, 0);
    // Hidden by hand, so that only something left over from the first opening could bring the
    // hangar back at the second close.
    s.hangar().gameObject().SetActive(false);
    s.shop->Open();
    s.shop->Close();
    EXPECT_FALSE(s.Shown(&s.hangar())) << "a second close does not show the hangar again";
}

TEST(FormShopCoin, AClosingAsksForTheBackInterstitialOnlyOutsideALevel) {
    for (bool inLevel : {false, true}) {
        Shop s;
        // These two settings are the same in both rounds, which leaves Game_state as the only
        // difference that can decide about the ad.
        s.c->watchToEarnCoin->isShowAdsOnBtnBack = true;
        s.c->isTutorial = false;
        s.c->Game_state = inLevel;
        s.shop->Open();
        // Drops what the start and the opening logged, so a match below can only come from the
        // close.
        s.w.ClearLog();
        s.shop->Close();
        EXPECT_EQ(s.w.LogContains("ShowAdsOnBack"), !inLevel) << inLevel;
        s.c->Game_state = false;
    }
}

// The buy-more action opens tab 3 after a revive; the next opening from the menu shows tab 0.
TEST(FormShopCoin, ATabChosenByTheBuyMoreActionIsNotKeptPastTheClose) {
    Shop s;
    s.c->solandunghoisinh = 1;
    s.c->BuyMore();
    EXPECT_EQ(s.ShownTab(), 3);
    s.shop->Close();
    s.shop->Open();
    EXPECT_EQ(s.ShownTab(), 0);
    s.shop->Close();
}

// The closing brings the coin bar back over a menu that keeps it, and drops the gem panel.
TEST(FormShopCoin, TheCloseBringsTheCoinBarBackOverTheHomeScreen) {
    Shop s;
    ASSERT_TRUE(s.Shown(s.c->formMenuHome.get()));
    s.shop->Open();
    // The bar is hidden and the gem panel shown by hand, so the close has both to undo.
    s.c->formCoinGem->gameObject().SetActive(false);
    s.shop->BuyGemSpaw->SetActive(true);
    s.shop->Close();
    EXPECT_TRUE(s.c->formCoinGem->gameObject().activeSelf());
    EXPECT_FALSE(s.shop->BuyGemSpaw->activeSelf());
}

TEST(FormShopCoin, ACoinPageShownRefreshesTheCoinBar) {
    Shop s;
    s.shop->Open();
    // Leaves the coin page first, then writes the store directly, so the new figures can reach the
    // bar only through the later switch back to tab 0.
    s.shop->Press_three_btn(1);
    Store::SetInt("gold", 4321);
    Store::SetInt("gem", 12);
    s.shop->Press_three_btn(0);
    EXPECT_EQ(s.c->formCoinGem->coin->text(), "4321");
    EXPECT_EQ(s.c->formCoinGem->gem->text(), "12");
}

// Every way in opens the shop on its own tab.
TEST(FormShopCoin, TheWaysInOpenTheShopOnTheirTabs) {
    Shop s;
    // Looks for the name under the screen itself and then under each direct child. A name not
    // found is recorded as a failure and gives null.
    auto button = [&](const Component& screen, const std::string& name) {
        Transform* t = screen.transform().Find(name);
        for (int i = 0; !t && i < screen.transform().childCount(); ++i)
            t = screen.transform().GetChild(i)->Find(name);
        EXPECT_TRUE(t) << name;
        return t ? t->gameObject().GetComponent<Button>() : nullptr;
    };
    struct Way {
        std::function<void()> go;
        int tab;
    };
    UIcontroler& ui = *s.c->UIcontrol;
    const Way ways[] = {
        {[&] { button(*s.c->formMenuHome, "ShopButton")->onClick.Invoke(); }, 0},
        {[&] { button(*s.c->formCoinGem, "AddCoin")->onClick.Invoke(); }, 0},
        {[&] { button(*s.c->formCoinGem, "AddGem")->onClick.Invoke(); }, 3},
        {[&] {
             s.c->buymore2->SetActive(true);
             // Pressing OK must both hide the prompt and open the shop; the tab is checked in the
             // loop below.
             s.c->buymore2->transform().Find("GemPromptPanel/BuyMore2Ok")->gameObject().GetComponent<Button>()->onClick.Invoke();
             EXPECT_FALSE(s.c->buymore2->activeSelf());
         },
         3},
        {[&] {
             Controller_Each_Quest* row = ui.formDailyTask->mainQuest[0].get();
             // ASSERT_TRUE returns from the function it stands in, so it needs a lambda returning
             // void. It leaves only that lambda: the loop's checks still run.
             ASSERT_TRUE(row && row->Free);
             row->GotoFree();
             EXPECT_TRUE(row->Free->activeInHierarchy());
         },
         1},
    };
    for (const Way& way : ways) {
        way.go();
        EXPECT_TRUE(s.Shown(s.shop));
        EXPECT_EQ(s.ShownTab(), way.tab);
        s.shop->Close();
        // Gives the closed shop a second to settle before the next way opens it again.
        s.w.StepSeconds(1.0);
    }
    EXPECT_EQ(s.Errors(), "");
}

// Short of gold in the hangar: the prompt is on screen over it, and its OK opens the shop on
// the coin tab, which hides the hangar until the shop closes.
TEST(FormShopCoin, AGoldShortageInTheHangarLeadsToTheCoinTab) {
    Shop s;
    Store::SetInt("gold", 10);
    // High enough for the upgrade's level gate, so the 10 gold is what stops the step and the gold
    // prompt appears instead of the lock popup.
    Store::SetInt("level_name", 60);
    s.hangar().Open();
    // OpenPlayer shows the fighter named by showing_player, so the number is set first.
    s.hangar().showing_player = 0;
    s.hangar().OpenPlayer();
    s.hangar().Upgrade_power();
    GameObject& prompt = *s.c->UIcontrol->formMiniShop->buymore1;
    ASSERT_TRUE(prompt.activeInHierarchy()) << "the prompt shows over the hangar";
    prompt.transform().Find("BuyMore1Ok")->gameObject().GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(prompt.activeSelf());
    EXPECT_TRUE(s.Shown(s.shop));
    EXPECT_EQ(s.ShownTab(), 0);
    EXPECT_FALSE(s.Shown(&s.hangar()));
    s.shop->Close();
    EXPECT_TRUE(s.Shown(&s.hangar()));
}
