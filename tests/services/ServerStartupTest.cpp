#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "ServerRig.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/net/CheatResistantClock.h"
#include "platform/net/HttpClient.h"
#include "platform/store/DateTime.h"
#include "scene/SceneBuilder.h"
#include "services/CSAdLog.h"
#include "services/CSLevelLog.h"
#include "services/LogManager.h"
#include "services/NetBehaviour.h"
#include "services/NetManager.h"
#include "services/ServerLink.h"
#include "common/ReturningPlayer.h"

using namespace platform;
using namespace QVNetWork;

namespace {

size_t LineIndex(const testing_support::TestWorld& tw, const std::string& text) {
    const auto lines = tw.log();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.find(text) != std::string::npos) return i;
    }
    return lines.size();
}

}  // namespace

TEST(ServerStartup, TheNotificationLeavesFirstAndBothRunAtOnceOnce) {
    ServerRig rig;
    rig.tw->Module<ServerLink>().localClock = [] {
        return DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Local);
    };
    // The notification is only answered once the configuration request has arrived too.
    std::mutex m;
    std::condition_variable cv;
    bool getArrived = false;
    bool bothAtOnce = false;
    rig.server.server().Post("/api/user.jsp", [&](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(m);
        bothAtOnce = cv.wait_for(lock, std::chrono::seconds(4), [&] { return getArrived; });
        res.set_content("{\"code\":\"0\"}", "application/json");
    });
    rig.server.server().Get(
        "/api/remote_config.jsp", [&](const httplib::Request&, httplib::Response& res) {
            {
                std::lock_guard lock(m);
                getArrived = true;
            }
            cv.notify_all();
            res.set_content(R"({"code":"0","msg":"ok","data":{}})", "application/json");
        });

    rig.StartTransport();
    EXPECT_EQ(rig.tw->Module<HttpClient>().inFlight(), 2);
    rig.StepUntilIdle();
    rig.tw.StepSeconds(2.0);
    EXPECT_TRUE(bothAtOnce);
    EXPECT_LT(LineIndex(rig.tw, "HTTP POST " + rig.server.baseUrl() + "/api/user.jsp"),
              LineIndex(rig.tw, "HTTP GET " + rig.server.baseUrl() + "/api/remote_config.jsp"));

    const auto posts = rig.To("/api/user.jsp");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(rig.To("/api/remote_config.jsp").size(), 1u);
    const auto& post = posts[0];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(ServerRig::Header(post, "Accept"), "text/json");
    EXPECT_EQ(ServerRig::Header(post, "Content-Type"), "application/json");
    EXPECT_EQ(ServerRig::Header(post, "Transfer-Encoding"), "chunked");
    EXPECT_EQ(ServerRig::Header(post, "access-key"), ServerRig::kAccessKey);

    const std::string id = Device::uniqueId();
    const auto body = nlohmann::ordered_json::parse(post.body);
    ASSERT_TRUE(body.is_object());
    EXPECT_EQ(body.begin().key(), "clientTime");
    EXPECT_EQ(body["clientTime"], 1704067200000LL);
    EXPECT_EQ(body["request_id"], "1704067200000" + id);
    EXPECT_EQ(body["player_id"], id);
    EXPECT_EQ(body["player_name"], id);
    EXPECT_EQ(body["version"], Device::appVersion());
    EXPECT_EQ(body["platform"], "android");
    EXPECT_EQ(body["country"], Device::region());
    EXPECT_EQ(body["timezone"], Device::timeZone());
    EXPECT_EQ(body.size(), 8u);

    // The logger endpoint is known, but its key is not shown.
    EXPECT_TRUE(rig.tw.LogContains("Start Connect With: " + rig.server.baseUrl() + "/?apikey="));
    rig.ExpectNoKeyInLog();
}

TEST(ServerStartup, LogMessagesGoToTheLoggerWithoutTheAccessKey) {
    ServerRig rig;
    rig.tw->Module<ServerLink>().localClock = [] {
        return DateTime(1970, 1, 1, 0, 0, 1, 500, DateTimeKind::Local);
    };
    CSLevelLog bare;
    EXPECT_EQ(bare.clientTime, 1500);
    const CSAdLog before("", "Interstitial", "", "", "", "home", 1);
    EXPECT_EQ(before.platform, "PC");
    rig.StartTransport();
    rig.StepUntilIdle();

    LogManager::LogLevel(3, LevelDifficulty::Hell, 42, PassLevelStatus::FailAfterPassed, "map");
    LogManager::LogAds(AdsType::RewardedVideo, "shop", 7);
    LogManager::LogResource("Earn", "Gold", "gold", 150, 4);
    rig.StepUntilIdle();

    const auto logs = rig.To("/");
    ASSERT_EQ(logs.size(), 3u);
    std::map<std::string, nlohmann::ordered_json> byFirstField;
    for (const auto& r : logs) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.target, std::string("/?apikey=") + ServerRig::kLoggerKey);
        EXPECT_FALSE(r.headers.count("access-key"));
        auto json = nlohmann::ordered_json::parse(r.body);
        EXPECT_EQ(json.begin().key(), "clientTime");
        byFirstField[std::next(json.begin()).key()] = json;
    }
    const auto& level = byFirstField["level"];
    EXPECT_EQ(level["level"], 3);
    EXPECT_EQ(level["difficulty"], "hell");
    EXPECT_EQ(level["duration"], 42);
    EXPECT_EQ(level["status"], "failafterpassed");
    EXPECT_EQ(level["where"], "map");
    EXPECT_EQ(level["platform"], "android");
    const auto& ad = byFirstField["sessionId"];
    EXPECT_EQ(ad["type"], "RewardedVideo");
    EXPECT_EQ(ad["level"], 7);
    EXPECT_EQ(ad["adWhere"], "shop");
    for (const char* empty : {"sessionId", "adId", "adSource", "adName"})
        EXPECT_EQ(ad[empty], "") << empty;
    const auto& resource = byFirstField["flowType"];
    EXPECT_EQ(resource["flowType"], "earn");
    EXPECT_EQ(resource["itemType"], "gold");
    EXPECT_EQ(resource["itemId"], "");
    EXPECT_EQ(resource["amount"], 150);
    rig.ExpectNoKeyInLog();
}

// Addresses that are not https are refused and nothing goes there.
TEST(ServerStartup, AnAddressThatIsNotHttpsIsRefusedNamingItsSetting) {
    for (const char* setting : {"server_base_url", "remote_config_base_url", "logger_base_url"}) {
        SCOPED_TRACE(setting);
        ServerRig rig(ServerRig::Overrides{{setting, "\"http://plain.example.org\""}});
        rig.StartTransport();
        rig.StepUntilIdle();
        EXPECT_TRUE(rig.tw.LogContains(std::string("\"") + setting +
                                       "\" = \"http://plain.example.org\" is refused"))
            << rig.tw.LogText();
        EXPECT_FALSE(rig.tw.LogContains("HTTP POST http://plain.example.org"));
        EXPECT_FALSE(rig.tw.LogContains("HTTP GET http://plain.example.org"));
    }
    // Without a logger endpoint a log message stays here, saying so.
    ServerRig rig(ServerRig::Overrides{{"logger_base_url", "\"http://plain.example.org\""}});
    rig.StartTransport();
    rig.StepUntilIdle();
    LogManager::LogAds(AdsType::Interstitial, "home", 2);
    rig.StepUntilIdle();
    EXPECT_TRUE(rig.tw.LogContains("Own-server message not sent: no address to send it to"));
    EXPECT_TRUE(rig.tw.LogContains("Start Connect With: "));
    EXPECT_TRUE(rig.To("/").empty());
}

TEST(ServerStartup, TheOwnServersAnswersSetTheRewardClock) {
    ServerRig rig;
    rig.server.server().Get("/api/remote_config.jsp",
                            [](const httplib::Request&, httplib::Response& res) {
                                res.set_header("Date", "Mon, 01 Jan 2035 00:00:00 GMT");
                                res.set_content(R"({"code":"0","data":{}})", "application/json");
                            });
    rig.StartTransport();
    rig.StepUntilIdle();
    EXPECT_TRUE(rig.tw->Module<CheatResistantClock>().measured());
}

// The packaged addresses are unreachable here: the link only warns.
TEST(ServerStartup, TheMainSceneRunsOfflineWithWarningsOnly) {
    testing_support::TestWorld tw;
    tw->SetSceneBuilder(scene::BuildScene);
    testing_support::MarkReturningPlayer();
    tw->LoadScene(scene::kMainScene);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    tw.Step();
    while (tw->Module<HttpClient>().inFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        tw.Step();
    }
    tw.StepSeconds(1.0);
    EXPECT_TRUE(tw.LogContains("failed remote callback: "));
    int linkWarnings = 0;
    for (const auto& line : tw.log()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
        if (line.level == LogLevel::Warning &&
            line.text.find(".vexora.invalid") != std::string::npos)
            ++linkWarnings;
    }
    EXPECT_GE(linkWarnings, 2);  // the notification and the fetch
}
