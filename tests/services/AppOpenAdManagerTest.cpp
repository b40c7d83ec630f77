/*
 * Drives the app-open ad from loading to closing in a simulated world, stepping frames until a
 * state or a log line appears. Loading walks through the units aoa1 to aoa3, and a show request is
 * refused while another full-screen ad is up or has only just closed. The last test goes through
 * the facade, where the first-play mark, the launch overlay and a running review each stop a
 * request before an ad appears.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/store/Store.h"
#include "services/AppOpenAdManager.h"
#include "services/Dorv_Ad.h"
#include "services/Dorv_Interface.h"

using namespace platform;
using testing_support::ServicesFixture;

namespace {

// Zero load time makes the failure arrive at once, so the tiers are walked through quickly.
AdScript NoFill() {
    AdScript s;
    s.fill = false;
    s.loadSeconds = 0.0;
    return s;
}

// The app-open ad is on screen.
bool AppOpenShowing(ServicesFixture& f) {
    // isShowingAd stays true for a while after the ad is dismissed, so the flag alone does not
    // prove that an ad is on screen.
    return f.appOpen->isShowingAd && f.w->Module<AdNetwork>().showing();
}

}  // namespace

TEST(AppOpenAdManagerTest, AFailedTierMovesOnAndALoadedTierIsKept) {
    ServicesFixture f;
    f.w->Module<AdNetwork>().SetScript("aoa1", NoFill());
    ASSERT_TRUE(f.StepUntil([&] { return f.appOpen->appOpenAd != nullptr; }));
    EXPECT_EQ(f.appOpen->appOpenAd->unit(), "aoa2");
    // aoa1 failed and aoa2 filled, so the index rests at 2 and not back at 1.
    EXPECT_EQ(f.appOpen->tierIndex, 2);

    f.appOpen->ShowAdIfAvailable();
    ASSERT_TRUE(f.StepUntil([&] { return AppOpenShowing(f); }, 10));
    EXPECT_EQ(Time::scale(), 1.0f) << "an app-open ad leaves the clock alone";
    EXPECT_FALSE(f.ad->isShowingNormalAd);
    // Clearing the log means that the "Tier 2" line below can only come from the load after the
    // close, not from the first walk.
    f.w.ClearLog();
    ASSERT_TRUE(f.StepUntil([&] { return f.w.LogContains("Closed app open ad"); }, 100));
    EXPECT_TRUE(f.w.LogContains("Start request Open App Ads Tier 2"))
        << "the next load starts where the last succeeded";
}

TEST(AppOpenAdManagerTest, WhenEveryTierFailsNoMoreAppOpenAdsAreAskedFor) {
    ServicesFixture f;
    for (const char* unit : {"aoa1", "aoa2", "aoa3"})
        f.w->Module<AdNetwork>().SetScript(unit, NoFill());
    f.w.StepSeconds(5.0);
    // Three requests in five seconds: the index returns to 1 after the last failure, but no new
    // round starts.
    EXPECT_EQ(f.w.LogCount("Start request Open App Ads Tier "), 3);
    EXPECT_EQ(f.w.LogCount("Failed to load the ad. (reason: No fill)"), 3);
    EXPECT_EQ(f.appOpen->tierIndex, 1);
    EXPECT_EQ(f.appOpen->appOpenAd, nullptr);
}

TEST(AppOpenAdManagerTest, AnAppOpenAdIsRefusedSoonAfterAnotherFullScreenAd) {
    ServicesFixture f;
    f.WaitReady();
    ASSERT_TRUE(f.StepUntil([&] { return f.appOpen->appOpenAd != nullptr; }));

    // Within 2 s after a rewarded video closed.
    bool done = false;
    ASSERT_TRUE(f.ad->ShowRewardedAd([&] { done = true; }));
    ASSERT_TRUE(f.StepUntil([&] { return done; }));
    f.w.StepSeconds(1.5);
    f.appOpen->ShowAdIfAvailable();
    EXPECT_TRUE(f.w.LogContains(
        "AOA is not available - reason IsAdAvaiTrue-isshowingad False-showingnormal True"));
    // Together with the 1.5 s above this makes 2.1 s, just past the two-second limit.
    f.w.StepSeconds(0.6);
    f.appOpen->ShowAdIfAvailable();
    ASSERT_TRUE(f.StepUntil([&] { return AppOpenShowing(f); }, 10));
    ASSERT_TRUE(f.StepUntil([&] { return f.w.LogContains("Closed app open ad"); }, 100));
    ASSERT_TRUE(f.StepUntil([&] { return f.appOpen->appOpenAd != nullptr; }));

    // Within 10 s of game time after an app-open ad was dismissed; a stopped clock keeps refusing.
    f.w.ClearLog();
    Time::SetScale(0.0f);
    f.w.StepSeconds(12.0);
    f.appOpen->ShowAdIfAvailable();
    EXPECT_TRUE(f.w.LogContains(
        "AOA is not available - reason IsAdAvaiTrue-isshowingad True-showingnormal False"));
    Time::SetScale(1.0f);
    // The 12 s stepped at scale 0 added no game time, so the whole 10 s wait still has to pass
    // here.
    f.w.StepSeconds(10.1);
    f.appOpen->ShowAdIfAvailable();
    EXPECT_TRUE(f.StepUntil([&] { return AppOpenShowing(f); }, 10));
}

TEST(AppOpenAdManagerTest, TheFacadeSkipsTheFirstRequestEverAndWaitsForTheLaunchOverlay) {
    ServicesFixture f;
    ASSERT_TRUE(f.StepUntil([&] { return f.appOpen->appOpenAd != nullptr; }));

    f.facade->ShowAppOpenAd();
    EXPECT_TRUE(f.w.LogContains("First play : not show AOA"));
    // The mark is stored by the refused request itself, so later requests get past this check.
    EXPECT_EQ(Store::GetInt("FirstPlay"), 1);
    f.w.StepSeconds(1.0);
    EXPECT_FALSE(f.appOpen->isShowingAd);

    // Back from the background while the launch overlay is still up: nothing.
    f.w->AppPause(true);
    f.w->AppPause(false);
    f.w.StepSeconds(1.0);
    EXPECT_FALSE(f.appOpen->isShowingAd);

    // A review request in progress refuses it too.
    f.facade->isRateProgress = true;
    f.facade->ShowAppOpenAd();
    f.w.StepSeconds(1.0);
    EXPECT_FALSE(f.appOpen->isShowingAd);

    f.facade->isRateProgress = false;
    f.facade->isJustLaunch = false;
    f.w->AppPause(true);
    // Coming back to the foreground is what asks for the ad here; no show method is called
    // directly.
    f.w->AppPause(false);
    f.w.Step(3);
    EXPECT_FALSE(f.appOpen->isShowingAd) << "the ad waits 0.1 s of game time";
    EXPECT_TRUE(f.StepUntil([&] { return AppOpenShowing(f); }, 10));
}
