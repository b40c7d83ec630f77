// The revenue, attribution and mediation-info records nothing in the game calls yet.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "platform/core/World.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/MediationInfoPlugin.h"
#include "platform/store/Store.h"
#include "services/AnalyticsRevenueAds.h"
#include "services/Dorv_Tracking.h"
#include "services/MediationInfo.h"
#include "services/Sdk_Analytics.h"

using namespace platform;
using testing_support::ServicesFixture;
using testing_support::TestWorld;
using Format = AnalyticsRevenueAds::AdFormat;

namespace {

// Steps back in blocks of 86400 seconds from the present moment, so DaysAgo(2) lies 172800 seconds
// back. It uses DateText itself, which gives the stored date the form that the day check can
// parse.
std::string DaysAgo(int days) {
    return AnalyticsRevenueAds::DateText(static_cast<long long>(std::time(nullptr)) -
                                         days * 86400LL);
}

// The -1 stands for an event without a "value" parameter; the revenues used here are positive, so
// it cannot match one by chance. A value of another type makes std::get throw, which fails the
// test.
double ValueOf(const Analytics::Sent& sent) {
    for (const auto& p : sent.params)
        if (p.name == "value") return std::get<double>(p.value);
    return -1;
}

}  // namespace

// Each row prepares the stored sum and date, sends one impression and looks at what goes out and
// what stays stored. With 0.4 stored, 0.7 more makes 1.1, which sends the second event and leaves
// 0; 0.2 more makes 0.6, which is only stored. A passed day boundary sends the second event even
// for a total of 0.01.
TEST(AnalyticsRevenueAdsTest, TheThresholdEventFollowsTheSumOrTheDay) {
    struct Case {
        const char* what;
        float stored;   // negative: nothing stored
        int storedDay;  // days ago; negative: no stored date
        double revenue;
        bool threshold;
        float left;
    } cases[] = {
        {"sum reaches the threshold", 0.4f, 0, 0.7, true, 0.0f},
        {"sum stays below", 0.4f, 0, 0.2, false, 0.6f},
        {"a day boundary passed", 0.0f, 2, 0.01, true, 0.0f},
        {"first impression, small", -1, -1, 0.5, false, 0.5f},
        {"first impression, large", -1, -1, 1.5, true, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The "first impression" rows need a store without a sum or a date, so no row may inherit
        // the keys written by the one before it.
        ServicesFixture f;
        // SendEvent drops the impression while the analytics start-up is still running, so the
        // wait has to come first.
        f.WaitReady();
        // Zero is a real stored sum and is written for the day-boundary row; only a negative
        // number leaves the key absent.
        if (k.stored >= 0) Store::SetFloat("revenueAdinterstitial", k.stored);
        if (k.storedDay >= 0)
            Store::SetString("time_login_check_revinterstitial", DaysAgo(k.storedDay));
        AnalyticsRevenueAds::SendEvent({"VN", "NetA", "unit", "place", k.revenue, "INTER"},
                                       Format::interstitial);
        const auto sent = f.w->Module<Analytics>().sent();
        // An assertion that stops the test, because the lines below index sent[0] and sent[1].
        ASSERT_EQ(sent.size(), k.threshold ? 2u : 1u);
        EXPECT_EQ(sent[0].name, "ad_impression_mediation");
        EXPECT_DOUBLE_EQ(ValueOf(sent[0]), k.revenue);
        if (k.threshold) {
            EXPECT_EQ(sent[1].name, "ad_impression_threshold");
            // The second event carries the accumulated sum and not this impression's revenue, so
            // the first row expects 1.1 and not 0.7. The -1 marker must not enter the sum, hence
            // the condition. The tolerance is there because the sum is stored as a float.
            EXPECT_NEAR(ValueOf(sent[1]), (k.stored > 0 ? k.stored : 0.0) + k.revenue, 1e-6);
            // In the two-day row this would still be true had the old date been left in place.
            EXPECT_FALSE(AnalyticsRevenueAds::CheckConditionDay(
                Store::GetString("time_login_check_revinterstitial"), 1))
                << "today's date is stored";
        }
        // The sum goes back to 0 once the threshold event is sent; below the threshold it keeps
        // growing.
        EXPECT_NEAR(Store::GetFloat("revenueAdinterstitial"), k.left, 1e-6);
        EXPECT_FALSE(Store::HasKey("revenueAdvideo_rewarded")) << "each format keeps its own sum";
    }
}

TEST(AnalyticsRevenueAdsTest, DatesRoundTripAndUnreadableOnesCountAsADayBoundary) {
    TestWorld tw;
    const long long now = static_cast<long long>(std::time(nullptr));
    long long back = 0;
    ASSERT_TRUE(AnalyticsRevenueAds::ParseDateText(AnalyticsRevenueAds::DateText(now), back));
    // Equality to the second means that the text loses nothing of the time, not even the seconds.
    EXPECT_EQ(back, now);
    // Empty text is what an absent date reads as, and it is no boundary. That is why a small first
    // impression does not send the threshold event, while text that cannot be parsed does count as
    // one.
    EXPECT_FALSE(AnalyticsRevenueAds::CheckConditionDay("", 1));
    EXPECT_TRUE(AnalyticsRevenueAds::CheckConditionDay("not a date", 1));
    EXPECT_TRUE(AnalyticsRevenueAds::CheckConditionDay(DaysAgo(2), 1));
    EXPECT_FALSE(AnalyticsRevenueAds::CheckConditionDay(DaysAgo(0), 1));
}

TEST(AnalyticsRevenueAdsTest, NothingIsSentBeforeTheStartUpEnds) {
    ServicesFixture f;
    // A revenue of 5.0 is far above the sums that fired in the first test, so only the unfinished
    // start-up can hold the event back. The absent key shows that the revenue is not saved up for
    // later either.
    AnalyticsRevenueAds::SendEvent({"VN", "NetA", "unit", "place", 5.0, "INTER"},
                                   Format::video_rewarded);
    EXPECT_TRUE(f.AnalyticsNames().empty());
    EXPECT_FALSE(Store::HasKey("revenueAdvideo_rewarded"));
}

// The number is appended to the event's name without a range check or a clamp: zero stays "_0" and
// -3 gives "af_rv_-3". The expected list also fixes the order of sending, which is the order of
// the calls.
TEST(Dorv_TrackingTest, EventNamesCarryTheirNumbersAsWritten) {
    TestWorld tw;
    Dorv_Tracking::LogPassLevel(12);
    Dorv_Tracking::LogInter(0);
    Dorv_Tracking::LogRewardAds(-3);
    Dorv_Tracking::OnInterDisplayed();
    Dorv_Tracking::LogSessionStart(4);
    Dorv_Tracking::LogScreenView(7);
    Dorv_Tracking::LogPassTutorial();
    EXPECT_EQ(tw->Module<Attribution>().sentNames(),
              (std::vector<std::string>{"af_pass_level_12", "af_inters_0", "af_rv_-3",
                                        "af_inters_displayed", "af_session_start_4",
                                        "af_screen_view_7", "af_pass_tutorial"}));
}

TEST(Sdk_AnalyticsTest, AReceivedMessageIsLoggedByItsIdOnly) {
    ServicesFixture f;
    PushMessaging::Message message;
    message.messageId = "m-17";
    // The notification texts, the data and the sender are all filled in, so that a log line with
    // more than the id would show up in the search below.
    message.hasNotification = true;
    message.title = "Private title";
    message.body = "Private body";
    message.data = {{"account", "secret-data"}};
    f.analytics->OnMessageReceived("sender-x", message);
    EXPECT_TRUE(f.w.LogContains("Received a new message: m-17"));
    for (const char* hidden : {"Private", "secret-data", "sender-x"})
        EXPECT_FALSE(f.w.LogContains(hidden)) << hidden;
    f.WaitReady();
    // This flag belongs to the start-up and is therefore read only after WaitReady.
    EXPECT_TRUE(f.w->Module<PushMessaging>().tokenRegistrationOnInit());
}

TEST(MediationInfoTest, RecordsAreReadOneByOneAndABrokenOneIsSkipped) {
    TestWorld tw;
    // The detail of a record without an id of its own. The group "other" comes first on purpose:
    // the ids have to come from "desktop-demand", wherever it stands in the list.
    const std::string group =
        R"({"controllerConfig":{"instancesMap":{"rewardedVideo":[)"
        R"({"demandGroupName":"other","instances":["x"]},)"
        R"({"demandGroupName":"desktop-demand","instances":["inst-a","inst-b"]}]}}})";
    // Records are separated by "$$$" and the fields in them by "~~~": a number, the name, the
    // state and a JSON detail. The doubled separator after the first record leaves an empty piece,
    // which is dropped without a log line.
    tw->Module<MediationInfoPlugin>().SetRawAnswer(
        "0~~~DesktopHouseAds~~~0~~~" + group + "$$$$$$1~~~broken~~~1$$$2~~~DesktopVideoAds~~~1~~~" +
        group + "$$$3~~~SomeoneElse~~~x~~~{\"zoneId\":\"z9\",\"unitId\":\"u9\"}");
    const auto entries = WendarSDK::MediationInfo::GetAdsInformation();
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 3u);
    // The empty piece and the three-field record yield no entry, but only the latter is logged.
    EXPECT_EQ(tw.LogCount("GetAdsInformation: "), 1) << "the three-field record";
    EXPECT_EQ((*entries)[0].Id, "inst-a");
    EXPECT_EQ((*entries)[1].Id, "inst-b") << "the second blank id takes the second instance";
    // This detail names its own ids, and "zoneId" is used although "unitId" is present as well.
    EXPECT_EQ((*entries)[2].Id, "z9");
    EXPECT_EQ((*entries)[0].Mediation, WendarSDK::MediationAdsNetwork::Network0);
    EXPECT_EQ((*entries)[1].Mediation, WendarSDK::MediationAdsNetwork::Network1);
    EXPECT_EQ((*entries)[2].Mediation, WendarSDK::MediationAdsNetwork::Other);
    EXPECT_FALSE((*entries)[2].Available) << "a state that is no number reads as -1";
    EXPECT_EQ((*entries)[1].ToString(), "DesktopVideoAds;True;inst-b;DesktopVideoAds");
    EXPECT_EQ((*entries)[2].ToString(), "SomeoneElse;False;z9;Other");
    // The states are 0, 1 and unreadable, so the second record is the only one that can be
    // returned.
    const auto available = WendarSDK::MediationInfo::GetAvailableAdsInformation();
    ASSERT_TRUE(available);
    EXPECT_EQ(available->Name, "DesktopVideoAds");
}

TEST(MediationInfoTest, ABadAnswerIsReadAsNothing) {
    struct Case {
        const char* what;
        std::optional<std::string> raw;
        std::string failure;
        // Null where the row makes no demand on the log, as for the empty answer.
        const char* logged;
    } cases[] = {
        {"plugin fails", std::nullopt, "ClassNotFoundException: x",
         "MediationInfo: ClassNotFoundException: x"},
        {"empty answer", std::string(""), "", nullptr},
        {"unreadable detail", std::string("0~~~DesktopHouseAds~~~1~~~{not json"), "",
         "GetAdsInformation: "},
        {"no group of ours",
         std::string(R"(0~~~A~~~1~~~{"controllerConfig":{"instancesMap":{"rewardedVideo":[]}}})"),
         "", "GetAdsInformation: "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TestWorld tw;
        // The plugin belongs to the world, so each row sets its answer or failure on a new one
        // before the first read.
        auto& plugin = tw->Module<MediationInfoPlugin>();
        if (!k.failure.empty())
            plugin.SetFailure(k.failure);
        else
            plugin.SetRawAnswer(k.raw);
        const auto entries = WendarSDK::MediationInfo::GetAdsInformation();
        // Both no list and an empty list are accepted, since a failed call and an answer without
        // usable records need not look the same.
        EXPECT_TRUE(!entries || entries->empty());
        EXPECT_FALSE(WendarSDK::MediationInfo::GetAvailableAdsInformation());
        if (k.logged) {
            EXPECT_TRUE(tw.LogContains(k.logged));
        }
    }
}
