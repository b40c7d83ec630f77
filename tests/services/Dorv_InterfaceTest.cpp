/*
 * Runs the services facade alone and inside the whole battle scene, and checks what it pays,
 * stores and sends. A video request records a reward id, the ad driver plays the video, and the
 * reward callback then turns the id into coins, gems or a call into another panel, with an
 * analytics event for some ids. The launch, level, session and view counters live in the store and
 * so carry over from one facade to the next. Events raised before the analytics start-up has ended
 * are dropped, not queued.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "battle/DeveloperSwitch.h"
#include "battle/Done_GameController.h"
#include "platform/core/World.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/SocialNetwork.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/FormEarnGift.h"
#include "progression/FormLuckyBox.h"
#include "progression/SuperAds.h"
#include "scene/BattleScene.h"
#include "screens/FormShowX2Coin.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/UIcontroler.h"
#include "services/AppOpenAdManager.h"
#include "services/CheckShowBtnVideoAds.h"
#include "services/Dorv_Ad.h"
#include "services/Dorv_Interface.h"
#include "services/OnClickFreeAds.h"
#include "services/Sdk_Analytics.h"

using namespace platform;
using testing_support::ServicesFixture;
using testing_support::TestWorld;

namespace {

// The authored battle scene with its services, past the analytics start-up.
struct SceneFixture {
    // The world comes first because the scene is built in it and c points into that scene; the
    // pointer is good only as long as this member lives.
    TestWorld w;
    Done_GameController* c = nullptr;
    // Looked up at each call through the static pointer, which the scene's own facade has set.
    Dorv_Interface& facade() const { return *Dorv_Interface::Current; }

    SceneFixture() {
        c = &scene::BattleScene::Build(w.world());
        // Waits at most 120 frames. The pointer is tested before the call because the analytics
        // object may not have registered itself yet.
        for (int i = 0;
             i < 120 && !(Sdk_Analytics::current && Sdk_Analytics::current->isInit_analytics());
             ++i)
            w.Step();
    }
    std::vector<std::string> Sent() { return w->Module<Analytics>().sentNames(); }
    // Grants the table's reward for `id` as a closed, rewarded video would.
    void Grant(int id) {
        // The callback reads the id from this field, so it has to be set first.
        facade().RewardId = id;
        facade().OnRewardAdcallback();
    }
};

}  // namespace

// Each row grants one id in a new scene and compares the events, both balances, the gift form, the
// coin bar and the log. Id 17 pays a random sum and has its own test below. Ids 12 and 16 are the
// two ends of the range that opens boxes.
TEST(Dorv_InterfaceTest, EachRewardIdGrantsItsRowAndSendsItsEvent) {
    struct Case {
        int id;
        const char* event;  // "" for none
        const char* key;    // stored counter that rises, "" for none
        int amount;
        const char* quest;
    } cases[] = {
        {0, "Reward_Replay", "", 0, ""},
        {1, "X2Coin_by_video", "", 0, ""},
        {2, "", "", 0, ""},
        {3, "Reward_ShopCoins", "gold", 200, "Q112"},
        {4, "Reward_LuckyWheel", "", 0, ""},
        {5, "Reward_ShopFree", "gold", 200, "Q112"},
        {6, "", "gem", 1, "Q113"},
        {7, "", "gem", 1, "Q113"},
        {8, "", "", 0, ""},
        {9, "", "", 0, ""},
        {10, "UpgradeByVideo", "", 0, ""},
        {11, "UpgradeByVideo", "", 0, ""},
        {12, "OpenBox_1byVideo", "", 0, ""},
        {16, "OpenBox_5byVideo", "", 0, ""},
        {18, "X2_DailyGift", "", 0, ""},
        {19, "", "", 0, ""},
        {20, "", "", 0, ""},
        {21, "", "", 0, ""},
        {22, "", "", 0, ""},
        {-1, "", "", 0, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("reward id " + std::to_string(k.id));
        // A new scene for each row, because the shop rewards start a cooldown and the counters
        // stay in the store.
        SceneFixture f;
        // Balances above zero let a wrong deduction show as well as a wrong payment.
        Store::SetInt("gold", 1000);
        Store::SetInt("gem", 10);
        // Text that no balance could produce, so the bar has to be rewritten even by a reward that
        // pays nothing.
        f.c->formCoinGem->coin->SetText("stale");
        const size_t before = f.Sent().size();
        f.w.ClearLog();
        f.Grant(k.id);

        const std::vector<std::string> all = f.Sent();
        // Only the events added by this grant; those of the scene's start are cut off by their
        // count.
        const std::vector<std::string> sent(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(sent, std::string(k.event).empty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{k.event});
        // Both balances are checked in each row: id 3 takes gold from 1000 to 1200 and leaves the
        // gems at 10, while id 6 takes the gems to 11 and leaves the gold at 1000.
        EXPECT_EQ(Store::GetInt("gold"), 1000 + (std::string(k.key) == "gold" ? k.amount : 0));
        EXPECT_EQ(Store::GetInt("gem"), 10 + (std::string(k.key) == "gem" ? k.amount : 0));
        // Tests the first character, which is the terminating zero when the row names no quest.
        if (*k.quest) {
            EXPECT_EQ(Store::GetInt(k.quest), 1);
        }
        if (*k.key) {
            // Exactly one gift may be shown, so a second payment would fail here even if the
            // balance came out right.
            EXPECT_EQ(f.c->formEarnGift->shownKeys, std::vector<std::string>{k.key});
            EXPECT_EQ(f.c->formEarnGift->shownAmounts, std::vector<int>{k.amount});
        }
        EXPECT_EQ(f.c->formCoinGem->coin->text(), std::to_string(Store::GetInt("gold")))
            << "the coin bar is refreshed";
        if (k.id >= 12 && k.id <= 16) {
            // The box index is the id less 12: id 12 opens box 0 and id 16 opens box 4.
            EXPECT_EQ(f.c->UIcontrol->formLuckyBox->LuckyBox[static_cast<size_t>(k.id - 12)]
                          ->openedByVideo,
                      1);
        }
        if (k.id == 21) {
            // The reward reaches the panel, which pays only a request of its own watch button.
            EXPECT_TRUE(f.w.LogContains("Daily video panel")) << f.w.LogText();
            EXPECT_EQ(Store::GetInt("CountVideoPerDay"), 0);
        }
        // The log was cleared just before the grant, so an error from building the scene does not
        // count here.
        for (const auto& line : f.w.log()) {
            EXPECT_EQ(line.text.find(" needs "), std::string::npos) << "every link is in the scene: " << line.text;
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
        }
    }
}

TEST(Dorv_InterfaceTest, RandomCoinsPayFromTheHighRangeEverySixthVideo) {
    SceneFixture f;
    // The sum is random, so one draw could fall inside the right range by luck; thirty make a
    // wrong range likely to show.
    for (int draw = 0; draw < 30; ++draw) {
        // An absent key is the state of a fresh install. The grant stores 1, pays from the low
        // range and leaves 2 for the next video.
        Store::DeleteKey("CountVideoCoinRandom");
        Store::SetInt("gold", 0);
        // Switched on by hand so that the check below can see the grant switch it off.
        f.c->formShowX2Coin->addCointUpTo->SetActive(true);
        f.Grant(17);
        const int low = Store::GetInt("gold");
        EXPECT_GE(low, 200);
        EXPECT_LT(low, 600);
        EXPECT_EQ(Store::GetInt("CountVideoCoinRandom"), 2)
            << "a fresh install stores 1 and leaves 2";
        EXPECT_FALSE(f.c->formShowX2Coin->addCointUpTo->activeSelf());
        // Holds just the sum paid last, and not a history of the earlier draws.
        EXPECT_EQ(f.facade().ss, std::vector<int>{low});

        Store::SetInt("CountVideoCoinRandom", 6);
        Store::SetInt("gold", 0);
        f.Grant(17);
        // The low range ends below 600 and the high one starts at 600, so the sum tells which of
        // them was used. A counter of 6 selects the high range and then moves on to 7.
        EXPECT_GE(Store::GetInt("gold"), 600);
        EXPECT_LT(Store::GetInt("gold"), 1500);
        EXPECT_EQ(Store::GetInt("CountVideoCoinRandom"), 7);
    }
    EXPECT_EQ(f.Sent().back(), "RandomCoin_by_Video");
}

TEST(Dorv_InterfaceTest, ARefusedRequestLeavesTheShowingVideosReward) {
    ServicesFixture f;
    f.WaitReady();
    std::vector<std::string> calls;
    f.facade->ShowVideoAd(4, [&] { calls.push_back("first"); });
    EXPECT_EQ(f.facade->RewardId, 4);
    // Sent while the first video is up. Taking over the id or the callbacks here would make the
    // running video pay reward 7 in place of 4.
    f.facade->ShowVideoAd(
        7, [&] { calls.push_back("second"); }, [&] { calls.push_back("second failed"); });
    EXPECT_EQ(f.facade->RewardId, 4) << "the second request was refused";
    ASSERT_TRUE(f.StepUntil([&] { return !calls.empty(); }));
    // The refused request runs neither of its callbacks, not even the one for failure.
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_EQ(Store::GetInt("ShowRVCount"), 1);
    EXPECT_FLOAT_EQ(Store::GetFloat("VipPoint"), 1.0f) << "a VIP point for the one video watched";
}

TEST(Dorv_InterfaceTest, HackAdsGrantsWithoutAVideoOnlyInDeveloperBuilds) {
    SceneFixture f;
    // This stored switch replaces the video with a direct grant, but only where DeveloperSwitch is
    // enabled.
    Store::SetInt("HackAds", 1);
    bool own = false;
    f.facade().ShowVideoAd(21, [&] { own = true; });
    f.w.StepSeconds(3.0);
    EXPECT_FALSE(own) << "the developer path never runs the caller's callback; a release build "
                         "shows no video here";
    // In a release build the request is not accepted, so the id keeps its starting value of 0.
    EXPECT_EQ(f.facade().RewardId, DeveloperSwitch::enabled() ? 21 : 0);
    // Asked for by the panel's watch button, the developer path pays the panel.
    SuperAds::curent->RequestVideo();
    f.w.StepSeconds(3.0);
    // The count is 1 and not 2 in a developer build: the direct request for id 21 above did not
    // come from the panel's own button and paid nothing.
    EXPECT_EQ(Store::GetInt("CountVideoPerDay"), DeveloperSwitch::enabled() ? 1 : 0);
}

TEST(Dorv_InterfaceTest, ViewCountersSendTheirMilestones) {
    ServicesFixture f;
    f.WaitReady();
    // No frame passes between the calls, so they cannot all show an ad; the counter follows the
    // requests.
    for (int i = 0; i < 10; ++i) f.facade->ShowInterstitialAd();
    EXPECT_EQ(Store::GetInt("ShowInterCount"), 10);
    for (int i = 0; i < 10; ++i) {
        // The two calls keep separate counts and send separate events. Calling them in turn gives
        // the alternating order expected below, "reward_show_3" ahead of
        // "AW_ShowRewardAds_3times".
        f.facade->LogReward();
        f.facade->FireEventShowRewardAds();
    }
    std::vector<std::string> milestones;
    // The names differ in case, so both spellings are searched; events of any other kind are left
    // out of the comparison.
    for (const std::string& name : f.AnalyticsNames())
        if (name.find("Show") != std::string::npos || name.find("show") != std::string::npos)
            milestones.push_back(name);
    EXPECT_EQ(milestones,
              (std::vector<std::string>{
                  "AW_ShowInterAds_3times", "AW_ShowInterAds_5times", "AW_ShowInterAds_10times",
                  "reward_show_3", "AW_ShowRewardAds_3times", "reward_show_5",
                  "AW_ShowRewardAds_5times", "reward_show_10", "AW_ShowRewardAds_10times"}));
}

TEST(Dorv_InterfaceTest, LaunchLevelAndSessionEventsFollowTheirCounters) {
    ServicesFixture::Options options;
    // Without the fixture's own facade, the first one created in the loop counts as launch 1.
    options.facade = false;
    ServicesFixture f(options);
    f.WaitReady();
    GameObject& services = f.w.Create("Services");
    // The loop goes one launch past the last milestone, to show that 21 sends nothing.
    for (int launch = 1; launch <= 21; ++launch) {
        // A launch is a new facade; the last one stays.
        if (Dorv_Interface::Current) f.w->Destroy(*Dorv_Interface::Current);
        const size_t before = f.AnalyticsNames().size();
        // The launch is counted as the component is added, so the event can be checked without
        // stepping a frame.
        services.AddComponent<Dorv_Interface>();
        const bool milestone =
            launch == 5 || launch == 7 || launch == 10 || launch == 15 || launch == 20;
        EXPECT_EQ(f.AnalyticsNames().size(), before + (milestone ? 1 : 0)) << "launch " << launch;
        if (milestone) {
            EXPECT_EQ(f.AnalyticsNames().back(), "AW_Session" + std::to_string(launch));
        }
    }
    Dorv_Interface& facade = *Dorv_Interface::Current;

    // The rows build on each other through the stored newest level and must stay in this order.
    // Level 5 is stored and sent; 3 is lower and 5 is not new, so both are ignored. Passing 6
    // sends its own event, after which reaching 6 is no longer new. Level 15 is stored without an
    // event, and 20 sends one again.
    struct Step {
        bool pass;
        int level;
        const char* sent;
        int stored;
    } steps[] = {
        {false, 5, "AW_1stPassLevel_5", 5},    {false, 3, "", 5}, {true, 5, "", 5},
        {true, 6, "pass_level_6", 6},          {false, 6, "", 6}, {false, 15, "", 15},
        {false, 20, "AW_1stPassLevel_20", 20},
    };
    for (const Step& s : steps) {
        const size_t before = f.AnalyticsNames().size();
        if (s.pass)
            facade.LogPassLevel(s.level);
        else
            facade.LogLevel(s.level);
        const std::string what =
            std::string(s.pass ? "LogPassLevel(" : "LogLevel(") + std::to_string(s.level) + ")";
        EXPECT_EQ(Store::GetInt("newestLevel"), s.stored) << what;
        if (*s.sent) {
            EXPECT_EQ(f.AnalyticsNames().back(), s.sent) << what;
        } else {
            EXPECT_EQ(f.AnalyticsNames().size(), before) << what;
        }
    }

    std::vector<std::string> sessions;
    // Seven calls cover both edges: the first two and the seventh only raise the counter, while
    // calls 3 to 6 send an event.
    for (int call = 1; call <= 7; ++call) {
        const size_t before = f.AnalyticsNames().size();
        facade.LogSessionStart();
        if (f.AnalyticsNames().size() > before) sessions.push_back(f.AnalyticsNames().back());
    }
    EXPECT_EQ(sessions, (std::vector<std::string>{"session_start_3", "session_start_4",
                                                  "session_start_5", "session_start_6"}));
    EXPECT_EQ(Store::GetInt("session_start"), 7);
}

TEST(Dorv_InterfaceTest, EventsReachEachSideOnlyOnceItIsReady) {
    ServicesFixture f;
    f.facade->LogEventString("too_early");
    f.WaitReady();
    f.facade->LogEventString("on_time");
    f.facade->LogEventInt("with_number", -4);
    // The full list is compared, so an early event that was held back and sent later would show up
    // here.
    EXPECT_EQ(f.AnalyticsNames(), (std::vector<std::string>{"on_time", "with_number"}));
    const auto sent = f.w->Module<Analytics>().sent();
    ASSERT_EQ(sent.back().params.size(), 1u);
    EXPECT_EQ(sent.back().params[0].name, "number");
    // The number travels as a 64-bit integer; std::get would throw if it were sent as text or as a
    // double.
    EXPECT_EQ(std::get<int64_t>(sent.back().params[0].value), -4);

    SocialNetwork& social = f.w->Module<SocialNetwork>();
    EXPECT_EQ(social.appEventsLogged(), 0) << "the social network was never initialised";
    social.Init(nullptr, nullptr);
    f.StepUntil([&] { return social.IsInitialized(); });
    // Taken after the initialisation, so that events logged by the network itself do not count.
    const int before = social.appEventsLogged();
    f.facade->LogEvent("both_sides");
    f.facade->LogEventInt("analytics_only", 1);
    // One more and not two: LogEvent goes to both sides, while LogEventInt goes to analytics
    // alone.
    EXPECT_EQ(social.appEventsLogged(), before + 1);
}

TEST(Dorv_InterfaceTest, AFailedDependencyCheckSilencesAnalyticsForTheRun) {
    ServicesFixture::Options options;
    options.analyticsAvailable = false;
    ServicesFixture f(options);
    // Enough time for the dependency check to answer. WaitReady would be of no use, since
    // analytics does not become ready in this run.
    f.w.StepSeconds(1.0);
    EXPECT_TRUE(
        f.w.LogContains("Could not resolve all analytics dependencies: UnavailableMissing"));
    f.facade->LogEvent("dropped");
    f.facade->LogEventInt("dropped_too", 3);
    // The ad driver's revenue events depend on the same start-up and are dropped with the rest.
    f.ad->OnAdRevenuePaidEvent("u", {"NetA", "u", "INTER", 1.0});
    EXPECT_TRUE(f.AnalyticsNames().empty());
    EXPECT_EQ(f.analytics->dependencyStatus(), Analytics::DependencyStatus::UnavailableMissing);
}

TEST(Dorv_InterfaceTest, ASecondFacadeRemovesItself) {
    ServicesFixture f;
    Dorv_Interface* first = f.facade;
    GameObject& other = f.w.Create("Services2");
    other.AddComponent<Dorv_Interface>();
    // Gives the removal a frame to take effect before the object is looked up.
    f.w.Step();
    EXPECT_EQ(Dorv_Interface::Current, first);
    // The whole object goes and not just the component, so nothing else should be placed on a
    // facade's object in the hope that it stays.
    EXPECT_EQ(f.w->FindActiveObject("Services2"), nullptr);
    EXPECT_EQ(Store::GetInt("countPlayAw"), 1) << "the removed one counts no launch";
}

TEST(Dorv_InterfaceTest, TheVideoButtonsAskForTheirRewardWhenOneIsReady) {
    SceneFixture f;
    GameObject& button = f.w.Create("VideoButton");
    // Inactive until idAds is set and all three components are there, so they start together with
    // the right id.
    button.SetActive(false);
    auto& b = button.AddComponent<Button>();
    button.AddComponent<OnClickFreeAds>().idAds = 3;
    auto& check = button.AddComponent<CheckShowBtnVideoAds>();
    button.SetActive(true);

    check.CheckVid();
    EXPECT_FALSE(b.interactable) << "no video is loaded yet";
    // At most 300 frames; if no video has loaded by then, the check that follows fails instead of
    // the loop hanging.
    for (int i = 0; i < 300 && !Dorv_Ad::Current->RewardedReady(); ++i) f.w.Step();
    check.CheckVid();
    EXPECT_TRUE(b.interactable);
    b.Press();
    // The id is recorded only when the driver accepts the request, so this also shows that the
    // video started.
    EXPECT_EQ(f.facade().RewardId, 3);
    check.CheckVid();
    EXPECT_FALSE(b.interactable) << "the video is up";
}

TEST(Dorv_InterfaceTest, AMissingNeighbourIsSkippedWithALogLine) {
    // No analytics start-up: the event still reaches the social side.
    {
        // A bare world: the facade is the only service in it, with neither analytics nor an ad
        // driver.
        TestWorld tw;
        auto& facade = tw.Create("Services").AddComponent<Dorv_Interface>();
        SocialNetwork& social = tw->Module<SocialNetwork>();
        social.Init(nullptr, nullptr);
        // The social side has to be ready first, or the event would be dropped there as well and
        // prove nothing.
        for (int i = 0; i < 60 && !social.IsInitialized(); ++i) tw.Step();
        facade.LogEvent("finish_tutorial");
        EXPECT_TRUE(tw.LogContains("no analytics start-up in the scene; \"finish_tutorial\""));
        EXPECT_EQ(social.appEventsLogged(), 1);
        // The request ends with the log line, and the missing driver is not called.
        facade.ShowVideoAd(3, facade.RewardCallback());
        EXPECT_TRUE(tw.LogContains("no ad driver in the scene; video 3 not shown"));
    }
    // No facade: the video still plays and pays its own callback, uncounted.
    {
        ServicesFixture::Options options;
        options.facade = false;
        ServicesFixture f(options);
        f.WaitReady();
        bool done = false;
        ASSERT_TRUE(f.ad->ShowRewardedAd([&] { done = true; }));
        EXPECT_TRUE(f.w.LogContains("no services facade; the rewarded view is not counted"));
        // Only the counting depends on the facade; the callback is kept by the ad driver and still
        // runs.
        EXPECT_TRUE(f.StepUntil([&] { return done; }));
    }
    // No mediation driver: the app-open guard skips its flag.
    {
        ServicesFixture f;
        ASSERT_TRUE(f.StepUntil([&] { return f.appOpen->appOpenAd != nullptr; }));
        // Removed only after the app-open ad has loaded, so that a missing ad cannot be the reason
        // for a refusal.
        f.w->Destroy(*f.ad);
        f.w.Step();
        f.appOpen->ShowAdIfAvailable();
        EXPECT_TRUE(f.w.LogContains("no ad mediation driver; its showing flag is not consulted"));
        EXPECT_TRUE(f.StepUntil([&] { return f.appOpen->isShowingAd; }, 10));
    }
}

// The scene's holder starts a new user's cooldown with the first completion; a second one,
// or a stale button, credits nothing while it runs.
TEST(Dorv_InterfaceTest, ARepeatedShopVideoCompletionPaysNothingWhileItsCooldownRuns) {
    // Two ids that pay gold and two that pay gems.
    for (int id : {3, 5, 6, 7}) {
        SCOPED_TRACE("reward id " + std::to_string(id));
        SceneFixture f;
        Store::SetInt("gold", 1000);
        Store::SetInt("gem", 10);
        f.Grant(id);
        const int gold = Store::GetInt("gold");
        const int gem = Store::GetInt("gem");
        // The sum covers both currencies with one check: it starts at 1010 and becomes 1210 for id
        // 3 and 1011 for id 6.
        EXPECT_GT(gold + gem, 1010);
        // The same completion again, with no frame in between, so the cooldown begun by the first
        // grant is still running.
        f.Grant(id);
        EXPECT_EQ(Store::GetInt("gold"), gold);
        EXPECT_EQ(Store::GetInt("gem"), gem);
        EXPECT_TRUE(f.w.LogContains("is cooling down")) << f.w.LogText();
    }
}
