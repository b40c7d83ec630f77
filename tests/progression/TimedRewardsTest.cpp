/*
 * Runs a watchtoEarnCoins holder and a WheelMiniGame in a small world whose device clock the tests
 * move by hand. A claim grants its reward and sets the end time of a timer; a frame then turns the
 * timers into label texts and button states, so the tests claim, advance, step and read, in that
 * order. Wheel claims also allow a spin on the wheel and raise Q102. A gold spin is stored as owed
 * until the wheel lands, which lets it outlive a restart.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "battle/DeveloperSwitch.h"
#include "common/StoreRestart.h"
#include "common/TestWorld.h"
#include "platform/net/CheatResistantClock.h"
#include "platform/store/DateTime.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/wheel/WheelMiniGame.h"
#include "progression/watchtoEarnCoins.h"

using namespace platform;
using testing_support::StoreRestart;
using testing_support::TestWorld;

namespace {

// A holder with a wheel and the six timer labels and buttons, past its first frame.
struct Rewards {
    TestWorld w;
    watchtoEarnCoins* h = nullptr;
    WheelMiniGame* wheel = nullptr;
    std::array<Text*, 6> labels{};
    std::array<Button*, 6> buttons{};
    // The device clock, moved by the test.
    std::shared_ptr<std::chrono::system_clock::time_point> now =
        std::make_shared<std::chrono::system_clock::time_point>(std::chrono::system_clock::now());

    // The callback runs once the world exists but before the holder does, so keys it writes to
    // Store are in place when the holder starts.
    explicit Rewards(const std::function<void()>& before = {}) {
        if (before) before();
        // The lambda holds its own share of the time point. Members are destroyed in reverse
        // order, so now goes before the world, and the clock can still be read while the world is
        // torn down.
        w->Module<CheatResistantClock>().SetDeviceClock([n = now] { return *n; });
        wheel = &w.Create("Wheel").AddComponent<WheelMiniGame>();
        h = &w.Create("Holder").AddComponent<watchtoEarnCoins>();
        h->miniGame = wheel;
        // Both arrays follow the timer order that kVideoRows and kTimerKeys use, so index 4 is the
        // free wheel and index 5 the video wheel in labels and buttons alike. Moving an entry in
        // one array alone would pair a label with another reward's button.
        std::array<Ref<Text>*, 6> l = {&h->timeFreeBtnShop, &h->timeFreeBtnFree,        &h->timeGemFree,
                                       &h->timeGemCoin,     &h->LucKyWheelFreeTextTime, &h->LuckyWheelVideoTextTime};
        std::array<Ref<Button>*, 6> b = {&h->FreeBtnShop, &h->FreeBtnFree,       &h->GemFree,
                                         &h->GemCoin,     &h->LuckyWheelFreeBtn, &h->LuckyWheelVideoBtn};
        for (size_t i = 0; i < 6; ++i) {
            labels[i] = &w.Create("Label" + std::to_string(i)).AddComponent<Text>();
            buttons[i] = &w.Create("Button" + std::to_string(i)).AddComponent<Button>();
            *l[i] = labels[i];
            *b[i] = buttons[i];
        }
        // The popup starts hidden, so finding it active later proves that a refused gold spin
        // opened it.
        auto& gold = w.Create("Gold");
        h->buymore3 = &gold;
        gold.SetActive(false);
        w.Step();
    }
    // Moves the clock alone; labels and buttons follow at the next Step.
    void Advance(std::chrono::seconds s) { *now += s; }
    // Turns the wheel until it lands; the holder's landing is what a prize goes with.
    bool SpinToRest() {
        // A false result means either that no spin was allowed or that the wheel was still turning
        // 0.2 seconds after its own duration.
        if (!wheel->Spin()) return false;
        w.StepSeconds(wheel->spinDuration + 0.2);
        return !wheel->isSpinning();
    }
};

// Timer index of the label table for each video reward id.
struct VideoRow {
    int id;
    size_t timer;
    bool (watchtoEarnCoins::*take)();
};
// Reward ids do not run in timer order: id 4 sits on timer 5, and timer 4 is absent because the
// free wheel is not a video reward.
const VideoRow kVideoRows[] = {{3, 0, &watchtoEarnCoins::Click},
                               {5, 1, &watchtoEarnCoins::Click2},
                               {6, 2, &watchtoEarnCoins::Click3},
                               {7, 3, &watchtoEarnCoins::Click4},
                               {4, 5, &watchtoEarnCoins::VideoLucKyWheel}};

}  // namespace

TEST(TimedRewards, ANewUsersVideoRewardCoolsDownTwentyMinutesAndARepeatTakesNothing) {
    for (const auto& row : kVideoRows) {
        SCOPED_TRACE(row.id);
        // A new world for each row keeps a cooldown started by one reward out of the checks of the
        // next.
        Rewards r;
        EXPECT_TRUE(r.h->RewardDue(row.id));
        EXPECT_TRUE(r.labels[row.timer]->text().empty());
        EXPECT_TRUE(r.buttons[row.timer]->enabled());
        EXPECT_TRUE((r.h->*row.take)());
        // One second off the twenty minutes gives the label 00:19:59.
        r.Advance(std::chrono::seconds(1));
        r.w.Step();
        EXPECT_EQ(r.labels[row.timer]->text(), "00:19:59");
        EXPECT_FALSE(r.buttons[row.timer]->enabled());
        EXPECT_TRUE(Store::HasKey(watchtoEarnCoins::kTimerKeys[row.timer])) << "stored at once";
        EXPECT_FALSE(r.h->RewardDue(row.id));
        // Taken after the first claim, so an equal count after the second shows that the refused
        // claim gave no spin.
        const int spins = r.wheel->spinsAllowed();
        EXPECT_FALSE((r.h->*row.take)()) << "a stale button or a repeated completion";
        EXPECT_EQ(r.wheel->spinsAllowed(), spins);
        // Id 4 is the one row that feeds the wheel, and its single accepted claim leaves one spin.
        EXPECT_EQ(r.wheel->spinsAllowed(), row.id == 4 ? 1 : 0);
    }
}

TEST(TimedRewards, AReturningUsersZeroMinuteCooldownLeavesTheRewardAvailable) {
    Rewards r([] { Store::SetInt("FreeUser", 1); });
    for (const auto& row : kVideoRows) {
        // With a cooldown of zero minutes the end time is already reached when it is set, so the
        // second claim succeeds at once.
        EXPECT_TRUE((r.h->*row.take)());
        EXPECT_TRUE((r.h->*row.take)());
    }
    r.w.Step();
    for (size_t i : {0u, 1u, 2u, 3u, 5u}) {
        EXPECT_TRUE(r.labels[i]->text().empty());
        EXPECT_TRUE(r.buttons[i]->enabled());
    }
    // Both spins come from the two claims of the video wheel row; the other four rows add nothing
    // to the wheel or to Q102.
    EXPECT_EQ(r.wheel->spinsAllowed(), 2);
    EXPECT_EQ(Store::GetInt("Q102"), 2);
}

TEST(TimedRewards, FreeSpinsAllowOneEachAndTheLastStartsADayLongCooldown) {
    Rewards r;
    // Two free spins are left. The first claim takes the count to 1 and starts no timer; the
    // second takes it to 0 and starts 24 hours, which read 23:59:59 one second later.
    Store::SetInt("CurrentSpin", 2);
    r.h->FreeLucKyWheel();
    r.w.Step();
    EXPECT_EQ(r.wheel->spinsAllowed(), 1);
    EXPECT_EQ(Store::GetInt("CurrentSpin"), 1);
    EXPECT_TRUE(r.buttons[4]->enabled()) << "a spin is left";
    EXPECT_TRUE(r.labels[4]->text().empty());

    r.h->FreeLucKyWheel();
    r.Advance(std::chrono::seconds(1));
    r.w.Step();
    EXPECT_EQ(r.wheel->spinsAllowed(), 2);
    EXPECT_EQ(Store::GetInt("CurrentSpin"), 0);
    EXPECT_EQ(r.labels[4]->text(), "23:59:59");
    EXPECT_FALSE(r.buttons[4]->enabled());

    // A tap with none left allows nothing and takes nothing.
    r.h->FreeLucKyWheel();
    EXPECT_EQ(r.wheel->spinsAllowed(), 2);
    EXPECT_EQ(Store::GetInt("CurrentSpin"), 0);
    EXPECT_EQ(Store::GetInt("Q102"), 2);

    // Offering the wheel with no spins changes nothing; after a refill it frees the button at once.
    r.h->CheckFreeLuckyWheel();
    r.w.Step();
    EXPECT_FALSE(r.buttons[4]->enabled());
    Store::SetInt("CurrentSpin", 3);
    r.h->CheckFreeLuckyWheel();
    r.w.Step();
    EXPECT_TRUE(r.buttons[4]->enabled());
    EXPECT_TRUE(r.labels[4]->text().empty());
}

TEST(TimedRewards, AGoldSpinChargesThePriceOrShowsTheNotEnoughGoldPopup) {
    Rewards r;
    r.h->CoinToUseLuckyWheel = 2500;
    // One gold below the price, so the popup opens and neither gold nor spins change; exactly 2500
    // is then enough and leaves 0.
    Store::SetInt("gold", 2499);
    r.h->UseLuckyWheel();
    EXPECT_TRUE(r.h->buymore3->activeSelf());
    EXPECT_EQ(Store::GetInt("gold"), 2499);
    EXPECT_EQ(r.wheel->spinsAllowed(), 0);
    EXPECT_FALSE(r.wheel->Spin());

    Store::SetInt("gold", 2500);
    r.h->UseLuckyWheel();
    EXPECT_EQ(Store::GetInt("gold"), 0);
    EXPECT_EQ(r.wheel->spinsAllowed(), 1);
    EXPECT_EQ(Store::GetInt("Q102"), 1);
}

TEST(TimedRewards, ARemainingTimeOfADayOrMoreShowsOnlyItsHoursWithinTheDay) {
    Rewards r;
    Text& label = *r.labels[0];
    // 25 hours, 2 minutes and 30 seconds is one day plus 01:02:30, and the label drops the day.
    // The comparison stops before the seconds, which may have moved on.
    r.h->TrungGianUpdate(watchtoEarnCoins::RewardNow().AddHours(25).AddMinutes(2).AddSeconds(30), &label, nullptr);
    EXPECT_EQ(label.text().substr(0, 6), "01:02:") << label.text();
    // An end time already past empties the label.
    r.h->TrungGianUpdate(watchtoEarnCoins::RewardNow().AddSeconds(-1), &label, nullptr);
    EXPECT_TRUE(label.text().empty());
}

TEST(TimedRewards, HackTimeMovesTheLabelsButNotTheTimersSetFromTheCheatResistantClock) {
    Rewards r;
    // The measured clock runs a day ahead of the device.
    r.w->Module<CheatResistantClock>().SetDeviceClock(
        [n = r.now] { return *n + std::chrono::hours(24); });
    Store::SetInt("HackTime", 1);
    // HackTime has an effect in developer builds alone, so the expected shop timer depends on the
    // build that runs the test.
    const bool dev = DeveloperSwitch::enabled();
    r.h->Click();
    r.h->Click2();
    const DateTime device = DateTime::Now();
    r.Advance(std::chrono::seconds(1));
    const double shop = r.h->unbiasedTimerEndTimestamp.SecondsSince(device);
    const double free = r.h->earncoin2.SecondsSince(device);
    // The measured clock's lead of 86400 seconds plus the cooldown of 1200 puts this end 87600
    // seconds after the device time, in both kinds of build.
    EXPECT_NEAR(free, 86400.0 + 1200.0, 60.0) << "always the cheat-resistant clock";
    EXPECT_NEAR(shop, dev ? 1200.0 : 86400.0 + 1200.0, 60.0);
    r.w.Step();
    // Counting against the device (developer build), the free-shop timer is a day and 20 minutes away.
    if (dev) {
        // Just under a day and 20 minutes remain; the label leaves out the day and starts with
        // 00:19.
        EXPECT_EQ(r.labels[1]->text().substr(0, 5), "00:19");
    }
}

// A kill while the wheel turns: the payment and the owed spin reach the save file together,
// the owed spin turns again at the next start, and the prize lands with its clearing.
TEST(TimedRewards, APaidSpinSurvivesARestartAndPaysOnce) {
    {
        Rewards r;
        StoreRestart restart(r.w);
        Store::SetInt("gold", 3000);
        r.w.Step(90);
        // The claim runs inside the restart helper, which gives the saved values before and after
        // the commit. 3000 - 2500 leaves 500, and the lower gold must appear together with the
        // owed spin, or a kill in between would lose one of them.
        const auto reads = restart.Run([&] { r.h->UseLuckyWheel(); });
        EXPECT_EQ(reads.beforeCommit.Int("gold"), 3000);
        EXPECT_EQ(reads.beforeCommit.Int("OwedSpin"), 0);
        EXPECT_EQ(reads.afterCommit.Int("gold"), 500);
        EXPECT_EQ(reads.afterCommit.Int("OwedSpin"), 1);
        EXPECT_EQ(reads.afterCommit.Int("Q102"), 1);
    }
    // The same store read again at a new start.
    Rewards r([] {
        // Written before the holder starts, because its start is what turns an owed spin into an
        // allowed one.
        Store::SetInt("OwedSpin", 1);
        Store::SetInt("gold", 500);
    });
    EXPECT_EQ(r.wheel->spinsAllowed(), 1) << "the owed spin is allowed again";
    EXPECT_EQ(Store::GetInt("Q102"), 0) << "not counted twice";
    // Stops the test if the wheel has not landed, since the owed spin is cleared by the landing.
    ASSERT_TRUE(r.SpinToRest());
    EXPECT_EQ(Store::GetInt("OwedSpin"), 0);
    EXPECT_FALSE(r.wheel->Spin()) << "it pays once";
}
