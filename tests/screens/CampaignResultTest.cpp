/*
 * Drives the screens that follow a battle and checks the text, objects and stored amounts they
 * leave behind. A typical test builds the scene, opens a form, sets the controller fields or store
 * keys involved, calls a reward or answer method and then steps frames so that counting, scaling
 * and closing can play out. Stored amounts such as "gold" outlive a single call, so cases that
 * must not affect each other build their own fixture, which is expected to start with an empty
 * store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/NumberFormat.h"
#include "progression/FormEarnGift.h"
#include "screens/FormResult.h"
#include "screens/FormDefeat.h"
#include "screens/FormInGame.h"
#include "screens/FormRate5Star.h"
#include "screens/FormShowX2Coin.h"
#include "screens/FormWinBoss.h"
#include "screens/FormWinCampaign.h"
#include "screens/ShowVictoryStep1.h"

using namespace platform;
using testing_support::ScreensFixture;

TEST(CampaignResult, TheCountUpShowsEveryStepOneAFrameAndNothingWithoutARange) {
    ScreensFixture f;
    FormWinCampaign& win = *f.c->formWinCampaign;
    win.Open();
    win.bonus_victory->SetText("");
    win.Add(0, 2000, 100);
    std::vector<std::string> shown;
    // The text is read before the frame is stepped, so the first sample is what Add itself wrote:
    // 100, not the blank. Twenty values fit in the thirty frames, and two steps within one frame
    // would lose a value and fail the comparison.
    for (int frame = 0; frame < 30; ++frame) {
        const std::string now = win.bonus_victory->text();
        if (shown.empty() || shown.back() != now) shown.push_back(now);
        f.w.Step();
    }
    std::vector<std::string> expected;
    for (int v = 100; v <= 2000; v += 100) expected.push_back(NumberFormat::Grouped(static_cast<int64_t>(v)));
    EXPECT_EQ(shown, expected);

    FormDefeat& defeat = *f.c->formDefeat;
    defeat.Open();
    defeat.txtTotalTime->SetText("untouched");
    // An empty range and a backward one leave the text alone; -100 to 0 takes a single step of 100
    // and shows "0".
    for (auto [begin, end] : {std::pair{500, 500}, std::pair{700, 300}, std::pair{-100, 0}}) {
        defeat.Add(begin, end, 100);
        f.w.Step(3);
        EXPECT_EQ(defeat.txtTotalTime->text(), begin < end ? "0" : "untouched") << begin << " to " << end;
    }
}

TEST(CampaignResult, DoubledCoinsShowWhatTheTwoPaymentsPaidTogether) {
    struct Case {
        TypePlay mode;
        int coins, bonus;
        const char* shown;
        int paid;
    };
    // paid is the second payment alone, while shown is both together: 300 + 40 puts 680 on the
    // line but moves the stored gold from 1000 to 1340.
    for (const Case& k : {Case{TypePlay::campaign, 300, 0, "600", 300}, Case{TypePlay::campaign, 300, 40, "680", 340},
                          Case{TypePlay::boss, 1500, 0, "3,000", 1500}, Case{TypePlay::endless, 700, 25, "1,450", 725}}) {
        ScreensFixture f;
        Done_GameController& c = *f.c;
        FormShowX2Coin& x2 = *c.formShowX2Coin;
        // The in-battle layer must be up, because the reward call changes nothing while it is
        // hidden, as the last block checks.
        c.formInGame->Open();
        c.typePlay = k.mode;
        c.tiencong = k.coins;
        c.BonusCoin = k.bonus;
        Store::SetInt("gold", 1000);
        const Ref<Text> line = k.mode == TypePlay::boss      ? c.formWinBoss->GoldVictoryBoss
                               : k.mode == TypePlay::endless ? c.formResult->ResultCoin
                                                             : c.formWinCampaign->txtCoin;
        // The slot has to go with the mode: it picks the X2Position entry where the X2 mark is
        // expected to land.
        const int slot = k.mode == TypePlay::boss ? 1 : k.mode == TypePlay::endless ? 2 : 0;
        x2.X2AllEndGame(line, slot, k.coins, k.bonus, 0.0f);
        EXPECT_TRUE(x2.X2ByVideoBtn->activeSelf()) << "each result offers it again";
        x2.X2CoinByVideoAllOption();
        EXPECT_EQ(line->text(), k.shown) << k.coins << " + " << k.bonus;
        EXPECT_EQ(Store::GetInt("gold"), 1000 + k.paid);
        EXPECT_FALSE(x2.X2ByVideoBtn->activeSelf());
        EXPECT_TRUE(x2.X2->activeSelf());
        EXPECT_EQ(x2.X2->transform().position(), x2.X2Position[slot]->position());
        // The mark appears at scale 5 and has shrunk to its normal size 0.3 s later.
        EXPECT_EQ(x2.X2->transform().localScale().x, 5.0f);
        f.w.StepSeconds(0.3);
        EXPECT_NEAR(x2.X2->transform().localScale().x, 1.0f, 1e-4f);
    }
    // With the in-battle layer hidden the reward is dropped.
    ScreensFixture f;
    f.c->formInGame->gameObject().SetActive(false);
    f.c->tiencong = 300;
    f.c->formWinCampaign->txtCoin->SetText("300");
    f.c->formShowX2Coin->X2CoinByVideoAllOption();
    EXPECT_EQ(f.c->formWinCampaign->txtCoin->text(), "300");
    EXPECT_EQ(Store::GetInt("gold"), 0);
}

TEST(CampaignResult, TheGiftBoxPaysByTheRollAndKeepsThePacing) {
    struct Case {
        bool isNew;
        int roll;
        const char* key;
    };
    // Rolls 39 and 40 sit on either side of the border between gold and presents. With isNew
    // false, even 95, a gem otherwise, pays gold.
    for (const Case& k : {Case{true, 39, "gold"}, Case{true, 40, "Present0"}, Case{true, 89, "Present4"},
                          Case{true, 95, "gem"}, Case{false, 95, "gold"}}) {
        const auto [key, amount] = FormWinCampaign::GiftBoxReward(k.isNew, k.roll, 1000, 0.7f);
        EXPECT_EQ(key, k.key) << k.roll;
        // 0.7f lies just under 0.7: in float, 1000 times it rounds to 700, while in double the
        // product stays just below 700 and would truncate to 699.
        EXPECT_EQ(amount, key == "gold" ? 700 : 1) << k.roll;
    }
    EXPECT_EQ(FormWinCampaign::GiftBoxReward(false, 0, 1000, 1.2f).second, 1200);
    EXPECT_EQ(FormWinCampaign::GiftBoxReward(false, 0, 333, 0.7f).second, 233) << "truncated";

    ScreensFixture f;
    FormWinCampaign& win = *f.c->formWinCampaign;
    f.c->isNewLevel = false;
    f.c->tiencong = 1000;
    // With isNewLevel false the box is expected to give gold, between 700 and 1200 for 1000 coins.
    // The claim counter runs 1, 2, 2, and showNextBox first appears with the third claim.
    for (int claim = 1; claim <= 3; ++claim) {
        win.Open();
        EXPECT_TRUE(win.objGiftBox->activeSelf());
        // Given a value first, so that its removal by the claim can be seen.
        Store::SetInt("showCurren", 4);
        const int gold = Store::GetInt("gold");
        win.OnRewardAdcallback();
        EXPECT_FALSE(win.objGiftBox->activeSelf());
        EXPECT_GE(Store::GetInt("gold") - gold, 700);
        EXPECT_LE(Store::GetInt("gold") - gold, 1200);
        // The whole list is compared, so a reward left over from the previous claim would fail
        // here.
        EXPECT_EQ(win.kk, std::vector<std::string>{"gold"});
        EXPECT_FALSE(Store::HasKey("showCurren"));
        EXPECT_EQ(Store::GetInt("CountTimeEarnBox"), std::min(claim, 2)) << claim;
        if (claim < 3) {
            EXPECT_FALSE(Store::HasKey("showNextBox")) << claim;
        }
    }
    EXPECT_GE(Store::GetInt("showNextBox"), 1);
    EXPECT_LE(Store::GetInt("showNextBox"), 3);
}

TEST(CampaignResult, TheRatingLightsTheStarsAndClosesWithOrWithoutThanks) {
    for (int stars : {5, 3}) {
        ScreensFixture f;
        FormRate5Star& rate = *f.c->formRate5Star;
        FormEarnGift& gift = *f.c->formEarnGift;
        rate.Open();
        rate.AgreeRate5Star(stars);
        EXPECT_EQ(Store::GetInt("darate"), 1);
        const Transform& lit = rate.YellowStarParent->transform();
        for (int i = 0; i < 5; ++i) EXPECT_EQ(lit.GetChild(i)->gameObject().activeSelf(), i < stars) << stars;
        f.w.Step(2);
        // Five stars close the form within two frames and show no thanks panel. Three stars keep
        // it up at this point; it is gone after the next 1.7 s, with the panel shown.
        EXPECT_EQ(rate.gameObject().activeSelf() || rate.isOpened, stars < 5) << stars;
        f.w.StepSeconds(1.7);
        EXPECT_FALSE(rate.gameObject().activeSelf()) << stars;
        EXPECT_EQ(gift.PanelBuySuccess && gift.PanelBuySuccess->activeSelf(), stars < 5) << stars;
    }
    // Closing the prompt is no answer.
    ScreensFixture f;
    f.c->formRate5Star->Open();
    f.c->formRate5Star->Close();
    // Asks for the key itself, since a missing key and a stored 0 both read as 0 through GetInt.
    EXPECT_FALSE(Store::HasKey("darate"));
}

TEST(CampaignResult, TheVictoryBannerBurstsAndLoopsOnItsEvents) {
    ScreensFixture f;
    ShowVictoryStep1& banner = *f.c->showVictoryStep1;
    banner.Open();
    EXPECT_EQ(banner.skeletonGraphic->AnimationName(), banner.idle[0]);
    EXPECT_FALSE(banner.Partical->activeSelf());
    // The burst is hidden at first and visible by 0.5 s; by 1.1 s the idle[1] animation has taken
    // over from idle[0].
    f.w.StepSeconds(0.5);
    EXPECT_TRUE(banner.Partical->activeSelf());
    f.w.StepSeconds(0.6);
    EXPECT_EQ(banner.skeletonGraphic->AnimationName(), banner.idle[1]);
    banner.Close();
    // The extra second would reveal an event still pending after Close that switched the burst on
    // again.
    f.w.StepSeconds(1.0);
    EXPECT_FALSE(banner.Partical->activeSelf());
}

TEST(CampaignResult, TheDefeatCaptionsComeFromTheTextTable) {
    ScreensFixture f;
    FormDefeat& defeat = *f.c->formDefeat;
    defeat.Open();
    EXPECT_EQ(defeat.DF_Score_Title->text(), f.paper->YourScore);
    EXPECT_EQ(defeat.DF_High_Score_Title->text(), "High Score:");
    EXPECT_EQ(defeat.DF_Coin_title->text(), f.paper->YourReward);
    FormWinCampaign& win = *f.c->formWinCampaign;
    win.high_score->SetText("kept");
    // The call is expected to leave the line as it was, so the text set just before stays and
    // 99999 does not appear.
    win.UpateHighScore("99999");
    EXPECT_EQ(win.high_score->text(), "kept");
}
