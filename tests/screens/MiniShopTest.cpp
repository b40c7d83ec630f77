/*
 * Checks the shop that opens before a campaign level: which difficulties it allows, how items are
 * taken, returned and bought, and how they pass into the run. A test first writes progress, stars,
 * gold and item counts to the Store, then chooses a level, which opens the shop. Taking an item
 * lowers its stored count at once, so leaving without starting has to give it back. Starting the
 * run hands the taken items over after a delay.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "screens/FormMiniShop.h"
#include "screens/FormParameterCampaign.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::ScreensFixture;

namespace {

struct ShopFixture : ScreensFixture {
    FormMiniShop& shop = *c->UIcontrol->formMiniShop;

    // The shop of campaign level `level`, as the map's spin opens it.
    void Choose(int level) {
        // The level has to be chosen before the opening, because the shop decides the allowed
        // difficulty for the chosen level.
        c->luachontenman(level);
        shop.Open();
    }
    // Reads the text from the lock object's first child, so that child must keep its Text
    // component.
    std::string LockReason() const {
        return shop.LockModeMiniShop->transform().GetChild(0)->gameObject().GetComponent<Text>()->text();
    }
    // An item has a tick in each of the two rows, and both must agree.
    bool Ticked(int k) const { return shop.checkItems[k]->activeSelf() && shop.checkItems2[k]->activeSelf(); }
};

}  // namespace

TEST(MiniShop, TheFrontierOffersOnlyNormalWhateverTheStars) {
    ShopFixture f;
    // `level_name` 4 makes level 5 the next one to win. The same level with `level_name` 10 is a
    // replay, and only there do the stars open more.
    Store::SetInt("level_name", 4);
    Store::SetInt("Star_Campaign", 500);
    f.Choose(5);
    EXPECT_EQ(f.shop.DontBeChoise, 0);
    EXPECT_TRUE(f.shop.BtnDifficulty[0]->activeSelf());
    // 0 is normal, 1 hard and 2 hell. Choosing a locked one swaps the start button for the lock.
    f.shop.DifficultySetting(1);
    EXPECT_FALSE(f.shop.StartMiniShop->activeSelf());
    EXPECT_TRUE(f.shop.LockModeMiniShop->activeSelf());
    EXPECT_EQ(f.LockReason(), f.paper->notEnoughStar);
}

// A replay with the stars for hard but hard never won: hard is preselected; hell's lock
// tells why by the stars. Level 5 asks 7 stars for hard and 15 for hell.
TEST(MiniShop, AReplayPreselectsHardAndHellTellsWhatIsMissing) {
    enum Reason { open, notEnoughStar, notEnoughNotCompleted, notCompleteHard };
    struct Case {
        int stars;
        bool hardWon;
        int allowed;
        Reason hell;
    };
    // Hard is open in all four, as each has at least 7 stars. Hell needs both 15 stars and hard
    // won: with 10 and not won both are missing, with 20 only the win, with 10 and won only the
    // stars.
    for (const Case& k : {Case{10, false, 1, notEnoughNotCompleted}, Case{20, false, 1, notCompleteHard},
                          Case{10, true, 1, notEnoughStar}, Case{20, true, 2, open}}) {
        SCOPED_TRACE(testing::Message() << k.stars << " stars, hard won " << k.hardWon);
        ShopFixture f;
        Store::SetInt("level_name", 10);
        Store::SetInt("Star_Campaign", k.stars);
        // The key counts levels from zero, so level 5 is stored under 4.
        if (k.hardWon) Store::SetInt("level_name_hard4", 1);
        f.Choose(5);
        EXPECT_EQ(f.shop.DontBeChoise, k.allowed);
        EXPECT_EQ(f.c->difficulty, k.allowed);
        EXPECT_TRUE(f.shop.BtnDifficulty[k.allowed]->activeSelf());
        f.shop.DifficultySetting(2);
        EXPECT_EQ(f.shop.StartMiniShop->activeSelf(), k.hell == open);
        // Indexed by Reason, so the order must match the enum; the first entry stands for no lock.
        const std::string reasons[] = {"", f.paper->notEnoughStar, f.paper->NotEnoughNotCompleted,
                                       f.paper->NotCompleteHard};
        if (k.hell != open) {
            EXPECT_EQ(f.LockReason(), reasons[k.hell]);
        }
    }
}

TEST(MiniShop, TakingAndGivingBackMovesTwoToTheTakesOnBothRows) {
    ShopFixture f;
    Store::SetInt("level_name", 3);
    Store::SetInt("Present0", 3);
    f.Choose(4);
    f.shop.Kiemtraquadangco2(0);
    EXPECT_EQ(Store::GetInt("Present0"), 2);
    EXPECT_TRUE(f.Ticked(0));
    EXPECT_EQ(f.shop.soluongqua[0]->text(), "2");
    EXPECT_EQ(f.shop.soluongqua2[0]->text(), "2");
    f.shop.DonUsesItem2(0);
    EXPECT_EQ(Store::GetInt("Present0"), 3);
    EXPECT_FALSE(f.shop.checkItems[0]->activeSelf());

    // Within one level the second take moves two.
    f.shop.Kiemtraquadangco2(0);
    // The count goes 3, 2, 0. That the first of these takes moves only one again shows that giving
    // back also reset the press count.
    f.shop.Kiemtraquadangco2(0);
    EXPECT_EQ(Store::GetInt("Present0"), 0);
    EXPECT_EQ(f.shop.soluongbam[0], 2);
    // The press count belongs to one level; resetting the state makes the next take cost one
    // again.
    f.c->Default_State();
    EXPECT_EQ(f.shop.soluongbam[0], 0);
}

TEST(MiniShop, BackingOutReturnsEveryTakenItem) {
    ShopFixture f;
    Store::SetInt("level_name", 3);
    for (int k : {0, 2, 6}) Store::SetInt("Present" + std::to_string(k), 1);
    f.Choose(4);
    for (int k : {0, 2, 6}) f.shop.Kiemtraquadangco2(k);
    for (int k : {0, 2, 6}) EXPECT_EQ(Store::GetInt("Present" + std::to_string(k)), 0);
    f.shop.Back();
    for (int k : {0, 2, 6}) EXPECT_EQ(Store::GetInt("Present" + std::to_string(k)), 1) << k;
    EXPECT_FALSE(f.c->ChosenLvCampaign);
    EXPECT_FALSE(f.shop.isActive);
    EXPECT_TRUE(f.c->Campaign->activeSelf()) << "back to the map";
}

TEST(MiniShop, OneFighterPerRun) {
    ShopFixture f;
    Store::SetInt("level_name", 3);
    Store::SetInt("Present5", 1);
    Store::SetInt("Present7", 1);
    f.Choose(4);
    f.shop.Kiemtraquadangco2(5);
    // Items 5 and 7 are both fighters. Taking the second releases the first and returns it to the
    // stock, so `Present5` is 1 again.
    f.shop.Kiemtraquadangco2(7);
    EXPECT_FALSE(f.shop.quasudung[5]);
    EXPECT_TRUE(f.shop.quasudung[7]);
    EXPECT_EQ(Store::GetInt("Present5"), 1);
}

// Gold equal to the price buys, as it does for the revive.
TEST(MiniShop, APurchaseTakesGoldEqualToThePrice) {
    // One below, equal to and one above the price: 7499 is refused, 7500 leaves 0 and 7501 leaves
    // 1.
    for (int gold : {7499, 7500, 7501}) {
        ShopFixture f;
        Store::SetInt("level_name", 3);
        Store::SetInt("gold", gold);
        f.Choose(4);
        f.shop.Kiemtraquadangco2(2);
        EXPECT_TRUE(f.shop.BuyPanelMiniShop->activeSelf()) << gold;
        EXPECT_EQ(f.shop.giaItemText->text(), "7,500");
        f.shop.ResetPanelBuyMiniYes();
        const bool bought = gold >= 7500;
        EXPECT_EQ(Store::GetInt("gold"), bought ? gold - 7500 : gold) << gold;
        // The stock is 0 in either case: a bought item is taken immediately, and a refused one was
        // never added.
        EXPECT_EQ(Store::GetInt("Present2"), 0) << "bought and taken at once";
        EXPECT_EQ(f.shop.quasudung[2], bought) << gold;
        EXPECT_EQ(f.shop.buymore1->activeSelf(), !bought) << gold;
    }
}

TEST(MiniShop, TheStartHandsTheItemsOverAfterTwoSeconds) {
    ShopFixture f;
    Store::SetInt("level_name", 3);
    Store::SetInt("Present2", 1);
    Store::SetInt("Present4", 1);
    f.Choose(4);
    f.shop.Kiemtraquadangco2(2);
    f.shop.Kiemtraquadangco2(4);
    f.shop.StartPlay();
    EXPECT_TRUE(f.c->Game_state);
    EXPECT_FALSE(f.shop.AllMini->activeSelf());
    // Read after the start but before the hand-over, so the difference is what the items gave.
    const int lives = f.c->mang;
    f.w.StepSeconds(2.2);
    EXPECT_EQ(f.c->mang, lives + 1);
    EXPECT_TRUE(f.c->formParameterCampaign->newKhien->activeSelf());
    EXPECT_FALSE(f.c->formParameterCampaign->newTenlua->activeSelf());
    EXPECT_FALSE(f.shop.quasudung[2]);
    EXPECT_EQ(Store::GetInt("Q107"), 2);
    EXPECT_FALSE(f.shop.gameObject().activeSelf());
    // Unlike Back, which clears `isActive`, this path hides the shop and leaves the flag set.
    EXPECT_TRUE(f.shop.isActive) << "the hand-over closes with the base close";
}
