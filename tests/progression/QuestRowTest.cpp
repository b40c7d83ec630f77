/*
 * Checks quest rows and the daily reset through the store and the parts a row shows. Progress is
 * stored under "Q" plus the quest number and the count of claimed stages under "LVQ" plus the same
 * number, while mau and tien hold the target and the reward of each stage. Row tests write those
 * keys, refresh the row, press claim and compare the payment with the display. The reset tests run
 * the whole board.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "QuestFixture.h"
#include "foundation/PopupPaper.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormBoss.h"

using namespace platform;

namespace {

std::string TextOf(GameObject& o) { return o.GetComponent<Text>()->text(); }

}  // namespace

TEST(QuestRow, AStageIsClaimedOnceItsTargetIsReachedAndAClaimWithoutProgressPaysNothing) {
    QuestFixture f;
    Controller_Each_Quest* q = f.Achievement(0);
    ASSERT_TRUE(q);
    // A second stage is needed because the text is compared with mau[1] after the first claim.
    ASSERT_GE(q->mau.size(), 2u);
    const int first = q->mau[0];
    // Seven past the target, to show that a claim keeps the full progress: the row then reads
    // first + 7 against the second target.
    Store::SetInt("Q0", first + 7);
    Store::SetInt("gold", 0);
    q->SetProgress();
    EXPECT_TRUE(QuestFixture::ClaimShown(*q));
    EXPECT_FALSE(QuestFixture::GoShown(*q));
    EXPECT_TRUE(QuestFixture::Part(*q, 5, 0).activeSelf()) << "the claimable marker";

    q->PressGet();
    EXPECT_EQ(Store::GetInt("gold"), q->tien[0]);
    EXPECT_EQ(Store::GetInt("LVQ0"), 1);
    EXPECT_EQ(TextOf(QuestFixture::Part(*q, 4).transform().GetChild(0)->gameObject()),
              std::to_string(first + 7) + "/" + std::to_string(q->mau[1]));
    // Holds only while the second target lies above first + 7; otherwise the row would be
    // claimable again.
    EXPECT_TRUE(QuestFixture::GoShown(*q));
    EXPECT_TRUE(QuestFixture::Part(*q, 5, 1).activeSelf()) << "in progress";

    // A second tap, or a tap on a button left over from before, pays nothing.
    q->PressGet();
    EXPECT_EQ(Store::GetInt("gold"), q->tien[0]);
    EXPECT_EQ(Store::GetInt("LVQ0"), 1);
}

TEST(QuestRow, AtItsLastStageARowShowsCompletedWithItsLastTarget) {
    QuestFixture f;
    Controller_Each_Quest* q = f.Achievement(2);
    ASSERT_TRUE(q);
    // A stage equal to the list size is one past the last index, so the row has to fall back on
    // the last target for its text.
    Store::SetInt("LVQ2", static_cast<int>(q->mau.size()));
    // Progress far beyond any likely target shows that a finished row stays completed and pays
    // nothing more.
    Store::SetInt("Q2", 1000000);
    Store::SetInt("gold", 0);
    q->SetProgress();
    EXPECT_TRUE(QuestFixture::CompletedShown(*q));
    EXPECT_FALSE(QuestFixture::ClaimShown(*q));
    EXPECT_FALSE(QuestFixture::GoShown(*q));
    EXPECT_FALSE(QuestFixture::Part(*q, 3).activeSelf());
    EXPECT_TRUE(QuestFixture::Part(*q, 5, 2).activeSelf());
    EXPECT_NE(TextOf(QuestFixture::Part(*q, 2)).find(std::to_string(q->mau.back())), std::string::npos);
    q->PressGet();
    EXPECT_EQ(Store::GetInt("gold"), 0);
}

TEST(QuestRow, DailyClaimsRaiseTheChestsAndAChestPaysItsBundleAndCountsOnlyWhenDaily) {
    QuestFixture f;
    Controller_Each_Quest& task = f.Task(0);
    // The key is built from num_quest, since Task takes a board position.
    Store::SetInt("Q" + std::to_string(task.num_quest), task.mau[0]);
    task.PressGet();
    // One daily claim adds one to the progress of each of the three chests.
    for (int chest : {114, 115, 116}) EXPECT_EQ(Store::GetInt("Q" + std::to_string(chest)), 1) << chest;

    Controller_Each_Quest& chest = f.Chest(115);
    Store::SetInt("Q115", chest.mau[0]);
    Store::SetInt("gold", 0);
    Store::SetInt("gem", 0);
    // A reward of 7 that must not show up in the gold: the chest pays its own 2000 gold and 2
    // gems.
    chest.tien = {7};
    chest.SetProgress();
    chest.PressGet();
    EXPECT_EQ(Store::GetInt("gold"), 2000) << "the fixed bundle, whatever the row's list says";
    EXPECT_EQ(Store::GetInt("gem"), 2);
    // The 1 comes from the daily task claimed above; claiming chest 115 has added nothing.
    EXPECT_EQ(Store::GetInt("Q114"), 1) << "a chest that is no daily task counts nothing";

    Controller_Each_Quest& daily = f.Chest(114);
    // Marked as daily only for this test, so that its claim counts towards the other chests as a
    // task's would.
    daily.isDailyTask = true;
    Store::SetInt("Q114", daily.mau[0]);
    daily.PressGet();
    // 2000 from chest 115 plus 750 from chest 114.
    EXPECT_EQ(Store::GetInt("gold"), 2000 + 750);
    // Claiming chest 115 left its progress at mau[0], and this daily claim adds one. Chest 116 has
    // one from the task and one from here, which makes 2.
    EXPECT_EQ(Store::GetInt("Q115"), chest.mau[0] + 1);
    EXPECT_EQ(Store::GetInt("Q116"), 2);
}

TEST(QuestRow, ActivatingARowManyTimesWiresOneClaimAndOneDestination) {
    QuestFixture f;
    Controller_Each_Quest* q = f.Achievement(0);
    ASSERT_TRUE(q);
    // The screen must be active first, or switching the row on would not make it active in the
    // hierarchy.
    f.questScreen().SetActive(true);
    for (int i = 0; i < 5; ++i) {
        q->gameObject().SetActive(false);
        q->gameObject().SetActive(true);
    }
    // Six listeners after six activations would run the claim six times for one press, so the
    // wiring must not pile up.
    EXPECT_EQ(QuestFixture::Part(*q, 1, 0).GetComponent<Button>()->onClick.listenerCount(), 1);
    EXPECT_EQ(QuestFixture::Part(*q, 1, 1).GetComponent<Button>()->onClick.listenerCount(), 1);
}

TEST(QuestRow, GoingToBossModeNeedsMoreThanThreeLevels) {
    // The two sides of the limit: at 3 the quest screen stays and the boss form remains closed, at
    // 4 they change places.
    for (const int level : {3, 4}) {
        SCOPED_TRACE(level);
        QuestFixture f(level);
        Controller_Each_Quest* q = f.Achievement(4);
        ASSERT_TRUE(q);
        ASSERT_EQ(q->TypeOfAchievement, 2);
        f.questScreen().SetActive(true);
        // The go button is switched on by hand so that the press does not depend on the row's
        // progress.
        QuestFixture::Part(*q, 1, 1).SetActive(true);
        QuestFixture::Part(*q, 1, 1).GetComponent<Button>()->Press();
        EXPECT_EQ(f.ui().formBoss->gameObject().activeSelf(), level == 4);
        EXPECT_EQ(f.questScreen().activeSelf(), level == 3);
    }
}

TEST(QuestRow, ATimeRecordCountsOnlyOnceItsWaveWasReached) {
    QuestFixture f;
    Controller_Each_Quest* q = f.Achievement(9);
    ASSERT_TRUE(q);
    ASSERT_TRUE(q->isTime);
    // A high score of 5 lies below the row's wave 10, so the stored time of 250 must not count.
    Store::SetInt("highscore200", 5);
    Store::SetInt("Q9", 250);
    // Activating the screen refreshes the row, so no SetProgress call is needed here.
    f.questScreen().SetActive(true);
    EXPECT_TRUE(QuestFixture::GoShown(*q));
    EXPECT_FALSE(QuestFixture::ClaimShown(*q));
    // The 250 is overwritten by a time too long to meet the target. In a time row a lower value is
    // better, so a leftover short time would otherwise be claimable.
    EXPECT_EQ(Store::GetInt("Q9"), 100000);
    EXPECT_EQ(TextOf(QuestFixture::Part(*q, 4).transform().GetChild(0)->gameObject()), 
              f.c->language ? f.c->language->Unknow : std::string("?"));
    q->PressGet();
    EXPECT_EQ(Store::GetInt("LVQ9"), 0) << "no record, no claim";

    // An endless run clears wave 10 in less than the target.
    Store::SetInt("highscore200", 12);
    // Fifty below the target is a success here, unlike the rows that count upwards.
    Store::SetInt("Q9", q->mau[0] - 50);
    Store::SetInt("gem", 0);
    q->SetProgress();
    EXPECT_TRUE(QuestFixture::ClaimShown(*q));
    q->PressGet();
    EXPECT_EQ(Store::GetInt("LVQ9"), 1);
    EXPECT_EQ(Store::GetInt("gem"), q->tien[0]);
}

TEST(DailyReset, DrawsTheBoardAndReopensDailyTasksWhileAchievementsKeepTheirStages) {
    QuestFixture f;
    Store::SetInt("Q100", 5);
    Store::SetInt("LVQ100", 1);
    Store::SetInt("Q0", 321);
    Store::SetInt("LVQ0", 2);
    // All spins are used up, and the reset must fill CurrentSpin from TotalSpin, back to 3.
    Store::SetInt("TotalSpin", 3);
    Store::SetInt("CurrentSpin", 0);
    Store::SetInt("received_daily_gift", 1);
    f.c->watchToEarnCoin->countTime = 600.0f;
    f.c->watchToEarnCoin->minute = 10;
    // The draw is random, so it is repeated to make a faulty order or a row left on show likely to
    // appear.
    for (int round = 0; round < 20; ++round) {
        f.board().ResetDailyTask();
        // Ids are shuffled only within their own group. Three distinct ids with a lowest of 14 and
        // a highest of 16 can only be 14, 15 and 16, so size, first and last together prove a full
        // permutation.
        for (auto [first, last] : {std::pair{0, 7}, std::pair{8, 13}, std::pair{14, 16}, std::pair{17, 19}}) {
            std::set<int> ids;
            for (int k = first; k <= last; ++k) ids.insert(Store::GetInt("NoOfQuest" + std::to_string(k)));
            EXPECT_EQ(ids.size(), static_cast<size_t>(last - first + 1));
            EXPECT_EQ(*ids.begin(), first);
            EXPECT_EQ(*ids.rbegin(), last);
        }
        int shown = 0;
        for (int id = 0; id < FormDailyTask::kTaskRows; ++id) shown += f.Task(id).gameObject().activeSelf() ? 1 : 0;
        // Rows of the previous round have to be hidden again, or the number on show would grow
        // beyond 8.
        EXPECT_EQ(shown, 8);
    }
    EXPECT_EQ(Store::GetInt("Q100"), 0);
    EXPECT_EQ(Store::GetInt("LVQ100"), 0);
    EXPECT_EQ(Store::GetInt("Q0"), 321);
    EXPECT_EQ(Store::GetInt("LVQ0"), 2);
    EXPECT_EQ(Store::GetInt("CurrentSpin"), 3);
    EXPECT_EQ(Store::GetInt("received_daily_gift"), 0);
    EXPECT_EQ(Store::GetInt("UpdateCardOpenByGem"), 2);
    EXPECT_EQ(f.c->watchToEarnCoin->minute, 0) << "yesterday's minutes do not count today";
    EXPECT_FLOAT_EQ(f.c->watchToEarnCoin->countTime, 0.0f);
}

TEST(DailyReset, NothingChangesBeforeTheFirstLevelIsWon) {
    // Level 0 stands for a player who has not won yet.
    QuestFixture f(0);
    f.board().SetDailyTask();
    f.gift().Set_gold_daily();
    for (int id = 0; id < FormDailyTask::kTaskRows; ++id) EXPECT_FALSE(f.Task(id).gameObject().activeSelf()) << id;
    // Tests for the key itself, since a stored 0 would also be a change.
    EXPECT_FALSE(Store::HasKey("begindaily"));
    EXPECT_FALSE(Store::HasKey("NoOfQuest0"));
    EXPECT_FALSE(f.gift().gameObject().activeSelf());
}
