/*
 * Plays rewarded, interstitial and fallback ads with scripted outcomes and checks the callbacks,
 * the load retries, the revenue events and the game clock. A request that is accepted ends in a
 * close or a display failure; the clock then goes back to 1 and the next ad is loaded. The showing
 * flag outlives a close by two seconds, which keeps other full-screen ads away. When the mediation
 * has no interstitial, the app-open manager supplies a fallback, and that ad controls the clock
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/Analytics.h"
#include "platform/store/Store.h"
#include "services/AppOpenAdManager.h"
#include "services/Dorv_Ad.h"
#include "services/Dorv_Interface.h"

using namespace platform;
using testing_support::ServicesFixture;

namespace {

// Unsubscribes at the end of the test: the events are static.
struct Subscription {
    // Held by reference, so the event has to outlive this object; the static events do.
    AdEvent& event;
    // The one handle for removing the listener. A copy of this struct would remove the same token
    // twice, so it is used as a plain local variable.
    int token;
    Subscription(AdEvent& e, std::function<void()> fn)
        : event(e), token(e.Subscribe(std::move(fn))) {}
    ~Subscription() { event.Unsubscribe(token); }
};

}  // namespace

TEST(Dorv_AdTest, ARewardedVideoRunsTheCallbackOfItsOutcome) {
    struct Case {
        bool reward;
        std::vector<std::string> expected;
    } cases[] = {
        {true, {"complete", "OnRewardedVideoAds"}},
        {false, {"failed"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.reward ? "rewarded" : "closed early");
        AdScript script;
        script.reward = k.reward;
        ServicesFixture f({script});
        f.WaitReady();
        std::vector<std::string> calls;
        // Declared after the vector it writes to and so destroyed before it: the static event is
        // not left with a listener that refers to a dead local.
        Subscription sub(Dorv_Ad::OnRewardedVideoAds,
                         [&] { calls.push_back("OnRewardedVideoAds"); });
        // Any scale other than 1 would do; it makes the reset visible and shows that the video
        // does not restore the former 0.5.
        Time::SetScale(0.5f);
        ASSERT_TRUE(f.ad->ShowRewardedAd([&] { calls.push_back("complete"); },
                                         [&] { calls.push_back("failed"); }));
        EXPECT_EQ(Store::GetInt("ShowRVCount"), 1) << "the view is counted when the video starts";
        ASSERT_TRUE(f.StepUntil([&] { return !calls.empty(); }));
        // The order matters too: the caller's callback runs before the static event. An early
        // close runs the failure callback alone and raises no event.
        EXPECT_EQ(calls, k.expected);
        EXPECT_EQ(Time::scale(), 1.0f) << "the video sets the clock back to 1 when it closes";
        EXPECT_TRUE(f.ad->isShowingNormalAd);
        f.w.StepSeconds(1.9);
        EXPECT_TRUE(f.ad->isShowingNormalAd) << "still counted as showing for 2 s after the close";
        // 1.9 s and 0.2 s bracket the two-second limit from both sides.
        f.w.StepSeconds(0.2);
        EXPECT_FALSE(f.ad->isShowingNormalAd);
        EXPECT_TRUE(f.StepUntil([&] { return f.ad->RewardedReady(); }))
            << "the next video is loaded";
    }
}

TEST(Dorv_AdTest, ARefusedRequestRunsNothingAndCountsNothing) {
    ServicesFixture f;
    f.w.Step();  // the SDK is not initialised yet: nothing is loaded
    bool ran = false;
    // Both callbacks set the same flag, because a refusal is reported by the return value alone
    // and must not run the failure callback either.
    EXPECT_FALSE(f.ad->ShowRewardedAd([&] { ran = true; }, [&] { ran = true; }));
    EXPECT_TRUE(f.w.LogContains("Show Reward Ads : False"));
    // Leaves time for a callback that might come late.
    f.w.StepSeconds(2.0);
    EXPECT_FALSE(ran);
    EXPECT_EQ(Store::GetInt("ShowRVCount"), 0);
}

TEST(Dorv_AdTest, AReceivedRewardAfterTheCloseGrantsNothing) {
    AdScript script;
    script.reward = false;
    ServicesFixture f({script});
    f.WaitReady();
    std::vector<std::string> calls;
    ASSERT_TRUE(f.ad->ShowRewardedAd([&] { calls.push_back("complete"); },
                                     [&] { calls.push_back("failed"); }));
    ASSERT_TRUE(f.StepUntil([&] { return !calls.empty(); }));
    // Called by hand to imitate a reward event that arrives after the close. The request was
    // already settled by "failed", so the completion callback must no longer be there to run.
    f.ad->OnRewardedAdReceivedRewardEvent(ServicesFixture::kReward, "coins", 1, {});
    f.w.StepSeconds(1.0);
    EXPECT_EQ(calls, std::vector<std::string>{"failed"});
}

TEST(Dorv_AdTest, FailedLoadsRetryAfterGrowingDelaysOnTheGameClock) {
    AdScript script;
    script.fill = false;
    ServicesFixture f({script});
    std::vector<double> failures;
    // Each failure logs once; the time between two is the retry delay (plus the frame the answer
    // takes).
    while (failures.size() < 8 && Time::time() < 400.0) {
        // One frame at a time, so that each failure is dated to the frame in which its log line
        // appears.
        f.w.Step();
        const int n = f.w.LogCount("LogEventAdsInterFail : ");
        while (static_cast<int>(failures.size()) < n) failures.push_back(Time::time());
    }
    ASSERT_EQ(failures.size(), 8u);
    // The delay doubles with each failure in a row and stops growing at 64 s. The seven gaps add
    // up to 190 s, well inside the 400 s limit of the loop above.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(failures[i + 1] - failures[i], expected[i], 0.05) << "failure " << i + 2;

    // A success puts the counter back, so the next failure waits 2 s again.
    f.ad->OnInterstitialLoadedEvent(ServicesFixture::kInter, {});
    EXPECT_EQ(f.ad->retryAttemptInter, 0);
    // The eighth failure left a retry of its own pending; removing it makes sure that the next
    // load comes from the failure raised below.
    f.ad->CancelCall("LoadInterstitial");
    f.ad->OnInterstitialLoadFailedEvent(ServicesFixture::kInter, {204, "NoFill", "No fill"});
    // Taken after the failure raised by hand, which has logged a line already.
    const int failed = f.w.LogCount("LogEventAdsInterFail : ");
    f.w.StepSeconds(1.9);
    EXPECT_EQ(f.w.LogCount("LogEventAdsInterFail : "), failed);
    f.w.StepSeconds(0.2);
    EXPECT_EQ(f.w.LogCount("LogEventAdsInterFail : "), failed + 1)
        << "the reload came 2 s later and failed again";
    // The failed reload has queued yet another retry, which would disturb the last check.
    f.ad->CancelCall("LoadInterstitial");

    // The retry waits while the clock is stopped.
    f.ad->OnInterstitialLoadFailedEvent(ServicesFixture::kInter, {204, "NoFill", "No fill"});
    Time::SetScale(0.0f);
    // This is the third failure in a row since the success, so by the same doubling it waits 8 s.
    // Ten seconds of frames would be enough on a running clock, but at scale 0 no game time
    // passes.
    f.w.StepSeconds(10.0);
    EXPECT_TRUE(f.ad->IsCallPending("LoadInterstitial"));
}

TEST(Dorv_AdTest, WithoutAMediationInterstitialTheFallbackStopsTheClockWhileItIsUp) {
    AdScript noFill;
    noFill.fill = false;
    noFill.loadSeconds = 0.0;
    ServicesFixture f;
    f.w->Module<AdMediation>().SetScript(ServicesFixture::kInter, noFill);
    // The pointer is tested first because there is no interstitial object until the manager has
    // asked for one.
    ASSERT_TRUE(f.StepUntil(
        [&] { return f.appOpen->interstitial && f.appOpen->interstitial->IsLoaded(); }));
    int started = 0;
    Subscription sub(Dorv_Ad::OnStartInterAds, [&] { ++started; });

    f.ad->ShowInterstitial();
    // OnStartInterAds belongs to the mediation's own interstitial and is not raised when the
    // fallback takes over.
    EXPECT_EQ(started, 0);
    EXPECT_EQ(Time::scale(), 1.0f) << "the mediation driver leaves the clock to the fallback";
    ASSERT_TRUE(f.StepUntil([&] { return Time::scale() == 0.0f; }, 10))
        << "the fallback stops it when it opens";
    EXPECT_TRUE(f.ad->isShowingNormalAd);
    ASSERT_TRUE(f.StepUntil([&] { return Time::scale() == 1.0f; }, 100))
        << "and restarts it when it closes";
    f.w.StepSeconds(1.9);
    EXPECT_TRUE(f.ad->isShowingNormalAd);
    f.w.StepSeconds(0.2);
    EXPECT_FALSE(f.ad->isShowingNormalAd);

    // The shown ad is spent: the next request shows nothing and loads a new one, dropping the old.
    auto old = f.appOpen->interstitial;
    // With no tier able to fill, the replacement load has to fail three times, which brings the
    // index back to the first tier.
    for (const char* unit : {"fallback1", "fallback2", "fallback3"})
        f.w->Module<AdNetwork>().SetScript(unit, noFill);
    f.appOpen->ShowFallbackInterstitialAd();
    EXPECT_NE(f.appOpen->interstitial, old);
    EXPECT_FALSE(f.w->Module<AdNetwork>().showing());
    // An ad that has been dropped cannot be brought back by loading it again.
    old->Load();
    EXPECT_FALSE(old->IsLoaded());
    f.w.StepSeconds(0.5);
    EXPECT_EQ(f.appOpen->tier_inter_index, 1) << "all three tiers failed: back at the first";
    EXPECT_EQ(f.w.LogCount("Failed to load inter ads tier : "), 3);
}

TEST(Dorv_AdTest, RevenueEventsWaitForTheAnalyticsStartUp) {
    ServicesFixture f;
    f.ad->OnAdRevenuePaidEvent("u1", {"NetA", "u1", "INTER", 0.25});
    EXPECT_TRUE(f.AnalyticsNames().empty()) << "before the start-up ends nothing is sent";
    f.WaitReady();
    // Counted after the start-up, so whatever was sent until then does not matter to the check.
    const size_t before = f.AnalyticsNames().size();
    f.ad->OnAdRevenuePaidEvent("u1", {"NetA", "u1", "INTER", 0.25});
    const auto sent = f.w->Module<Analytics>().sent();
    // One paid impression gives two events, the general one first and the mediation one after it.
    ASSERT_EQ(sent.size(), before + 2);
    EXPECT_EQ(sent[before].name, "ad_impression");
    EXPECT_EQ(sent[before + 1].name, "ad_impression_mediation");
    std::vector<std::string> names;
    for (const auto& p : sent[before].params) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name",
                                               "ad_format", "value", "currency"}));
    // Positions 0 and 4 rely on the parameter order checked just above.
    EXPECT_EQ(std::get<std::string>(sent[before].params[0].value), "TestMediation");
    EXPECT_EQ(std::get<double>(sent[before].params[4].value), 0.25);
    EXPECT_TRUE(f.w.LogContains(
        "SEND EVENT AD IMPRESSION: NetworkNetA---AdIDu1---Format: INTER----Rev: 0.25"));
}

TEST(Dorv_AdTest, TheSdkKeyNeverReachesTheLog) {
    ServicesFixture::Options options;
    options.facade = false;
    ServicesFixture f(options);
    GameObject& second = f.w.Create("Ads2");
    // The object is kept inactive until sdkKey is set, so the driver does not start with an empty
    // key.
    second.SetActive(false);
    auto& ad = second.AddComponent<Dorv_Ad>();
    ad.sdkKey = "SECRET-KEY-0123456789";
    second.SetActive(true);
    f.w.StepSeconds(1.0);
    // Shows that the SDK was given a key, so the set-up that might have logged one has really run.
    EXPECT_TRUE(f.w->Module<AdMediation>().hasSdkKey());
    EXPECT_FALSE(f.w.LogContains("SECRET-KEY"));
}

TEST(Dorv_AdTest, AMediationInterstitialStopsTheClockUntilItCloses) {
    ServicesFixture f;
    ASSERT_TRUE(f.StepUntil([&] {
        return f.w->Module<AdMediation>().IsReady(AdMediation::Format::Interstitial,
                                                  ServicesFixture::kInter);
    }));
    EXPECT_TRUE(f.w->Module<AdMediation>().bannerVisible()) << "the banner is shown at set-up";
    std::vector<std::string> events;
    Subscription start(Dorv_Ad::OnStartInterAds, [&] { events.push_back("start"); });
    Subscription close(Dorv_Ad::OnCloseInterAds, [&] { events.push_back("close"); });

    f.ad->ShowInterstitial();
    // The start event is raised inside ShowInterstitial, before a frame passes; the clock stops
    // only later, when the ad is on screen.
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_TRUE(f.w.LogContains("---------SHOW INTER ADS ------------"));
    ASSERT_TRUE(f.StepUntil([&] { return Time::scale() == 0.0f; }, 10));
    EXPECT_TRUE(f.ad->isShowingNormalAd);
    ASSERT_TRUE(f.StepUntil([&] { return Time::scale() == 1.0f; }, 100));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "close"}));
    EXPECT_TRUE(f.StepUntil([&] {
        return f.w->Module<AdMediation>().IsReady(AdMediation::Format::Interstitial,
                                                  ServicesFixture::kInter);
    })) << "the next one is loaded";

    // A display failure sets the clock back and loads again, without the showing flag.
    f.w.StepSeconds(2.1);
    AdScript fails;
    fails.loadSeconds = 0.0;
    fails.displayFails = true;
    f.w->Module<AdMediation>().SetScript(ServicesFixture::kInter, fails);
    // A scale other than 1 makes the reset after the failed display visible.
    Time::SetScale(0.3f);
    f.ad->ShowInterstitial();
    f.w.Step(2);
    EXPECT_EQ(Time::scale(), 1.0f);
    // The two-second hold follows a real display only; an ad that was not shown must not block the
    // next one.
    EXPECT_FALSE(f.ad->isShowingNormalAd);
    EXPECT_TRUE(f.w.LogContains("LogEventAdsInterFail : The ad could not be displayed"));
    EXPECT_TRUE(f.StepUntil([&] {
        return f.w->Module<AdMediation>().IsReady(AdMediation::Format::Interstitial,
                                                  ServicesFixture::kInter);
    }));
}
