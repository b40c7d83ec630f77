/*
 * Checks when the battle controller asks for interstitials, which prompt follows a finished level,
 * and what the upgrade tutorial and lucky wheel change. Inputs go in as stored integers, tunables
 * and controller fields; results come back through the stored ad counter, the log, panel activity
 * and counters for the offers and the cross-promotion panel. Together the after-level tests fix an
 * order: tutorials come first, then the rate prompt after a victory, then the cross-promotion
 * panel, then offers. Stored values and controller flags carry over between calls, so most cases
 * build their own fixture, and a few reuse one on purpose to show a second call behaving
 * differently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "progression/CheckOffer.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormInGame.h"
#include "screens/FormRate5Star.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/TutorialUpgrade.h"
#include "screens/TutorialUpgradeFighter1.h"
#include "services/Dorv_Interface.h"

using namespace platform;

namespace {

// Looks the collaborators up on every call instead of caching them, and adds a count of how often
// the cross-promotion panel was activated. The helpers only write preconditions, so they must run
// before the prompt call under test.
struct PromptFixture : testing_support::BattleFixture {
    watchtoEarnCoins& tunables() const { return *c->watchToEarnCoin; }
    Dorv_Interface& services() const { return *Dorv_Interface::Current; }
    CheckOffer& offers() const { return *c->checkOffer; }
    TutorialUpgradeFighter1& tutorials() const { return *c->tutorialUpgradeFighter1; }
    bool RateShown() const { return c->formRate5Star->gameObject().activeSelf(); }

    // Every tutorial step of the after-level prompts already done.
    void TutorialsDone() {
        // With TutorialUpgrade, TutorialReplay or TutorialNextLevel left unset, a tutorial can
        // take the turn from the prompt being tested.
        for (const char* key : {"TutorialUpgrade", "TutorialReplay", "TutorialUpgradeFighter1_Limit", "TutorialNextLevel"})
            Store::SetInt(key, 1);
    }
    // Times the cross-promotion panel came up.
    struct Shows : platform::Behaviour<Shows> {
        int count = 0;
        // Counting activations tells one showing from two, which a look at the panel's active flag
        // could not.
        void OnActivate() override { ++count; }
    };
    // The initializer runs after the base fixture is constructed, so the panel already exists, and
    // before a test body can open it. The pointer owns nothing.
    Shows* pushShows = &services().Push_panel->AddComponent<Shows>();
    int PushShown() const { return pushShows->count; }
    // Enough levels and launches for the cross-promotion panel.
    void PushDue() {
        // The lowest values that pass: the push test expects no panel with 2 levels or with 1
        // launch. isShowPush is left alone, so a panel that has already come up is not made due
        // again.
        c->countToPush = 3;
        services().PushState = true;
        Store::SetInt("CountTimeStartGame", 2);
    }
};

}  // namespace

// F and N are LevelFirstShowAds and LevelNextShowAds, L is the stored frontier. From F onwards an
// ad is due when L - F is a multiple of N: with F 3 and N 2, frontier 5 gives 2 and an ad,
// frontier 4 gives 1 and none. Below F the frontier has no say, and playing level F itself brings
// the ad.
TEST(InterstitialPacing, FollowsTheFrontierFromTheFirstLevelAndTheLevelPlayedBeforeIt) {
    struct Case {
        int first, next, frontier, levelPlayed;
        bool ad;
    };
    const std::vector<Case> cases = {
        // F 1, N 2: frontiers 1, 3, 5.
        {1, 2, 1, 1, true}, {1, 2, 2, 2, false}, {1, 2, 3, 3, true}, {1, 2, 4, 4, false}, {1, 2, 5, 5, true},
        // A replay of an old level follows the frontier's rhythm.
        {1, 2, 4, 1, false}, {1, 2, 5, 2, true},
        // F 3: below it only while playing level 3, then by N.
        {3, 2, 0, 1, false}, {3, 2, 1, 2, false}, {3, 2, 2, 3, true}, {3, 2, 0, 3, true},
        {3, 2, 3, 4, true}, {3, 2, 4, 5, false}, {3, 2, 5, 6, true},
        // N 0: never once the frontier reached F.
        {1, 0, 1, 1, false}, {1, 0, 6, 6, false}, {3, 0, 2, 3, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "F " << k.first << " N " << k.next << " L " << k.frontier << " level "
                                        << k.levelPlayed);
        // The expected counter values are absolute, 0 or 1, so no case may inherit an ad counted
        // by the one before it.
        PromptFixture f;
        f.tunables().LevelFirstShowAds = k.first;
        f.tunables().LevelNextShowAds = k.next;
        Store::SetInt("level_name", k.frontier);
        // The controller holds the chosen level from zero, so level 3 is stored as 2.
        f.c->mandangchon = k.levelPlayed - 1;
        f.c->ShowAds();
        EXPECT_EQ(Store::GetInt("ShowInterCount"), k.ad ? 1 : 0);
        // The log line is expected whether or not an ad is due, and it carries the frontier, not
        // the level played.
        EXPECT_TRUE(f.w.LogContains("Level_name" + std::to_string(k.frontier)));
    }
}

TEST(InterstitialPacing, TheBackButtonAsksOnlyInTheMenusOutsideTutorials) {
    struct Case {
        const char* what;
        bool fight, tutorial, inGame, onBack;
        bool ad;
    };
    // Each refusing row differs from the first one in a single flag, so a failure points straight
    // at the condition that broke.
    const std::vector<Case> cases = {
        {"menus", false, false, false, true, true},
        {"fight running", true, false, false, true, false},
        {"tutorial", false, true, false, true, false},
        {"in-game screen shown", false, false, true, true, false},
        {"switched off", false, false, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PromptFixture f;
        f.c->Game_state = k.fight;
        f.c->isTutorial = k.tutorial;
        f.c->formInGame->gameObject().SetActive(k.inGame);
        f.tunables().isShowAdsOnBtnBack = k.onBack;
        f.c->ShowAdsOnBack();
        EXPECT_EQ(Store::GetInt("ShowInterCount"), k.ad ? 1 : 0);
        // Unlike the pacing log above, this line appears only when the ad is really asked for.
        EXPECT_EQ(f.w.LogContains("ShowAdsOnBack"), k.ad);
    }
}

TEST(AfterLevelPrompt, DefeatWithoutTheUpgradeTutorialStartsItOutsideEndlessAndAsksNoAdAfter) {
    struct Case {
        TypePlay mode;
        bool tutorial;
    };
    for (const Case k : {Case{TypePlay::campaign, true}, Case{TypePlay::boss, true}, Case{TypePlay::endless, false}}) {
        SCOPED_TRACE(static_cast<int>(k.mode));
        PromptFixture f;
        // Makes the cross-promotion panel due, so that its absence below shows the tutorial or
        // endless mode holding it back and not a missing precondition.
        f.PushDue();
        f.c->typePlay = k.mode;
        f.c->state_Idle_Win_Lost = 2;
        // A value no button uses, so the endless row can prove that the field was never written.
        f.c->tutorialUpgradeScript->TypeOfBtn = -1;
        f.c->Show_Prioritize_rate_push_offer();
        EXPECT_EQ(f.c->isTutorial, k.tutorial);
        // No other prompt follows, in endless mode none at all.
        EXPECT_EQ(f.PushShown(), 0);
        EXPECT_EQ(f.offers().defeatChecks, 0);
        // A second later the panel points at the boss upgrade button in boss mode, else at the campaign one.
        f.w.StepSeconds(1.1);
        EXPECT_EQ(f.c->tutorialUpgradePanel->activeSelf(), k.tutorial);
        EXPECT_EQ(f.c->tutorialUpgradeScript->TypeOfBtn, !k.tutorial ? -1 : k.mode == TypePlay::boss ? 1 : 0);

        // The end buttons then ask for no interstitial while the tutorial runs.
        f.tunables().ShowAdsBefore = 0;
        f.tunables().LevelFirstShowAds = 0;
        f.c->HomeBtn();
        EXPECT_EQ(Store::GetInt("ShowInterCount"), k.tutorial ? 0 : 1);
    }
}

TEST(AfterLevelPrompt, DefeatShowsTheReplayTutorialOutsideBossModeThenThePushOnceThenOffers) {
    {
        PromptFixture f;
        // TutorialReplay stays unset, so the replay tutorial is still open when the defeat is
        // handled.
        Store::SetInt("TutorialUpgrade", 1);
        Store::SetInt("TutorialUpgradeFighter1_Limit", 1);
        f.c->state_Idle_Win_Lost = 2;
        f.c->typePlay = TypePlay::boss;
        f.c->Show_Prioritize_rate_push_offer();
        EXPECT_FALSE(f.tutorials().PanelTutorial_Replay->activeSelf());
        EXPECT_EQ(f.offers().defeatChecks, 0);
        // The same controller is used again: the boss defeat must not have used up the replay
        // tutorial, which the campaign defeat still has to show.
        f.c->typePlay = TypePlay::campaign;
        f.c->Show_Prioritize_rate_push_offer();
        EXPECT_TRUE(f.tutorials().PanelTutorial_Replay->activeSelf());
        EXPECT_EQ(f.offers().defeatChecks, 0);
    }
    PromptFixture f;
    f.TutorialsDone();
    f.PushDue();
    f.c->state_Idle_Win_Lost = 2;
    f.c->Show_Prioritize_rate_push_offer();
    EXPECT_EQ(f.PushShown(), 1);
    EXPECT_TRUE(f.c->isShowPush);
    EXPECT_EQ(f.offers().defeatChecks, 0);
    // The first call raised isShowPush, so this one passes over the panel although it is still
    // due, and the offers get their turn.
    f.c->Show_Prioritize_rate_push_offer();
    EXPECT_EQ(f.PushShown(), 1);
    EXPECT_EQ(f.offers().defeatChecks, 1);
}

// Each failing row lowers one of the three conditions and keeps the other two, so every condition
// is shown to be necessary by itself.
TEST(AfterLevelPrompt, ThePushNeedsThreeLevelsAnOfferAndASecondLaunch) {
    struct Case {
        int levels;
        bool offer;
        int launches;
        bool shown;
    };
    for (const Case k : {Case{3, true, 2, true}, Case{2, true, 2, false}, Case{3, false, 2, false},
                         Case{3, true, 1, false}}) {
        SCOPED_TRACE(testing::Message() << k.levels << k.offer << k.launches);
        PromptFixture f;
        f.TutorialsDone();
        Store::SetInt("level_name", 2);
        // Marks the game as rated, which keeps the rate prompt from taking the turn before the
        // push.
        Store::SetInt("darate", 1);
        f.c->countToPush = k.levels;
        f.services().PushState = k.offer;
        Store::SetInt("CountTimeStartGame", k.launches);
        f.c->state_Idle_Win_Lost = 1;
        f.c->Show_Prioritize_rate_push_offer();
        EXPECT_EQ(f.PushShown(), k.shown ? 1 : 0);
        // Exactly one of the two gets the turn: when the push stays away, the victory falls
        // through to the offers.
        EXPECT_EQ(f.offers().victoryChecks, k.shown ? 0 : 1);
        // isShowPush is expected as false even in the row where the panel comes up, so the line
        // has to be logged before this call raises the flag.
        EXPECT_TRUE(f.w.LogContains("COUNTPUSH: " + std::to_string(k.levels) + " | PushState: " +
                                    (k.offer ? "true" : "false") + " | isShowPush: false | CountTimesStart: " +
                                    std::to_string(k.launches)));
    }
}

TEST(AfterLevelPrompt, EarlyVictoryShowsTheNextLevelTutorialAndNothingElse) {
    PromptFixture f;
    Store::SetInt("level_name", 1);
    // The panel is due here too, so only the next-level tutorial can be what keeps it away.
    f.PushDue();
    f.c->state_Idle_Win_Lost = 1;
    f.c->Show_Prioritize_rate_push_offer();
    EXPECT_TRUE(f.tutorials().PanelTutorial_NextLevel->activeSelf());
    EXPECT_EQ(f.PushShown(), 0);
    EXPECT_EQ(f.offers().victoryChecks, 0);
    // The key must be absent, not just zero: the tutorial ends the call before the victory is
    // counted for the rate prompt.
    EXPECT_FALSE(Store::HasKey("CountVictoryDonate"));

    // Idle: no prompt at all.
    f.c->state_Idle_Win_Lost = 0;
    // Closes the tutorial that took the first call, so the idle state is what stops the offers
    // now.
    Store::SetInt("TutorialNextLevel", 1);
    f.c->Show_Prioritize_rate_push_offer();
    EXPECT_EQ(f.offers().victoryChecks, 0);
}

TEST(AfterLevelPrompt, EarlyRatePromptOpensEveryFifthVictoryAndHoldsBackOtherPrompts) {
    PromptFixture f;
    f.TutorialsDone();
    f.PushDue();
    // Frontier 6 lies below minRate 8, which selects the early rule: the prompt opens each time
    // the victory count reaches a multiple of donate_level_show.
    f.tunables().minRate = 8;
    f.tunables().donate_level_show = 5;
    Store::SetInt("level_name", 6);
    f.c->state_Idle_Win_Lost = 1;
    std::vector<int> openedAt;
    for (int victory = 1; victory <= 11; ++victory) {
        // Closing the form first makes RateShown report what this victory did, not a form left
        // open by an earlier one.
        f.c->formRate5Star->Close();
        f.c->Show_Prioritize_rate_push_offer();
        EXPECT_EQ(Store::GetInt("sovan"), victory);
        EXPECT_EQ(f.c->isShowRate, f.RateShown());
        if (f.RateShown()) openedAt.push_back(victory);
    }
    EXPECT_EQ(openedAt, (std::vector<int>{5, 10}));
    EXPECT_EQ(Store::GetInt("CountVictoryDonate"), 11);
    // The push once, on the first victory without the rate prompt; offers on the others.
    EXPECT_EQ(f.PushShown(), 1);
    // Victories 5 and 10 go to the rate prompt and victory 1 to the push. That leaves 2, 3, 4, 6,
    // 7, 8, 9 and 11, eight offer checks.
    EXPECT_EQ(f.offers().victoryChecks, 11 - 2 - 1);

    // A rated game never shows it again; "sovan" no longer counts.
    Store::SetInt("darate", 1);
    // Five more counted calls would take the count from 11 to 16 and pass 15, where the prompt
    // would open again, so this loop is long enough to notice a rated game still counting.
    for (int i = 0; i < 5; ++i) f.c->Rate();
    EXPECT_FALSE(f.c->isShowRate);
    EXPECT_EQ(Store::GetInt("sovan"), 11);
}

TEST(AfterLevelPrompt, LateRatePromptFollowsTheRateLevelAndEveryStepRateLevelStarted) {
    struct Case {
        const char* what;
        // The number in started goes to counttoRate and is the one measured against the step;
        // before and after are isShowRate around the call.
        int frontier, levelPlayed, randomRate, step, started;
        bool rated, before, after;
    };
    // The rows come in two kinds. Where the rule does not apply, the flag keeps the value it had;
    // where it applies, the flag is rewritten: 3 starts with step 2 leave a remainder and clear
    // it, 4 starts do not and set it. The first row has a rate level of 0, so the low frontier
    // alone holds the prompt back.
    const std::vector<Case> cases = {
        {"below the frontier window keeps the flag", 2, 3, 0, 2, 4, false, true, true},
        {"below the rate level keeps the flag", 9, 9, 10, 2, 4, false, true, true},
        {"rated", 9, 10, 10, 2, 4, true, true, false},
        {"no step keeps the flag", 9, 10, 10, 0, 4, false, true, true},
        {"off step", 9, 10, 10, 2, 3, false, true, false},
        {"on step", 9, 10, 10, 2, 4, false, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PromptFixture f;
        f.tunables().minRate = 8;
        f.tunables().stepRate = k.step;
        Store::SetInt("level_name", k.frontier);
        if (k.rated) Store::SetInt("darate", 1);
        f.c->mandangchon = k.levelPlayed - 1;
        f.c->RandomRate = k.randomRate;
        f.c->counttoRate = k.started;
        f.c->isShowRate = k.before;
        f.c->Rate();
        EXPECT_EQ(f.c->isShowRate, k.after);
        // The form opens only in the row where the call itself raises the flag. A flag set by hand
        // beforehand opens nothing.
        EXPECT_EQ(f.RateShown(), k.after && !k.before);
        // The late rule goes by level starts, so the victory count of the early rule must not even
        // be created.
        EXPECT_FALSE(Store::HasKey("sovan"));
    }
}

TEST(UpgradeTutorial, StartsWithTheTutorialFlagAndTheFighterScreenClearsIt) {
    for (bool done : {false, true}) {
        SCOPED_TRACE(done);
        PromptFixture f;
        // Past the power step's gate, with its price: the panel points only at an open step.
        Store::SetInt("level_name", 10);
        Store::SetInt("gold", 1000000);
        Store::SetInt("daxoay", 1);
        if (done) Store::SetInt("TutorialUpgrade", 1);
        // Sets the tutorial flag even when the tutorial is already done; the done state only
        // decides whether the fighter screen shows its panel.
        f.c->BeginTutorialUpgrade(1);
        EXPECT_TRUE(f.c->isTutorial);
        f.c->SetTutorialUpgrade();
        EXPECT_FALSE(f.c->isTutorial);
        EXPECT_EQ(f.tutorials().PanelTutorialUpgradeFighter1->activeSelf(), !done);
    }
}

TEST(LuckyWheel, EachSegmentGivesItsPrizeAndTheCoinBarShowsTheBalance) {
    struct Case {
        int segment;
        const char* key;
        int amount;
    };
    const std::vector<Case> cases = {
        {0, "gold", 1500},    {1, "Present0", 1}, {2, "Present7", 1}, {3, "Present1", 1},
        {4, "gem", 2},        {5, "Present4", 1}, {6, "gold", 10000}, {7, "Present3", 1},
        {8, "Present2", 1},   {9, "Present10", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.segment);
        PromptFixture f;
        Store::SetInt("gold", 7);
        // A starting amount above zero separates adding from overwriting. For segment 0 gold goes
        // from 7 to 10, and the prize makes it 1510.
        Store::SetInt(k.key, Store::GetInt(k.key) + 3);
        const int before = Store::GetInt(k.key);
        f.c->LuckyWheelResult(k.segment);
        EXPECT_EQ(Store::GetInt(k.key), before + k.amount);
        EXPECT_EQ(f.c->formCoinGem->coin->text(), std::to_string(Store::GetInt("gold")));
        EXPECT_EQ(f.c->formCoinGem->gem->text(), std::to_string(Store::GetInt("gem")));
    }
    PromptFixture f;
    Store::SetInt("gold", 7);
    // One below and one above the ten segments: neither may pay out, and the coin bar must still
    // match the stored balance.
    for (int segment : {-1, 10}) f.c->LuckyWheelResult(segment);
    EXPECT_EQ(Store::GetInt("gold"), 7);
    EXPECT_EQ(f.c->formCoinGem->coin->text(), "7");
}
