/*
 * Checks what a won fight stores and shows: coins, gems, scores, stars and quest counters, and the
 * timed run of screens that follows. VictoryFixture starts a fight, Win() writes a run's values
 * into the controller and calls hienthiVictory(), and the tests then step simulated time and
 * compare the store, the visible forms and their texts. Campaign progress and quests are stored at
 * once, while scores and coins arrive seconds later, so the moment of each check matters. Keys
 * such as level_name have to be stored before the win, because they decide whether it is paid as
 * new or as a replay.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/DeveloperSwitch.h"
#include "battle/PlayerControll.h"
#include "platform/store/Store.h"
#include "progression/ControlSkin.h"
#include "screens/FormAllButon.h"
#include "platform/ui/NumberFormat.h"
#include "screens/FormBoss.h"
#include "screens/FormChosenLevel.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/TutorialUpgradeFighter1.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormSaveMe.h"
#include "screens/FormVictoryDaillyChallenger.h"
#include "screens/FormWinBoss.h"
#include "screens/FormWinCampaign.h"
#include "screens/ShowVictoryStep1.h"
#include "screens/UIcontroler.h"
#include "services/Dorv_Interface.h"

using namespace platform;
using testing_support::BattleFixture;

namespace {

// The fight is started here because hienthiVictory() ignores a win while no fight is running.
struct VictoryFixture : BattleFixture {
    VictoryFixture() {
        WaitForAnalytics();
        StartFight();
    }

    // Wins level index `m` with the given run.
    void Win(int m, int difficulty = 0, int bonusCoin = 0, int seconds = 30, int score = 0) {
        // Plain writes to the controller, so a call replaces the whole run, including the
        // arguments left at their defaults. typePlay is not among them: a test for another mode
        // sets it before calling Win().
        c->mandangchon = m;
        c->difficulty = difficulty;
        c->BonusCoin = bonusCoin;
        c->time_level = seconds;
        c->campaignScore = score;
        c->hienthiVictory();
    }
    bool Shown(const Ref<GameObject>& o) const { return o && o->activeInHierarchy(); }
    // Serves forms passed as raw pointers, usually through get(). A null form counts as not shown
    // instead of failing the test run.
    bool Shown(const Component* form) const { return form && form->gameObject().activeInHierarchy(); }
    Dorv_Interface& services() const { return *Dorv_Interface::Current; }
};

}  // namespace

TEST(Victory, RewardsFollowTheLevelTheDifficultyAndWhetherTheLevelIsNew) {
    struct Case {
        int m, difficulty;
        bool isnew;
        int coins;
    };
    // Addmonney() is called directly, so no started fight is needed.
    BattleFixture f;
    // New levels pay 150 * m + 1050 and replays 15 * m + 125, except that a replay of index 0 pays
    // 20. Difficulty 1 multiplies by 1.1 and difficulty 2 by 1.2, and the fraction is dropped:
    // index 4 replayed at difficulty 1 gives 185 * 1.1 = 203.5, so 203. The last two cases have a
    // difficulty outside 0 to 2 and pay 0.
    for (const Case& k : {Case{0, 0, true, 1050}, Case{0, 0, false, 20}, Case{0, 1, false, 22}, Case{0, 2, false, 24},
                          Case{1, 0, true, 1200}, Case{1, 1, true, 1320}, Case{1, 2, true, 1440},
                          Case{1, 0, false, 140}, Case{1, 1, false, 154}, Case{1, 2, false, 168},
                          Case{4, 0, false, 185}, Case{4, 1, false, 203}, Case{4, 2, false, 222},
                          Case{59, 0, true, 9900}, Case{59, 1, true, 10890}, Case{59, 2, true, 11880},
                          Case{59, 0, false, 1010}, Case{59, 1, false, 1111}, Case{59, 2, false, 1212},
                          Case{5, 3, true, 0}, Case{5, -1, false, 0}}) {
        f.c->mandangchon = k.m;
        // The flag starts as the opposite of k.isnew, so a form that writes it can be told from
        // one that does not.
        f.c->isNewLevel = !k.isnew;
        EXPECT_EQ(f.c->Addmonney(k.isnew, k.difficulty), k.coins) << k.m << " at " << k.difficulty;
        EXPECT_EQ(f.c->isNewLevel, !k.isnew) << "the shop's form leaves the flag alone";
        // The one-argument form takes the difficulty from the controller and also records its
        // argument in isNewLevel. The victory depends on that, while the shop's form must leave
        // the flag as it was.
        f.c->difficulty = k.difficulty;
        EXPECT_EQ(f.c->Addmonney(k.isnew), k.coins);
        EXPECT_EQ(f.c->isNewLevel, k.isnew);
    }
}

TEST(Victory, BossBaseRewardFollowsTheDifficultyAndKeepsItOtherwise) {
    BattleFixture f;
    // The order of the calls is part of the test: 2 sets 1500 first, so the 1500 returned for the
    // unknown 7 can only be the amount kept from before.
    EXPECT_EQ(f.c->Tiendanhboss(2), 1500);
    EXPECT_EQ(f.c->Tiendanhboss(7), 1500);
    EXPECT_EQ(f.c->Tiendanhboss(1), 1000);
    EXPECT_EQ(f.c->Tiendanhboss(3), 2500);
    EXPECT_EQ(f.c->tienbac, 2500);
}

TEST(Victory, FrontierLevelStoresProgressPaysAndScoresThroughTheSequence) {
    VictoryFixture f;
    f.SignInGameServices();
    // The stored frontier equals the index that is won, which makes this a first win and moves
    // level_name from 4 to 5.
    Store::SetInt("level_name", 4);
    Store::SetInt("Star_Campaign", 4);
    Store::SetInt("gold", 100);
    f.Win(4, 0, 37, 30, 12000);

    EXPECT_FALSE(f.c->Game_state);
    EXPECT_EQ(f.c->state_Idle_Win_Lost, 1);
    EXPECT_EQ(Store::GetInt("level_name"), 5);
    EXPECT_EQ(Store::GetInt("Star_Campaign"), 5);
    EXPECT_EQ(f.c->Star_Campaign[0]->text(), "5");
    EXPECT_EQ(Store::GetInt("Q1"), 5);
    EXPECT_EQ(Store::GetInt("Q2"), 1);
    EXPECT_EQ(Store::GetInt("Q100"), 1);
    EXPECT_FALSE(Store::HasKey("Q5"));
    // 150 * 4 + 1050 = 1650. The 37 bonus coins are left out of tiencong and of the daily gold
    // counter and join only in the payout.
    EXPECT_EQ(f.c->tiencong, 1650);
    EXPECT_TRUE(f.c->isNewLevel);
    EXPECT_EQ(Store::GetInt("gold_daily_quest1"), 1650);
    EXPECT_EQ(Store::GetInt("newestLevel"), 5);
    // 340 - 340 * 5 = -1360, the same as -340 times the won index 4, which is the form the replay
    // check further down uses.
    EXPECT_EQ(f.c->UIcontrol->formChosenLevel->Scroll->transform().localPosition().y, 340.0f - 340.0f * 5);
    EXPECT_EQ(f.c->UIcontrol->formBoss->level_boss_open, 1);
    EXPECT_TRUE(f.Shown(f.c->RayCastTarget_NoColor));
    EXPECT_TRUE(f.Shown(f.c->showVictoryStep1.get()));
    EXPECT_FALSE(f.Shown(f.c->formParameterCampaign.get()));
    EXPECT_TRUE(f.Shown(f.c->player));
    EXPECT_TRUE(f.c->IsCallPending("RecicleAfterSecond"));
    EXPECT_EQ(Store::GetInt("gold"), 100) << "the coins come at the end of the sequence";

    // The steps add up from the moment of victory: the checks fall at 3.95, 4.05, 4.55, 5.35,
    // 5.65, 5.95 and 6.45 s. Changing one step moves all the checks after it.
    f.w.StepSeconds(3.95);
    EXPECT_TRUE(f.c->playerControll->iscontrol);
    f.w.StepSeconds(0.1);
    EXPECT_FALSE(f.c->playerControll->iscontrol) << "level 5 waits 4 s before the ship flies off";
    f.w.StepSeconds(0.5);
    EXPECT_TRUE(f.Shown(f.c->formWinCampaign.get()));
    EXPECT_TRUE(f.Shown(f.c->showVictoryStep1.get()));
    f.w.StepSeconds(0.8);
    EXPECT_FALSE(f.Shown(f.c->showVictoryStep1.get())) << "the banner closes when the fly-off ends";
    // The run's 12000 plus a time bonus of 3300 for 30 s.
    EXPECT_EQ(f.c->formWinCampaign->total_victory->text(), "15,300");
    EXPECT_TRUE(f.Shown(f.c->RayCastTarget_NoColor));
    f.w.StepSeconds(0.3);
    EXPECT_FALSE(f.Shown(f.c->RayCastTarget_NoColor)) << "the blocker goes 5.6 s after the victory";
    EXPECT_EQ(Store::GetInt("highscore4"), 15300);
    EXPECT_EQ(Store::GetInt("totalscore"), 15300);
    f.w.StepSeconds(0.3);
    // The 100 coins held before, plus 1650 for the level and 37 bonus coins. The coin bar prints
    // its total without a thousands separator, while the win form groups its figure.
    EXPECT_EQ(Store::GetInt("gold"), 100 + 1687);
    EXPECT_EQ(f.c->formCoinGem->coin->text(), "1787");
    EXPECT_EQ(f.c->formWinCampaign->txtCoin->text(), "1,687");
    EXPECT_EQ(f.services().panel, "rank");
    EXPECT_EQ(f.Submissions(), 3) << "the three boards, once";
    EXPECT_EQ(f.BoardScores()[0], 15300);
    FormAllButon& bar = *f.c->formAllButon;
    EXPECT_TRUE(f.Shown(&bar));
    EXPECT_TRUE(f.Shown(bar.HomeBtn));
    EXPECT_TRUE(f.Shown(bar.nextLevelCampaign));
    EXPECT_FALSE(f.Shown(bar.Replay));
    EXPECT_EQ(bar.nextLevelCampaign->transform().position(), f.c->tranNextLevelCampaign->position());
    EXPECT_TRUE(f.c->tutorialUpgradeFighter1->NextLevelTutorial->enabled());
    f.w.StepSeconds(0.5);
    EXPECT_EQ(f.c->formWinCampaign->bonus_victory->text(), "3,300") << "the count-up ends on the time bonus";
}

TEST(Victory, TheLastCampaignLevelEndsWithoutANextLevelButton) {
    VictoryFixture f;
    // Index 59 is also the frontier, so this is a first win and the missing button is due to the
    // level, not to a replay.
    Store::SetInt("level_name", 59);
    f.Win(59);
    f.w.StepSeconds(10.0);
    FormAllButon& bar = *f.c->formAllButon;
    EXPECT_TRUE(f.Shown(bar.HomeBtn));
    EXPECT_FALSE(f.Shown(bar.nextLevelCampaign));
}

TEST(Victory, LevelsOneThreeAndEveryFourthWaitLongerAndCountTheirQuest) {
    for (int m : {0, 1, 2, 3, 4, 7, 11, 59}) {
        VictoryFixture f;
        // A frontier of 60 lies above each index in the list, so all these wins are replays and
        // only the index can change the wait.
        Store::SetInt("level_name", 60);
        f.Win(m);
        // Of the indexes tried, only 1 and 4 have the short wait; 3, 7, 11 and 59 are each one
        // below a multiple of four.
        const bool longer = m == 0 || m == 2 || (m + 1) % 4 == 0;
        EXPECT_EQ(Store::GetInt("Q5"), longer ? 1 : 0) << "level index " << m;
        // At 4.05 s the short wait of 4 s is over and the longer one is not. At 6.05 s both are,
        // so control is gone for each index.
        f.w.StepSeconds(4.05);
        EXPECT_EQ(f.c->playerControll->iscontrol, longer) << "level index " << m;
        f.w.StepSeconds(2.0);
        EXPECT_FALSE(f.c->playerControll->iscontrol) << "level index " << m;
    }
}

TEST(Victory, TimeBonusIsAThousandOverTheSecondsInHundreds) {
    struct Case {
        int seconds, bonus;
    };
    // Whole-number division comes before the scaling: 1000 / 7 is 142, times 100 gives 14200, and
    // 1000 / 60 is 16, giving 1600. At 1001 s the division yields 0. A time of 0 s cannot be
    // divided by and gives a fixed 1000.
    for (const Case& k : {Case{0, 1000}, Case{1, 100000}, Case{7, 14200}, Case{30, 3300}, Case{60, 1600},
                          Case{1000, 100}, Case{1001, 0}}) {
        VictoryFixture f;
        Store::SetInt("level_name", 10);
        // The score of 5 keeps the total apart from the bonus: with a bonus of 0 the total still
        // reads 5.
        f.Win(1, 0, 0, k.seconds, 5);
        f.w.StepSeconds(5.35);
        EXPECT_EQ(f.c->formWinCampaign->total_victory->text(), NumberFormat::Grouped(static_cast<int64_t>(k.bonus + 5)))
            << k.seconds << " s";
        // One step of 100 a frame; a bonus of 0 counts nothing and leaves the line empty.
        f.w.StepSeconds(k.bonus / 100 / 60.0 + 0.2);
        EXPECT_EQ(f.c->formWinCampaign->bonus_victory->text(),
                  k.bonus > 0 ? NumberFormat::Grouped(static_cast<int64_t>(k.bonus)) : std::string())
            << k.seconds << " s";
    }
}

TEST(Victory, HighScoresOnlyImproveAndTheTotalCountsTheFirstTwentyLevels) {
    {
        VictoryFixture f;
        Store::SetInt("level_name", 40);
        Store::SetInt("highscore0", 7000);
        Store::SetInt("highscore24", 100);
        // 1000 s gives a bonus of 100, so the run scores 500 and beats the stored 100.
        f.Win(24, 0, 0, 1000, 400);
        f.w.StepSeconds(5.7);
        EXPECT_EQ(Store::GetInt("highscore24"), 500);
        EXPECT_EQ(Store::GetInt("totalscore"), 7000) << "level 25 is not on the leaderboard";
    }
    VictoryFixture f;
    Store::SetInt("level_name", 40);
    Store::SetInt("highscore3", 90000);
    f.Win(3, 0, 0, 1000, 400);
    // Index 3 has the longer wait before the fly-off, so its scores are read 2 s later than those
    // of index 24 above.
    f.w.StepSeconds(7.7);
    EXPECT_EQ(Store::GetInt("highscore3"), 90000);
    EXPECT_EQ(Store::GetInt("totalscore"), 90000);
}

TEST(Victory, HardAndHellFirstWinsPayAsNewAndAddAStarWithoutMovingTheFrontier) {
    VictoryFixture f;
    Store::SetInt("level_name", 10);
    // Index 3 lies below the frontier of 10, yet the win is new because hard mode keeps its own
    // key for each level, here level_name_hard3.
    f.Win(3, 1);
    EXPECT_EQ(f.c->tiencong, 1650);  // (150 * 3 + 1050) * 1.1
    EXPECT_EQ(Store::GetInt("level_name_hard3"), 1);
    EXPECT_EQ(Store::GetInt("Star_Campaign"), 1);
    EXPECT_EQ(Store::GetInt("level_name"), 10);
    EXPECT_FALSE(Store::HasKey("Q1"));

    // The win before ended the fight, so without a new start the next one would be ignored and the
    // old values would still be read.
    f.StartFight();
    f.Win(3, 1);
    // A replay of index 3 is 15 * 3 + 125 = 170, times 1.1 = 187.
    EXPECT_EQ(f.c->tiencong, 187) << "a second hard win is a replay";
    EXPECT_FALSE(f.c->isNewLevel);
    EXPECT_EQ(Store::GetInt("Star_Campaign"), 1);
    EXPECT_EQ(f.c->UIcontrol->formChosenLevel->Scroll->transform().localPosition().y, -340.0f * 3);

    f.StartFight();
    f.Win(3, 2);
    // The new-level amount of 1500 times 1.2. Hell has its own key too, so the earlier hard win
    // does not make this a replay.
    EXPECT_EQ(f.c->tiencong, 1800);
    EXPECT_EQ(Store::GetInt("level_name_hell3"), 1);
    EXPECT_EQ(Store::GetInt("Star_Campaign"), 2);

    f.StartFight();
    f.Win(3, 5);
    EXPECT_EQ(f.c->tiencong, 0) << "an unknown difficulty pays nothing and stores nothing";
    EXPECT_EQ(Store::GetInt("Star_Campaign"), 2);
}

TEST(Victory, AnEndlessRunThatClearsEveryWaveIsPaidAsALevelOneReplay) {
    VictoryFixture f;
    Store::SetInt("level_name", 8);
    f.c->typePlay = TypePlay::endless;
    f.Win(0);
    // 20 is the replay amount of index 0, where a new level would pay 1050. The stored frontier of
    // 8 stays where it was.
    EXPECT_EQ(f.c->tiencong, 20);
    EXPECT_EQ(Store::GetInt("level_name"), 8);
}

TEST(Victory, BossWinsPayGemsOnTheFirstWinAndATenthPlusTwentyOnReplays) {
    struct Case {
        int boss, level, storedStars, gems, coins, firstQuest, everyQuest;
    };
    // A win is a first one when its level is above the stored stars, so boss 3 at level 2 with one
    // star still counts. The first-win coins fit the base for the level plus 500 per boss index:
    // boss 3 gives 1500 + 1500 = 3000. A replay pays a tenth plus 20, so 320. Gems for levels 1, 2
    // and 3 are 1, 3 and 5, and a replay gives none.
    for (const Case& k : {Case{0, 1, 0, 1, 1000, 6, 103}, Case{0, 1, 1, 0, 120, 0, 103},
                          Case{3, 2, 1, 3, 3000, 7, 110}, Case{3, 2, 3, 0, 320, 0, 110},
                          Case{14, 3, 3, 0, 970, 0, 111}, Case{2, 3, 0, 5, 3500, 8, 111}}) {
        VictoryFixture f;
        Store::SetInt("level_name", 60);
        if (k.storedStars) Store::SetInt("Start_Boss" + std::to_string(k.boss), k.storedStars);
        // For boss 0 this repeats the stored value of the case. For the others it gives boss 0 two
        // stars, so the total checked below has to add up more than the boss just beaten.
        Store::SetInt("Start_Boss0", k.boss == 0 ? k.storedStars : 2);
        FormBoss& bosses = *f.c->UIcontrol->formBoss;
        bosses.Unlock_Boss();
        bosses.showing_boss = k.boss;
        bosses.level_start = k.level;
        f.c->typePlay = TypePlay::boss;
        f.c->BonusCoin = 50;
        f.c->time_level = 80;
        f.c->hienthiVictory();

        const std::string what = "boss " + std::to_string(k.boss) + " at " + std::to_string(k.level);
        // The 50 bonus coins set above are cleared and appear in none of the expected amounts, so
        // a boss win pays no bonus coins.
        EXPECT_EQ(f.c->BonusCoin, 0) << what;
        EXPECT_EQ(f.c->tiencong, k.coins) << what;
        EXPECT_EQ(Store::GetInt("gem"), k.gems) << what;
        EXPECT_EQ(f.c->formWinBoss->firstBonus->activeSelf(), k.gems > 0) << what;
        // Winning below the best level keeps the higher star count: boss 3 won at level 2 with 3
        // stars stored stays at 3.
        EXPECT_EQ(Store::GetInt("Start_Boss" + std::to_string(k.boss)), std::max(k.storedStars, k.level)) << what;
        if (k.firstQuest) {
            EXPECT_EQ(Store::GetInt("Q" + std::to_string(k.firstQuest)), 1) << what;
            EXPECT_EQ(f.c->formWinBoss->txtFirstBonus->text(), std::to_string(k.gems)) << what;
            EXPECT_EQ(f.LastAnalyticsEvent(),
                      (std::pair<std::string, int>{"Boss_" + std::to_string(k.boss), k.level}))
                << what;
        } else {
            // With a start position of 0, rfind can match only at the beginning, so this says that
            // the last event's name does not start with "Boss_".
            EXPECT_EQ(f.LastAnalyticsEvent().first.rfind("Boss_", 0), std::string::npos) << what;
        }
        EXPECT_EQ(Store::GetInt("Q" + std::to_string(k.everyQuest)), 1) << what;
        for (const char* q : {"Q4", "Q5", "Q101"}) EXPECT_EQ(Store::GetInt(q), 1) << what << " " << q;
        EXPECT_FALSE(Store::HasKey("Q2")) << what;
        EXPECT_EQ(Store::GetInt("gold_daily_quest2"), k.coins) << what;
        int stars = 0;
        for (int i = 0; i < bosses.level_boss_open; ++i) stars += Store::GetInt("Start_Boss" + std::to_string(i));
        EXPECT_EQ(Store::GetInt("totalstar"), stars) << what;
        EXPECT_EQ(f.c->formWinBoss->GoldVictoryBoss->text(), NumberFormat::Grouped(static_cast<int64_t>(k.coins)));
    }
}

TEST(Victory, BossSequenceShowsItsScreenThenPaysAndReleasesTheBlocker) {
    VictoryFixture f;
    f.SignInGameServices();
    Store::SetInt("level_name", 12);
    f.c->UIcontrol->formBoss->Unlock_Boss();
    f.c->typePlay = TypePlay::boss;
    f.c->time_level = 95;
    f.c->hienthiVictory();
    // The checks fall at 5.95, 6.05, 6.55 and 7.15 s after the win. The first two bracket the
    // moment the dark ground appears, and at 6.55 s the win screen is up while the coins are still
    // unpaid.
    f.w.StepSeconds(5.95);
    EXPECT_FALSE(f.Shown(f.c->Dark_ground_ingame));
    f.w.StepSeconds(0.1);
    EXPECT_TRUE(f.Shown(f.c->Dark_ground_ingame));
    EXPECT_FALSE(f.c->playerControll->iscontrol);
    f.w.StepSeconds(0.5);
    EXPECT_TRUE(f.Shown(f.c->formWinBoss.get()));
    EXPECT_EQ(Store::GetInt("gold"), 0);
    f.w.StepSeconds(0.6);
    EXPECT_EQ(Store::GetInt("gold"), 1000);
    EXPECT_EQ(f.c->formWinBoss->timeTotal->text(), "95");
    EXPECT_TRUE(f.Shown(f.c->formAllButon->NextLevelBoss));
    EXPECT_EQ(f.c->formAllButon->NextLevelBoss->transform().position(), f.c->tranNextLevelBoss->position());
    EXPECT_EQ(f.Submissions(), 3);
    f.w.Step(2);
    EXPECT_FALSE(f.Shown(f.c->RayCastTarget_NoColor));
}

TEST(Victory, DailyChallengeOnlyOpensItsOwnScreen) {
    for (TypePlay mode : {TypePlay::dailyChallengerFree, TypePlay::dailyChallengerPaid}) {
        VictoryFixture f;
        f.c->typePlay = mode;
        f.c->hienthiVictory();
        EXPECT_TRUE(f.Shown(f.c->formVictoryChallenger.get()));
        EXPECT_FALSE(f.Shown(f.c->RayCastTarget_NoColor));
        EXPECT_EQ(f.c->state_Idle_Win_Lost, 1);
        EXPECT_FALSE(Store::HasKey("Q2"));
        // By 8 s the boss sequence above has long paid its coins, so a gold count of 0 means that
        // no payout was scheduled.
        f.w.StepSeconds(8.0);
        EXPECT_EQ(Store::GetInt("gold"), 0);
        EXPECT_FALSE(f.Shown(f.c->formWinCampaign.get()));
    }
}

TEST(Victory, IsIgnoredUnlessTheFightIsRunningSoNothingIsLeftUpOrPaidTwice) {
    for (bool running : {false, true}) {
        VictoryFixture f;
        Store::SetInt("level_name", 3);
        // Either condition alone blocks the win: first Game_state is false with mang at 2, then
        // Game_state is true with mang at 0.
        f.c->Game_state = running;
        f.c->mang = running ? 0 : 2;
        f.Win(3);
        EXPECT_EQ(f.c->state_Idle_Win_Lost, 0);
        EXPECT_FALSE(f.Shown(f.c->RayCastTarget_NoColor));
        EXPECT_FALSE(f.Shown(f.c->showVictoryStep1.get()));
        EXPECT_EQ(Store::GetInt("level_name"), 3);
        EXPECT_TRUE(f.w.LogContains("the victory is ignored"));
    }
    VictoryFixture f;
    Store::SetInt("level_name", 3);
    f.Win(3, 0, 10);
    // The first call cleared Game_state, so this one finds no running fight. The gold below is
    // therefore a single payout, 150 * 3 + 1050 = 1500, plus the 10 bonus coins.
    f.c->hienthiVictory();
    f.w.StepSeconds(10.0);
    EXPECT_EQ(Store::GetInt("level_name"), 4);
    EXPECT_EQ(Store::GetInt("Star_Campaign"), 1);
    EXPECT_EQ(Store::GetInt("gold"), 1500 + 10);
    EXPECT_EQ(Store::GetInt("Q2"), 1);
}

TEST(Victory, SkinTestFlightOnlyGoesHomeLater) {
    VictoryFixture f;
    // With this flag set, the win stores no progress and leaves the state at 0; what remains is a
    // delayed HomeBtn call.
    ControlSkin::controlSkin->isTestSkin = true;
    f.Win(0);
    EXPECT_TRUE(f.c->IsCallPending("HomeBtn"));
    EXPECT_EQ(f.c->state_Idle_Win_Lost, 0);
    EXPECT_FALSE(f.Shown(f.c->RayCastTarget_NoColor));
    EXPECT_FALSE(Store::HasKey("level_name"));
}

TEST(Victory, DeveloperKeyWWinsTheLevel) {
    VictoryFixture f;
    f.w.KeyDown(KeyCode::W);
    f.w.Step();
    // The key works only where the developer switch is on, so the expected state follows the build
    // and the test passes in both kinds.
    EXPECT_EQ(f.c->state_Idle_Win_Lost, DeveloperSwitch::enabled() ? 1 : 0);
}
