/*
 * Drives the boss screen: which bosses are open, what each one pays, and how the arrows and the
 * button row move. BossFixture stores the number of cleared levels, then unlocks and opens the
 * screen. OpenEachBoss takes a boss counted from zero and draws its stars and rewards from the
 * Start_Boss key, so the tests call it again after changing that key. The difficulty buttons
 * either open the lock panel or start a fight on the controller.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.h"
#include "foundation/PopupPaper.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "screens/FormBoss.h"
#include "screens/FormCampaign.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::ScreensFixture;

namespace {

struct BossFixture : ScreensFixture {
    // Can be bound here because the base class, and with it c, is constructed before this member.
    FormBoss& bosses = *c->UIcontrol->formBoss;
    explicit BossFixture(int levels) {
        // Must be stored before Unlock_Boss, which opens bosses by this count.
        Store::SetInt("level_name", levels);
        bosses.Unlock_Boss();
        bosses.Open();
    }
    bool CardChild(int card, int child) const {
        return bosses.typeboss_2_type[card]->transform().GetChild(child)->gameObject().activeSelf();
    }
};

}  // namespace

TEST(BossScreen, BossesOpenByClearedLevels) {
    struct Case {
        int levels, open;
    };
    // One boss opens for every four cleared levels, rounded down: 7 levels give 1 boss, 59 give 14
    // and 60 give all 15.
    for (const Case k : {Case{3, 0}, Case{4, 1}, Case{7, 1}, Case{8, 2}, Case{59, 14}, Case{60, 15}}) {
        BossFixture f(k.levels);
        ASSERT_EQ(f.bosses.typeboss_2_type.size(), 15u);
        for (int i = 0; i < 15; ++i) EXPECT_EQ(f.bosses.IsOpen(i), i < k.open) << k.levels << " levels, boss " << i;
        if (k.levels == 60) {
            EXPECT_FALSE(f.CardChild(14, 0)) << "the last card shows only its child 1";
        }
    }
}

TEST(BossScreen, StarsRewardsAndArrowsFollowTheShownBoss) {
    BossFixture f(60);
    FormBoss& b = f.bosses;
    b.OpenEachBoss(3);
    EXPECT_EQ(b.coin1->text(), "2,500");
    EXPECT_TRUE(b.FirstBonus[0]->activeSelf());
    EXPECT_FALSE(b.start1->activeSelf());
    // The key holds the stars won. With one star the easy reward falls from 2,500 to 270 and the
    // first-win bonus disappears.
    Store::SetInt("Start_Boss3", 1);
    b.OpenEachBoss(3);
    EXPECT_EQ(b.coin1->text(), "270");
    EXPECT_TRUE(b.start1->activeSelf());
    EXPECT_FALSE(b.FirstBonus[0]->activeSelf());
    EXPECT_EQ(b.txtNameOfBoss->text(), f.paper->NameBoss[3]);

    // Values up to 3 light that many stars; 7 is out of range and lights none.
    for (auto [stored, lit] : {std::pair{2, 2}, std::pair{3, 3}, std::pair{7, 0}}) {
        Store::SetInt("Start_Boss5", stored);
        b.OpenEachBoss(5);
        const bool won[] = {b.start1->activeSelf(), b.start2->activeSelf(), b.start3->activeSelf()};
        for (int d = 0; d < 3; ++d) EXPECT_EQ(won[d], d < lit) << "stored " << stored << ", difficulty " << d;
    }

    // Boss 14 is the last, so there is no next arrow; boss 0 further down has no previous one.
    b.OpenEachBoss(14);
    EXPECT_FALSE(b.nextBTN->activeSelf());
    EXPECT_TRUE(b.previousBTN->activeSelf());
    EXPECT_EQ(b.coin3->text(), "9,500");
    Store::SetInt("Start_Boss14", 3);
    b.OpenEachBoss(14);
    EXPECT_EQ(b.coin3->text(), "970");
    b.OpenEachBoss(0);
    EXPECT_TRUE(b.nextBTN->activeSelf());
    EXPECT_FALSE(b.previousBTN->activeSelf());
    // Only the shown card and the shown boss's button highlight are up.
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(b.typeboss_2_type[i]->activeSelf(), i == 0) << i;
        EXPECT_EQ(b.listBtnBoss->transform().GetChild(i)->GetChild(0)->gameObject().activeSelf(), i == 0) << i;
    }
}

TEST(BossScreen, LockedDifficultiesShowWhyAndStartNothing) {
    BossFixture f(8);
    FormBoss& b = f.bosses;
    // Boss 2 is the third and needs 3 x 4 = 12 levels; with 8 cleared it stays locked and the text
    // names the 12.
    b.OpenEachBoss(2);
    b.Press_Easy();
    EXPECT_EQ(b.text_of_boss->text(), f.paper->LockingEase + "12" + f.paper->ToUnlock);
    EXPECT_TRUE(b.Panel_of_lock->activeSelf());
    EXPECT_TRUE(b.dark_background->activeSelf());
    EXPECT_FALSE(f.c->Game_state);

    // Hidden by hand, so finding it active again proves that PressMedium opened it.
    b.Panel_of_lock->SetActive(false);
    // Boss 1 is open at 8 levels but has no stars, so medium and hard are refused, each with its
    // own text.
    b.OpenEachBoss(1);
    b.PressMedium();
    EXPECT_EQ(b.text_of_boss->text(), f.paper->LockingMedium);
    EXPECT_TRUE(b.Panel_of_lock->activeSelf());
    b.PressHard();
    EXPECT_EQ(b.text_of_boss->text(), f.paper->LockingHard);
    EXPECT_NE(f.c->typePlay, TypePlay::boss);

    b.Press_Easy();
    EXPECT_EQ(f.c->typePlay, TypePlay::boss);
    EXPECT_EQ(f.c->mandangchon, 1);
    EXPECT_EQ(b.level_start, 1);
    EXPECT_EQ(Store::GetInt("TutorialBossLv4"), 1);
    EXPECT_FALSE(b.gameObject().activeSelf()) << "the fight hides the boss screen";
}

TEST(BossScreen, TheButtonRowFollowsTheArrowsWithinItsBounds) {
    BossFixture f(60);
    FormBoss& b = f.bosses;
    b.OpenEachBoss(4);
    const float x0 = b.listBtnBoss->transform().localPosition().x;
    b.NextBoss();
    // Gives the row time to finish sliding; one step to the right moves it by 120.
    f.w.StepSeconds(0.3);
    EXPECT_EQ(b.showing_boss, 5);
    EXPECT_NEAR(b.listBtnBoss->transform().localPosition().x, x0 - 120.0f, 0.01f);
    // Stepping back from 11 to 10 must leave the row where it was; a turn would have brought it
    // back to x0.
    b.OpenEachBoss(11);
    b.PreviousBoss();
    f.w.StepSeconds(0.3);
    EXPECT_NEAR(b.listBtnBoss->transform().localPosition().x, x0 - 120.0f, 0.01f) << "boss 10 is past the row's turn";
    b.Close();
    EXPECT_EQ(f.c->typePlay, TypePlay::campaign);
    EXPECT_TRUE(f.c->formCampaign->gameObject().activeSelf());
}
