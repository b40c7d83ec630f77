/*
 * Plays out the loss of the last life: the timed revive offer, its price and limits, the ways its
 * countdown is held or resumed, and the defeat sequence for each mode. DefeatFixture starts a
 * fight, and Die() hands the decision to SauKhiChet, which either opens the offer or refuses at
 * once. Tests about the aftermath call TuChoiHoiSinh directly and skip the offer. What follows a
 * refusal is spread over about a second, so the step lengths matter: each one lands between two
 * events of the sequence. State is read from the controller, the screen texts and the Store.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "platform/core/Time.h"
#include "platform/store/Store.h"
#include "progression/Control_VipSystem.h"
#include "progression/FormShopCoin.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormAllButon.h"
#include "screens/FormDailyChalenger.h"
#include "screens/FormDefeat.h"
#include "screens/FormDefeatBoss.h"
#include "screens/FormDefeatDailyChallenger.h"
#include "screens/FormEndless.h"
#include "screens/FormInGame.h"
#include "screens/FormMiniShop.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormResult.h"
#include "screens/FormSaveMe.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/StopCountTime.h"
#include "screens/TutorialUpgradeFighter1.h"
#include "screens/UIcontroler.h"
#include "services/Dorv_Interface.h"

using namespace platform;
using testing_support::BattleFixture;

namespace {

// The currency the offer shows, as the player reads it: its price and the icon beside it.
enum class Price { none, coins, gems };

// Puts the controller in a fight where a death leads to the normal offer. TutorialSaveMe is set
// because without that key the tutorial takes the place of the countdown, and the limit of 2
// allows a coin revive and then a gem revive at VIP 0. Tests that need other values overwrite them
// before calling Die(), since the decision is made inside that call.
struct DefeatFixture : BattleFixture {
    DefeatFixture() {
        WaitForAnalytics();
        Store::SetInt("TutorialSaveMe", 1);
        c->watchToEarnCoin->limit_saveme = 2;
        StartFight();
    }
    // The last life is lost: what hoisinh leaves behind before it asks for the decision.
    void Die(TypePlay mode = TypePlay::campaign) {
        c->typePlay = mode;
        c->Game_state = false;
        c->mang = 0;
        // Decides within the call: Lost(), price() and Countdown() can be read right after it
        // without stepping a frame.
        c->SauKhiChet();
    }
    // A revive bought on the screen: lives back and, as the respawn does, the countdown held
    // and the ship in play again.
    void Revive() {
        c->congmang(2);
        c->CountingTimeLost = false;
        c->Game_state = true;
        // Written after congmang, so mang ends at 1 whatever that call left there.
        // solandunghoisinh is not touched: a test that needs the revive counted sets it or goes
        // through WatchAdsToAddturn.
        c->mang = 1;
    }
    FormSaveMe& saveMe() const { return *c->formSaveMe; }
    std::string Countdown() const { return saveMe().countDownTime->text(); }
    Price price() const {
        const FormSaveMe& s = saveMe();
        // An empty price text counts as no offer, whatever icon was left beside it. A sprite that
        // is neither of the two also gives none, so a wrong icon fails the comparison and does not
        // pass as a currency.
        if (s.GoldHoiSinh->text().empty()) return Price::none;
        return s.anhgemHoiSinh->sprite == s.goldImage ? Price::coins
               : s.anhgemHoiSinh->sprite == s.gemImage ? Price::gems
                                                       : Price::none;
    }
    // Asks for activity in the hierarchy, so an object that is active itself under a closed screen
    // counts as hidden. A null reference counts as hidden too.
    bool Shown(const Ref<GameObject>& o) const { return o && o->activeInHierarchy(); }
    bool Shown(const Component* form) const { return form && form->gameObject().activeInHierarchy(); }
    bool Lost() const { return c->state_Idle_Win_Lost == 2; }
};

}  // namespace

// Follows one refusal along its whole timeline. The offer runs out at 12 s; the later steps read
// the state about 0.25, 1.05 and 1.15 s after that, so moving any delay in the sequence can shift
// an event past its check.
TEST(Defeat, FirstDeathOffersACoinReviveAndRefusesAfterTwelveSeconds) {
    DefeatFixture f;
    f.c->mandangchon = 6;
    f.c->campaignScore = 4321;
    // The high score key ends in mandangchon itself, here 6, and not in a level number counted
    // from 1.
    Store::SetInt("highscore6", 1000);
    f.Die();
    EXPECT_TRUE(f.Shown(&f.saveMe()));
    EXPECT_TRUE(f.c->formCoinGem->gameObject().activeInHierarchy());
    EXPECT_EQ(f.Countdown(), "12");
    EXPECT_EQ(f.price(), Price::coins);
    EXPECT_TRUE(f.Shown(f.saveMe().QuangCaoHoiSinh));

    // The number shown is what is left, rounded up: after 11.9 s it still reads 1, and 0.2 s later
    // it reads 0 and the run is lost.
    f.w.StepSeconds(11.9);
    EXPECT_FALSE(f.Lost());
    EXPECT_EQ(f.Countdown(), "1");
    f.w.StepSeconds(0.2);
    EXPECT_TRUE(f.Lost());
    EXPECT_EQ(f.Countdown(), "0");
    EXPECT_FALSE(f.Shown(&f.saveMe()));
    EXPECT_TRUE(f.Shown(f.c->formDefeat.get()));
    EXPECT_TRUE(f.c->playerdied);
    EXPECT_TRUE(f.Shown(f.c->RayCastTarget_NoColor));

    f.w.StepSeconds(0.15);
    EXPECT_EQ(Store::GetInt("countDie"), 1);
    EXPECT_TRUE(f.Shown(f.c->Dark_ground_ingame));
    f.w.StepSeconds(0.8);
    // The same score appears twice in different forms: plain in _endScoreText, with a thousands
    // separator in total_defeat.
    EXPECT_EQ(f.c->formDefeat->_endScoreText->text(), "4321");
    EXPECT_EQ(f.c->formDefeat->total_defeat->text(), "4,321");
    EXPECT_EQ(Store::GetInt("highscore6"), 4321);
    EXPECT_EQ(f.c->formDefeat->txtHighScore->text(), "4321");
    // RayCastTarget_NoColor is still up about 1.05 s after the refusal and gone by 1.15 s, and the
    // end bar is checked after it has gone.
    EXPECT_TRUE(f.Shown(f.c->RayCastTarget_NoColor));
    f.w.StepSeconds(0.1);
    EXPECT_FALSE(f.Shown(f.c->RayCastTarget_NoColor));
    FormAllButon& bar = *f.c->formAllButon;
    EXPECT_TRUE(f.Shown(&bar));
    EXPECT_TRUE(f.Shown(bar.HomeBtn));
    EXPECT_TRUE(f.Shown(bar.Replay));
    EXPECT_TRUE(f.Shown(bar.btnUpgrade));
    EXPECT_FALSE(f.Shown(bar.nextLevelCampaign));
    EXPECT_EQ(bar.Replay->transform().position(), f.c->ReplayCampaign->position());
    EXPECT_EQ(bar.btnUpgrade->transform().position(), f.c->tranUpgradeCampaign->position());
    // A campaign defeat pays no coins, unlike the endless result.
    EXPECT_EQ(f.c->tiencong, 0);
    EXPECT_EQ(Store::GetInt("gold"), 0);
}

TEST(Defeat, RevivesFollowTheRemoteLimitAndTheVipLevel) {
    struct Case {
        int used, limit, vip;
        Price price;  // none: refused at once
        bool video;
    };
    // The rows fit a total of limit plus one at VIP 5. With limit 2 and VIP 0, use 0 costs coins,
    // use 1 costs gems and use 2 is refused; VIP 5 still offers gems at use 2 and refuses at use
    // 3. With limit 0, VIP 5 alone gives the first revive. The video is offered with the first
    // revive and not with later ones.
    for (const Case& k : {Case{0, 2, 0, Price::coins, true}, Case{1, 2, 0, Price::gems, false},
                          Case{2, 2, 0, Price::none, false}, Case{0, 0, 0, Price::none, false},
                          Case{0, 0, 5, Price::coins, true}, Case{2, 2, 5, Price::gems, false},
                          Case{3, 2, 5, Price::none, false}}) {
        DefeatFixture f;
        f.c->watchToEarnCoin->limit_saveme = k.limit;
        Store::SetInt("currentVip", k.vip);
        f.c->solandunghoisinh = k.used;
        // Starts in the opposite state to the one expected, so the check below passes only if the
        // controller really switched the video button.
        f.saveMe().QuangCaoHoiSinh->SetActive(!k.video);
        f.Die();
        const std::string what = std::to_string(k.used) + " used of " + std::to_string(k.limit) + " at VIP " +
                                 std::to_string(k.vip);
        EXPECT_EQ(f.Lost(), k.price == Price::none) << what;
        EXPECT_EQ(f.price(), k.price) << what;
        if (k.price != Price::none) {
            EXPECT_EQ(f.Shown(f.saveMe().QuangCaoHoiSinh), k.video) << what;
            EXPECT_EQ(f.Countdown(), "12") << what;
        } else {
            EXPECT_FALSE(f.Shown(&f.saveMe())) << what;
            // Long enough for the defeat sequence to reach the end bar, which shows that a refusal
            // at once runs the same course as one by timeout.
            f.w.StepSeconds(1.2);
            EXPECT_TRUE(f.Shown(f.c->formAllButon.get())) << what;
        }
    }
}

TEST(Defeat, FirstDeathEverShowsTheReviveTutorialInstead) {
    DefeatFixture f;
    Store::DeleteKey("TutorialSaveMe");
    f.Die();
    EXPECT_TRUE(f.c->tutorialUpgradeFighter1->PanelTutorial_SaveMe->activeSelf());
    EXPECT_TRUE(f.Shown(&f.saveMe()));
    // The offer is open but its countdown is held, so 15 s, more than the full 12, pass without a
    // defeat.
    EXPECT_FALSE(f.c->CountingTimeLost);
    f.w.StepSeconds(15.0);
    EXPECT_FALSE(f.Lost());
}

TEST(Defeat, DailyChallengesReviveForGemsByTheirRunKindOrNotAtAll) {
    using Kind = FormDailyChalenger::TypeResult;
    struct Case {
        TypePlay mode;
        Kind kind;
        int used;
        bool refused;
    };
    // A free run gets no revive. A paid x4 run gets two, so use 2 is refused, and a paid x2 run
    // gets one, so use 1 is refused. The remote limit of 2 set by the fixture does not stretch the
    // x2 run.
    for (const Case& k : {Case{TypePlay::dailyChallengerFree, Kind::x4, 0, true},
                          Case{TypePlay::dailyChallengerPaid, Kind::x4, 0, false},
                          Case{TypePlay::dailyChallengerPaid, Kind::x4, 1, false},
                          Case{TypePlay::dailyChallengerPaid, Kind::x4, 2, true},
                          Case{TypePlay::dailyChallengerPaid, Kind::x2, 0, false},
                          Case{TypePlay::dailyChallengerPaid, Kind::x2, 1, true}}) {
        DefeatFixture f;
        f.c->formDailyChalenger->typeResult = k.kind;
        f.c->solandunghoisinh = k.used;
        f.Die(k.mode);
        const std::string what = (k.mode == TypePlay::dailyChallengerFree ? "free, " : "paid, ") +
                                 std::to_string(static_cast<int>(k.kind)) + ", " + std::to_string(k.used) + " used";
        EXPECT_EQ(f.Lost(), k.refused) << what;
        EXPECT_EQ(f.Shown(f.c->formDefeatDailyChallenger.get()), k.refused) << what;
        EXPECT_EQ(f.Shown(&f.saveMe()), !k.refused) << what;
        EXPECT_FALSE(f.Shown(f.saveMe().QuangCaoHoiSinh)) << what;
        if (!k.refused) {
            EXPECT_EQ(f.price(), Price::gems) << what;
        }
        f.w.StepSeconds(1.2);
        // countDie stays 0 even after a refusal, because the controller's own defeat sequence,
        // which raises it in the other modes, does not run for daily challenges.
        EXPECT_EQ(Store::GetInt("countDie"), 0) << what;
        // No defeat sequence of the controller: only the daily defeat screen's own home bar.
        EXPECT_EQ(f.Shown(f.c->formAllButon.get()), k.refused) << what;
        EXPECT_FALSE(f.Shown(f.c->formAllButon->Replay)) << what;
    }
}

TEST(Defeat, CountdownPausesAndResumesFromTheValueItShowed) {
    DefeatFixture f;
    f.Die();
    f.w.StepSeconds(3.05);
    EXPECT_EQ(f.Countdown(), "9");
    // Holds the countdown as for a video: 20 s pass, more than the 9 that were left, and the
    // number does not move.
    f.c->CheckVideocalPlay();
    f.w.StepSeconds(20.0);
    EXPECT_EQ(f.Countdown(), "9");
    EXPECT_FALSE(f.Lost());

    // Resuming this way shows the held 9 again and gives it a full second before it becomes 8.
    // OnContinueCountTime differs: it takes one off at once.
    f.c->CountTimeLost2();
    EXPECT_EQ(f.Countdown(), "9");
    EXPECT_TRUE(f.w.LogContains("Vao day"));
    f.w.StepSeconds(1.0);
    EXPECT_EQ(f.Countdown(), "8");

    // A popup over the offer holds the countdown while it is shown.
    GameObject& popup = f.w.Create("Popup");
    // The popup is inactive while StopCountTime is added and its SaveMe set, so the activation
    // that follows finds the reference in place.
    popup.SetActive(false);
    popup.AddComponent<StopCountTime>().SaveMe = &f.saveMe().gameObject();
    popup.SetActive(true);
    f.w.StepSeconds(5.0);
    EXPECT_EQ(f.Countdown(), "8");
    popup.SetActive(false);
    EXPECT_EQ(f.Countdown(), "8");
    // 8 s are left when the popup closes; the extra 0.05 s keeps the check clear of the frame on
    // which the count reaches 0.
    f.w.StepSeconds(8.05);
    EXPECT_TRUE(f.Lost());
}

TEST(Defeat, StoppedClockEndsAWaitingCountdownUntilTheVideoCloses) {
    DefeatFixture f;
    f.Die();
    f.w.StepSeconds(2.05);
    f.c->CheckVideocalPlay();
    f.w.StepSeconds(1.0);
    Time::SetScale(0.0f);
    // Frames have to run while the scale is 0, since it is during them that the held routine meets
    // the stopped clock and ends.
    f.w.Step(3);
    Time::SetScale(1.0f);
    // Would let a routine that is still waiting count on. Three seconds without a change from 10
    // prove that none is left.
    f.c->CountingTimeLost = true;
    f.w.StepSeconds(3.0);
    EXPECT_EQ(f.Countdown(), "10") << "the routine ended while the clock stood";

    f.c->CountingTimeLost = false;
    // Starts a new countdown from the number left behind, one lower at once: 10 becomes 9 in the
    // same call, and 9.05 s later the offer is over.
    f.c->OnContinueCountTime();
    EXPECT_EQ(f.Countdown(), "9");
    f.w.StepSeconds(9.05);
    EXPECT_TRUE(f.Lost());
}

TEST(Defeat, VideoReviveEndsTheOfferSoTheRunGoesOn) {
    DefeatFixture f;
    f.Die();
    f.w.StepSeconds(4.05);
    f.c->CheckVideocalPlay();
    f.Revive();
    // Counts the revive and ends the offer for good. Without that, the resume below would start
    // the countdown from 8 and the run would be lost within the 15 s.
    f.c->WatchAdsToAddturn();
    // The screen resumes the countdown after every video, the revive video too.
    f.c->OnContinueCountTime();
    f.w.StepSeconds(15.0);
    EXPECT_FALSE(f.Lost());
    EXPECT_EQ(f.Countdown(), "8");
    EXPECT_EQ(f.c->solandunghoisinh, 1);
}

TEST(Defeat, ALaterDeathCountsDownOneSecondPerSecond) {
    DefeatFixture f;
    f.Die();
    f.w.StepSeconds(3.05);
    // Revived with coins while the countdown ran; the screen may stay up behind the ship.
    f.Revive();
    // Set by hand because Revive() does not count the use; one used revive is what turns the next
    // price from coins to gems.
    f.c->solandunghoisinh = 1;
    f.w.StepSeconds(20.0);
    EXPECT_FALSE(f.Lost());
    f.Die();
    EXPECT_EQ(f.Countdown(), "12");
    EXPECT_EQ(f.price(), Price::gems);
    // After the second death one second must take off exactly one. A countdown left over from the
    // first death would tick beside the new one and take the number below 11.
    f.w.StepSeconds(1.05);
    EXPECT_EQ(f.Countdown(), "11");
    f.w.StepSeconds(11.0);
    EXPECT_TRUE(f.Lost());
}

TEST(Defeat, EndlessRewardGrowsWithTheWavesFinished) {
    struct Case {
        int wave, waves, coins;
    };
    // Finished waves are the wave reached less one, but not below 0, and the coins fit waves * (70
    // + 7 * waves). Dying in wave 10 gives 9 waves and 9 * 133 = 1197; dying in wave 51 gives 50
    // waves and 50 * 420 = 21000. Waves 0 and 1 both pay nothing.
    for (const Case& k : {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 1, 77}, Case{10, 9, 1197}, Case{11, 10, 1400},
                          Case{21, 20, 4200}, Case{50, 49, 20237}, Case{51, 50, 21000}}) {
        DefeatFixture f;
        Store::SetInt("gold", 5);
        // A record of 15 lies inside the table's range: 10 finished waves must leave it alone,
        // while 20 must replace it. The analytics event carries the better of the two and not the
        // result of this run.
        Store::SetInt("highscore200", 15);
        f.c->typePlay = TypePlay::endless;
        f.c->soHieuWave = k.wave;
        f.c->time_level = 321;
        f.c->BonusCoin = 40;
        f.c->TuChoiHoiSinh();
        EXPECT_TRUE(f.Shown(f.c->formResult.get()));
        EXPECT_EQ(Store::GetInt("Q104"), 1);
        f.w.StepSeconds(1.15);
        const std::string what = "died in wave " + std::to_string(k.wave);
        EXPECT_EQ(f.c->tiencong, k.coins) << what;
        EXPECT_EQ(Store::GetInt("gold"), 5 + k.coins) << what << ": picked-up coins are not added";
        EXPECT_EQ(Store::GetInt("highscore200"), std::max(15, k.waves)) << what;
        EXPECT_EQ(f.LastAnalyticsEvent(),
                  (std::pair<std::string, int>{"HighestWaveEndless", std::max(15, k.waves)}))
            << what;
        EXPECT_EQ(f.c->formResult->ResultCoin->text(), std::to_string(k.coins)) << what;
        EXPECT_EQ(f.c->formResult->ResultWave->text(), std::to_string(k.waves)) << what;
        EXPECT_EQ(f.c->formResult->ResultTime->text(), "321") << what;
        // The endless screen's text is checked only for a new record; the rows below 15 make no
        // claim about it.
        if (k.waves > 15) {
            EXPECT_EQ(f.c->formEndless->HighWave->text(), std::to_string(k.waves)) << what;
        }
        FormAllButon& bar = *f.c->formAllButon;
        EXPECT_EQ(bar.Replay->transform().position(), f.c->tranReplayResult->position()) << what;
        EXPECT_EQ(bar.btnUpgrade->transform().position(), f.c->tranUpgradeResult->position()) << what;
        EXPECT_FALSE(f.Shown(f.c->RayCastTarget_NoColor)) << what;
        EXPECT_EQ(Store::GetInt("countDie"), 1) << what;
    }
}

TEST(Defeat, CampaignHighScoreOnlyImproves) {
    struct Case {
        int stored, score;
        bool stored_present;
        int after;
    };
    // The first row has no stored score and a score of 0, and must not create the key. The others
    // show that 500 replaces 300 but not 900, and the screen shows the stored best in each case.
    for (const Case& k : {Case{0, 0, false, 0}, Case{300, 500, true, 500}, Case{900, 500, true, 900}}) {
        DefeatFixture f;
        if (k.stored_present) Store::SetInt("highscore2", k.stored);
        f.c->mandangchon = 2;
        f.c->campaignScore = k.score;
        f.c->TuChoiHoiSinh();
        f.w.StepSeconds(1.1);
        EXPECT_EQ(Store::HasKey("highscore2"), k.stored_present) << k.score;
        EXPECT_EQ(Store::GetInt("highscore2"), k.after) << k.score;
        EXPECT_EQ(f.c->formDefeat->txtHighScore->text(), std::to_string(k.after));
    }
}

TEST(Defeat, BossDefeatDimsShowsTheTimeAndPaysNothing) {
    DefeatFixture f;
    // Signing in comes before the defeat so that the boards can receive the result, which the
    // count of submissions below depends on.
    f.SignInGameServices();
    f.c->time_level = 77;
    f.c->typePlay = TypePlay::boss;
    f.c->TuChoiHoiSinh();
    GameObject& dim = *f.c->formInGame->bgrNoColor;
    EXPECT_TRUE(dim.activeSelf());
    f.w.StepSeconds(0.15);
    EXPECT_TRUE(f.Shown(f.c->formDefeatBoss.get()));
    EXPECT_EQ(Store::GetInt("countDie"), 1);
    // The boss sequence is shorter than the campaign one: the time is shown by 0.55 s, and the
    // dimming and the touch blocker are gone by 0.65 s.
    f.w.StepSeconds(0.4);
    EXPECT_TRUE(f.Shown(f.c->Dark_ground_ingame));
    EXPECT_EQ(f.c->formDefeatBoss->time->text(), "77");
    EXPECT_TRUE(dim.activeSelf());
    f.w.StepSeconds(0.1);
    EXPECT_FALSE(dim.activeSelf());
    EXPECT_FALSE(f.Shown(f.c->RayCastTarget_NoColor));
    EXPECT_EQ(f.c->formAllButon->Replay->transform().position(), f.c->ReplayBossLost->position());
    EXPECT_EQ(f.c->formAllButon->btnUpgrade->transform().position(), f.c->tranUpgradeBoss->position());
    EXPECT_EQ(Dorv_Interface::Current->panel, "rank");
    EXPECT_EQ(f.Submissions(), 3) << "the three boards, once";
    EXPECT_EQ(Store::GetInt("gold"), 0);
    EXPECT_FALSE(f.Shown(f.c->formDefeat.get()));
}

TEST(Defeat, VideoReviveBringsTheBattleDisplayBackForTheMode) {
    for (TypePlay mode : {TypePlay::campaign, TypePlay::boss}) {
        DefeatFixture f;
        f.c->typePlay = mode;
        // Both defeat screens are opened whatever the mode, so the checks can show that the revive
        // closes the one belonging to the mode and leaves the other as it was.
        f.c->formDefeat->Open();
        f.c->formDefeatBoss->Open();
        f.c->formAllButon->Open();
        f.c->Dark_ground_ingame->SetActive(true);
        f.c->formParameterCampaign->gridCampaign->SetActive(false);
        f.c->is_check_time = false;
        f.c->time_level = 40;
        f.c->WatchAdsToAddturn();
        const bool boss = mode == TypePlay::boss;
        FormParameterCampaign& display = *f.c->formParameterCampaign;
        EXPECT_TRUE(f.Shown(&display));
        EXPECT_TRUE(f.Shown(boss ? display.gridBoss : display.gridCampaign));
        EXPECT_FALSE(f.Shown(f.c->Dark_ground_ingame));
        EXPECT_FALSE(f.Shown(f.c->formAllButon.get()));
        EXPECT_EQ(f.Shown(f.c->formDefeatBoss.get()), !boss);
        EXPECT_EQ(f.Shown(f.c->formDefeat.get()), boss);
        EXPECT_EQ(f.c->solandunghoisinh, 1);
        EXPECT_TRUE(f.c->levelTimerRunning());
        // The timer goes on from 40 and counts its first second as it starts, which gives 41 with
        // no time stepped.
        EXPECT_EQ(f.c->time_level, 41);
    }
}

TEST(Defeat, BuyMoreOpensTheCoinShopOnTheTabForTheRevivesUsed) {
    for (int used : {0, 1}) {
        DefeatFixture f;
        FormMiniShop& shop = *f.c->UIcontrol->formMiniShop;
        // The prompts have two owners, two on the mini shop and one on the controller. They are
        // all shown first, so the check below proves that BuyMore hides each of them.
        for (auto* prompt : {&shop.buymore1, &shop.buymore3, &f.c->buymore2}) (*prompt)->SetActive(true);
        f.c->solandunghoisinh = used;
        f.c->BuyMore();
        for (auto* prompt : {&shop.buymore1, &shop.buymore3, &f.c->buymore2}) EXPECT_FALSE((*prompt)->activeSelf());
        FormShopCoin& coinShop = *f.c->UIcontrol->FormShopCoin_;
        EXPECT_TRUE(f.Shown(&coinShop));
        // The tab follows the currency of the next revive: none used means coins and tab 0, one
        // used means gems and tab 3.
        EXPECT_EQ(coinShop.tabGroup, used == 0 ? 0 : 3);
    }
}
