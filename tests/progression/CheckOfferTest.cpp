/*
 * Drives the popups shown after defeats and victories through OfferFixture, whose Defeat and
 * Victory report the index of the popup that came up, or -1 for none. The stored keys carry the
 * state between calls: "countDie" and one shown key per offer for defeats, "currentDonate" and
 * "ShowBtnDonate" for donations. Tests write those keys to jump to a situation, run the scheduler,
 * then compare the popup, the keys and the home button. chanceRepeat is set to 0 or 1 wherever a
 * result must not depend on luck.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "OfferFixture.h"
#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "platform/net/CheatResistantClock.h"
#include "platform/store/DateTime.h"
#include "platform/store/Store.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/CheckOffer.h"
#include "progression/ControlSkin.h"
#include "progression/FormFighter.h"
#include "progression/FormLuckyBox.h"
#include "progression/FormSaleFighter.h"
#include "progression/FormShopCoin.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/BattleScene.h"
#include "screens/FormMenuHome.h"
#include "screens/UIcontroler.h"

using namespace platform;


TEST(OfferScheduler, EachOfferShowsOnceAtTheDefeatThatReachesItsThreshold) {
    // Kept outside the block because the second fixture needs the thresholds after the first one
    // is gone.
    std::vector<int> thresholds;
    {
        OfferFixture f;
        f.offers().chanceRepeat = 0.0f;
        ASSERT_EQ(f.offers().offers.size(), 3u);
        for (const auto& o : f.offers().offers) thresholds.push_back(o.countDie);
        // Slot d - 1 holds what defeat d should show. With a threshold of 3, offer i lands in slot
        // 2, as the third defeat pushes the third entry. This needs distinct thresholds from 1 to
        // 12: a larger one, or 0, would index outside the vector.
        std::vector<int> expected(12, -1);
        for (size_t i = 0; i < thresholds.size(); ++i)
            expected[static_cast<size_t>(thresholds[i] - 1)] = static_cast<int>(i);
        std::vector<int> shown;
        for (int defeat = 1; defeat <= 12; ++defeat) shown.push_back(f.Defeat());
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(f.offers().defeatChecks, 12);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Store::HasKey(CheckOffer::ShownKey(i)));
    }

    // A later launch that passed two thresholds at once shows the first unseen, then the next.
    OfferFixture g;
    g.offers().chanceRepeat = 0.0f;
    // Offer 1 is marked as seen, so the scheduler has to step over it and give 0, then 2. The
    // second defeat counts thresholds[1] + 7, so the third threshold may lie at most 7 above the
    // second for offer 2 to be due by then.
    Store::SetInt("countDie", thresholds[1] + 5);
    Store::SetInt(CheckOffer::ShownKey(1), 1);
    EXPECT_EQ(g.Defeat(), 0);
    EXPECT_EQ(g.Defeat(), 2);
    EXPECT_EQ(g.Defeat(), -1) << "every offer seen";
}

TEST(OfferScheduler, AfterTheNewOnesADefeatMayShowOneAlreadyPassedAtItsChance) {
    OfferFixture f;
    const int first = f.offers().offers[0].countDie;
    const int second = f.offers().offers[1].countDie;
    // One short of the threshold, because Defeat itself adds the defeat that reaches it.
    Store::SetInt("countDie", first - 1);
    f.offers().chanceRepeat = 0.0f;
    EXPECT_EQ(f.Defeat(), 0);
    f.offers().chanceRepeat = 1.0f;
    // Only the offer whose threshold passed comes again.
    for (int d = first + 1; d < second; ++d) EXPECT_EQ(f.Defeat(), 0);
    EXPECT_EQ(f.Defeat(), 1) << "a new one before any repeat";

    // At a chance in between, some defeats repeat and some show nothing.
    f.offers().chanceRepeat = 0.5f;
    // The count now runs from second + 1 to second + 40 and crosses the third threshold on the
    // way. Up to there a defeat may show an old offer or nothing; only the defeats after it are
    // tallied, so the tallies add up to 40 - (third - second). The limits of 5 are loose, since
    // these draws really are random.
    int repeats = 0, none = 0;
    for (int i = 0; i < 40; ++i) {
        const int shown = f.Defeat();
        const int died = Store::GetInt("countDie");
        const int third = f.offers().offers[2].countDie;
        if (died < third) {
            EXPECT_LE(shown, 1);
        } else if (died == third) {
            EXPECT_EQ(shown, 2) << "the new one first";
        } else {
            ++(shown >= 0 ? repeats : none);
        }
    }
    EXPECT_GT(repeats, 5);
    EXPECT_GT(none, 5);
    // One defeat reached the first threshold, second - first - 1 repeated it, one reached the
    // second, and 40 came from the loop. With thresholds 3 and 6 that is 1 + 2 + 1 + 40 = 44, the
    // same as 3 + 40 + 1.
    EXPECT_EQ(f.offers().defeatChecks, static_cast<int>(second - first) + 40 + 1);
}

TEST(OfferScheduler, APopupOnShowHoldsBackTheNextAndTheEndOfALevelHoldsItsButtons) {
    OfferFixture f;
    f.offers().chanceRepeat = 0.0f;
    // Fifty defeats lie past every threshold, so each offer is due and only the popup already on
    // show can hold the next one back.
    Store::SetInt("countDie", 50);
    f.offers().TrungGian1();
    f.w.Step();
    ASSERT_EQ(f.ShownOffer(), 0);
    f.offers().TrungGian1();
    f.w.Step();
    EXPECT_EQ(f.ShownOffer(), 0) << "one popup at a time";
    // A call that is held back must not mark the waiting offer as seen, or the player would never
    // get it as a new one.
    EXPECT_FALSE(Store::HasKey(CheckOffer::ShownKey(1)));

    GameObject& popup = *f.offers().offers[0].popup;
    // While this object is active both ways out of a popup return false and leave it open. The
    // same Dismiss works as soon as the object is off.
    f.c->RayCastTarget_NoColor->SetActive(true);
    EXPECT_FALSE(f.offers().Dismiss(popup));
    EXPECT_FALSE(f.offers().Leave(popup));
    EXPECT_TRUE(popup.activeSelf()) << "the end of the level still swallows touches";
    f.c->RayCastTarget_NoColor->SetActive(false);
    EXPECT_TRUE(f.offers().Dismiss(popup));
    EXPECT_FALSE(popup.activeSelf());

    // One shown at a level's end goes when the level is left.
    f.c->state_Idle_Win_Lost = 2;
    // Offer 1 is still unseen and a repeat is certain, so some popup must come; which one does not
    // matter here, hence the check for 0 or more.
    f.offers().chanceRepeat = 1.0f;
    f.offers().TrungGian1();
    f.w.Step(2);
    ASSERT_GE(f.ShownOffer(), 0);
    f.c->HomeBtn();
    f.w.Step();
    EXPECT_EQ(f.ShownOffer(), -1);
}

TEST(OfferScheduler, DonationsComeEveryNthCountedVictoryInOrderUntilEachIsTaken) {
    OfferFixture f;
    CheckOffer& o = f.offers();
    const int n = o.everyVictoryDonate;
    ASSERT_GE(n, 2);
    ASSERT_EQ(o.donates.size(), 3u);
    GameObject& button = *o.btnDonate;
    EXPECT_FALSE(button.activeSelf()) << "no donation seen yet";

    // Without a counted victory, nothing.
    o.CallDonate();
    f.w.Step();
    EXPECT_EQ(f.ShownDonate(), -1);

    // Victories 1 to n - 1 show nothing and the nth shows the popup. The same loop comes back
    // after each popup, which proves that the count starts over.
    for (int v = 1; v < n; ++v) EXPECT_EQ(f.Victory(), -1);
    EXPECT_EQ(f.Victory(), 0);
    EXPECT_TRUE(Store::HasKey("ShowBtnDonate"));
    EXPECT_TRUE(button.activeSelf());
    EXPECT_EQ(Store::GetInt("currentDonate"), 0) << "closed, not taken";
    for (int v = 1; v < n; ++v) EXPECT_EQ(f.Victory(), -1);
    EXPECT_EQ(f.Victory(false), 0) << "the same popup until it is taken";
    // Leave does not count the donation by itself. Only TakeDonate moves "currentDonate" on, by
    // one each time, so the value is 1 after both calls.
    ASSERT_TRUE(o.Leave(*o.donates[0]));
    o.TakeDonate();
    EXPECT_EQ(Store::GetInt("currentDonate"), 1);
    for (int v = 1; v < n; ++v) EXPECT_EQ(f.Victory(), -1);
    EXPECT_EQ(f.Victory(), 1);

    // The home button opens the one offered now; the last taken hides it for good.
    o.OpenDonate();
    EXPECT_EQ(f.ShownDonate(), 1);
    o.Dismiss(*o.donates[1]);
    // "currentDonate" is an index into donates, so 3 with three popups means that none is left.
    // That value hides the button and is where TakeDonate stops.
    o.TakeDonate();
    o.TakeDonate();
    EXPECT_EQ(Store::GetInt("currentDonate"), 3);
    EXPECT_FALSE(button.activeSelf());
    o.TakeDonate();
    EXPECT_EQ(Store::GetInt("currentDonate"), 3) << "nothing past the last";
    for (int v = 0; v < n; ++v) EXPECT_EQ(f.Victory(), -1);
    o.ShowBtnDonate_Menu();
    EXPECT_FALSE(button.activeSelf());
    // Four rounds of n victories, plus the direct CallDonate at the top. That call is counted
    // although it showed nothing.
    EXPECT_EQ(o.victoryChecks, 4 * n + 1);

    // A damaged count reads as the first popup, with a line saying so.
    Store::SetInt("currentDonate", -4);
    o.ShowBtnDonate_Menu();
    EXPECT_TRUE(button.activeSelf());
    EXPECT_TRUE(f.w.LogContains("\"currentDonate\" holds -4"));
}

TEST(OfferScheduler, TheHomeButtonFollowsTheStoredKeys) {
    struct Case {
        bool seen;
        int current;
        bool shown;
    };
    // The button needs both a popup seen before and an index below 3: 2 is the last donation, 3 is
    // past the end. Each case gets its own fixture, as the first relies on "ShowBtnDonate" being
    // absent.
    for (const Case k : {Case{false, 0, false}, Case{true, 0, true}, Case{true, 2, true}, Case{true, 3, false}}) {
        SCOPED_TRACE(testing::Message() << k.seen << " " << k.current);
        OfferFixture f;
        if (k.seen) Store::SetInt("ShowBtnDonate", 1);
        Store::SetInt("currentDonate", k.current);
        f.offers().ShowBtnDonate_Menu();
        EXPECT_EQ(f.offers().btnDonate->activeSelf(), k.shown);
    }
}

TEST(OfferScheduler, APopupLeadsWhereItSaysAndTakingADonationCountsIt) {
    OfferFixture f;
    CheckOffer& o = f.offers();
    UIcontroler& ui = *f.c->UIcontrol;
    GameObject& donate = *o.donates[0];
    donate.SetActive(true);
    // The ASSERT leaves only this lambda when a button is missing, so the test goes on and the
    // later checks fail as well.
    auto press = [](GameObject& popup, const char* name) {
        Transform* t = popup.transform().Find(std::string("OfferPanel/") + name);
        ASSERT_NE(t, nullptr) << name;
        t->gameObject().GetComponent<Button>()->Press();
    };
    // The go button of a donation does three things at once: it closes the popup, counts the
    // donation and opens the coin shop on tab 0.
    press(donate, "OfferGo");
    EXPECT_FALSE(donate.activeSelf());
    EXPECT_EQ(Store::GetInt("currentDonate"), 1);
    EXPECT_TRUE(ui.FormShopCoin_->gameObject().activeSelf());
    EXPECT_EQ(ui.FormShopCoin_->tabGroup, 0);

    ui.FormShopCoin_->Close();
    GameObject& boxes = *o.offers[1].popup;
    boxes.SetActive(true);
    press(boxes, "OfferGo");
    EXPECT_TRUE(ui.formLuckyBox->gameObject().activeSelf());
    EXPECT_EQ(Store::GetInt("currentDonate"), 1) << "an offer is no donation";

    ui.formLuckyBox->Close();
    GameObject& upgrade = *o.offers[0].popup;
    upgrade.SetActive(true);
    press(upgrade, "OfferClose");
    EXPECT_FALSE(upgrade.activeSelf());
    EXPECT_FALSE(ui.formFighter->gameObject().activeSelf()) << "closing leads nowhere";
}
