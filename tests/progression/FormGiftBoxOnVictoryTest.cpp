/*
 * Checks when the victory gift box is offered and that an offered box pays once. GiveBoxReward
 * makes a pacing check and shows or hides the box, and OnRewardAdcallback claims it; the pacing
 * state lives in the Store under kClaims, kWait and kChecks. Box tests the component alone, while
 * Victory loads the main scene and reaches the same component through FormWinCampaign and a
 * scripted video. The size of the prize varies, so the tests compare totals before and after a
 * claim with a range.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/Done_GameController.h"
#include "common/ReturningPlayer.h"
#include "common/StoreRestart.h"
#include "common/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/sdk/AdMediation.h"
#include "platform/settings/Settings.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "progression/FormGiftBoxOnVictory.h"
#include "scene/SceneBuilder.h"
#include "screens/FormWinCampaign.h"
#include "screens/GiftBoxPacing.h"
#include "services/Dorv_Ad.h"
#include "services/Dorv_Interface.h"

using namespace platform;
using testing_support::StoreRestart;
using testing_support::TestWorld;

namespace {

struct Box {
    TestWorld w;
    FormGiftBoxOnVictory* box = nullptr;
    Box() {
        // Level 5 is past levels 0 and 1, where GiveBoxReward leaves the box as it finds it.
        Store::SetInt("level_name", 5);
        box = &w.Create("GiftBox").AddComponent<FormGiftBoxOnVictory>();
        w.Step();
    }
    bool shown() const { return box->gameObject().activeSelf(); }
};

// What the gift box can pay, added up.
int Paid() {
    // A prize may land in different keys, so one total over gold, gem and Present0 to Present4
    // shows a payout wherever it went.
    int n = Store::GetInt("gold") + Store::GetInt("gem");
    for (int i = 0; i <= 4; ++i) n += Store::GetInt("Present" + std::to_string(i));
    return n;
}

// The authored scene with its campaign victory screen, the rewarded videos scripted.
struct Victory {
    TestWorld w;
    Done_GameController* c = nullptr;
    FormWinCampaign* win = nullptr;
    Victory() {
        // The script is registered under the rewarded unit's id before the scene loads, so it is
        // in place when the scene's own code first asks for a video.
        AdScript script;
        script.loadSeconds = 0.1;
        script.closeAfter = 0.5;
        w->Module<AdMediation>().SetScript(Settings::GetString("ad_unit_rewarded"), script);
        // The level and the returning-player state are stored before LoadScene, so the scene
        // starts with them.
        Store::SetInt("level_name", 6);
        w->SetSceneBuilder(scene::BuildScene);
        testing_support::MarkReturningPlayer();
        w->LoadScene(scene::kMainScene);
        w.StepSeconds(0.5);
        // The controller comes from the loaded scene, so it can be fetched only after the load and
        // the steps that follow it.
        c = Done_GameController::Current;
        win = c->formWinCampaign.get();
        c->isNewLevel = false;
        c->tiencong = 1000;
    }
    // activeInHierarchy also takes the parents into account: a box left active under a closed
    // victory screen counts as hidden.
    bool boxShown() const { return win->objGiftBox->activeInHierarchy(); }
};

}  // namespace

TEST(GiftBoxOnVictory, TheFirstLevelsNeitherShowNorHideTheBox) {
    for (int level : {0, 1}) {
        Box b;
        // Replaces the level 5 stored by the fixture. The check is then made once from a hidden
        // box and once from a showing one, and neither state may change.
        Store::SetInt("level_name", level);
        b.box->gameObject().SetActive(false);
        b.box->GiveBoxReward();
        EXPECT_FALSE(b.shown());
        b.box->gameObject().SetActive(true);
        b.box->GiveBoxReward();
        EXPECT_TRUE(b.shown());
        EXPECT_TRUE(b.box->offered()) << "a box left showing is on offer";
    }
}

// Past two claims the box waits for the drawn count and then shows at every check; a claim
// starts the count again even when it had passed the wait.
TEST(GiftBoxOnVictory, PacingWaitsForTheDrawnCountAndAClaimResetsIt) {
    Box b;
    Store::SetInt(GiftBoxPacing::kClaims, 2);
    Store::SetInt(GiftBoxPacing::kWait, 3);
    // With a wait of 3, checks 1 and 2 keep the box hidden and check 3 shows it. Checks 4 and 5
    // show it as well, because the count has reached the wait and no claim has cleared it.
    const bool expected[] = {false, false, true, true, true};
    for (bool e : expected) {
        b.box->GiveBoxReward();
        EXPECT_EQ(b.shown(), e);
    }
    // The claim comes at check 5, past the wait of 3. It erases the check count and stores a new
    // wait between 1 and 3, so the next box has to be waited for again.
    b.box->OnRewardAdcallback();
    EXPECT_FALSE(Store::HasKey(GiftBoxPacing::kChecks));
    const int wait = Store::GetInt(GiftBoxPacing::kWait);
    EXPECT_GE(wait, 1);
    EXPECT_LE(wait, 3);
    // The claim counter does not go beyond 2, the value from which the wait applies.
    EXPECT_EQ(Store::GetInt(GiftBoxPacing::kClaims), 2);
}

TEST(GiftBoxOnVictory, OnlyAnOfferedBoxPaysAndOnlyOnce) {
    Box b;
    Store::SetInt("gold", 0);
    Store::SetInt("gem", 0);
    auto paid = [] {
        int n = Store::GetInt("gold") + Store::GetInt("gem");
        for (int i = 0; i <= 4; ++i) n += Store::GetInt("Present" + std::to_string(i));
        return n;
    };
    b.box->OnRewardAdcallback();
    EXPECT_EQ(Store::GetInt(GiftBoxPacing::kClaims), 0) << "no box offered";
    // With no claims stored yet, the very first check offers the box without a wait.
    b.box->GiveBoxReward();
    ASSERT_TRUE(b.shown());
    StoreRestart restart(b.w);
    const auto reads = restart.Run([&] { b.box->OnRewardAdcallback(); });
    EXPECT_EQ(reads.beforeCommit.Int(GiftBoxPacing::kClaims), 0);
    EXPECT_EQ(reads.afterCommit.Int(GiftBoxPacing::kClaims), 1) << "claim and credit in one commit";
    EXPECT_FALSE(b.shown());
    // The total is taken after the first claim, so a repeated callback has to leave both it and
    // the claim counter unchanged.
    const int once = paid();
    b.box->OnRewardAdcallback();
    EXPECT_EQ(paid(), once);
    EXPECT_EQ(Store::GetInt(GiftBoxPacing::kClaims), 1);
}

// The victory screen's box is the gift box: each opening runs its pacing, its button asks for
// video 20, and the video pays once.
TEST(GiftBoxOnVictory, TheVictoryScreenPacesItsBoxAndPaysItAfterVideoTwenty) {
    Victory v;
    ASSERT_TRUE(v.win->giftBox);
    // The screen's object and the component's object are one and the same, so hiding or claiming
    // through either is seen by both.
    EXPECT_EQ(&v.win->giftBox->gameObject(), v.win->objGiftBox.get());
    Store::SetInt(GiftBoxPacing::kClaims, 2);
    Store::SetInt(GiftBoxPacing::kWait, 3);
    for (bool expected : {false, false, true}) {
        // Each opening counts as one pacing check. The screen is closed and given a second to
        // finish before the next opening.
        v.win->Open();
        EXPECT_EQ(v.boxShown(), expected);
        v.win->Close();
        v.w.StepSeconds(1.0);
    }
    v.win->Open();
    ASSERT_TRUE(v.boxShown());
    // Waits for the scripted video to load, with a limit of 120 steps so that a load that fails
    // ends in a failed expectation and not an endless loop.
    for (int i = 0; i < 120 && !Dorv_Ad::Current->RewardedReady(); ++i) v.w.Step();
    const int before = Paid();
    v.win->objGiftBox->GetComponent<platform::Button>()->onClick.Invoke();
    EXPECT_EQ(Dorv_Interface::Current->RewardId, FormGiftBoxOnVictory::kVideoId);
    // The script closes the video after 0.5 seconds; 1.5 seconds leave room for the reward to be
    // paid and the box to be hidden.
    v.w.StepSeconds(1.5);
    EXPECT_FALSE(v.boxShown());
    EXPECT_GE(Paid() - before, 700);
    EXPECT_LE(Paid() - before, 1200);
    EXPECT_FALSE(Store::HasKey(GiftBoxPacing::kChecks));
}

// The screen's own claim pays only while its box is offered and unclaimed, and the credit
// lands in the same commit as the pacing keys.
TEST(GiftBoxOnVictory, TheScreensOwnClaimPaysOnlyAnOfferedBoxOnce) {
    Victory v;
    testing_support::StoreRestart restart(v.w);
    Store::SetInt("level_name", 6);
    const int start = Paid();
    v.win->OnRewardAdcallback();
    EXPECT_EQ(Paid(), start) << "no victory screen opened yet";
    // A box the pacing keeps hidden is not on offer.
    Store::SetInt(GiftBoxPacing::kClaims, 2);
    Store::SetInt(GiftBoxPacing::kWait, 3);
    v.win->Open();
    ASSERT_FALSE(v.boxShown());
    v.win->OnRewardAdcallback();
    EXPECT_EQ(Paid(), start);
    EXPECT_EQ(Store::GetInt(GiftBoxPacing::kChecks), 1) << "the check counted, no claim reset it";
    v.win->Close();
    v.w.StepSeconds(1.0);

    // The earlier opening left the check count at 1. Lowering the wait to 1 makes the next
    // opening, check 2, show the box.
    Store::SetInt(GiftBoxPacing::kWait, 1);
    v.win->Open();
    ASSERT_TRUE(v.boxShown());
    const int gold = Store::GetInt("gold");
    const auto reads = restart.Run([&] { v.win->OnRewardAdcallback(); });
    const int paid = Store::GetInt("gold") - gold;
    EXPECT_GE(paid, 700);
    // The gain in gold must be wholly absent before the commit: if gold goes from 100 to 800, paid
    // is 700 and the earlier read must be 100.
    EXPECT_EQ(reads.beforeCommit.Int("gold"), reads.afterCommit.Int("gold") - paid);
    // The check count is still there before the commit and gone after it, so the pacing reset
    // cannot be saved without the credit.
    EXPECT_TRUE(reads.beforeCommit.Has(GiftBoxPacing::kChecks));
    EXPECT_EQ(reads.afterCommit.Int("gold"), Store::GetInt("gold"));
    EXPECT_FALSE(reads.afterCommit.Has(GiftBoxPacing::kChecks)) << "the claim and the credit in one commit";
    EXPECT_EQ(reads.afterCommit.Int(GiftBoxPacing::kWait), Store::GetInt(GiftBoxPacing::kWait));
    EXPECT_EQ(reads.afterCommit.Int(GiftBoxPacing::kClaims), 2);
    const int once = Paid();
    // The screen's callback and the component's own are both tried, because each could report a
    // finished video for the same box.
    v.win->OnRewardAdcallback();
    v.win->giftBox->OnRewardAdcallback();
    EXPECT_EQ(Paid(), once) << "a second completion, by either path, pays nothing";
}
