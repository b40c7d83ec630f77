/*
 * Plays a level to its defeat or its victory and checks that the matching offer appears exactly
 * one frame after the offer check. Both tests set a stored counter one short of its threshold,
 * enter level 3 through Start, end it, and pass the live check counter to AwaitCheck, which stops
 * in the frame the counter grows. Go then taps the popup's button, and the test looks at the
 * screen it leads to and at the level left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScenePilot.h"
#include "common/UiDriver.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "progression/CheckOffer.h"
#include "progression/FormFighter.h"
#include "progression/FormShopCoin.h"
#include "screens/FormAllButon.h"
#include "screens/FormMenuHome.h"
#include "screens/FormMiniShop.h"
#include "screens/FormSaveMe.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::ScenePilot;
using testing_support::UiDriver;

namespace {

bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

// The authored game past every tutorial step, so a level's end reaches the offers.
struct OffersPlay : ScenePilot {
    // These members are initialised from the base's `tw` and `c`, so ScenePilot must have the
    // controller ready when its constructor returns.
    UiDriver ui{tw};
    Done_GameController& game = *c;
    CheckOffer& offers = *c->checkOffer;

    OffersPlay() : ScenePilot(4242) {
        Store::SetInt("level_name", 8);
        for (const char* key : {"TutorialSaveMe", "TutorialUpgrade", "TutorialReplay", "TutorialNextLevel",
                                "TutorialUpgradeFighter1_Limit", "TutorialBossLv4", "darate"})
            Store::SetInt(key, 1);
        tw.StepSeconds(0.5);
    }
    // Level 3 from its shop, as the map's tap chooses it.
    void Start() {
        Transform* play = game.formMenuHome->transform().Find("PlayButton");
        ASSERT_NE(play, nullptr);
        ui.Tap(play->gameObject());
        tw.StepSeconds(1.0);
        // Chooses the level by a direct call instead of a touch on the map; the shop's start
        // button is then tapped for real.
        game.luachontenman(3);
        tw.StepSeconds(2.5);
        ASSERT_TRUE(Shown(&game.UIcontrol->formMiniShop->gameObject()));
        ui.Tap(*game.UIcontrol->formMiniShop->StartMiniShop);
        tw.StepSeconds(1.0);
        ASSERT_TRUE(game.Game_state);
    }
    // Steps frame by frame until `checks` grows, refusing the revive offer on the way; the
    // popup must come one frame after.
    void AwaitCheck(const int& checks, GameObject& popup) {
        // `checks` refers to the live counter, so the copy taken here is what shows that it has
        // moved.
        const int before = checks;
        for (int i = 0; i < 60 * 30 && checks == before; ++i) {
            if (Shown(&game.formSaveMe->gameObject())) {
                Transform* refuse = game.formSaveMe->transform().Find("SaveMePanel/RefuseButton");
                ASSERT_NE(refuse, nullptr);
                ui.Tap(refuse->gameObject());
                // The check must not fall within the refusing tap, or its own frame could be over
                // before the popup is looked at.
                ASSERT_EQ(checks, before) << "the defeat waits after the refusal";
                continue;
            }
            // One frame at a time, because a longer step could run past the check and the frame
            // after it.
            tw.Step();
        }
        ASSERT_GT(checks, before) << "no offer check came";
        EXPECT_FALSE(Shown(&popup)) << "not in the check's own frame";
        tw.Step();
        EXPECT_TRUE(Shown(&popup)) << "one frame later";
    }
    // The popup's way on, tapped once the end of the level lets go of the input.
    void Go(GameObject& popup) {
        // While RayCastTarget_NoColor is active the tap would not reach the button, so up to 600
        // frames are given for it to go.
        for (int i = 0; i < 600 && Shown(game.RayCastTarget_NoColor); ++i) tw.Step();
        ASSERT_FALSE(Shown(game.RayCastTarget_NoColor));
        Transform* go = popup.transform().Find("OfferPanel/OfferGo");
        ASSERT_NE(go, nullptr);
        ui.Tap(go->gameObject());
        tw.StepSeconds(0.5);
    }
};

}  // namespace

TEST(OffersPlay, ADefeatBringsItsOfferAFrameLaterAndItLeadsToTheHangar) {
    OffersPlay p;
    // One defeat short of the first offer: with a threshold of 3 the counter starts at 2, and this
    // defeat makes it 3.
    Store::SetInt("countDie", p.offers.offers[0].countDie - 1);
    p.Start();
    p.tw.StepSeconds(3.0);
    // With a single life left, hoisinh leads to the defeat, by way of the revive offer that
    // AwaitCheck refuses.
    p.game.mang = 1;
    p.game.hoisinh();
    GameObject& popup = *p.offers.offers[0].popup;
    p.AwaitCheck(p.offers.defeatChecks, popup);
    p.Go(popup);
    EXPECT_FALSE(Shown(&popup));
    EXPECT_TRUE(Shown(&p.game.UIcontrol->formFighter->gameObject())) << "the hangar, as the button says";
    EXPECT_FALSE(p.game.Game_state);
    EXPECT_EQ(p.game.state_Idle_Win_Lost, 0) << "the finished level was left";
    EXPECT_FALSE(Shown(p.game.formAllButon->Replay));
    EXPECT_EQ(p.Errors(), "");
}

TEST(OffersPlay, AVictoryBringsTheDonationAFrameLaterAndItLeadsToTheShopTab) {
    OffersPlay p;
    // One victory short of the donation, so that this win brings the counter to
    // everyVictoryDonate, as checked below.
    Store::SetInt("CountVictoryDonate", p.offers.everyVictoryDonate - 1);
    p.Start();
    ASSERT_TRUE(p.PlayUntil([&] { return p.game.state_Idle_Win_Lost == 1; }, 600.0)) << p.WhatIsLeft();
    GameObject& popup = *p.offers.donates[0];
    p.AwaitCheck(p.offers.victoryChecks, popup);
    EXPECT_EQ(Store::GetInt("CountVictoryDonate"), p.offers.everyVictoryDonate);
    p.Go(popup);
    FormShopCoin& shop = *p.game.UIcontrol->FormShopCoin_;
    EXPECT_TRUE(Shown(&shop.gameObject())) << "the shop, as the button says";
    EXPECT_EQ(shop.tabGroup, 0);
    // The donation just shown was index 0, so the stored index has moved on to 1.
    EXPECT_EQ(Store::GetInt("currentDonate"), 1);
    EXPECT_TRUE(Shown(p.offers.btnDonate)) << "home offers the next one";
    EXPECT_FALSE(p.game.Game_state);
    EXPECT_EQ(p.Errors(), "");
}
