/*
 * Tests scheduled notifications against a clock the test sets by hand and a notifier that records
 * its arguments. Start wires both into the current world and points the module at a folder that
 * outlives the world, so a test can replace the world to imitate a restart. Due notifications are
 * handled while the world steps.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/TempFolder.h"
#include "common/TestWorld.h"
#include "platform/core/World.h"
#include "platform/sdk/LocalNotifications.h"

using namespace platform;
using namespace std::chrono;
using testing_support::TempFolder;
using testing_support::TestWorld;

namespace {

constexpr int64_t kNoon = 1704110400;  // 2024-01-01 12:00:00 UTC

struct NotificationsFixture : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<TestWorld> tw = std::make_unique<TestWorld>();
    // Starts one minute before the first due time; the module reads it through the clock lambda,
    // so changing it moves the module's time.
    system_clock::time_point now = system_clock::from_time_t(kNoon - 60);
    std::vector<std::vector<std::string>> shown;

    // Has to be called again after the world is replaced, because the module belongs to the world.
    // Clock and notifier go in before Configure, which names the folder with the saved schedule.
    LocalNotifications& Start() {
        auto& n = (*tw)->Module<LocalNotifications>();
        n.SetClock([this] { return now; });
        n.SetNotifier([this](const std::vector<std::string>& argv) {
            // True reports the notification as shown; false makes the module log it instead.
            shown.push_back(argv);
            return true;
        });
        n.Configure({folder.path()});
        return n;
    }
    static LocalNotifications::Notification Daily(int id, std::string title, int repeats) {
        return {id, std::move(title), "Hunt some chickens", system_clock::from_time_t(kNoon), hours(24), repeats};
    }
};

TEST_F(NotificationsFixture, DueNotificationIsShownThroughTheNotifierAndRepeats) {
    auto& n = Start();
    n.Schedule(Daily(1, "Vexora", 2));
    tw->Step();
    EXPECT_TRUE(shown.empty());
    now += seconds(61);
    tw->Step();
    ASSERT_EQ(shown.size(), 1u);
    // The bare "--" ends the options, so a title that begins with a dash is still taken as text.
    EXPECT_EQ(shown[0], (std::vector<std::string>{"notify-send", "--app-name=Vexora", "--", "Vexora", "Hunt some chickens"}));
    ASSERT_EQ(n.scheduled().size(), 1u);
    // The next showing counts from the planned time, not from the frame that showed it: noon plus
    // 86400 s, although the clock stands at one second past noon.
    EXPECT_EQ(n.scheduled()[0].fireAt, system_clock::from_time_t(kNoon + 86400));
    // Two days pass while the game is closed: one showing, then the last repeat is used up.
    now += hours(72);
    tw->Step();
    // Both remaining repeats, due 24 and 48 hours after the first, have passed by now, yet they
    // add one showing and not two.
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(n.scheduled().empty());
}

TEST_F(NotificationsFixture, ScheduleSurvivesARestartAndSameIdReplaces) {
    auto& n = Start();
    n.Schedule(Daily(1, "lunch", 20));
    n.Schedule(Daily(2, "dinner", 20));
    n.Schedule(Daily(1, "lunch again", 20));
    n.Cancel(2);
    // Destroys the old world, and n with it. The new one knows the folder only after Start, so
    // what it lists must come from disk.
    tw = std::make_unique<TestWorld>();
    auto& again = Start();
    ASSERT_EQ(again.scheduled().size(), 1u);
    EXPECT_EQ(again.scheduled()[0].title, "lunch again");
    EXPECT_EQ(again.scheduled()[0].repeatCount, 20);
}

TEST_F(NotificationsFixture, WithoutANotifierTheNotificationIsLogged) {
    auto& n = Start();
    n.SetNotifier([](const std::vector<std::string>&) { return false; });
    // Zero repeats means a single showing, after which the entry leaves the schedule.
    n.Schedule(Daily(1, "-rf title", 0));
    now += hours(1);
    tw->Step();
    EXPECT_TRUE(tw->LogContains("Notification: -rf title - Hunt some chickens"));
    EXPECT_TRUE(n.scheduled().empty());
}

TEST_F(NotificationsFixture, ADamagedScheduleIsSetAsideAndTheGameGoesOn) {
    // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
    // before Start reads it.
    std::ofstream(folder.path() / "notifications.json") << "[{\"id\": 1, \"title\": ";
    auto& n = Start();
    EXPECT_TRUE(n.scheduled().empty());
    EXPECT_TRUE(tw->LogContains("notifications.json is damaged"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "notifications.json.damaged"));
    n.Schedule(Daily(3, "fresh", 0));
    EXPECT_EQ(n.scheduled().size(), 1u);
}

}  // namespace
