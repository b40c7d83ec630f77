/*
 * Checks when local reminders fire, how often they repeat and what they say, using a fixed clock
 * in place of the real one. The fixture builds the push component and its set-up object inactive,
 * so a test can change their fields before activation. Activating the object and stepping one
 * frame schedules the two daily reminders, and the tests then read the result from the
 * notifications module. The repeating variant is called directly instead.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "common/TestWorld.h"
#include "platform/core/World.h"
#include "platform/sdk/LocalNotificationSetup.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/store/DateTime.h"
#include "services/LocalPush.h"

using namespace platform;

namespace {

struct PushFixture {
    testing_support::TestWorld w;
    LocalPush* push = nullptr;
    LocalNotificationSetup* setup = nullptr;

    explicit PushFixture(DateTime now) {
        // The clock gives the same moment on every call, so expected firing times can be worked
        // out exactly.
        w->Module<LocalNotifications>().SetLocalNow([now] { return now; });
        GameObject& o = w.Create("LocalPush");
        // Must be inactive before the component is added; otherwise the component could start
        // before its set-up object is assigned.
        o.SetActive(false);
        push = &o.AddComponent<LocalPush>();
        GameObject& s = w.Create("AndroidLocalPush", &o.transform());
        s.SetActive(false);
        setup = &s.AddComponent<LocalNotificationSetup>();
        push->AndroidLocalPushObj = &s;
    }
    // Finds a notification by its id and gives nullptr when none has it, which is why callers
    // assert the pointer before reading through it.
    const LocalNotifications::Notification* Scheduled(int id) {
        for (const auto& n : w->Module<LocalNotifications>().scheduled())
            if (n.id == id) return &n;
        return nullptr;
    }
    // Builds the expected instant from local calendar parts by way of UTC, so the comparison holds
    // in whatever time zone the tests run.
    static LocalNotifications::TimePoint At(int y, int mo, int d, int h, int mi = 0, int s = 0) {
        const DateTime local(y, mo, d, h, mi, s, 0, DateTimeKind::Local);
        return LocalNotifications::TimePoint(std::chrono::milliseconds(local.ToUniversalTime().ToUnixMilliseconds()));
    }
};

}  // namespace

TEST(LocalPush, TheTwoDailyRemindersStartAtTheNextNoonAndEvening) {
    struct Case {
        DateTime now;
        DateTime lunch, dinner;  // days of the first firings
    };
    // Noon and 20:00 count as passed once the clock reaches them. At 12:00:00 lunch moves to the
    // next day while dinner stays today; at 20:00:00 both move. The later rows cross the end of a
    // month, a year, and February in a year without a leap day.
    const Case cases[] = {
        {DateTime(2026, 3, 10, 11, 59, 0), DateTime(2026, 3, 10), DateTime(2026, 3, 10)},
        {DateTime(2026, 3, 10, 12, 0, 0), DateTime(2026, 3, 11), DateTime(2026, 3, 10)},
        {DateTime(2026, 3, 10, 20, 0, 0), DateTime(2026, 3, 11), DateTime(2026, 3, 11)},
        {DateTime(2026, 1, 31, 21, 0, 0), DateTime(2026, 2, 1), DateTime(2026, 2, 1)},
        {DateTime(2026, 12, 31, 21, 0, 0), DateTime(2027, 1, 1), DateTime(2027, 1, 1)},
        {DateTime(2027, 2, 28, 13, 0, 0), DateTime(2027, 3, 1), DateTime(2027, 2, 28)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.now.ToText());
        // The table's times carry no kind, so the same ticks are rebuilt as local time for the
        // fixture.
        PushFixture f(DateTime(k.now.ticks(), DateTimeKind::Local));
        // The scene's set-up may hold an interval of its own; the daily ones add none of it.
        f.setup->intervalSeconds = 15;
        f.setup->intervalMinutes = 3;
        f.push->gameObject().SetActive(true);
        f.w.Step();
        // Id 1 is the noon reminder and id 2 the evening one.
        const auto* lunch = f.Scheduled(1);
        const auto* dinner = f.Scheduled(2);
        ASSERT_TRUE(lunch && dinner);
        EXPECT_EQ(lunch->fireAt, PushFixture::At(k.lunch.year(), k.lunch.month(), k.lunch.day(), 12));
        EXPECT_EQ(dinner->fireAt, PushFixture::At(k.dinner.year(), k.dinner.month(), k.dinner.day(), 20));
        EXPECT_EQ(lunch->title, "Vexora");
        EXPECT_EQ(lunch->body, "Have a good lunch. Hunt some chickens for lunch");
        EXPECT_EQ(dinner->body, "Have a good dinner. Hunt some chickens for dinner");
        for (const auto* n : {lunch, dinner}) {
            // 86400 seconds is exactly 24 hours. Had the set-up's own 3 minutes and 15 seconds
            // been added, each repeat would come 195 seconds later in the day.
            EXPECT_EQ(n->repeatInterval, std::chrono::seconds(86400)) << "no drift";
            EXPECT_EQ(n->repeatCount, 20);
        }
        EXPECT_FALSE(f.setup->gameObject().activeSelf());
        EXPECT_EQ(f.w.LogCount("push"), 2);
    }
}

TEST(LocalPush, TheRepeatingVariantStartsTomorrowAtThisTimeWithWholeSeconds) {
    PushFixture f(DateTime(2026, 5, 31, 9, 15, 30, 0, DateTimeKind::Local));
    f.push->gameObject().SetActive(true);
    // The interval's fraction is cut, not rounded: 90.9 becomes 90 seconds. The first firing is
    // one calendar day ahead at the same time of day, so May 31 at 9:15:30 gives June 1 at
    // 9:15:30.
    f.push->ScheduleLocalNoti_Repeat(7, "Title", "Message", 90.9f, 3);
    const auto* n = f.Scheduled(7);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->fireAt, PushFixture::At(2026, 6, 1, 9, 15, 30));
    EXPECT_EQ(n->repeatInterval, std::chrono::seconds(90));
    EXPECT_EQ(n->repeatCount, 3);
}

TEST(LocalPush, WithoutItsSetUpObjectNothingIsScheduled) {
    PushFixture f(DateTime(2026, 5, 31, 9, 0, 0, 0, DateTimeKind::Local));
    // Cleared before activation, since the first frame is when the component would use it. The
    // expected result is an empty schedule and a log line, with no crash.
    f.push->AndroidLocalPushObj = nullptr;
    f.push->gameObject().SetActive(true);
    f.w.Step();
    EXPECT_TRUE(f.w->Module<LocalNotifications>().scheduled().empty());
    EXPECT_TRUE(f.w.LogContains("LocalPush: no notification set-up object"));
}
