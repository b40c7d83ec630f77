/*
 * Drives the lucky wheel and the free rewards in the built battle scene, starting from the go-to
 * calls of a quest row. One test checks which panels the row opens, the other plays a paid spin
 * from charge to prize and compares the live store with what a restart would read. Both tests run
 * on QuestFixture's world and clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "QuestFixture.h"
#include "common/StoreRestart.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/wheel/WheelMiniGame.h"
#include "progression/Controler_MainQuest.h"
#include "progression/Controller_Each_Quest.h"
#include "progression/watchtoEarnCoins.h"

using namespace platform;
using testing_support::StoreRestart;

namespace {

// Uses the first row of the quest list; the list must have a child that carries a
// Controller_Each_Quest, since the result is dereferenced unchecked.
Controller_Each_Quest& AnyRow(const QuestFixture& f) {
    Transform& list = f.questScreen().GetComponent<Controler_MainQuest>()->All->transform();
    return *list.GetChild(0)->gameObject().GetComponent<Controller_Each_Quest>();
}

// The gold and the present counter of each segment's prize.
int GoldOf(int segment) { return segment == 0 ? 1500 : segment == 6 ? 10000 : 0; }

}  // namespace

TEST(LuckyWheelScene, TheQuestsLeadToTheWheelAndTheFreeRewards) {
    QuestFixture f;
    Controller_Each_Quest& q = AnyRow(f);
    ASSERT_TRUE(q.Lucky_Wheel);
    ASSERT_TRUE(q.Free);
    EXPECT_EQ(q.Lucky_Wheel->name(), "Lucky_Wheel");
    EXPECT_EQ(q.Free->name(), "FreeRewards");
    Store::SetInt("CurrentSpin", 1);
    f.c->watchToEarnCoin->LuckyWheelFreeTime = watchtoEarnCoins::RewardNow().AddHours(3);
    q.GotoLuckyWheel();
    f.w.Step();
    EXPECT_TRUE(q.Lucky_Wheel->activeInHierarchy());
    EXPECT_TRUE(f.c->watchToEarnCoin->LuckyWheelFreeBtn->enabled()) << "a spin is left today";
    q.GotoFree();
    EXPECT_TRUE(q.Free->activeInHierarchy());
}

// Spin for gold and land a prize; the save file holds the charge, the prize and the cleared
// owed spin together.
TEST(LuckyWheelScene, AGoldSpinLandsAPrizeThatARestartReadsWithTheGold) {
    QuestFixture f;
    StoreRestart restart(f.w);
    watchtoEarnCoins& h = *f.c->watchToEarnCoin;
    ASSERT_TRUE(h.miniGame);
    h.CoinToUseLuckyWheel = 2500;
    Store::SetInt("gold", 3000);
    f.w.Step(90);
    AnyRow(f).GotoLuckyWheel();
    f.w.Step();
    h.UseLuckyWheel();
    ASSERT_TRUE(h.miniGame->Spin());
    // Two seconds beyond the spin's own duration, so that the wheel has landed before lastSegment
    // is read.
    f.w.StepSeconds(h.miniGame->spinDuration + 2.0);
    const int segment = h.miniGame->lastSegment();
    ASSERT_GE(segment, 0);
    // 3000 gold less the price of 2500 leaves 500. Segment 0 makes it 2000, segment 6 makes it
    // 10500, and the other segments leave it at 500.
    EXPECT_EQ(Store::GetInt("gold"), 500 + GoldOf(segment));
    const auto saved = restart.Read();
    EXPECT_EQ(saved.Int("gold"), 500 + GoldOf(segment));
    // The fallback of -1 tells a missing key from a stored 0, so the cleared spin must really be
    // in the save.
    EXPECT_EQ(saved.Int("OwedSpin", -1), 0);
    EXPECT_EQ(saved.Int("Q102"), 1);
}
