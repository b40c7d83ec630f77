#include <gtest/gtest.h>

#include "common/StoreRestart.h"
#include "common/TestWorld.h"
#include "platform/store/Store.h"
#include "progression/FormGiftBoxOnVictory.h"
#include "screens/GiftBoxPacing.h"

using namespace platform;
using testing_support::StoreRestart;
using testing_support::TestWorld;

namespace {

struct Box {
    TestWorld w;
    FormGiftBoxOnVictory* box = nullptr;
    Box() {
        Store::SetInt("level_name", 5);
        box = &w.Create("GiftBox").AddComponent<FormGiftBoxOnVictory>();
        w.Step();
    }
    bool shown() const { return box->gameObject().activeSelf(); }
};

}  // namespace

TEST(GiftBoxOnVictory, TheFirstLevelsNeitherShowNorHideTheBox) {
    for (int level : {0, 1}) {
        Box b;
        Store::SetInt("level_name", level);
        b.box->gameObject().SetActive(false);
        b.box->GiveBoxReward();
        EXPECT_FALSE(b.shown());
        b.box->gameObject().SetActive(true);
        b.box->GiveBoxReward();
        EXPECT_TRUE(b.shown());
        EXPECT_FALSE(b.box->offered());
    }
}

// Past two claims the box waits for the drawn count and then shows at every check; a claim
// starts the count again even when it had passed the wait.
TEST(GiftBoxOnVictory, PacingWaitsForTheDrawnCountAndAClaimResetsIt) {
    Box b;
    Store::SetInt(GiftBoxPacing::kClaims, 2);
    Store::SetInt(GiftBoxPacing::kWait, 3);
    const bool expected[] = {false, false, true, true, true};
    for (bool e : expected) {
        b.box->GiveBoxReward();
        EXPECT_EQ(b.shown(), e);
    }
    b.box->OnRewardAdcallback();
    EXPECT_FALSE(Store::HasKey(GiftBoxPacing::kChecks));
    const int wait = Store::GetInt(GiftBoxPacing::kWait);
    EXPECT_GE(wait, 1);
    EXPECT_LE(wait, 3);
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
    b.box->GiveBoxReward();
    ASSERT_TRUE(b.shown());
    StoreRestart restart(b.w);
    const auto reads = restart.Run([&] { b.box->OnRewardAdcallback(); });
    EXPECT_EQ(reads.beforeCommit.Int(GiftBoxPacing::kClaims), 0);
    EXPECT_EQ(reads.afterCommit.Int(GiftBoxPacing::kClaims), 1) << "claim and credit in one commit";
    EXPECT_FALSE(b.shown());
    const int once = paid();
    b.box->OnRewardAdcallback();
    EXPECT_EQ(paid(), once);
    EXPECT_EQ(Store::GetInt(GiftBoxPacing::kClaims), 1);
}
