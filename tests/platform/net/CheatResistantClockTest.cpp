/*
 * Checks a clock that corrects the device time by an offset taken from a server's Date header. The
 * fixture swaps the real device clock for a variable that tests can wind forwards or back. Some
 * tests pass date text straight to MeasureFromDate; others send real requests to loopback servers
 * and step the world until the answer lands, to see whose answers may set the offset.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/LoopbackServer.h"
#include "common/TestWorld.h"
#include "platform/core/World.h"
#include "platform/net/CheatResistantClock.h"
#include "platform/net/HttpRequest.h"

using namespace platform;
using namespace std::chrono;
using testing_support::LoopbackServer;
using testing_support::TestWorld;

namespace {

// 2024-01-01 00:00:00 UTC.
constexpr int64_t kNewYear = 1704067200;

struct ClockFixture : ::testing::Test {
    TestWorld tw;
    // Refers into tw, so tw must be declared first: members are initialised in declaration order.
    CheatResistantClock& clock = tw->Module<CheatResistantClock>();
    system_clock::time_point device = system_clock::from_time_t(kNewYear);

    void SetUp() override {
        // Reads the member on each call, so a test that changes device affects the very next
        // Now().
        clock.SetDeviceClock([this] { return device; });
    }
    int64_t NowSeconds() { return duration_cast<seconds>(clock.Now().time_since_epoch()).count(); }
};

TEST_F(ClockFixture, DeviceTimeUntilAServerAnswerMeasuresTheOffset) {
    EXPECT_FALSE(clock.measured());
    EXPECT_EQ(NowSeconds(), kNewYear);
    ASSERT_TRUE(clock.MeasureFromDate("Mon, 01 Jan 2024 01:00:00 GMT"));
    // The offset is server time minus device time: 01:00 minus 00:00.
    EXPECT_EQ(clock.offset(), hours(1));
    EXPECT_EQ(NowSeconds(), kNewYear + 3600);
    device += seconds(10);
    // Later readings are device time plus offset: 10 s on the device and 3600 s of offset make
    // 3610.
    EXPECT_EQ(NowSeconds(), kNewYear + 3610);
}

TEST_F(ClockFixture, NeverRunsBackwards) {
    clock.MeasureFromDate("Mon, 01 Jan 2024 01:00:00 GMT");
    const auto before = clock.Now();
    device -= hours(5);  // the player winds the device clock back
    // Device time plus offset would now be 20:00 on the previous day, so the clock holds its last
    // reading of 01:00.
    EXPECT_EQ(clock.Now(), before);
    device += hours(5);
    clock.MeasureFromDate("Mon, 01 Jan 2024 00:30:00 GMT");  // a smaller offset later
    // The device is back at 00:00, and the new offset gives 00:30, still behind 01:00, so the
    // reading stays held.
    EXPECT_EQ(clock.Now(), before);
    device += hours(1);
    // At 01:00 on the device plus 30 minutes the sum is 01:30, past the held value, and the clock
    // moves again.
    EXPECT_GT(clock.Now(), before);
}

TEST_F(ClockFixture, UnreadableDateChangesNothing) {
    EXPECT_FALSE(clock.MeasureFromDate("yesterday-ish"));
    EXPECT_FALSE(clock.measured());
    // After a failed parse the clock still shows plain device time.
    EXPECT_EQ(NowSeconds(), kNewYear);
}

TEST_F(ClockFixture, OnlyTheOwnServersAnswersSetTheOffset) {
    LoopbackServer own;
    own.server().Get("/api/remote_config.jsp", [](const httplib::Request&, httplib::Response& res) {
        // A fixed date two hours ahead of the device clock makes a measurement easy to recognise.
        res.set_header("Date", "Mon, 01 Jan 2024 02:00:00 GMT");
        res.set_content("{}", "application/json");
    });
    clock.TrustServer("http://localhost:1/other");  // another server
    HttpRequest stranger = HttpRequest::Get(own.baseUrl() + "/api/remote_config.jsp").Send();
    // The answer is delivered during a step, so the loop must keep stepping; the short sleeps give
    // the exchange real time to finish, and the count bounds the wait.
    for (int i = 0; i < 500 && !stranger.done(); ++i) {
        tw.Step();
        std::this_thread::sleep_for(milliseconds(2));
    }
    ASSERT_TRUE(stranger.result().ok());
    // The request itself succeeded, so the missing measurement is due to the server not being the
    // named one.
    EXPECT_FALSE(clock.measured());

    clock.TrustServer(own.baseUrl());
    HttpRequest mine = HttpRequest::Get(own.baseUrl() + "/api/remote_config.jsp").Send();
    for (int i = 0; i < 500 && !mine.done(); ++i) {
        tw.Step();
        std::this_thread::sleep_for(milliseconds(2));
    }
    ASSERT_TRUE(mine.result().ok());
    EXPECT_TRUE(clock.measured());
    // The same address now counts after TrustServer: 02:00 minus 00:00.
    EXPECT_EQ(clock.offset(), hours(2));
    EXPECT_EQ(NowSeconds(), kNewYear + 7200);
}

// The own server sends the request on to another host: that host's Date is no measurement.
TEST_F(ClockFixture, AnAnswerRedirectedToAnotherHostSetsNothing) {
    LoopbackServer own, elsewhere;
    elsewhere.server().Get("/time", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Date", "Mon, 01 Jan 2024 05:00:00 GMT");
        res.set_content("{}", "application/json");
    });
    own.server().Get("/api/remote_config.jsp", [&](const httplib::Request&, httplib::Response& res) {
        // The own server's answer is a redirect, so the final Date comes from elsewhere.
        res.set_redirect(elsewhere.baseUrl() + "/time");
    });
    clock.TrustServer(own.baseUrl());
    HttpRequest req = HttpRequest::Get(own.baseUrl() + "/api/remote_config.jsp").Send();
    for (int i = 0; i < 500 && !req.done(); ++i) {
        tw.Step();
        std::this_thread::sleep_for(milliseconds(2));
    }
    ASSERT_TRUE(req.result().ok()) << req.result().error;
    // Confirms that the redirect was followed; otherwise the next check would prove nothing.
    EXPECT_EQ(req.result().finalUrl, elsewhere.baseUrl() + "/time");
    EXPECT_FALSE(clock.measured());
}

}  // namespace
