/*
 * Drives SuperAds through Watch and reads the results back from Store and the widgets. Two
 * counters matter: CountVideoPerDay limits the paid videos of a day to 20, while CountVideoBigAds
 * fills the milestone bar across days until the last box is taken. The tests write these keys
 * directly to jump to a count, then call UpdateBigAds or a claim so that the screen follows.
 */
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/SuperAds.h"

using namespace platform;

namespace {

// One video asked for by the watch button and completed.
void Watch(SuperAds& ads, int times = 1) {
    for (int i = 0; i < times; ++i) {
        // Raised again for each video, because a completion without a request pays nothing.
        ads.requested = true;
        ads.WatchAds();
    }
}

int Lights(const SuperAds& ads) {
    int n = 0;
    for (const auto& l : ads.lightBox) n += l->activeSelf() ? 1 : 0;
    return n;
}

}  // namespace

TEST(SuperAds, EachRequestPaysOneVideoUpToTwentyADay) {
    QuestFixture f(0);
    SuperAds& ads = *SuperAds::curent;
    ASSERT_EQ(f.ui().super.get(), &ads);
    // The payout is checked as a range over thirty rounds. Without deleting the day counter,
    // rounds 21 to 30 would meet the daily limit and pay 0.
    for (int i = 0; i < 30; ++i) {
        Store::SetInt("gold", 0);
        Store::DeleteKey("CountVideoPerDay");
        Watch(ads);
        EXPECT_GE(Store::GetInt("gold"), 90) << "progress 0 pays 90..269";
        EXPECT_LT(Store::GetInt("gold"), 270);
    }
    Store::DeleteKey("CountVideoPerDay");
    Store::SetInt("gold", 0);
    ads.WatchAds();
    EXPECT_EQ(Store::GetInt("gold"), 0) << "a reward without a request of the watch button";
    EXPECT_EQ(Store::GetInt("CountVideoPerDay"), 0);

    Watch(ads, 20);
    EXPECT_EQ(ads.countVideoPerDay->text(), "20/20");
    EXPECT_FALSE(ads.watchAdsPerday->activeSelf());
    EXPECT_TRUE(ads.UnWatchAdsPerday->activeSelf());
    const int gold = Store::GetInt("gold");
    Watch(ads);
    EXPECT_EQ(Store::GetInt("gold"), gold) << "the 21st video of a day pays nothing";
    EXPECT_EQ(Store::GetInt("CountVideoPerDay"), 20);
}

TEST(SuperAds, TheMilestoneBarAndBoxesPayOncePerCycleAcrossDays) {
    QuestFixture f;
    SuperAds& ads = *SuperAds::curent;
    // 49 is one video short of the third light, 50 reaches it.
    Store::SetInt("CountVideoBigAds", 49);
    ads.UpdateBigAds();
    EXPECT_FLOAT_EQ(ads.progress->fillAmount, 0.68125f);
    EXPECT_EQ(Lights(ads), 2);
    Store::SetInt("CountVideoBigAds", 50);
    ads.UpdateBigAds();
    EXPECT_FLOAT_EQ(ads.progress->fillAmount, 0.75f);
    EXPECT_EQ(Lights(ads), 3);

    // 15 videos one day, 5 the next.
    Store::DeleteKey("CountVideoBigAds");
    Store::SetInt("gem", 0);
    Watch(ads, 15);
    ads.EarnBigAds(1);
    EXPECT_EQ(Store::GetInt("gem"), 0) << "box 1 before its 20 videos";
    // The day reset must leave CountVideoBigAds alone: 15 + 5 makes the 20 that box 1 needs.
    ads.ResetAdsNewDay();
    Watch(ads, 5);
    EXPECT_EQ(Store::GetInt("CountVideoBigAds"), 20);
    ads.EarnBigAds(1);
    ads.EarnBigAds(1);
    EXPECT_EQ(Store::GetInt("gem"), 5) << "box 1 pays once in a cycle";
    EXPECT_EQ(Store::GetInt("CountEpicBox"), 1);
    EXPECT_TRUE(ads.tick[1]->activeSelf());

    Store::SetInt("CountVideoBigAds", 100);
    Store::SetInt("gem", 0);
    Store::SetInt("gold", 0);
    // Taking the last box ends the cycle and returns the total to 0, so the second call finds
    // nothing to pay.
    ads.EarnBigAds(3);
    ads.EarnBigAds(3);
    EXPECT_EQ(Store::GetInt("gem"), 20) << "a double tap on the last box pays once";
    EXPECT_EQ(Store::GetInt("gold"), 40000);
    EXPECT_EQ(Store::GetInt("CountMysticBox"), 1);
    EXPECT_FLOAT_EQ(ads.progress->fillAmount, 0.0f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(ads.tick[i]->activeSelf()) << i;
        EXPECT_EQ(ads.countVideoBigAds[i]->text(), "0/" + std::to_string(ads.mauSo[i]));
    }
}
