/*
 * Checks calls scheduled by name on a component: when they fire, how they repeat and what ends
 * them. Callbacks write to local variables by reference, and the tests step the world and read
 * them back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/TestWorld.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

using namespace platform;
using testing_support::TestWorld;

namespace {
struct Caller : Behaviour<Caller> {};
}  // namespace

TEST(NamedCall, FiresOnTheScaledClockAndSurvivesDeactivation) {
    TestWorld tw;
    auto& c = tw.Create().AddComponent<Caller>();
    int fired = 0;
    c.CallLater("Change_Status", 1.0f, [&] { ++fired; });
    EXPECT_TRUE(c.IsCallPending("Change_Status"));
    c.gameObject().SetActive(false);
    tw.StepSeconds(0.9);
    EXPECT_EQ(fired, 0);
    // The call has 0.1 s left. Two seconds at scale 0 must not use that up, and the 0.15 s
    // afterwards must.
    Time::SetScale(0.0f);
    tw.StepSeconds(2.0);
    EXPECT_EQ(fired, 0) << "no call fires at scale 0";
    Time::SetScale(1.0f);
    tw.StepSeconds(0.15);
    EXPECT_EQ(fired, 1) << "deactivation does not end a named call";
    EXPECT_FALSE(c.IsCallPending("Change_Status"));
}

TEST(NamedCall, RepeatingCallsKeepTheirPeriodUntilCancelledByName) {
    TestWorld tw;
    auto& c = tw.Create().AddComponent<Caller>();
    std::vector<double> times;
    c.CallRepeating("Tick", 0.5f, 0.25f, [&] { times.push_back(Time::time()); });
    c.CallLater("Other", 10.0f, [] {});
    // Due at 0.5, 0.75 and 1.0 s; the extra 0.01 s leaves room for the third, due right at 1.0.
    tw.StepSeconds(1.01);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 0.5, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(times[2] - times[0], 0.5, 1.0 / 60 + 1e-6);
    c.CancelCall("Tick");
    tw.StepSeconds(1.0);
    EXPECT_EQ(times.size(), 3u);
    EXPECT_TRUE(c.IsCallPending("Other"));
}

TEST(NamedCall, EndWithTheirComponent) {
    TestWorld tw;
    GameObject& go = tw.Create();
    auto& c = go.AddComponent<Caller>();
    int fired = 0;
    c.CallLater("Later", 0.1f, [&] { ++fired; });
    c.CallRepeating("Rep", 0.0f, 0.1f, [&] { ++fired; });
    Destroy(&go);
    tw.StepSeconds(1.0);
    EXPECT_EQ(fired, 0);
}

TEST(NamedCall, ACallbackMayCancelOrAddCalls) {
    TestWorld tw;
    auto& c = tw.Create().AddComponent<Caller>();
    int a = 0, b = 0;
    // A and B are due in the same frame and A runs first, so B is cancelled when already due. A2
    // is added while calls are being run and fires 0.1 s later, bringing a to 2.
    c.CallLater("A", 0.1f, [&] {
        ++a;
        c.CancelCall("B");
        c.CallLater("A2", 0.1f, [&] { ++a; });
    });
    c.CallLater("B", 0.1f, [&] { ++b; });
    tw.StepSeconds(0.5);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
}
