/*
 * Tests event logging behind a dependency check that answers on a worker thread, and the delivery
 * of push tokens. AnalyticsStartup begins the check in its first frame; the continuation enables
 * collection and then raises an atomic flag, and Send refuses events until the main thread sees
 * that flag. Tests step the world, sleeping where the worker needs real time, and then read the
 * events file, the counter or the log. Configure runs before the component's first frame so that
 * the check uses the test's status and delay.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "common/TempFolder.h"
#include "common/TestWorld.h"
#include "platform/core/World.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/JsonFile.h"
#include "platform/sdk/PushMessaging.h"

using namespace platform;
using testing_support::TempFolder;
using testing_support::TestWorld;

namespace {

// The start-up pattern the game's analytics driver follows: the continuation sets an atomic
// flag (release) last, and every event tests it on the main thread (acquire).
class AnalyticsStartup : public Behaviour<AnalyticsStartup> {
public:
    // Shared with the continuation, which may finish on the worker after this component is gone;
    // the flag then still exists.
    std::shared_ptr<std::atomic<bool>> ready = std::make_shared<std::atomic<bool>>(false);
    // Holds the default thread id until the continuation has run, which is how a test can tell
    // that it ran at all.
    std::shared_ptr<std::atomic<std::thread::id>> continuationThread =
        std::make_shared<std::atomic<std::thread::id>>();

    void OnFirstFrame() override {
        // Looked up here on the main thread, so the worker uses a plain pointer and does not go
        // through world().
        Analytics* analytics = &world().Module<Analytics>();
        world().Module<Analytics>().CheckAndFixDependencies(
            [analytics, ready = ready, where = continuationThread](Analytics::DependencyStatus status) {
                where->store(std::this_thread::get_id());
                // Any other status leaves the flag false, so Send goes on refusing.
                if (status != Analytics::DependencyStatus::Available) return;
                // Must come before the release store: a main thread that reads true with acquire
                // is then sure to see collection enabled too.
                analytics->SetCollectionEnabled(true);
                ready->store(true, std::memory_order_release);
            });
    }
    // Sent only when ready; dropped otherwise, never queued.
    bool Send(const std::string& name) {
        if (!ready->load(std::memory_order_acquire)) return false;
        world().Module<Analytics>().LogEvent(name, "number", 7);
        return true;
    }
};

TEST(AnalyticsTest, DependencyCheckCompletesOnAWorkerAndTheFlagIsReadOnTheMainThread) {
    TempFolder folder;
    TestWorld tw;
    Analytics& analytics = tw->Module<Analytics>();
    analytics.Configure({folder.path(), Analytics::DependencyStatus::Available, 0.05});
    auto& startup = tw.Create("analytics").AddComponent<AnalyticsStartup>();

    // Runs the first frame, which starts the check; with a delay of 0.05 s the answer cannot be in
    // yet.
    tw.Step();
    EXPECT_FALSE(startup.Send("too_early")) << "an event before the check ends is dropped";
    bool sent = false;
    // Stops at the first accepted event, so the file must hold exactly one line; a second would
    // mean that "too_early" had been queued.
    for (int i = 0; i < 500 && !sent; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        tw.Step();
        sent = startup.Send("AW_Session5");
    }
    ASSERT_TRUE(sent);
    EXPECT_NE(startup.continuationThread->load(), std::this_thread::get_id());

    const auto lines = JsonFile::ReadLines(analytics.eventsFile());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "AW_Session5");
    EXPECT_EQ(lines[0]["params"]["number"], 7);
}

TEST(AnalyticsTest, AFailedCheckLeavesEveryEventUnsent) {
    TestWorld tw;
    Analytics& analytics = tw->Module<Analytics>();
    analytics.Configure({{}, Analytics::DependencyStatus::UnavailableMissing, 0.0});
    auto& startup = tw.Create("analytics").AddComponent<AnalyticsStartup>();
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        tw.Step();
    }
    // Proves that the check did answer, so the refusal below comes from its status and not from an
    // answer still pending.
    EXPECT_NE(startup.continuationThread->load(), std::thread::id());
    EXPECT_FALSE(startup.Send("never"));
    analytics.LogEvent("direct");  // collection was never enabled
    EXPECT_EQ(analytics.eventsWritten(), 0);
}

// A headless run must see the answer in the same frame however fast the machine steps it.
TEST(AnalyticsTest, TheCheckAnswersAtTheSameFrameWhateverTheWallClock) {
    // The 120 ms pause is longer than the whole 0.05 s delay: a timer on the wall clock would
    // answer in the first frame instead of the third.
    for (int pauseMs : {0, 120}) {
        SCOPED_TRACE(pauseMs);
        TestWorld tw;
        tw->Module<Analytics>().Configure({{}, Analytics::DependencyStatus::Available, 0.05});
        auto& startup = tw.Create("analytics").AddComponent<AnalyticsStartup>();
        tw.Step();  // the check starts in its first frame
        int answeredAt = -1;
        for (int frame = 1; frame <= 10 && answeredAt < 0; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
            tw.Step();
            // Read straight after the step with no waiting, so the step in which the answer is due
            // must not return before the worker has delivered it.
            if (startup.ready->load(std::memory_order_acquire)) answeredAt = frame;
        }
        // 0.05 s at 1/60 s a frame: due in the third frame after the one that asked.
        EXPECT_EQ(answeredAt, 3);
        EXPECT_NE(startup.continuationThread->load(), std::this_thread::get_id());
    }
}

TEST(AnalyticsTest, EventParametersKeepTheirOrderAndTypes) {
    TempFolder folder;
    TestWorld tw;
    Analytics& analytics = tw->Module<Analytics>();
    analytics.Configure({folder.path(), Analytics::DependencyStatus::Available, 0.0});
    // Collection can be enabled directly; no dependency check is needed for the event to be
    // written.
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("ad_impression", {{"ad_platform", std::string("Desktop")},
                                         {"value", 0.0125},
                                         {"currency", std::string("USD")}});
    const auto lines = JsonFile::ReadLines(analytics.eventsFile());
    ASSERT_EQ(lines.size(), 1u);
    // The value must be stored as a JSON number, since get<double>() throws on a string.
    EXPECT_DOUBLE_EQ(lines[0]["params"]["value"].get<double>(), 0.0125);
    EXPECT_EQ(lines[0]["params"]["currency"], "USD");
}

TEST(AnalyticsTest, TheLogOfAnEventIsTheSameInEveryRun) {
    auto run = [] {
        TestWorld tw;
        Analytics& analytics = tw->Module<Analytics>();
        analytics.SetCollectionEnabled(true);
        analytics.LogEvent("level_start", "level", 3);
        // Makes the timing differ between runs, so a wall-clock time in the log would break the
        // comparison.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        analytics.LogEvent("level_end", "level", 3);
        return tw.LogText();
    };
    const std::string first = run();
    // Guards against two logs that match only because the event is in neither.
    EXPECT_NE(first.find("level_end"), std::string::npos);
    EXPECT_EQ(run(), first);
}

TEST(PushMessagingTest, TokenRegistrationHandsATokenToTheMainThreadWithoutLoggingIt) {
    TestWorld tw;
    PushMessaging& push = tw->Module<PushMessaging>();
    std::string token;
    push.onTokenReceived = [&](const std::string& t) { token = t; };
    // The handler is set first, and the token arrives during the next step rather than inside this
    // call.
    push.SetTokenRegistrationOnInit(true);
    EXPECT_TRUE(token.empty());
    tw.Step();
    EXPECT_EQ(token.size(), 64u);
    EXPECT_FALSE(tw.LogContains(token));
}

}  // namespace
