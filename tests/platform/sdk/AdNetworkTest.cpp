/*
 * Tests the ad network used directly, without mediation: ads are objects the game holds, with
 * handlers set on the object itself. The fixture gives all units a fast default script and
 * initialises, after which tests load, step past the load time, show and step past the closing
 * time. The event list therefore starts with "initialised" in each fixture test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "platform/core/World.h"
#include "platform/sdk/AdNetwork.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

struct AdNetworkFixture : ::testing::Test {
    TestWorld tw;
    AdNetwork& net = tw->Module<AdNetwork>();
    std::vector<std::string> events;

    void SetUp() override {
        AdScript quick;
        quick.loadSeconds = 0.1;
        quick.closeAfter = 0.5;
        AdNetwork::Config config;
        // Applies to units without a script of their own: ready after 0.1 s, closed 0.5 s after
        // being shown.
        config.defaults = quick;
        net.Configure(config);
        net.Initialize([this] { events.push_back("initialised"); });
        tw.StepSeconds(0.3);
        ASSERT_TRUE(net.initialized());
    }
};

TEST_F(AdNetworkFixture, AppOpenAdLoadsPerUnitAndShowsUntilDismissed) {
    AdScript none;
    none.fill = false;
    none.failMessage = "No fill";
    none.loadSeconds = 0.1;
    net.SetScript("tier1", none);
    std::shared_ptr<AdNetwork::AppOpenAd> ad;
    std::vector<std::string> errors;
    // Steps 0.2 s against a load time of 0.1 s, so the answer has arrived when the helper returns.
    auto load = [&](const std::string& unit) {
        net.LoadAppOpenAd(unit, [&](std::shared_ptr<AdNetwork::AppOpenAd> loaded, const AdError* error) {
            // A failed load passes a non-null error and an empty pointer, so ad is overwritten in
            // either case.
            if (error) errors.push_back(error->message);
            ad = std::move(loaded);
        });
        tw.StepSeconds(0.2);
    };
    load("tier1");
    EXPECT_EQ(errors, (std::vector<std::string>{"No fill"}));
    EXPECT_FALSE(ad);
    load("tier2");
    ASSERT_TRUE(ad);

    ad->onPresented = [&] { events.push_back("presented"); };
    ad->onImpression = [&] { events.push_back("impression"); };
    ad->onPaid = [&](const AdNetwork::AdValue& v) { events.push_back("paid:" + v.currencyCode); };
    ad->onDismissed = [&] { events.push_back("dismissed"); };
    ad->onFailedToPresent = [&](const AdError& e) { events.push_back("failed:" + e.message); };
    ad->Show();
    EXPECT_TRUE(net.showing());
    tw.StepSeconds(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"initialised", "presented", "impression", "paid:USD", "dismissed"}));
    // The refusal comes through onFailedToPresent, and the object stays usable enough to report
    // it.
    ad->Show();  // an app-open ad shows once
    tw.Step();
    EXPECT_EQ(events.back(), "failed:The ad was shown already");
}

TEST_F(AdNetworkFixture, InterstitialOpensClosesAndADroppedOneAnswersNobody) {
    auto inter = net.CreateInterstitial("inter1");
    inter->onLoaded = [&] { events.push_back("loaded"); };
    inter->onOpening = [&] { events.push_back("opening"); };
    inter->onClosed = [&] { events.push_back("closed"); };
    inter->Load();
    tw.StepSeconds(0.2);
    ASSERT_TRUE(inter->IsLoaded());
    inter->Show();
    tw.StepSeconds(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"initialised", "loaded", "opening", "closed"}));
    // Showing uses up the loaded ad; another Show would need a new Load.
    EXPECT_FALSE(inter->IsLoaded());

    // The game drops its object while a load is out; the answer must go nowhere.
    auto dropped = net.CreateInterstitial("inter2");
    dropped->onLoaded = [&] { events.push_back("dropped loaded"); };
    dropped->Load();
    // Drops the test's only reference before the 0.1 s load is over. The steps that follow cover
    // the moment of the answer, so a handler that still ran would add an event after "closed".
    dropped.reset();
    tw.StepSeconds(0.2);
    EXPECT_EQ(events.back(), "closed");
}

TEST(AdNetworkTest, OnlyOneFullScreenAdAtATime) {
    TestWorld tw;
    AdScript quick;
    // With no load time, two frames are enough for both ads to become ready.
    quick.loadSeconds = 0.0;
    AdNetwork::Config nc;
    nc.defaults = quick;
    AdNetwork& net = tw->Module<AdNetwork>();
    net.Configure(nc);
    net.Initialize(nullptr);
    tw.StepSeconds(0.3);
    auto a = net.CreateInterstitial("a");
    auto b = net.CreateInterstitial("b");
    a->Load();
    b->Load();
    tw.Step(2);
    a->Show();
    b->Show();  // refused while a is up: it stays loaded
    // Still loaded means the refused Show did not consume the ad, unlike a successful one.
    EXPECT_TRUE(b->IsLoaded());
}

}  // namespace
