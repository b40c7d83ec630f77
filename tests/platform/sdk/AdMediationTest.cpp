/*
 * Checks which ad events reach the game, in what order and on which thread, and what the desktop
 * ad panel and the banner draw. The fixture attaches a recorder to the rewarded and interstitial
 * events and initialises the module before each test; its tests then load a unit, show it and
 * compare recorded names with an expected list. Time advances by stepping the world, and StepUntil
 * also sleeps so that other threads can run. Two tests at the end skip the fixture because they
 * need a module that was not initialised.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "common/TestWorld.h"
#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "platform/sdk/AdMediation.h"

using namespace platform;
using testing_support::TestWorld;
using Format = AdMediation::Format;

namespace {

// Steps frames until `done` holds; events raised on another thread land at a later frame.
template <class Pred>
void StepUntil(TestWorld& tw, Pred done) {
    // Gives up silently after 1000 passes, roughly two seconds of sleeping plus the steps, so the
    // caller has to check the result itself.
    for (int i = 0; i < 1000 && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        tw.Step();
    }
}

// Records every event of a unit kind, with the thread it arrived on.
struct Recorder {
    // Names in arrival order. Failures carry a detail after a colon: the message for a failed
    // load, the code name for a failed display.
    std::vector<std::string> events;
    // Kept parallel to events: entry i is the thread that delivered events[i], so both are filled
    // and cleared together.
    std::vector<std::thread::id> threads;

    void Attach(AdMediation::Events& ev) {
        // Every handler below holds a copy of this lambda and through it a raw pointer to the
        // recorder, so the recorder must not move once attached.
        auto note = [this](std::string name) {
            events.push_back(std::move(name));
            threads.push_back(std::this_thread::get_id());
        };
        ev.loaded = [note](const std::string&, const AdInfo&) { note("loaded"); };
        ev.loadFailed = [note](const std::string&, const AdError& e) { note("loadFailed:" + e.message); };
        ev.displayed = [note](const std::string&, const AdInfo&) { note("displayed"); };
        ev.displayFailed = [note](const std::string&, const AdError& e, const AdInfo&) { note("displayFailed:" + e.codeName); };
        ev.clicked = [note](const std::string&, const AdInfo&) { note("clicked"); };
        ev.hidden = [note](const std::string&, const AdInfo&) { note("hidden"); };
        ev.revenuePaid = [note](const std::string&, const AdInfo&) { note("revenue"); };
        ev.rewardReceived = [note](const std::string&, const std::string&, int, const AdInfo&) { note("reward"); };
    }
    void Clear() {
        events.clear();
        threads.clear();
    }
};

struct AdMediationFixture : ::testing::Test {
    TestWorld tw;
    // Bound from tw, so tw has to stay declared above it.
    AdMediation& ads = tw->Module<AdMediation>();
    Recorder rewarded, inter;

    void SetUp() override {
        rewarded.Attach(ads.events(Format::Rewarded));
        inter.Attach(ads.events(Format::Interstitial));
        ads.SetSdkKey("test-key");
        bool ready = false;
        ads.Initialize([&] { ready = true; });
        // The callback is not expected inside Initialize; 0.3 s of stepping must be enough for it.
        // A failed assertion in SetUp keeps the test body from running.
        tw.StepSeconds(0.3);
        ASSERT_TRUE(ready);
    }
    // Brings a unit to the ready state and swallows its load event, so a test's expected list can
    // start at "displayed". A failed assertion leaves only this helper, not the calling test.
    void LoadRewarded(const std::string& unit) {
        ads.Load(Format::Rewarded, unit);
        tw.StepSeconds(0.6);
        ASSERT_TRUE(ads.IsReady(Format::Rewarded, unit));
        StepUntil(tw, [&] { return rewarded.events == std::vector<std::string>{"loaded"}; });
        rewarded.Clear();
    }
};

TEST_F(AdMediationFixture, ScriptedRewardedVideoDeliversRewardThenHiddenOrHiddenOnly) {
    // The worker flag must make no difference to the game: rows one and three expect the same
    // list, and so do rows two and four. An earned reward comes after the revenue and before the
    // hiding.
    struct Case {
        bool reward;
        bool fromWorker;
        std::vector<std::string> expected;
    } cases[] = {
        {true, false, {"displayed", "revenue", "reward", "hidden"}},
        {false, false, {"displayed", "revenue", "hidden"}},
        {true, true, {"displayed", "revenue", "reward", "hidden"}},
        {false, true, {"displayed", "revenue", "hidden"}},
    };
    for (const Case& c : cases) {
        // Each case gets a unit of its own, so no script is shared: reward with worker gives
        // "rv-rw", neither gives "rv-nm".
        const std::string unit = std::string("rv-") + (c.reward ? "r" : "n") + (c.fromWorker ? "w" : "m");
        AdScript script;
        script.reward = c.reward;
        script.closeAfter = 1.0;
        script.fromWorkerThread = c.fromWorker;
        ads.SetScript(unit, script);
        LoadRewarded(unit);

        ads.Show(Format::Rewarded, unit);
        // The ad counts as showing as soon as Show returns, before any frame is stepped.
        EXPECT_TRUE(ads.showing());
        tw.StepSeconds(1.2);
        // The 1.2 s above outlast the scripted close at 1.0 s, but events from a worker may land
        // later. Waiting for "at least" the expected count lets a surplus event end the wait and
        // fail the comparison below.
        StepUntil(tw, [&] { return rewarded.events.size() >= c.expected.size(); });
        EXPECT_EQ(rewarded.events, c.expected) << unit;
        for (auto id : rewarded.threads) EXPECT_EQ(id, std::this_thread::get_id()) << unit;
        EXPECT_FALSE(ads.showing());
        EXPECT_FALSE(ads.IsReady(Format::Rewarded, unit)) << "a shown ad is used up";
    }
}

TEST_F(AdMediationFixture, DesktopPanelCountsDownAndTheCloseButtonHidesIt) {
    LoadRewarded("rv");
    // This unit has no script, and its panel then stays up until the player closes it.
    ads.Show(Format::Rewarded, "rv");
    tw.Step();
    auto& list = tw->Module<DrawList>();
    EXPECT_FALSE(list.FindText("Advertisement").empty());
    EXPECT_FALSE(list.FindSprite("ad_close_button").empty());
    EXPECT_FALSE(list.FindText("Ends in 5").empty());

    tw.StepSeconds(5.1);  // watched to the end: the reward comes while the panel stays
    EXPECT_EQ(rewarded.events, (std::vector<std::string>{"displayed", "revenue", "reward"}));
    EXPECT_TRUE(ads.showing());

    const Rect close = AdPanel::CloseButton();
    tw.TouchDown({close.x + 10, close.y + 10});
    // A frame between press and release lets the world process the press by itself.
    tw.Step();
    tw.TouchUp();
    tw.Step(2);
    EXPECT_EQ(rewarded.events.back(), "hidden");
    EXPECT_FALSE(ads.showing());
    EXPECT_TRUE(list.FindText("Advertisement").empty());
}

TEST_F(AdMediationFixture, ClosingADesktopVideoEarlyEarnsNothing) {
    LoadRewarded("rv");
    ads.Show(Format::Rewarded, "rv");
    // One second is well short of the five-second countdown, so the expected list holds no
    // "reward".
    tw.StepSeconds(1.0);
    tw.TouchDown({100, 100});  // the ad body: a click
    tw.Step();
    tw.TouchUp();
    const Rect close = AdPanel::CloseButton();
    tw.Step();
    tw.TouchDown({close.x + 1, close.y + 1});
    // The touch is not released here: the press alone must close the panel within three frames.
    tw.Step(3);
    EXPECT_EQ(rewarded.events, (std::vector<std::string>{"displayed", "revenue", "clicked", "hidden"}));
}

TEST_F(AdMediationFixture, LoadFailuresAndShowingWhatIsNotReady) {
    AdScript empty;
    empty.fill = false;
    empty.failMessage = "No fill";
    ads.SetScript("inter", empty);
    ads.Load(Format::Interstitial, "inter");
    tw.StepSeconds(0.6);
    EXPECT_EQ(inter.events, (std::vector<std::string>{"loadFailed:No fill"}));
    EXPECT_FALSE(ads.IsReady(Format::Interstitial, "inter"));

    // Showing a unit that did not load is answered by an event rather than ignored, and it must
    // not leave the module in the showing state.
    ads.Show(Format::Interstitial, "inter");
    tw.Step();
    EXPECT_EQ(inter.events.back(), "displayFailed:FullscreenAdNotReady");
    EXPECT_FALSE(ads.showing());

    AdScript broken;
    // This unit loads normally and fails only when shown, so it reports a different code name from
    // a unit that was never ready.
    broken.displayFails = true;
    ads.SetScript("inter2", broken);
    ads.Load(Format::Interstitial, "inter2");
    tw.StepSeconds(0.6);
    ads.Show(Format::Interstitial, "inter2");
    tw.Step();
    EXPECT_EQ(inter.events.back(), "displayFailed:FullscreenAdDisplayFailed");
}

TEST(AdMediationTest, NothingLoadsBeforeOrWithoutInitialisation) {
    TestWorld tw;
    AdMediation& ads = tw->Module<AdMediation>();
    AdMediation::Config config;
    // Keeps the initialisation callback from ever coming. The 2 s stepped below are far longer
    // than the 0.3 s that suffice in the fixture, so a late answer would be noticed.
    config.initializes = false;
    ads.Configure(config);
    bool initialised = false;
    ads.Initialize([&] { initialised = true; });
    ads.Load(Format::Rewarded, "rv");
    tw.StepSeconds(2);
    EXPECT_FALSE(initialised);
    EXPECT_FALSE(ads.IsReady(Format::Rewarded, "rv"));
    EXPECT_TRUE(tw.LogContains("before initialisation"));
}

TEST(AdMediationTest, BannerShowsAtTheBottomAndPaysOnce) {
    TestWorld tw;
    AdMediation& ads = tw->Module<AdMediation>();
    int paid = 0;
    ads.events(Format::Banner).revenuePaid = [&](const std::string&, const AdInfo& info) {
        ++paid;
        EXPECT_EQ(info.adFormat, "BANNER");
    };
    ads.CreateBanner("banner");
    ads.ShowBanner("banner");
    // Showing a banner that is already up must not pay a second time.
    ads.ShowBanner("banner");
    tw.Step();
    EXPECT_EQ(paid, 1);
    auto banner = tw->Module<DrawList>().FindSprite("ad_banner");
    // Has to be an assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(banner.size(), 1u);
    // The vertical axis points up, so a small centre y means the lower edge of the screen.
    EXPECT_LT(banner[0]->center.y, 200.0f);
    ads.HideBanner("banner");
    tw.Step();
    EXPECT_TRUE(tw->Module<DrawList>().FindSprite("ad_banner").empty());
}

}  // namespace
